/*
 * Plays a rewarded ad network with timers and log lines in place of real ads. Show, Click and
 * Close change the state at once but queue their reports through Later, and Tick delivers those on
 * the next frame before it advances the load and show timers. A loaded unit stays in readyUnit_
 * until Show uses it up. The frame hook is installed on demand, by Load or Later.
 */
#include "platform/native/DesktopAdNetwork.h"

#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Time.h"

namespace Vantor::platform {
namespace {

constexpr const char* kNoAdLoaded = "no ad loaded";
constexpr const char* kScriptedFailure = "no fill";
constexpr const char* kReward = "desktop reward";

// Calls a handler through a copy, so a handler that replaces the handlers does not pull its own rug.
template <typename F, typename... A>
void Report(const F& handler, const A&... args) {
  if (!handler) return;
  F copy = handler;
  copy(args...);
}

}  // namespace

DesktopAdNetwork::DesktopAdNetwork(const DesktopAdNetworkDef& def)
    : def_(def), ticker_(FramePhase::Update, [this] { Tick(Time::unscaledDeltaTime()); }) {}

void DesktopAdNetwork::Initialize(const std::string&, std::function<void()> initialised) {
  // A repeated call is dropped together with its callback, whether the first one is still pending
  // or already answered.
  if (initialising_ || initialised_) return;
  initialising_ = true;
  Log::Info("AdNetwork initialise");
  initialised_callback_ = std::move(initialised);
  Later([this] {
    initialising_ = false;
    initialised_ = true;
    Log::Info("AdNetwork initialised");
    if (auto done = std::exchange(initialised_callback_, {})) done();
  });
}

void DesktopAdNetwork::Load(const std::string& adUnitId) {
  if (loading_ || readyUnit_ == adUnitId) return;  // one ad at a time, as the networks keep it
  loading_ = true;
  loadLeft_ = def_.loadSeconds;
  loadFrame_ = Time::frameCount();
  loadingUnit_ = adUnitId;
  ++loads_;
  Log::Info(Format("AdNetwork load {0}", adUnitId));
  ticker_.Ensure();
}

bool DesktopAdNetwork::IsReady(const std::string& adUnitId) const {
  return !readyUnit_.empty() && readyUnit_ == adUnitId;
}

void DesktopAdNetwork::Show(const std::string& adUnitId) {
  if (!IsReady(adUnitId) || showing_) {
    Log::Info(Format("AdNetwork show failed {0}", adUnitId));
    Later([this, adUnitId] { Report(events_.displayFailed, adUnitId, std::string(kNoAdLoaded)); });
    return;
  }
  // Showing uses the ad up. Clearing the unit here also lets Load fetch the same unit again while
  // the panel is still open.
  readyUnit_.clear();
  showing_ = true;
  showLeft_ = def_.showSeconds;
  showFrame_ = Time::frameCount();
  showingUnit_ = adUnitId;
  Log::Info(Format("AdNetwork show {0}", adUnitId));
  Later([this, adUnitId] { Report(events_.displayed, adUnitId); });
}

void DesktopAdNetwork::Click() {
  if (!showing_) return;
  Log::Info(Format("AdNetwork clicked {0}", showingUnit_));
  // Queued ahead of Close, so one frame reports the click, the reward and the hiding in that
  // order. The unit is copied because Close empties showingUnit_.
  Later([this, unit = showingUnit_] { Report(events_.clicked, unit); });
  Close();
}

void DesktopAdNetwork::Close() {
  const std::string unit = std::exchange(showingUnit_, {});
  showing_ = false;
  showLeft_ = 0.0f;
  Log::Info(Format("AdNetwork closed {0}", unit));
  Later([this, unit] {
    Report(events_.rewardReceived, unit, std::string(kReward));
    Report(events_.hidden, unit);
  });
}

void DesktopAdNetwork::Later(std::function<void()> run) {
  due_.push_back({std::move(run)});
  ticker_.Ensure();
}

void DesktopAdNetwork::Tick(float dt) {
  // Reports queued before this frame; those queued by them wait for the next one.
  std::vector<Due> due = std::exchange(due_, {});
  for (auto& report : due) report.run();

  // Timers count from the frame after the one that started them, wherever in that frame the call came.
  if (!(dt > 0.0f)) dt = 0.0f;
  // With loadSeconds 1 and steps of 0.25, a load begun in frame 10 first counts down in frame 11
  // and ends in frame 14.
  const int32_t frame = Time::frameCount();
  if (loading_ && frame != loadFrame_) {
    loadLeft_ -= dt;
    if (loadLeft_ <= 0.0f) {
      // Cleared before the report, so a handler can call Load again at once; loadFrame_ then holds
      // this frame and the new timer waits for the next.
      loading_ = false;
      const std::string unit = std::exchange(loadingUnit_, {});
      if (failLoads_ > 0) {
        --failLoads_;
        Log::Info(Format("AdNetwork load failed {0}", unit));
        Report(events_.loadFailed, unit, std::string(kScriptedFailure));
      } else {
        readyUnit_ = unit;
        Log::Info(Format("AdNetwork loaded {0}", unit));
        Report(events_.loaded, unit);
      }
    }
  }
  if (showing_ && frame != showFrame_) {
    showLeft_ -= dt;
    // Close only queues its reports, so the reward arrives one frame after the panel is gone.
    if (showLeft_ <= 0.0f) Close();
  }
}

}  // namespace Vantor::platform
