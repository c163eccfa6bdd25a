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
};

/// Starts a built-in level through the level controller on a headless board, lets the board enter, makes the
/// hinted moves, lets the board settle and prints the result line ("result: level N, state S, moves used U,
/// targets left T") and the board, top row first, as tile ids. Returns 0 when the level started, 1 when it
/// could not.
int RunLevelPlayDemo(const LevelPlayOptions& options);

}  // namespace Vantor
