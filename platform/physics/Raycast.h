#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class Camera;

/// A half line: a start point and a direction (kept of length one; a zero direction stays zero).
struct Ray {
  Vector3 origin;
  Vector3 direction;

  Ray() = default;
  Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A solid box for ray casts: `center` and full `size` in its object's local units, turned and scaled with
/// the object. Only enabled boxes on active objects are hit.
class BoxCollider : public Component {
 public:
  static constexpr const char* kTypeName = "BoxCollider";

  Vector3 center() const { return center_; }
  void set_center(Vector3 center) { center_ = center; }
  Vector3 size() const { return size_; }
  void set_size(Vector3 size) { size_ = size; }

  /// The axis-aligned world box around the turned and scaled box.
  Bounds worldBounds() const;

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

/// Where a ray met a collider.
struct RaycastHit {
  Vector3 point;
  /// The outward normal of the face hit (for a flat 2D box, the side the ray came from).
  Vector3 normal;
  float distance = 0.0f;
  Ref<Component> collider;  // a BoxCollider or a BoxCollider2D
};

/// Ray casts against the colliders of the loaded scenes, filtered by the object layers in `layerMask`.
/// A ray that starts inside a box hits it at distance 0. The nearest hit wins; of equal ones, the collider
/// made first.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::max();

  /// Against 3D boxes (BoxCollider).
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int32_t layerMask = LayerMask::kDefaultRaycastLayers);
  /// Every 3D box the ray meets, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int32_t layerMask = LayerMask::kDefaultRaycastLayers);
  /// A 3D ray against the flat 2D boxes (BoxCollider2D, the rectangle in its object's XY plane).
  static bool GetRayIntersection2D(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                                   int32_t layerMask = LayerMask::kDefaultRaycastLayers);

  /// A ray in the XY plane against the 2D boxes (their depth ignored); the point and normal have z = 0.
  static bool Raycast2D(Vector2 origin, Vector2 direction, RaycastHit& hit, float distance = kInfinity,
                        int32_t layerMask = LayerMask::kDefaultRaycastLayers);

  /// The ray of a camera through a screen point (pixels, y up), from the near plane: along the camera's
  /// forward for an orthographic camera, away from the camera's position through that point for a
  /// perspective one.
  static Ray ScreenPointToRay(const Camera& camera, Vector3 screenPoint);

  /// The enabled 3D boxes on active objects, in the order they were enabled.
  static const std::vector<BoxCollider*>& boxColliders();

  static void RegisterComponents();
};

}  // namespace Vantor::platform
