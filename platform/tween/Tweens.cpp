/*
 * Builds tweens that move, scale, rotate, shake or punch a Transform, plus sequences and delayed
 * calls. A helper wraps the transform in a Ref, pairs a getter with a setter for one property,
 * puts them into a tween object and hands that to Start, which applies the settings, sets the
 * target and registers the tween with the TweenManager. Nothing moves inside the helper itself: a
 * value tween reads its start through the getter in Startup and then writes through the setter at
 * each step. The property access is captured in lambdas, so the tween classes need to know nothing
 * about Transform.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

using Getter3 = std::function<Vector3()>;
using Setter3 = std::function<void(const Vector3&)>;

// Accessors hold a Ref, so a setter called after the transform died does nothing.
Getter3 GetLocalPosition(const Ref<Transform>& t) {
  // A dead transform reads as zero. The matching setter does nothing in that case, so the zero
  // never lands on an object.
  return [t] { return t ? t->localPosition() : Vector3(); };
}
Setter3 SetLocalPosition(const Ref<Transform>& t) {
  return [t](const Vector3& v) {
    if (Transform* x = t.get()) x->set_localPosition(v);
  };
}
Getter3 GetPosition(const Ref<Transform>& t) {
  return [t] { return t ? t->position() : Vector3(); };
}
Setter3 SetPosition(const Ref<Transform>& t) {
  return [t](const Vector3& v) {
    if (Transform* x = t.get()) x->set_position(v);
  };
}
Getter3 GetLocalScale(const Ref<Transform>& t) {
  // The fallback is one rather than zero, because one is the neutral scale.
  return [t] { return t ? t->localScale() : Vector3::one(); };
}
Setter3 SetLocalScale(const Ref<Transform>& t) {
  return [t](const Vector3& v) {
    if (Transform* x = t.get()) x->set_localScale(v);
  };
}
Getter3 GetLocalEuler(const Ref<Transform>& t) {
  return [t] { return t ? t->localEulerAngles() : Vector3(); };
}
Setter3 SetLocalEuler(const Ref<Transform>& t) {
  return [t](const Vector3& v) {
    if (Transform* x = t.get()) x->set_localEulerAngles(v);
  };
}

// Returns a reference into v, so it serves both to read and to assign a component. 0 is x, 1 is y
// and any other index gives z.
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// One axis of a vector property: the other axes are left as they are at each step.
std::shared_ptr<ValueTween<float>> AxisTween(Getter3 get, Setter3 set, int axis, float end, float duration) {
  // Wraps a vector property as a float tween. The float getter picks out one component for the
  // start value; the float setter reads the whole vector again, replaces that component and writes
  // it back.
  return std::make_shared<ValueTween<float>>(
      [get, axis] {
        Vector3 v = get();
        return Axis(v, axis);
      },
      [get, set, axis](const float& value) {
        // Reading afresh at each step, instead of keeping the vector from the start, lets an x
        // tween and a y tween run on the same transform together. With the property at (1, 2, 3)
        // and an x value of 4, this writes (4, 2, 3); if another tween has meanwhile set y to 7,
        // it writes (4, 7, 3).
        Vector3 v = get();
        Axis(v, axis) = value;
        set(v);
      },
      end, duration);
}

}  // namespace

// Common last step of the helpers here. The tween gets its settings and target before it is added,
// so the manager receives it fully set up, and the same pointer is returned for chaining.
TweenPtr Tweens::Start(const TweenPtr& tween, const TweenDef& def, Ref<Object> target) {
  tween->Apply(def);
  // Set after def is applied, so a target passed by a helper is the last one set. A null target
  // skips this and leaves the tween with whatever def gave it, which is what To, NewSequence and
  // DelayedCall rely on.
  if (target) tween->SetTarget(std::move(target));
  TweenManager::Add(tween);
  return tween;
}

TweenPtr Tweens::Move(Transform& transform, Vector3 end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  // The Ref t is copied into both accessors and is also passed as the target, so the same object
  // is moved and used for killing the tween. The end is in world space; LocalMove is the same
  // tween on the local position.
  return Start(std::make_shared<ValueTween<Vector3>>(GetPosition(t), SetPosition(t), end, def.duration), def, t);
}
TweenPtr Tweens::MoveX(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  // World x is replaced while world y and z are read back at each step, so under a moving or
  // turned parent this differs from LocalMoveX, which holds to the parent's axes.
  return Start(AxisTween(GetPosition(t), SetPosition(t), 0, end, def.duration), def, t);
}
TweenPtr Tweens::MoveY(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetPosition(t), SetPosition(t), 1, end, def.duration), def, t);
}
TweenPtr Tweens::MoveZ(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetPosition(t), SetPosition(t), 2, end, def.duration), def, t);
}
TweenPtr Tweens::LocalMove(Transform& transform, Vector3 end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(std::make_shared<ValueTween<Vector3>>(GetLocalPosition(t), SetLocalPosition(t), end, def.duration), def,
               t);
}
TweenPtr Tweens::LocalMoveX(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetLocalPosition(t), SetLocalPosition(t), 0, end, def.duration), def, t);
}
TweenPtr Tweens::LocalMoveY(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetLocalPosition(t), SetLocalPosition(t), 1, end, def.duration), def, t);
}
TweenPtr Tweens::LocalMoveZ(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetLocalPosition(t), SetLocalPosition(t), 2, end, def.duration), def, t);
}

TweenPtr Tweens::MovePath(Transform& transform, const TweenPath& path, const TweenDef& def) {
  Ref<Transform> t(&transform);
  // The path takes the place of the single end value; the accessors decide whether its results are
  // written as world positions here or as local ones in LocalMovePath.
  return Start(std::make_shared<PathTween>(GetPosition(t), SetPosition(t), path, def.duration), def, t);
}
TweenPtr Tweens::LocalMovePath(Transform& transform, const TweenPath& path, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(std::make_shared<PathTween>(GetLocalPosition(t), SetLocalPosition(t), path, def.duration), def, t);
}

TweenPtr Tweens::Scale(Transform& transform, Vector3 end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(std::make_shared<ValueTween<Vector3>>(GetLocalScale(t), SetLocalScale(t), end, def.duration), def, t);
}
TweenPtr Tweens::Scale(Transform& transform, float uniform, const TweenDef& def) {
  // Forwards to the vector overload, so 0.67 becomes an end scale of (0.67, 0.67, 0.67) and
  // registration happens once, in that overload.
  return Scale(transform, Vector3(uniform, uniform, uniform), def);
}
TweenPtr Tweens::ScaleX(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetLocalScale(t), SetLocalScale(t), 0, end, def.duration), def, t);
}
TweenPtr Tweens::ScaleY(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetLocalScale(t), SetLocalScale(t), 1, end, def.duration), def, t);
}
TweenPtr Tweens::ScaleZ(Transform& transform, float end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(AxisTween(GetLocalScale(t), SetLocalScale(t), 2, end, def.duration), def, t);
}

// Chooses between mixing angles as plain numbers and mixing quaternions. For z from 0 to 720,
// Beyond360 passes 360 at the halfway point and makes two turns, while Fast turns the end into a
// quaternion equal to no rotation and so shows no movement. For z from 350 to 10, Beyond360 runs
// back through 340 degrees, while Fast turns the short 20.
TweenPtr Tweens::Rotate(Transform& transform, Vector3 euler, const TweenDef& def, RotateMode mode) {
  Ref<Transform> t(&transform);
  if (mode == RotateMode::Beyond360) {
    // The getter is called once, in Startup, and later steps mix the stored start and end. Angles
    // beyond 360 therefore don't depend on how the transform reports them after they are written.
    return Start(std::make_shared<ValueTween<Vector3>>([t] { return t ? t->eulerAngles() : Vector3(); },
                                                       [t](const Vector3& v) {
                                                         if (Transform* x = t.get()) x->set_eulerAngles(v);
                                                       },
                                                       euler, def.duration),
                 def, t);
  }
  return RotateQuaternion(transform, Quaternion::Euler(euler), def);
}
TweenPtr Tweens::LocalRotate(Transform& transform, Vector3 euler, const TweenDef& def, RotateMode mode) {
  Ref<Transform> t(&transform);
  if (mode == RotateMode::Beyond360)
    return Start(std::make_shared<ValueTween<Vector3>>(GetLocalEuler(t), SetLocalEuler(t), euler, def.duration), def,
                 t);
  // The same choice as in Rotate, made on the rotation relative to the parent.
  return LocalRotateQuaternion(transform, Quaternion::Euler(euler), def);
}
TweenPtr Tweens::RotateQuaternion(Transform& transform, Quaternion end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  // ValueTween mixes quaternions with a slerp. For a relative tween the end becomes start * end, a
  // product whose order matters, and not a sum of angles.
  return Start(std::make_shared<ValueTween<Quaternion>>([t] { return t ? t->rotation() : Quaternion::identity(); },
                                                        [t](const Quaternion& q) {
                                                          if (Transform* x = t.get()) x->set_rotation(q);
                                                        },
                                                        end, def.duration),
               def, t);
}
TweenPtr Tweens::LocalRotateQuaternion(Transform& transform, Quaternion end, const TweenDef& def) {
  Ref<Transform> t(&transform);
  return Start(std::make_shared<ValueTween<Quaternion>>([t] { return t ? t->localRotation() : Quaternion::identity(); },
                                                        [t](const Quaternion& q) {
                                                          if (Transform* x = t.get()) x->set_localRotation(q);
                                                        },
                                                        end, def.duration),
               def, t);
}

namespace {

// Builds a shake or punch without registering it; the caller must pass the result to Start. Both
// kinds share one constructor, so each caller fills the parameter its kind has no setting for with
// a fixed value.
TweenPtr MakeShake(Getter3 get, Setter3 set, const TweenDef& def, ShakeTween::Kind kind, Vector3 amount,
                   int32_t vibrato, float randomness, float elasticity, bool fadeOut) {
  auto tween = std::make_shared<ShakeTween>(std::move(get), std::move(set), def.duration, kind, amount, vibrato,
                                            randomness, elasticity, fadeOut);
  tween->SetEase(Ease::Linear);  // the swings carry their own shape
  return tween;
}

}  // namespace

TweenPtr Tweens::ShakePosition(Transform& transform, const TweenDef& def, Vector3 strength, int32_t vibrato,
                               float randomness, bool fadeOut) {
  Ref<Transform> t(&transform);
  // Shakes pass 0 for elasticity, which is a punch setting. The local position is used, so the
  // motion stays relative to the parent.
  return Start(MakeShake(GetLocalPosition(t), SetLocalPosition(t), def, ShakeTween::Kind::Shake, strength, vibrato,
                         randomness, 0.0f, fadeOut),
               def, t);
}
TweenPtr Tweens::ShakeRotation(Transform& transform, const TweenDef& def, Vector3 strength, int32_t vibrato,
                               float randomness, bool fadeOut) {
  Ref<Transform> t(&transform);
  return Start(MakeShake(GetLocalEuler(t), SetLocalEuler(t), def, ShakeTween::Kind::Shake, strength, vibrato,
                         randomness, 0.0f, fadeOut),
               def, t);
}
TweenPtr Tweens::ShakeScale(Transform& transform, const TweenDef& def, Vector3 strength, int32_t vibrato,
                            float randomness, bool fadeOut) {
  Ref<Transform> t(&transform);
  return Start(MakeShake(GetLocalScale(t), SetLocalScale(t), def, ShakeTween::Kind::Shake, strength, vibrato,
                         randomness, 0.0f, fadeOut),
               def, t);
}
TweenPtr Tweens::PunchPosition(Transform& transform, Vector3 punch, const TweenDef& def, int32_t vibrato,
                               float elasticity) {
  Ref<Transform> t(&transform);
  // Punches pass 0 for randomness and always fade out; callers choose the vibrato and elasticity.
  return Start(MakeShake(GetLocalPosition(t), SetLocalPosition(t), def, ShakeTween::Kind::Punch, punch, vibrato, 0.0f,
                         elasticity, true),
               def, t);
}
TweenPtr Tweens::PunchRotation(Transform& transform, Vector3 punch, const TweenDef& def, int32_t vibrato,
                               float elasticity) {
  Ref<Transform> t(&transform);
  return Start(MakeShake(GetLocalEuler(t), SetLocalEuler(t), def, ShakeTween::Kind::Punch, punch, vibrato, 0.0f,
                         elasticity, true),
               def, t);
}
TweenPtr Tweens::PunchScale(Transform& transform, Vector3 punch, const TweenDef& def, int32_t vibrato,
                            float elasticity) {
  Ref<Transform> t(&transform);
  return Start(MakeShake(GetLocalScale(t), SetLocalScale(t), def, ShakeTween::Kind::Punch, punch, vibrato, 0.0f,
                         elasticity, true),
               def, t);
}

SequencePtr Tweens::NewSequence(const TweenDef& def) {
  auto sequence = std::make_shared<Sequence>();
  // Start returns the base pointer type, so its result is dropped and the typed pointer is
  // returned, letting the caller fill the sequence. There is no target argument, so one can come
  // only from def.
  Start(sequence, def, nullptr);
  return sequence;
}

namespace {

// Waits out its delay, then completes at once.
class DelayedCallTween : public Tween {
 public:
  explicit DelayedCallTween(std::function<void()> callback) : callback_(std::move(callback)) {}

 protected:
  // Ignores both fractions: the first call that reaches it runs the callback.
  void Apply(float, float) override {
    if (callback_ && !fired_) {
      // Set before the call, so a callback that leads back into Apply can't run twice. It is never
      // cleared, so repeated steps or loops don't fire it again either.
      fired_ = true;
      // The local copy keeps the function and its captures alive until the call returns, even if
      // the callback causes this tween to be released.
      auto cb = callback_;
      cb();
    }
  }

 private:
  std::function<void()> callback_;
  bool fired_ = false;
};

}  // namespace

TweenPtr Tweens::DelayedCall(float delay, std::function<void()> callback, const TweenDef& def) {
  auto tween = std::make_shared<DelayedCallTween>(std::move(callback));
  Start(tween, def, nullptr);
  // Set after Start has applied def, so the delay argument is set last. The tween is already
  // registered by then, but it starts no earlier than the next tween step.
  tween->SetDelay(delay);
  return tween;
}

}  // namespace Vantor::platform
