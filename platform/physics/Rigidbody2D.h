#pragma once

#include <cstdint>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

class b2Body;

namespace Vantor::platform {

enum class RigidbodyType2D : int32_t { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D : int32_t { Force = 0, Impulse = 1 };

/// A body of the 2D physics world (Box2D) that moves its object: a dynamic body falls with gravity, takes
/// forces and impulses and spins; a kinematic one moves only where the game puts it; a static one stays.
/// The body follows its object's world position and z rotation while the game moves it, and the object
/// follows the body after each fixed step. It joins the world while enabled on an active object.
/// The scene object owns the body; keep a Ref, not the pointer.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void set_bodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  /// Dynamic when false.
  void set_isKinematic(bool kinematic) {
    set_bodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }
  /// Kilograms; a value not above 0 is refused (the mass stays).
  float mass() const { return mass_; }
  void set_mass(float mass);
  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float scale);

  /// World units per second.
  Vector2 velocity() const;
  void set_velocity(Vector2 velocity);
  /// Radians per second about the z axis, counter-clockwise.
  float angularVelocity() const;
  void set_angularVelocity(float radiansPerSecond);

  /// A force (for the next fixed step) or an impulse (a change of momentum now) at the centre of mass.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  /// The Box2D body while in the world, else null.
  b2Body* body() const { return body_; }

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  void ApplyMass();
  /// Hands the object's placement to the body when the game moved it since the last step.
  void PushPlacement();
  /// Puts the object where the body is after a step.
  void PullPlacement();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  // Kept while out of the world, handed to the body when it joins.
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;
  b2Body* body_ = nullptr;
  uint64_t placedStamp_ = 0;  // the transform chain's stamp when body and object last agreed
};

}  // namespace Vantor::platform
