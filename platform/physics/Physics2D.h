#pragma once

#include <memory>

#include "platform/core/Vector.h"

class b2World;
class b2Body;

namespace Vantor::platform {

class Engine;
class Rigidbody2D;
class HingeJoint2D;

/// The 2D physics world of the running engine, on Box2D. It comes up with the first body, steps once per
/// fixed step of the engine (a FixedUpdate hook) and goes with its engine. Bodies join and leave it by
/// themselves (Rigidbody2D); game code only sets the gravity.
class Physics2D {
 public:
  /// World units per second squared; (0, -9.81) by default.
  static Vector2 gravity();
  static void set_gravity(Vector2 gravity);
  /// Registers the component types by name for templates: "Rigidbody2D", "HingeJoint2D".
  static void RegisterComponents();
  /// Steps the world by `dt` seconds now (what the fixed-step hook does); nothing without a world.
  static void Simulate(float dt);
  /// The world, made (and hooked into the running engine) on first use.
  static b2World& World();
  /// True while a world exists.
  static bool HasWorld();

 private:
  friend class Rigidbody2D;
  friend class HingeJoint2D;
  static void Join(Rigidbody2D* body);
  static void Leave(Rigidbody2D* body);
  static void List(HingeJoint2D* joint);
  static void Unlist(HingeJoint2D* joint);
  /// A static body at the world's origin that hinges without a connected body hang from.
  static b2Body* Ground();
};

}  // namespace Vantor::platform
