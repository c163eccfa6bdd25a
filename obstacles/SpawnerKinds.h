#pragma once

namespace Vantor {

/// Puts the spawner and collector kinds into the board: the six item models into the piece factory, the
/// thrown types' quotas into the board controller's spawner maker, and the mailbox and seed box bookkeeping
/// into the makers of the level's managers. Called by RegisterObstacles.
void RegisterSpawnerKinds();

}  // namespace Vantor
