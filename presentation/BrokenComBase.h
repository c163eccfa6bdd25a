#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

class Timer;

/// Which way a broken-off part is thrown.
enum class ForceAxis : int32_t { Right = 0, Left = 1, Up = 2, Down = 3 };

/// A loose part of a broken item: when it breaks off it is thrown by physics (an impulse along its axis,
/// turned by a random angle when allowed, and a spin), drawn above the board, with a shadow that follows it
/// at a distance growing from a far start point; below world y -10 the part and its shadow are destroyed.
/// Templates name the concrete kind, BrokenCom.
class BrokenComBase : public platform::Component {
 public:
  /// Throws the part off now.
  void BrokenNow();
  /// Moves the part under the board's piece node, keeping its world placement.
  void AttackToBoard();

  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::Rigidbody2D> itemRigidbody;
  float powerValue = 0.0f;
  ForceAxis forceAxis = ForceAxis::Up;
  float rotateAngle = 0.0f;
  bool isAllowFloatAngle = false;
  /// The range (min, max) the throw's angle is drawn from, in degrees.
  platform::Vector2 floatRotateAngle{-10.0f, 10.0f};
  /// Spin in radians per second.
  float zAngVel = 4.0f;
  bool isAllowFloat = true;
  /// The range (min, max) added to the spin.
  platform::Vector2 floatRange{-0.5f, 0.5f};
  platform::Ref<platform::SceneObject> shadowGo;
  float distanceScale = 1.0f;
  platform::Vector3 StartPoint{-20.77f, 5.04f, 0.0f};
  bool isRun = false;
  std::shared_ptr<Timer> shadowTimer;

  /// The world y below which a thrown part is gone.
  static constexpr float kFloorY = -10.0f;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

/// The broken-part component that templates name.
class BrokenCom : public BrokenComBase {};

}  // namespace Vantor
