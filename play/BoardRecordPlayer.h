#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

class GemManager;

/// Replays the move record of the level's result record into the level controller, one input at a time, and
/// holds the switch that makes the swap road record. Before each input it checks that the board equals the
/// snapshot the recording took once the last move had settled; the first difference stops the replay (the
/// level goes on under the player's control).
///
/// The level controller owns it and outlives it; the level step calls UpdateFrame in the run type Replay.
class BoardRecordPlayer {
 public:
  /// The first input waits this long after the level start.
  static constexpr float kInitWaitTime = 4.0f;
  /// Idle board time between two inputs.
  static constexpr float kCheckInterval = 1.0f;

  explicit BoardRecordPlayer(GemManager& manager) : manager_(manager) {}

  /// Recording is on while this is set; nothing in the level sets it (the program's --record and the scripts
  /// do). While on, the level step runs in the engine's fixed step, as a replay does.
  bool IsRecordEnable() const { return recordEnable; }
  void set_recordEnable(bool value) { recordEnable = value; }

  /// Ready for a new replay.
  void Reset();
  /// One replay tick.
  void UpdateFrame(float dt);
  /// The level ended (won or lost) on a replayed move, after which the tick no longer runs: checks that
  /// move's board once, as the next tick would have. The replay is over when that was its last step.
  void CheckEndedLevel();

  bool IsFinish() const { return finish; }
  /// The step last replayed, -1 before the first.
  int32_t PlayIndex() const { return playIndex; }
  /// Steps whose settled board matched the snapshot.
  int32_t CheckedSteps() const { return checkedSteps; }
  /// The error that stopped the replay, empty when it ran to its end.
  const std::string& FirstError() const { return firstError; }

 private:
  void Stop(std::string error);
  /// Checks the step last replayed against its snapshot; false (and the replay stopped) on a difference.
  bool CheckPlayedStep();

  GemManager& manager_;
  float initWaitTime = kInitWaitTime;
  float checkInterval = 0.0f;
  int32_t playIndex = -1;
  bool finish = false;
  int32_t currentMove = 0;
  bool recordEnable = false;
  int32_t checkedSteps = 0;
  std::string firstError;
};

}  // namespace Vantor
