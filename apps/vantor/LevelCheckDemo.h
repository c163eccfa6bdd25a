#pragma once

namespace Vantor {

/// Loads every built-in level through the level manager, runs the level data checker over it (the
/// development check, then the running check on the board as the level starts) and logs what it finds.
/// Returns the number of levels that could not be loaded.
int RunLevelCheckDemo();

}  // namespace Vantor
