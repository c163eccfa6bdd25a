#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/ValueTween.h"

namespace Vantor::platform {

class Transform;

/// How a rotation tween turns: the shortest way to the end rotation, or through the Euler angles as
/// given (so 0 to 720 on z spins twice).
enum class RotateMode : int32_t { Fast = 0, Beyond360 = 1 };

/// Anything with a colour to tween: a component with `color()` and `set_color(Color)` (sprite
/// renderers, text labels, images).
template <class T>
concept ColorHolder = std::derived_from<T, Object> && requires(T& t, const T& c, Color value) {
  { c.color() } -> std::convertible_to<Color>;
  t.set_color(value);
};

/// Starting tweens. Every helper makes a tween that starts at the next tween step (its start values are
/// read then), registers it with the TweenManager and returns it for more settings:
///
///     Tweens::LocalMove(piece.transform(), cell, 0.2f)->SetEase(Ease::InSine).OnComplete([ref] { ... });
///     TweenDef def; def.duration = 0.5f; def.delay = 0.1f; Tweens::Scale(t, 0.67f, def);
///
/// Transform helpers target the Transform: killing by that transform stops them, and destroying its
/// object kills them before they touch it. Callbacks that reach other objects should hold Refs.
class Tweens {
 public:
  // Positions.
  static TweenPtr Move(Transform& transform, Vector3 end, const TweenDef& def);
  static TweenPtr MoveX(Transform& transform, float end, const TweenDef& def);
  static TweenPtr MoveY(Transform& transform, float end, const TweenDef& def);
  static TweenPtr MoveZ(Transform& transform, float end, const TweenDef& def);
  static TweenPtr LocalMove(Transform& transform, Vector3 end, const TweenDef& def);
  static TweenPtr LocalMoveX(Transform& transform, float end, const TweenDef& def);
  static TweenPtr LocalMoveY(Transform& transform, float end, const TweenDef& def);
  static TweenPtr LocalMoveZ(Transform& transform, float end, const TweenDef& def);
  /// Along a path in world or local space.
  static TweenPtr MovePath(Transform& transform, const TweenPath& path, const TweenDef& def);
  static TweenPtr LocalMovePath(Transform& transform, const TweenPath& path, const TweenDef& def);

  // Scale (local).
  static TweenPtr Scale(Transform& transform, Vector3 end, const TweenDef& def);
  static TweenPtr Scale(Transform& transform, float uniform, const TweenDef& def);
  static TweenPtr ScaleX(Transform& transform, float end, const TweenDef& def);
  static TweenPtr ScaleY(Transform& transform, float end, const TweenDef& def);
  static TweenPtr ScaleZ(Transform& transform, float end, const TweenDef& def);

  // Rotation, to Euler angles in degrees or to a quaternion.
  static TweenPtr Rotate(Transform& transform, Vector3 euler, const TweenDef& def, RotateMode mode = RotateMode::Fast);
  static TweenPtr LocalRotate(Transform& transform, Vector3 euler, const TweenDef& def,
                              RotateMode mode = RotateMode::Fast);
  static TweenPtr RotateQuaternion(Transform& transform, Quaternion end, const TweenDef& def);
  static TweenPtr LocalRotateQuaternion(Transform& transform, Quaternion end, const TweenDef& def);

  // Shakes and punches (local position, local Euler angles, local scale); see ShakeTween.
  static TweenPtr ShakePosition(Transform& transform, const TweenDef& def, Vector3 strength, int32_t vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
  static TweenPtr ShakeRotation(Transform& transform, const TweenDef& def, Vector3 strength, int32_t vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
  static TweenPtr ShakeScale(Transform& transform, const TweenDef& def, Vector3 strength, int32_t vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);
  static TweenPtr PunchPosition(Transform& transform, Vector3 punch, const TweenDef& def, int32_t vibrato = 10,
                                float elasticity = 1.0f);
  static TweenPtr PunchRotation(Transform& transform, Vector3 punch, const TweenDef& def, int32_t vibrato = 10,
                                float elasticity = 1.0f);
  static TweenPtr PunchScale(Transform& transform, Vector3 punch, const TweenDef& def, int32_t vibrato = 10,
                             float elasticity = 1.0f);

  /// Colour and alpha of anything with color()/set_color(); the target is the holder.
  template <ColorHolder T>
  static TweenPtr ColorTo(T& holder, Color end, const TweenDef& def) {
    Ref<T> ref(&holder);
    return Start(std::make_shared<ValueTween<Color>>([ref] { return ref ? static_cast<Color>(ref->color()) : Color(); },
                                                     [ref](const Color& c) {
                                                       if (T* h = ref.get()) h->set_color(c);
                                                     },
                                                     end, def.duration),
                 def, Ref<Object>(&holder));
  }
  template <ColorHolder T>
  static TweenPtr Fade(T& holder, float alpha, const TweenDef& def) {
    Ref<T> ref(&holder);
    return Start(std::make_shared<ValueTween<float>>([ref] { return ref ? static_cast<Color>(ref->color()).a : 0.0f; },
                                                     [ref](const float& a) {
                                                       if (T* h = ref.get())
                                                         h->set_color(static_cast<Color>(h->color()).WithAlpha(a));
                                                     },
                                                     alpha, def.duration),
                 def, Ref<Object>(&holder));
  }

  /// Any value through a getter and a setter (float, Vector2/3/4, Color, Quaternion). Set `def.target`
  /// (or `def.link`) to the object the setter reaches, so that its destruction kills the tween.
  template <class V>
  static std::shared_ptr<ValueTween<V>> To(std::function<V()> getter, std::function<void(const V&)> setter, V end,
                                           const TweenDef& def) {
    auto tween = std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), end, def.duration);
    Start(tween, def, nullptr);
    return tween;
  }

  /// An empty sequence, registered and starting at the next step; fill it before then.
  static SequencePtr NewSequence(const TweenDef& def = {});
  /// Calls `callback` once after `delay` seconds (a tween with nothing to move).
  static TweenPtr DelayedCall(float delay, std::function<void()> callback, const TweenDef& def = {});

 private:
  static TweenPtr Start(const TweenPtr& tween, const TweenDef& def, Ref<Object> target);
};

}  // namespace Vantor::platform
