#pragma once

namespace Vantor {

/// Puts the single-cell obstacle kinds into the board: each item model into the piece factory under its
/// class-table name, and the move-end manager ("PackgeItemMgr") into the makers of the level's managers. A
/// static library drops self-registering globals, so the program (and each test that plays these kinds)
/// calls this once at start-up. Safe to call again.
void RegisterObstacles();

}  // namespace Vantor
