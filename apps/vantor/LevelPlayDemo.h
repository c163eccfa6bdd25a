#pragma once

#include <cstdint>
#include <optional>

namespace Vantor {

/// What the program's level run plays.
struct LevelPlayOptions {
  /// The built-in level.
  int32_t level = 1;
  /// The level seed; none seeds from the clock as a played level does.
  std::optional<int32_t> seed;
  /// Moves made once the board is idle: each the first hint of a fresh search.
  int32_t playHints = 0;
  /// The moves are recorded, and the record saved as "{level}_record.bytes" in the data folder.
  bool record = false;
  /// The level is played from its record file instead, its moves checked step by step.
  bool replay = false;
};

/// Starts a built-in level through the level controller on a headless board, lets the board enter, makes the
/// hinted moves, lets the board settle and prints the result line ("result: level N, state S, moves used U,
/// targets left T") and the board, top row first, as tile ids. Recording saves the move record afterwards. A
/// replay plays the record file's moves instead and prints, after the result line (moves used: the moves
/// counted), "replay: K steps checked" or the error that stopped it. Returns 0 when the level started (and
/// its record was saved, or its replay ran to its end without a difference), 1 otherwise.
int RunLevelPlayDemo(const LevelPlayOptions& options);

}  // namespace Vantor
