/*
 * Records vibration pulses in a list shared by the whole program and logs them, as long as the
 * vibration switch is on. A series plays its first pulse at once and hands the others to the time
 * manager.
 */
#include "assets/GameVibration.h"

#include <cmath>

#include "assets/GameSetting.h"
#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/LogReads.h"
#include "platform/runtime/Time.h"

namespace Vantor {

namespace pf = platform;

namespace {

std::vector<GameVibration::Record>& recorded() {
  static std::vector<GameVibration::Record> records;
  return records;
}

// The exact comparison works because SetSwitch stores exactly 1 or 0; a loaded value in between
// counts as off.
bool Enabled() { return GameSetting::vibration == 1.0f; }

}  // namespace

void GameVibration::VibratePop(int64_t strength) {
  if (!Enabled()) return;
  recorded().push_back({strength, pf::Time::time()});
  if (pf::LogReads(pf::LogType::Log)) pf::Log::Info(pf::Format("Vibrate {0} ms", strength));
}

void GameVibration::VibrationTimes(int32_t times, float interval, int64_t vibrateTime) {
  if (!Enabled() || times <= 0) return;
  if (!std::isfinite(interval) || interval < 0.0f) interval = 0.0f;
  VibratePop(vibrateTime);
  // Three times at 0.2 s pulse at 0, 0.2 and 0.4 s. Each delayed pulse checks the switch again, so
  // turning it off silences the rest.
  for (int32_t i = 1; i < times; ++i)
    TimeManager::delayCall(float(i) * interval, [vibrateTime](const TimerDatas&) { VibratePop(vibrateTime); });
}

const std::vector<GameVibration::Record>& GameVibration::records() { return recorded(); }

void GameVibration::ClearRecords() { recorded().clear(); }

}  // namespace Vantor
