/*
 * Keeps a Box2D revolute joint in step with the settings and the enabled state of a hinge.
 * Changing a setting only takes the joint down; Physics2D::Simulate calls Join on every listed
 * hinge before it steps, which builds the joint anew. Enabling lists the hinge and tries at once.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

HingeJoint2D::~HingeJoint2D() {
  Drop();
  if (listed_) Physics2D::Unlist(this);
}

void HingeJoint2D::set_connectedBody(Rigidbody2D* body) {
  Drop();
  connectedBody_ = Ref<Rigidbody2D>(body);
  // Remembered apart from the reference, so that a body destroyed later differs from no body
  // having been set.
  hasConnected_ = body != nullptr;
}

void HingeJoint2D::set_anchor(Vector2 anchor) {
  Drop();
  anchor_ = anchor;
}

void HingeJoint2D::set_connectedAnchor(Vector2 anchor) {
  Drop();
  connectedAnchor_ = anchor;
}

void HingeJoint2D::OnEnable() {
  if (!listed_) Physics2D::List(this);
  listed_ = true;
  Join();
}

void HingeJoint2D::OnDisable() {
  Drop();
  if (listed_) Physics2D::Unlist(this);
  listed_ = false;
}

void HingeJoint2D::Join() {
  // Runs before every step, so it must return cheaply when a joint stands and quietly when a body
  // is still absent.
  if (joint_ != nullptr || !enabled() || !sceneObject().activeInHierarchy()) return;
  auto* own = sceneObject().GetComponent<Rigidbody2D>();
  if (own == nullptr || own->body() == nullptr) return;
  b2Body* other = nullptr;
  b2Vec2 otherAnchor(connectedAnchor_.x, connectedAnchor_.y);
  if (hasConnected_) {
    // A connected body that is gone leaves the hinge loose; it never falls back to the world.
    Rigidbody2D* connected = connectedBody_.get();
    if (connected == nullptr || connected->body() == nullptr) return;
    other = connected->body();
  } else {
    // The ground body sits unturned at the origin, so its local anchor equals the world point.
    other = Physics2D::Ground();
  }
  b2RevoluteJointDef def;
  def.bodyA = own->body();
  def.bodyB = other;
  def.localAnchorA = b2Vec2(anchor_.x, anchor_.y);
  def.localAnchorB = otherAnchor;
  // Makes the present pose the zero of the joint's angle: own body at 0.5 rad and the other at 2.0
  // give a reference of 1.5.
  def.referenceAngle = other->GetAngle() - own->body()->GetAngle();
  def.collideConnected = false;
  joint_ = Physics2D::World().CreateJoint(&def);
}

void HingeJoint2D::Drop() {
  if (joint_ == nullptr) return;
  // World() would create a world if none existed, hence the check first.
  if (Physics2D::HasWorld()) Physics2D::World().DestroyJoint(joint_);
  joint_ = nullptr;
}

}  // namespace Vantor::platform
