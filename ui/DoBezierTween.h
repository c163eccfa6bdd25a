#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Fwd.h"

namespace Vantor {

/// How DoBezierTween finds its control point.
enum class ControlPosType : int32_t { Fix = 1, Normal = 2, Parabola = 3 };

/// Flies a scene object along a quadratic Bezier curve from sourcePosition to destPosition in moveTime
/// seconds. The control point is fixed (Fix) or computed at each Play from the two ends: a point at
/// fraction f_param1 of the way, pushed f_param2 × the distance up or down (Parabola, up when f_param3 > 0)
/// or sideways (Normal, turned −90° when f_param3 < 0, else +90°). Only f_param1..3 are read; the other
/// parameters are free slots for the scripts.
class DoBezierTween : public platform::Component {
 public:
  static void Register();

  void SetSourceSceneObject(platform::SceneObject* go);
  /// Takes the object's world position; the object is not kept.
  void SetDestSceneObject(platform::SceneObject* go);
  void SetDestPosition(float x, float y, float z) { destPosition = {x, y, z}; }
  /// Each added callback runs once at each completed flight.
  void AddCompleteCallback(std::function<void()> action);
  /// Starts a flight from sourcePosition; nothing while one runs.
  void Play();
  /// Puts the source back at sourcePosition.
  void Reset();
  void CalcControlPos();

  bool isRunning() const { return running; }

  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::SceneObject> source;
  platform::Vector3 sourcePosition;
  platform::Vector3 destPosition;
  platform::Vector3 controlPos;
  ControlPosType controlPosType = ControlPosType::Fix;
  platform::Ease ease = platform::Ease::Linear;
  platform::Delegate<void()> completeCallbck;
  float moveTime = 0.0f;
  float f_param1 = 0.0f, f_param2 = 0.0f, f_param3 = 0.0f, f_param4 = 0.0f, f_param5 = 0.0f, f_param6 = 0.0f;
  platform::Vector3 v_param1, v_param2;

 private:
  bool running = false;
  platform::TweenPtr tween;
};

}  // namespace Vantor
