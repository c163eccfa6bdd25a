/*
 * Moves a source object along a tweened Bezier curve and tells listeners when it lands. Play
 * rewinds the source, works out the control point and starts the tween; running blocks a second
 * flight until the completion handler clears it. The setters copy positions at the time of the
 * call, so an object that moves later doesn't shift the endpoints.
 */
#include "ui/DoBezierTween.h"

#include "foundation/TweenUtils.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Vantor {

using platform::Vector3;

void DoBezierTween::Register() { platform::ComponentRegistry::Register<DoBezierTween>("DoBezierTween"); }

void DoBezierTween::SetSourceSceneObject(platform::SceneObject* go) {
  source = go;
  if (go != nullptr) sourcePosition = go->transform().position();
}

void DoBezierTween::SetDestSceneObject(platform::SceneObject* go) {
  if (go != nullptr) destPosition = go->transform().position();
}

void DoBezierTween::AddCompleteCallback(std::function<void()> action) {
  // Empty functions are dropped, since calling an empty std::function throws.
  if (action) completeCallbck.Add(platform::Listener<void()>([action = std::move(action)] { action(); }));
}

void DoBezierTween::Reset() {
  if (platform::SceneObject* go = source.get()) go->transform().set_position(sourcePosition);
}

void DoBezierTween::CalcControlPos() {
  if (controlPosType == ControlPosType::Fix) return;
  const Vector3 s = sourcePosition;
  const Vector3 d = destPosition;
  const float r = (d - s).magnitude();
  // Ends that coincide give a zero direction instead of a division by zero.
  const Vector3 dir = r <= 0.00001f ? Vector3::zero() : (d - s) / r;
  const Vector3 m = s + dir * r * f_param1;
  if (controlPosType == ControlPosType::Parabola) {
    const Vector3 u = f_param3 > 0.0f ? Vector3::up() : Vector3::down();
    // From (0,0,0) to (10,0,0) with f_param1 = 0.5, f_param2 = 0.2 and f_param3 = 1, m is (5,0,0)
    // and the control point (5,2,0).
    controlPos = m + u * (f_param2 * r);
    return;
  }
  platform::SceneObject* go = source.get();
  // Play has just put the source at sourcePosition, so there this equals s; a direct call uses
  // wherever the source stands now.
  const Vector3 from = go != nullptr ? go->transform().position() : s;
  const Vector3 p = m - from;
  const float angle = f_param3 < 0.0f ? -90.0f : 90.0f;
  const Vector3 q = platform::Quaternion::AngleAxis(angle, Vector3{0.0f, 0.0f, -1.0f}) * p;
  // The side direction is taken from the point M + Q, not from the offset Q alone.
  const Vector3 n = m + q;
  const float length = n.magnitude();
  const Vector3 unit = length <= 0.00001f ? Vector3::zero() : n / length;
  controlPos = m + unit * (f_param2 * r);
}

void DoBezierTween::Play() {
  if (source.get() == nullptr) SetSourceSceneObject(&sceneObject());
  if (running) return;
  Reset();
  CalcControlPos();
  running = true;
  tween = TweenUtils::DoBezierMoveWithControl(source->transform(), sourcePosition, destPosition, controlPos, moveTime);
  // Without a tween no completion will come, so running is cleared here; otherwise later Play
  // calls would do nothing.
  if (tween == nullptr) {
    running = false;
    return;
  }
  tween->SetEase(ease);
  // The handler holds a Ref instead of a raw pointer, so it can tell when the component is gone
  // and do nothing.
  platform::Ref<DoBezierTween> self(this);
  tween->OnComplete([self] {
    DoBezierTween* me = self.get();
    if (me == nullptr) return;
    me->completeCallbck.Invoke();
    // Cleared after the callbacks, so isRunning() is still true inside them and a Play from one
    // returns without starting.
    me->running = false;
  });
}

void DoBezierTween::Serialize(platform::FieldSet& fields) {
  fields.Field("sourcePosition", sourcePosition);
  fields.Field("destPosition", destPosition);
  fields.Field("controlPos", controlPos);
  fields.Field("moveTime", moveTime);
  fields.Field("f_param1", f_param1);
  fields.Field("f_param2", f_param2);
  fields.Field("f_param3", f_param3);
}

}  // namespace Vantor
