#pragma once

#include <cstdint>
#include <vector>

namespace Vantor {

/// The phone's vibration. On the desktop a vibration is recorded (and logged) instead of felt.
/// Everything here acts only while the player's vibration setting (GameSetting::vibration) is 1.
class GameVibration {
 public:
  GameVibration() = delete;

  /// One vibration as recorded: its length (the strength the game passes, in milliseconds) and the game
  /// time it happened at.
  struct Record {
    int64_t milliseconds = 0;
    float time = 0.0f;
  };

  /// One short vibration of that strength (GlobalDefine::ShockBaseValue is the standard one).
  static void VibratePop(int64_t strength);
  /// `times` vibrations of `vibrateTime` each, `interval` seconds apart: the first at once, the others
  /// through the clock's delayed calls (none without a clock). Each one checks the setting when its time comes.
  static void VibrationTimes(int32_t times, float interval, int64_t vibrateTime);

  /// The vibrations so far, oldest first.
  static const std::vector<Record>& records();
  static void ClearRecords();
};

}  // namespace Vantor
