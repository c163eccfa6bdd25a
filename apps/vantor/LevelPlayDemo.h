#pragma once

namespace Vantor {

/// Starts built-in level 1 through the level controller on a headless board, lets the board enter, steps a
/// couple of seconds of level frames and logs the board size, moves and targets. Returns 0 when the level
/// started, 1 when it could not.
int RunLevelPlayDemo();

}  // namespace Vantor
