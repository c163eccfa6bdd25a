#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

enum class Space : int32_t { World = 0, Self = 1 };

/// Placement of a scene object: local position, rotation and scale relative to the parent, and the
/// ordered children. World values are computed through the parents on each read.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p) {
    // A moving object mostly moves in y: a new y alone decides then (Same would answer false).
    if (p.y != localPosition_.y) [[likely]] {
      localPosition_ = p;
      Touch();
      return;
    }
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion q) { SetLocalRotationExact(q.normalized()); }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 e) { SetLocalRotationExact(Quaternion::Euler(e)); }

  Vector3 position() const;
  void set_position(Vector3 p);
  Quaternion rotation() const;
  void set_rotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
  /// The world scale as the product of the scales up the chain (exact without rotated, skewing parents).
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  /// Local point to world point (position, rotation and scale).
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  /// Local direction to world direction (rotation only; length kept).
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  /// Local vector to world vector (rotation and scale, no position).
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 delta, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDeg, Space relativeTo = Space::Self);
  void Rotate(Vector3 axis, float angleDeg, Space relativeTo = Space::Self);
  void RotateAround(Vector3 point, Vector3 axis, float angleDeg);
  /// Turns forward towards the world point, keeping `worldUp` as near up as possible.
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

  Transform* parent() const { return parent_; }
  /// Same as SetParent(parent, true).
  void set_parent(Transform* parent) { SetParent(parent, true); }
  /// Hangs this object under `parent` (null: the root of its scene) as the last child. With
  /// worldPositionStays the world placement is kept (local values recomputed); otherwise the local values
  /// are kept. A parent inside this object's own subtree is refused with an error log.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();

  int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
  /// Throws ArgumentError for an index out of range.
  Transform* GetChild(int32_t index) const;
  /// The descendant at a relative path "a/b/c" of child names (inactive ones included); null when none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& parent) const;
  void DetachChildren();

  int32_t GetSiblingIndex() const;
  /// Moves this object among its siblings (clamped to the valid range).
  void SetSiblingIndex(int32_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  const std::vector<Transform*>& children() const { return children_; }

  /// Grows whenever this transform's local placement or its parent changes (0: never changed since made),
  /// so that caches of world placements (the render list, the physics bodies) redo only what moved.
  uint64_t changeStamp() const { return changeStamp_; }
  /// The largest stamp from this transform up to its root: the world placement may have changed since a
  /// value below it was read.
  uint64_t chainChangeStamp() const;
  /// Grows with every change of any transform; equal twice means nothing moved in between.
  static uint64_t changeCount() { return changeCounter_; }

 protected:
  /// Called after the parent changed, with the parent it had before (alive for the call) and how it was
  /// moved (RectTransform keeps its anchored position when the local placement is kept).
  virtual void OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    (void)oldParent;
    (void)worldPositionStays;
  }

 private:
  friend class World;
  friend class SceneObject;
  friend void HangSettledTree(Transform& object, Transform* parent);

  // SetParent; a settled tree (see HangSettledTree) that stays as active as it was skips the tree's refresh.
  void Hang(Transform* parent, bool worldPositionStays, bool settledTree);

  // Exact comparisons: a setter that stores the very same value moves nothing and stamps nothing.
  // (y first: a moving object mostly moves in y; !(a != b) is a == b for every float, NaN included.)
  static bool Same(Vector3 a, Vector3 b) { return !(a.y != b.y || a.x != b.x || a.z != b.z); }
  void SetLocalRotationExact(Quaternion q) {
    if (q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z && q.w == localRotation_.w)
      return;
    localRotation_ = q;
    Touch();
  }
  void Touch() { changeStamp_ = ++changeCounter_; }

  static inline uint64_t changeCounter_ = 0;
  uint64_t changeStamp_ = 0;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace Vantor::platform
