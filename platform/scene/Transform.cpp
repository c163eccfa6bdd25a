/*
 * Computes world placement by walking the parent links on every read, and turns world values back
 * into local ones on every write. No world value is stored here, so moving a parent needs no
 * update of its descendants; caches elsewhere compare change stamps instead. Reparenting goes
 * through Hang, which keeps each transform listed in one place, its parent's children or its
 * scene's roots, and then has World refresh active states and run lifecycle hooks. Sibling order
 * is simply the order of whichever of those two lists holds the object.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SettledHang.h"
#include "platform/scene/World.h"

namespace Vantor::platform {

namespace {

#ifndef NDEBUG
// What the refresh would have found: every component of the tree's live objects in line with its object's state.
bool TreeIsSettled(SceneObject& root) {
  bool settled = true;
  root.VisitTree([&settled](SceneObject& o) {
    if (!o.IsAlive() || o.isDestroying()) return true;
    for (size_t i = 0; i < o.componentCount(); ++i) {
      const Component* c = o.componentAt(i);
      if (c == nullptr || c == &o.transform() || !c->IsAlive() || c->isDestroying()) continue;
      if (c->isActiveAndEnabled() != (c->enabled() && o.activeInHierarchy())) settled = false;
    }
    return true;
  });
  return settled;
}
#endif

}  // namespace

// The caller vouches that the tree is settled; only the debug assert in Hang checks it. Local
// values are kept.
void HangSettledTree(Transform& object, Transform* parent) { object.Hang(parent, false, true); }

Vector3 Transform::position() const {
  return parent_ != nullptr ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 p) {
  set_localPosition(parent_ != nullptr ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

// World rotation is parent times local, so the parent's inverse must be multiplied on the left to
// leave the local part.
void Transform::set_rotation(Quaternion q) {
  SetLocalRotationExact((parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q).normalized());
}

// All stamps come from one shared growing counter, so the maximum is enough to reveal a change
// anywhere up the chain: own 3, parent 9 and root 5 give 9, and a later move of the root gives
// more than 9.
uint64_t Transform::chainChangeStamp() const {
  uint64_t stamp = changeStamp_;
  for (const Transform* t = parent_; t != nullptr; t = t->parent_) stamp = std::max(stamp, t->changeStamp_);
  return stamp;
}

Vector3 Transform::lossyScale() const {
  return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  set_position(p);
  set_rotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
  set_position(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDeg, Space relativeTo) {
  Quaternion turn = Quaternion::Euler(eulerDeg);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    set_localRotation(localRotation_ * turn);
  else
    set_rotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angleDeg, Space relativeTo) {
  Quaternion turn = Quaternion::AngleAxis(angleDeg, axis);
  if (relativeTo == Space::Self)
    set_localRotation(localRotation_ * turn);
  else
    set_rotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDeg) {
  Quaternion turn = Quaternion::AngleAxis(angleDeg, axis);
  // Swings the offset from the pivot: at (1, 0, 0), half a turn about y through the origin leads
  // to (-1, 0, 0). The rotation below then turns the object by the same amount.
  set_position(point + turn * (position() - point));
  set_rotation(turn * rotation());
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 forward = worldPoint - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (forward.sqrMagnitude() < 1e-12f) return;
  set_rotation(Quaternion::LookRotation(forward, worldUp));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_ != nullptr) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) { Hang(parent, worldPositionStays, false); }

void Transform::Hang(Transform* parent, bool worldPositionStays, bool settledTree) {
  // Hanging under the present parent changes nothing, not even the sibling order.
  if (parent == parent_) return;
  SceneObject& self = sceneObject();
  // Read before any link changes, to be compared with the new state at the end.
  const bool wasActive = self.activeInHierarchy();
  // A cycle would make every walk up the parents, such as root() or rotation(), run forever.
  if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
    Log::Error(
        Format("SetParent: '{0}' cannot hang under its own child '{1}'", self.name(), parent->sceneObject().name()));
    return;
  }
  // The world pose is kept only when asked for; a plain re-hang reads none of it.
  Vector3 worldPosition;
  Quaternion worldRotation;
  Vector3 worldScale;
  if (worldPositionStays) {
    worldPosition = position();
    worldRotation = rotation();
    worldScale = lossyScale();
  }
  World& world = World::Get();
  Scene oldScene = self.scene();
  Transform* oldParent = parent_;
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  } else {
    world.DetachFromScene(&self);
  }
  parent_ = parent;
  Touch();
  if (parent != nullptr) {
    parent->children_.push_back(this);
  } else {
    // Looked up by handle; if that scene is gone, the object becomes a root of the active scene.
    World::SceneData* scene = world.FindScene(oldScene.handle());
    world.AttachToScene(&self, scene != nullptr ? scene : world.ActiveScene());
  }
  // Has to follow the relinking, because the setters convert through the new parent.
  if (worldPositionStays) {
    set_position(worldPosition);
    set_rotation(worldRotation);
    Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3. On an axis where the parent's scale
    // is 0, the world value is stored as it is.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    set_localScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                    divide(worldScale.z, parentScale.z)});
  }
  // Runs before the refresh, so components woken by it already see the final placement.
  OnParentChanged(oldParent, worldPositionStays);
  // A settled tree that stays as active as it was: the refresh would set the same active states and wake,
  // enable or disable nothing.
  const bool active = self.activeSelf() && (parent == nullptr || parent->sceneObject().activeInHierarchy());
  if (settledTree && active == wasActive) {
    assert(TreeIsSettled(self));
    return;
  }
  world.RefreshTree(&self);
}

Transform* Transform::GetChild(int32_t index) const {
  if (index < 0 || index >= childCount()) throw ArgumentError("Transform child out of bounds");
  return children_[static_cast<size_t>(index)];
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty path gives this transform. The
// first live child with a matching name is taken without backtracking: if only the second of two
// children "a" has a "b", "a/b" gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->sceneObject().IsAlive() && child->sceneObject().name() == part) {
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& parent) const {
  for (const Transform* t = this; t != nullptr; t = t->parent_)
    if (t == &parent) return true;
  return false;
}

void Transform::DetachChildren() {
  // A copy, since each SetParent erases the child from children_ during the loop.
  std::vector<Transform*> children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

int32_t Transform::GetSiblingIndex() const {
  if (parent_ != nullptr) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int32_t>(it - parent_->children_.begin());
  }
  World::SceneData* scene = World::Get().FindScene(sceneObject().scene().handle());
  if (scene == nullptr) return 0;
  auto it = std::find(scene->roots.begin(), scene->roots.end(), &sceneObject());
  return static_cast<int32_t>(it - scene->roots.begin());
}

namespace {

template <typename T>
void MoveWithin(std::vector<T*>& list, T* item, int32_t index) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return;
  list.erase(it);
  // The index counts positions with the item already taken out: moving a to 2 in [a, b, c, d]
  // gives [b, c, a, d].
  int32_t clamped = std::clamp(index, 0, static_cast<int32_t>(list.size()));
  list.insert(list.begin() + clamped, item);
}

}  // namespace

void Transform::SetSiblingIndex(int32_t index) {
  if (parent_ != nullptr) {
    MoveWithin(parent_->children_, this, index);
    return;
  }
  World::SceneData* scene = World::Get().FindScene(sceneObject().scene().handle());
  if (scene != nullptr) MoveWithin(scene->roots, &sceneObject(), index);
}

// Relies on the clamp in MoveWithin, which cuts the huge index down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace Vantor::platform
