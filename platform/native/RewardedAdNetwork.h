#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Vantor::platform {

/// What an ad network tells the game about its rewarded ads. Each handler may be left empty.
struct RewardedAdEvents {
  std::function<void(const std::string& adUnitId)> loaded;
  std::function<void(const std::string& adUnitId, const std::string& error)> loadFailed;
  std::function<void(const std::string& adUnitId)> displayed;
  std::function<void(const std::string& adUnitId)> clicked;
  std::function<void(const std::string& adUnitId)> revenuePaid;
  /// The player closed the ad.
  std::function<void(const std::string& adUnitId)> hidden;
  std::function<void(const std::string& adUnitId, const std::string& error)> displayFailed;
  std::function<void(const std::string& adUnitId, const std::string& reward)> rewardReceived;
};

/// The rewarded-ad side of an ad mediation network: started once with its key, then loads and shows one
/// ad at a time for a unit id. Every notification arrives on a later frame than the call that caused it,
/// never inside the call, as a phone's network reports between frames.
class IRewardedAdNetwork {
 public:
  virtual ~IRewardedAdNetwork() = default;

  /// Starts the network; `initialised` runs once it is ready. The key is never logged.
  virtual void Initialize(const std::string& sdkKey, std::function<void()> initialised) = 0;
  /// Replaces the handlers.
  virtual void SetEvents(RewardedAdEvents events) = 0;
  virtual void Load(const std::string& adUnitId) = 0;
  /// True while an ad of that unit is loaded and not yet shown.
  virtual bool IsReady(const std::string& adUnitId) const = 0;
  /// Shows the loaded ad; without one, `displayFailed` follows.
  virtual void Show(const std::string& adUnitId) = 0;
};

/// A network that never starts: no ad is ever ready and nothing is ever reported.
class NullAdNetwork final : public IRewardedAdNetwork {
 public:
  void Initialize(const std::string&, std::function<void()>) override {}
  void SetEvents(RewardedAdEvents) override {}
  void Load(const std::string&) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string&) override {}
};

}  // namespace Vantor::platform
