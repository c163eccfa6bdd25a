/*
 * Casts rays against 3D boxes and flat 2D boxes and builds rays from screen points. The 3D boxes
 * come from a list that BoxCollider keeps as it is enabled and disabled, while the 2D queries
 * search the scene's objects on each call. Every test moves the ray into the box's local space, so
 * turned and scaled boxes need no special case, and reports its hit in world space. Where two hits
 * are equally far, the box visited first wins.
 */
#include "platform/physics/Raycast.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/CharacterController.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

std::vector<BoxCollider*>& liveBoxes() {
  static std::vector<BoxCollider*> boxes;  // in the order enabled; a flat list is all a ray walks
  return boxes;
}

bool InMask(const Component& c, int32_t layerMask) {
  // Compared as unsigned bits, so that layer 31, the sign bit of the mask, works like the others.
  return (static_cast<uint32_t>(layerMask) & static_cast<uint32_t>(LayerMask::Bit(c.sceneObject().layer()))) != 0;
}

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

Vector3 UnitAxis(int i, float sign) {
  return i == 0 ? Vector3(sign, 0, 0) : i == 1 ? Vector3(0, sign, 0) : Vector3(0, 0, sign);
}

/// Slab test in the box's local space; the ray parameter is the same in both spaces, since the map from
/// local to world is affine.
/// With two axes only x and y count (a flat box seen in its own plane).
bool HitBox(const Component& box, const Vector3& localMin, const Vector3& localMax, const Ray& ray, float maxDistance,
            RaycastHit& hit, int axes = 3) {
  // Each axis gives the stretch of the ray between two parallel faces, and the box is hit where
  // all the stretches overlap. With x from -1 to 1, an origin at -5 and a direction of 1, the ray
  // enters at 4 and leaves at 6.
  const Transform& t = box.transform();
  const Vector3 o = t.InverseTransformPoint(ray.origin);
  const Vector3 d = t.InverseTransformVector(ray.direction);
  // Starting at 0 cuts off everything behind the origin; starting `leave` at the maximum distance
  // cuts off everything beyond reach.
  float enter = 0.0f;
  float leave = maxDistance;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < axes; ++i) {
    const float oi = Axis(o, i);
    const float di = Axis(d, i);
    const float lo = Axis(localMin, i);
    const float hi = Axis(localMax, i);
    // A ray parallel to these faces would divide by almost zero; it is either between them all the
    // way or misses.
    if (std::fabs(di) < 1e-12f) {
      if (oi < lo || oi > hi) return false;
      continue;
    }
    float t0 = (lo - oi) / di;
    float t1 = (hi - oi) / di;
    float sign = -1.0f;  // entering through the low face
    // A ray going down the axis meets the high face first, so the two swap and the normal points
    // the positive way.
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    // The last of the entries is where the ray is inside all the slabs, so its axis supplies the
    // normal.
    if (t0 > enter) {
      enter = t0;
      enterAxis = i;
      enterSign = sign;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  hit.distance = enter;
  hit.point = ray.GetPoint(enter);
  // No entry axis means the ray began inside the box or on its surface: the hit is at distance 0
  // and the normal faces back along the ray.
  hit.normal = enterAxis < 0 ? -ray.direction : t.TransformDirection(UnitAxis(enterAxis, enterSign)).normalized();
  hit.collider = Ref<Component>(const_cast<Component*>(&box));
  return true;
}

bool HitFlat(const BoxCollider2D& box, const Ray& ray, float maxDistance, RaycastHit& hit) {
  const Transform& t = box.transform();
  const Vector3 o = t.InverseTransformPoint(ray.origin);
  const Vector3 d = t.InverseTransformVector(ray.direction);
  if (std::fabs(d.z) < 1e-12f) return false;  // along the plane
  // Solves o.z + d.z * at = 0 for the box's local plane: o.z = -4 and d.z = 2 give 2.
  const float at = -o.z / d.z;
  if (at < 0.0f || at > maxDistance) return false;
  const float x = o.x + d.x * at - box.offset().x;
  const float y = o.y + d.y * at - box.offset().y;
  if (std::fabs(x) > box.size().x * 0.5f || std::fabs(y) > box.size().y * 0.5f) return false;
  hit.distance = at;
  hit.point = ray.GetPoint(at);
  // The normal is turned towards the side the ray comes from, so a flat box can be hit from the
  // front and the back.
  const Vector3 facing = t.TransformDirection(Vector3(0, 0, d.z > 0 ? -1.0f : 1.0f));
  hit.normal = facing.normalized();
  hit.collider = Ref<Component>(const_cast<BoxCollider2D*>(&box));
  return true;
}

std::vector<RaycastHit> BoxHits(const Ray& ray, float maxDistance, int32_t layerMask, bool nearestOnly) {
  std::vector<RaycastHit> hits;
  // Written as a negated comparison so that a NaN distance finds nothing, while an infinite one is
  // allowed.
  if (ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return hits;
  for (BoxCollider* box : liveBoxes()) {
    if (!box->isActiveAndEnabled() || !InMask(*box, layerMask)) continue;
    const Vector3 half = box->size() * 0.5f;
    RaycastHit hit;
    if (!HitBox(*box, box->center() - half, box->center() + half, ray, maxDistance, hit)) continue;
    // Only one hit is kept in this mode, and a nearer one replaces it.
    if (nearestOnly && !hits.empty()) {
      if (hit.distance < hits.front().distance) hits.front() = hit;
      continue;
    }
    hits.push_back(hit);
  }
  // A stable sort keeps boxes at the same distance in the order they were enabled.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace

void BoxCollider::OnEnable() { liveBoxes().push_back(this); }

void BoxCollider::OnDisable() { std::erase(liveBoxes(), this); }

Bounds BoxCollider::worldBounds() const {
  const Vector3 half = size_ * 0.5f;
  // Starts from the transformed centre, which lies within the result anyway, and grows over the
  // eight corners. A turned box therefore gets a larger axis-aligned box around it.
  Bounds box(transform().TransformPoint(center_), Vector3::zero());
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick the signs: corner 5 (binary 101) is +x, -y, +z.
    const Vector3 local(center_.x + ((corner & 1) ? half.x : -half.x), center_.y + ((corner & 2) ? half.y : -half.y),
                        center_.z + ((corner & 4) ? half.z : -half.z));
    box.Encapsulate(transform().TransformPoint(local));
  }
  return box;
}

// This is the live list itself; enabling or disabling a box while walking it changes it and can
// invalidate iterators.
const std::vector<BoxCollider*>& Physics::boxColliders() { return liveBoxes(); }

void BoxCollider::Serialize(FieldSet& fields) {
  fields.Field("center", center_);
  fields.Field("size", size_);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
  std::vector<RaycastHit> hits = BoxHits(ray, maxDistance, layerMask, true);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
  return BoxHits(ray, maxDistance, layerMask, false);
}

bool Physics::GetRayIntersection2D(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
  if (ray.direction.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return false;
  bool found = false;
  for (BoxCollider2D* box : SceneObject::FindObjectsOfType<BoxCollider2D>()) {
    if (!box->isActiveAndEnabled() || !InMask(*box, layerMask)) continue;
    RaycastHit candidate;
    if (!HitFlat(*box, ray, maxDistance, candidate)) continue;
    // `found` is tested first because `hit` holds the caller's old contents until a box has been
    // hit. It stays untouched on a miss.
    if (!found || candidate.distance < hit.distance) hit = candidate;
    found = true;
  }
  return found;
}

bool Physics::Raycast2D(Vector2 origin, Vector2 direction, RaycastHit& hit, float distance, int32_t layerMask) {
  if (direction.sqrMagnitude() == 0.0f || !(distance >= 0.0f)) return false;
  bool found = false;
  for (BoxCollider2D* box : SceneObject::FindObjectsOfType<BoxCollider2D>()) {
    if (!box->isActiveAndEnabled() || !InMask(*box, layerMask)) continue;
    // In the box's own plane: the ray starts at the box's depth, so only x and y decide.
    const Ray ray(Vector3(origin.x, origin.y, box->transform().position().z), Vector3(direction.x, direction.y, 0.0f));
    const Vector3 half(box->size().x * 0.5f, box->size().y * 0.5f, 0.0f);
    const Vector3 centre(box->offset().x, box->offset().y, 0.0f);
    RaycastHit candidate;
    if (!HitBox(*box, centre - half, centre + half, ray, distance, candidate, 2)) continue;
    // Drops the box's depth, which was only lent to the ray, so the results lie in the z = 0
    // plane.
    candidate.point.z = 0.0f;
    candidate.normal.z = 0.0f;
    if (!found || candidate.distance < hit.distance) hit = candidate;
    found = true;
  }
  return found;
}

Ray Physics::ScreenPointToRay(const Camera& camera, Vector3 screenPoint) {
  // The incoming z is replaced, so callers need to supply only x and y.
  screenPoint.z = camera.nearClipPlane();
  const Vector3 start = camera.ScreenToWorldPoint(screenPoint);
  // Under an orthographic camera all rays are parallel and only their start differs.
  if (camera.orthographic()) return Ray(start, camera.transform().forward());
  // With perspective, a second point one unit deeper under the same pixel gives the direction.
  screenPoint.z = camera.nearClipPlane() + 1.0f;
  return Ray(start, camera.ScreenToWorldPoint(screenPoint) - start);
}

void Physics::RegisterComponents() {
  ComponentRegistry::Register<BoxCollider>(BoxCollider::kTypeName);
  ComponentRegistry::Register<CharacterController>(CharacterController::kTypeName);
}

}  // namespace Vantor::platform
