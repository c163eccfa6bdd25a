/*
 * Answers ground and path questions by combining physics rays with navigation mesh samples.
 * getRealPos puts a point on the scene's ground, and the two searches for a nearby spot test such
 * points with isWalkable until one passes or the retries run out. seekPath snaps the ends to the
 * mesh and returns the corners. The retry counter and path buffer are static and shared between
 * calls.
 */
#include "scene_effects/PathFindingUtils.h"

#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Raycast.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/SceneEffectNames.h"

namespace Vantor {

using platform::NavMesh;
using platform::NavMeshHit;
using platform::Vector3;

// Scratch buffer that seekPath overwrites; callers receive their own vector of corners.
platform::NavMeshPath PathFindingUtils::navMeshPath;
int32_t PathFindingUtils::findCount = 0;

namespace {

// The ray starts 200 behind the point and is 250 long, so it ends 50 past it. Looking down at
// height 10, it spans 210 to -40.
constexpr float kProbeBack = 200.0f;
constexpr float kProbeLength = 250.0f;

/// Keeps findCount at 0 outside a running retry, however the call ends.
struct RetryScope {
  RetryScope() { PathFindingUtils::findCount = 0; }
  ~RetryScope() { PathFindingUtils::findCount = 0; }
  RetryScope(const RetryScope&) = delete;
  RetryScope& operator=(const RetryScope&) = delete;
};

bool Walkable(Vector3 point) { return PathFindingUtils::isWalkable(point, NavMesh::AllAreas); }

}  // namespace

// Takes only the height from the hit and keeps x and z. Without a hit, or without a scene layer,
// the height is 0.
Vector3 PathFindingUtils::getRealPos(Vector3 pos, Vector3 dir) {
  const Vector3 d = dir.normalized();
  const platform::Ray ray(pos - d * kProbeBack, d);
  const int32_t sceneMask = LayerType::SCENE >= 0 ? platform::LayerMask::Bit(LayerType::SCENE) : 0;
  platform::RaycastHit hit;
  if (sceneMask != 0 && platform::Physics::Raycast(ray, hit, kProbeLength, sceneMask))
    return {pos.x, hit.point.y, pos.z};
  return {pos.x, 0.0f, pos.z};
}

bool PathFindingUtils::isWalkable(Vector3 point, int32_t mask) {
  NavMeshHit hit;
  return NavMesh::SamplePosition(point, hit, kWalkableDistance, mask);
}

// result is written either way: the mesh point on success, the unchanged input on failure.
bool PathFindingUtils::findAround(Vector3 point, Vector3& result, float range, int32_t mask) {
  NavMeshHit hit;
  if (NavMesh::SamplePosition(point, hit, range, mask)) {
    result = hit.position;
    return true;
  }
  result = point;
  return false;
}

Vector3 PathFindingUtils::randAround(Vector3 point, float dis) {
  RetryScope scope;
  while (true) {
    const float degrees = static_cast<float>(platform::Random::Range(0, 360));
    const Vector3 direction = platform::Quaternion::AngleAxis(degrees, Vector3::up()) * Vector3::forward();
    const Vector3 candidate = getRealPos(point + direction * dis, Vector3::down());
    if (Walkable(candidate)) return candidate;
    // Tested after the attempt, so there is one try more than kMaxRetries.
    if (findCount >= kMaxRetries) break;
    ++findCount;
  }
  // The fallback is the centre itself on the ground, not tested for being walkable.
  return getRealPos(point, Vector3::down());
}

Vector3 PathFindingUtils::dirAround(Vector3 point, Vector3 dir) {
  RetryScope scope;
  Vector3 offset = dir;
  while (true) {
    const Vector3 candidate = getRealPos(point + offset, Vector3::down());
    if (Walkable(candidate)) return candidate;
    if (findCount >= kMaxRetries) break;
    ++findCount;
    // Each retry comes closer to the point: an offset of length 8 becomes 4, then 2.
    offset = offset * 0.5f;
  }
  // Unlike randAround, this gives the point back with its own height.
  return point;
}

std::optional<std::vector<Vector3>> PathFindingUtils::seekPath(Vector3 start, Vector3 end, int32_t mask,
                                                               float maxDistance) {
  NavMeshHit endHit;
  if (NavMesh::SamplePosition(end, endHit, maxDistance, mask)) {
    // The start is first used as given; only if that yields no corners is it snapped to the mesh
    // as well.
    if (NavMesh::CalculatePath(start, endHit.position, mask, navMeshPath) && !navMeshPath.corners().empty())
      return navMeshPath.corners();
    NavMeshHit startHit;
    if (NavMesh::SamplePosition(start, startHit, maxDistance, mask) &&
        NavMesh::CalculatePath(startHit.position, endHit.position, mask, navMeshPath) && !navMeshPath.corners().empty())
      return navMeshPath.corners();
  }
  platform::Log::Info(SceneEffectNames::SeekPathFailed);
  return std::nullopt;
}

}  // namespace Vantor
