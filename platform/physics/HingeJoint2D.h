#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"

class b2Joint;

namespace Vantor::platform {

/// A hinge between the body on its object and a connected body (or a fixed point of the world when there
/// is none): the point `anchor` of its own body (body-local units) stays on the point `connectedAnchor` of the
/// connected body (its local units), or on the world point `connectedAnchor` without one. Both bodies turn
/// freely about it. The hinge holds while it is enabled and both bodies are in the world; it comes back by
/// itself at the next step when a body joins again. Several hinges may sit on one object.
/// The scene object owns the hinge; keep a Ref, not the pointer.
class HingeJoint2D : public Component {
 public:
  ~HingeJoint2D() override;

  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void set_connectedBody(Rigidbody2D* body);
  Vector2 anchor() const { return anchor_; }
  void set_anchor(Vector2 anchor);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void set_connectedAnchor(Vector2 anchor);
  /// True while the Box2D joint stands.
  bool isJoined() const { return joint_ != nullptr; }
  /// The world went with its engine, and the Box2D joint with it.
  void OnWorldGone() { joint_ = nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  /// Makes the Box2D joint when both bodies are in the world and none stands.
  void Join();
  /// Takes the Box2D joint down (before either body leaves the world).
  void Drop();

  Ref<Rigidbody2D> connectedBody_;
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  b2Joint* joint_ = nullptr;
  bool listed_ = false;
  bool hasConnected_ = false;
};

}  // namespace Vantor::platform
