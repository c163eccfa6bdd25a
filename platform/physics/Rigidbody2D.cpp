/*
 * Ties a scene object to a Box2D body that exists only while the component is in the world.
 * OnEnable builds the body from the stored fields and the object's placement, and OnDisable saves
 * its velocities for the next time. PushPlacement carries the object's moves to the body and
 * PullPlacement carries the body's moves back. Both share placedStamp_, which tells a move by the
 * game from one made here.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// A body without shapes has no inertia of its own; a small disc's lets impulses and spin act alike on
// every part.
constexpr float kInertiaPerMass = 0.1f;

}  // namespace

// A component destroyed while it still has a body takes itself out of the world first.
Rigidbody2D::~Rigidbody2D() {
  if (body_ != nullptr) Physics2D::Leave(this);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (body_ == nullptr) return;
  // SetType makes Box2D recompute the mass from the body's shapes, which would lose mass_, so
  // ApplyMass must follow it.
  body_->SetType(ToBox2D(type));
  ApplyMass();
  body_->SetAwake(true);
}

void Rigidbody2D::set_mass(float mass) {
  // Written as a negated test so that NaN is refused too. AddForce divides by mass_, so it must
  // stay above 0.
  if (!(mass > 0.0f) || !std::isfinite(mass)) return;
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::set_gravityScale(float scale) {
  gravityScale_ = scale;
  if (body_ != nullptr) body_->SetGravityScale(scale);
}

Vector2 Rigidbody2D::velocity() const {
  // In the world the body holds the current value and velocity_ may be out of date; OnDisable
  // brings it up to date.
  if (body_ == nullptr) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::set_velocity(Vector2 velocity) {
  velocity_ = velocity;
  if (body_ != nullptr) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::angularVelocity() const { return body_ != nullptr ? body_->GetAngularVelocity() : angularVelocity_; }

void Rigidbody2D::set_angularVelocity(float radiansPerSecond) {
  angularVelocity_ = radiansPerSecond;
  if (body_ != nullptr) body_->SetAngularVelocity(radiansPerSecond);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  if (body_ == nullptr) {
    // Out of the world an impulse still changes what the body starts with.
    if (mode == ForceMode2D::Impulse) velocity_ += force / mass_;
    return;
  }
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
  else
    body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::ApplyMass() {
  // Box2D gives mass only to dynamic bodies. For other types mass_ is just kept, and set_bodyType
  // applies it on a change to dynamic.
  if (body_ == nullptr || bodyType_ != RigidbodyType2D::Dynamic) return;
  b2MassData data;
  data.mass = mass_;
  data.center = b2Vec2(0.0f, 0.0f);
  data.I = mass_ * kInertiaPerMass;
  body_->SetMassData(&data);
}

void Rigidbody2D::OnEnable() {
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  Vector3 at = transform().position();
  def.position = b2Vec2(at.x, at.y);
  def.angle = transform().eulerAngles().z * Mathf::Deg2Rad;
  def.linearVelocity = b2Vec2(velocity_.x, velocity_.y);
  def.angularVelocity = angularVelocity_;
  def.gravityScale = gravityScale_;
  body_ = Physics2D::World().CreateBody(&def);
  // b2BodyDef has no mass, so it is set once the body exists.
  ApplyMass();
  placedStamp_ = transform().chainChangeStamp();
  Physics2D::Join(this);
}

void Rigidbody2D::OnDisable() {
  // The velocities are read before Leave, while the body is still there.
  if (body_ != nullptr) {
    b2Vec2 v = body_->GetLinearVelocity();
    velocity_ = {v.x, v.y};
    angularVelocity_ = body_->GetAngularVelocity();
  }
  Physics2D::Leave(this);
}

void Rigidbody2D::PushPlacement() {
  // An unchanged stamp means the game has not moved the object, so the body keeps its own
  // position.
  if (body_ == nullptr || transform().chainChangeStamp() == placedStamp_) return;
  Vector3 at = transform().position();
  body_->SetTransform(b2Vec2(at.x, at.y), transform().eulerAngles().z * Mathf::Deg2Rad);
  placedStamp_ = transform().chainChangeStamp();
}

void Rigidbody2D::PullPlacement() {
  if (body_ == nullptr || bodyType_ == RigidbodyType2D::Static || !body_->IsAwake()) return;
  const b2Vec2 p = body_->GetPosition();
  Transform& t = transform();
  // The object's z and its x and y angles are kept, as the 2D body knows nothing of them.
  Vector3 at = t.position();
  t.set_position({p.x, p.y, at.z});
  Vector3 euler = t.eulerAngles();
  euler.z = body_->GetAngle() * Mathf::Rad2Deg;
  t.set_eulerAngles(euler);
  // Taken after both writes; otherwise the next PushPlacement would take them for a move by the
  // game.
  placedStamp_ = t.chainChangeStamp();
}

void Rigidbody2D::Serialize(FieldSet& fields) {
  fields.Field("bodyType", bodyType_);
  // Reading goes through set_mass, so a bad stored mass leaves the old one.
  float mass = mass_;
  fields.Field("mass", mass);
  if (fields.reading()) set_mass(mass);
  fields.Field("gravityScale", gravityScale_);
}

}  // namespace Vantor::platform
