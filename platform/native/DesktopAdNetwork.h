#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/native/FrameTicker.h"
#include "platform/native/RewardedAdNetwork.h"

namespace Vantor::platform {

/// Timings of the desktop ad network, in unscaled seconds.
struct DesktopAdNetworkDef {
  /// From Load to "loaded" (or to a scripted failure).
  float loadSeconds = 1.0f;
  /// How long the ad panel stays when nobody clicks it.
  float showSeconds = 4.0f;
};

/// The desktop stand-in for an ad mediation network. Initialize answers on the next frame; a load ends after
/// `loadSeconds`, as "loaded" unless a scripted failure is due (FailNextLoads); a shown ad is a full-window
/// panel (DesktopOverlay draws it) that closes after `showSeconds` or at a click, and then reports, in that
/// order, the reward and the hiding. Time moves with the engine's frames (unscaled), counted from the frame
/// after the call, so tests step it.
/// Every step is written to the log as "AdNetwork <what> <unit>".
class DesktopAdNetwork final : public IRewardedAdNetwork {
 public:
  explicit DesktopAdNetwork(const DesktopAdNetworkDef& def = {});

  void Initialize(const std::string& sdkKey, std::function<void()> initialised) override;
  void SetEvents(RewardedAdEvents events) override { events_ = std::move(events); }
  void Load(const std::string& adUnitId) override;
  bool IsReady(const std::string& adUnitId) const override;
  void Show(const std::string& adUnitId) override;

  /// The next `count` loads fail (tests, and trying the back-off by hand).
  void FailNextLoads(int32_t count) { failLoads_ = count < 0 ? 0 : count; }
  /// Closes the panel as a click would; nothing when no ad shows.
  void Click();

  bool initialised() const { return initialised_; }
  bool isLoading() const { return loading_; }
  bool isShowing() const { return showing_; }
  /// Seconds the panel still stays (0 when no ad shows).
  float secondsLeft() const { return showing_ ? showLeft_ : 0.0f; }
  /// The unit being shown ("" when none).
  const std::string& showingUnit() const { return showingUnit_; }
  int32_t loadCount() const { return loads_; }
  const DesktopAdNetworkDef& def() const { return def_; }

  /// One frame of `dt` unscaled seconds (the ticker calls it; tests may too).
  void Tick(float dt);

 private:
  struct Due {
    std::function<void()> run;
  };
  void Later(std::function<void()> run);
  void Close();

  DesktopAdNetworkDef def_;
  RewardedAdEvents events_;
  FrameTicker ticker_;
  std::vector<Due> due_;  // reports for the next frame, in order
  std::function<void()> initialised_callback_;
  bool initialising_ = false;
  bool initialised_ = false;
  bool loading_ = false;
  float loadLeft_ = 0.0f;
  int32_t loadFrame_ = 0;
  std::string loadingUnit_;
  std::string readyUnit_;  // the loaded ad's unit; empty when none
  bool showing_ = false;
  float showLeft_ = 0.0f;
  int32_t showFrame_ = 0;
  std::string showingUnit_;
  int32_t failLoads_ = 0;
  int32_t loads_ = 0;
};

}  // namespace Vantor::platform
