#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/nav/NavMesh.h"

namespace Vantor {

/// Queries on the scene's navigation mesh (NavMesh::active): walkable points, nearest points, random and
/// directed walkable neighbours and paths. Areas are a bit mask; -1 means all. Nothing here throws: a
/// failed query gives false, the input point, or none with a log line.
class PathFindingUtils {
 public:
  PathFindingUtils() = delete;

  /// How near the mesh a point must lie to be walkable.
  static constexpr float kWalkableDistance = 0.1f;
  /// Tries after the first that randAround and dirAround make at most.
  static constexpr int32_t kMaxRetries = 100;

  /// The one path object every path query fills.
  static platform::NavMeshPath navMeshPath;
  /// Tries made after the first by the running randAround or dirAround; 0 when none runs.
  static int32_t findCount;

  /// The ground below (or along `dir` through) `pos`: a ray from 200 units back along `dir`, 250 long,
  /// against the Scene layer; `pos`'s x and z with the hit's height, or height 0 on a miss.
  static platform::Vector3 getRealPos(platform::Vector3 pos, platform::Vector3 dir);
  static bool isWalkable(platform::Vector3 point, int32_t mask);
  /// The nearest mesh point within `range`: `result` is it when found, else `point`.
  static bool findAround(platform::Vector3 point, platform::Vector3& result, float range, int32_t mask);
  /// A walkable ground point `dis` from `point` in a random whole-degree direction; up to 100 more
  /// directions are tried; the ground below `point` when none is walkable.
  static platform::Vector3 randAround(platform::Vector3 point, float dis);
  /// The walkable ground point below `point` + `dir`, halving the offset up to 100 times until one is;
  /// `point` itself when none is.
  static platform::Vector3 dirAround(platform::Vector3 point, platform::Vector3 dir);
  /// The corner points of a walk from `start` to the mesh point nearest `end` within `maxDistance`; when
  /// `start` is off the mesh, from the mesh point nearest it. None, with "Seek Path Failed!!" logged, when
  /// there is no such walk.
  static std::optional<std::vector<platform::Vector3>> seekPath(platform::Vector3 start, platform::Vector3 end,
                                                                int32_t mask, float maxDistance);
};

}  // namespace Vantor
