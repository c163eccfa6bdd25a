#include "assets/GameVibration.h"

#include <cmath>
#include <memory>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"

namespace Vantor {

namespace pf = platform;

namespace {

std::vector<GameVibration::Record>& recorded() {
  static std::vector<GameVibration::Record> records;
  return records;
}

/// Counts a delay down on the frame driver's scaled time, as the clock's timers do.
void FrameDelayCall(float seconds, std::function<void()> call) {
  pf::Engine* engine = pf::Engine::Current();
  if (engine == nullptr) {
    pf::Log::Warning("A delayed vibration was dropped: no engine runs");
    return;
  }
  struct Pending {
    float left;
    std::function<void()> call;
    int32_t key = 0;
  };
  auto pending = std::make_shared<Pending>(Pending{seconds, std::move(call)});
  // The hook lives inside the engine, so the engine outlives it.
  pending->key = engine->AddHook(pf::FramePhase::Update, [pending, engine] {
    pending->left -= pf::Time::deltaTime();
    if (pending->left > 0.0f) return;
    engine->RemoveHook(pending->key);
    pending->call();
  });
}

GameVibration::DelayCall& delayCall() {
  static GameVibration::DelayCall instance = FrameDelayCall;
  return instance;
}

bool Enabled() { return GameVibration::vibrationSetting && GameVibration::vibrationSetting() == 1.0f; }

}  // namespace

void GameVibration::SetDelayCall(DelayCall call) { delayCall() = call ? std::move(call) : DelayCall(FrameDelayCall); }

void GameVibration::VibratePop(int64_t strength) {
  if (!Enabled()) return;
  recorded().push_back({strength, pf::Time::time()});
  pf::Log::Info(pf::Format("Vibrate {0} ms", strength));
}

void GameVibration::VibrationTimes(int32_t times, float interval, int64_t vibrateTime) {
  if (!Enabled() || times <= 0) return;
  if (!std::isfinite(interval) || interval < 0.0f) interval = 0.0f;
  VibratePop(vibrateTime);
  for (int32_t i = 1; i < times; ++i) delayCall()(float(i) * interval, [vibrateTime] { VibratePop(vibrateTime); });
}

const std::vector<GameVibration::Record>& GameVibration::records() { return recorded(); }

void GameVibration::ClearRecords() { recorded().clear(); }

}  // namespace Vantor
