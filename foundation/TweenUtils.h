#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Fwd.h"
#include "platform/tween/Sequence.h"

namespace Vantor {

/// A sprite renderer as far as scaling about an anchor needs it: its transform and the box it draws in
/// its own local space (around the pivot, before the object's scale).
template <class R>
concept SpriteBoxHolder = std::derived_from<R, platform::Object> && requires(R& r) {
  { r.transform() } -> std::convertible_to<platform::Transform&>;
  { r.localBounds() } -> std::convertible_to<platform::Bounds>;
};

/// A renderer with a material whose texture offsets can be read and written.
template <class R>
concept TextureOffsetHolder = std::derived_from<R, platform::Object> && requires(R& r, platform::Vector2 v) {
  { r.material().GetTextureOffset(std::string_view{}) } -> std::convertible_to<platform::Vector2>;
  r.material().SetTextureOffset(std::string_view{}, v);
};

/// The game's tween shortcuts over the platform tweens. Each starts a tween at the next tween step and
/// returns it for an ease or callbacks; transform tweens target the transform, so DoKill(transform)
/// stops them and a destroyed object kills them before they touch it.
class TweenUtils {
 public:
  /// The texture whose offset DoPandavfxMask moves.
  static constexpr const char* kMainTex = "_MainTex";
  /// Shortest swing DoShake makes: more swings than fit are dropped.
  static constexpr float kMinShakeSwing = 0.033f;

  /// Local scale to (x, y, z).
  static platform::TweenPtr DoScale(platform::Transform& node, float x, float y, float z, float time);
  /// Scales a sprite to `scale` (x and y; z stays) so that the point `anchor` of its drawn box (0..1 on
  /// each axis, (0.5, 0) the bottom centre) stays where it is, while the object moves by `offset` in its
  /// parent's space. Steps in a sequence chain: each starts from where the previous left the sprite.
  template <SpriteBoxHolder R>
  static platform::TweenPtr DoScale(R& spriteRenderer, platform::Vector2 anchor, platform::Vector2 scale, float time,
                                    platform::Vector2 offset) {
    return DoScaleAbout(spriteRenderer.transform(), spriteRenderer.localBounds(), anchor, scale, time, offset);
  }
  /// DoScale of a sprite through its transform and local box, for callers that hold no renderer.
  static platform::TweenPtr DoScaleAbout(platform::Transform& node, const platform::Bounds& localBox,
                                         platform::Vector2 anchor, platform::Vector2 scale, float time,
                                         platform::Vector2 offset);

  static platform::TweenPtr DoLocalMove(platform::Transform& node, float x, float y, float z, float time);
  static platform::TweenPtr DoMove(platform::Transform& node, float x, float y, float z, float time);
  /// To the local position plus (x, y, z), as it stands now (not when the tween starts).
  static platform::TweenPtr DoLocalMoveOffset(platform::Transform& node, float x, float y, float z, float time);

  /// The tweens one after another (null entries skipped). Pass tweens made this frame: a started
  /// tween cannot join a sequence.
  static platform::SequencePtr DoSequence(std::initializer_list<platform::TweenPtr> tweens);
  static platform::SequencePtr DoSequenceList(const std::vector<platform::TweenPtr>& tweens);

  /// Sets the tween's completion callback (replacing an earlier one); a null tween is ignored.
  static platform::TweenPtr SetCompleteAction(const platform::TweenPtr& tween, std::function<void()> callback);
  /// Kills the tweens of the transform, completing them first when asked; returns how many.
  static int32_t DoKill(platform::Transform& node, bool complete = false);

  /// `times` swings of the local z rotation, duration / times each (times capped at duration / 0.033, at
  /// least one): swing i turns to initDirection * strength * (times - i) / times degrees with alternating
  /// sign, the last one back to 0.
  static platform::SequencePtr DoShake(platform::Transform& node, float duration, int32_t times, float strength,
                                       float initDirection);
  /// The z angles DoShake swings to, in order.
  static std::vector<float> ShakeAngles(float duration, int32_t times, float strength, float initDirection);

  /// (1 - t)² start + 2t(1 - t) control + t² end.
  static platform::Vector3 GetBezierPoint(float t, platform::Vector3 start, platform::Vector3 control,
                                          platform::Vector3 end);
  /// The control point of DoBezierMove: start + centre * d + curveHeight * (d.y, -d.x, 0) / |d|, d = end -
  /// start (no side offset when d is zero).
  static platform::Vector3 BezierControlPoint(platform::Vector3 start, platform::Vector3 end, float curveHeight,
                                              float centre);

  /// A timer from 0 to `time` over `time` seconds; each step puts the transform on the quadratic curve
  /// (start, control, end) at timer / time. The ease set on the returned tween bends the timer. Local:
  /// in the parent's space; otherwise world positions.
  static platform::TweenPtr DoLocalBezierMoveWithControl(platform::Transform& node, platform::Vector3 start,
                                                         platform::Vector3 end, platform::Vector3 control, float time);
  static platform::TweenPtr DoBezierMoveWithControl(platform::Transform& node, platform::Vector3 startPoint,
                                                    platform::Vector3 endPoint, platform::Vector3 controlPoint,
                                                    float flyTime);
  /// The same with the control point of BezierControlPoint(start, end, curveHeight, centre).
  static platform::TweenPtr DoLocalBezierMove(platform::Transform& node, platform::Vector3 start,
                                              platform::Vector3 end, float curveHeight, float time, float centre);
  static platform::TweenPtr DoBezierMove(platform::Transform& node, platform::Vector3 startPoint,
                                         platform::Vector3 endPoint, float curveHeight, float flyTime,
                                         float centerPoint);

  /// Moves the vertical offset of the renderer's "_MainTex" from `from` to `to` (fractions of the
  /// texture) over the time; the horizontal offset stays. The tween targets the renderer.
  template <TextureOffsetHolder R>
  static platform::TweenPtr DoPandavfxMask(R& meshRenderer, float from, float to, float time) {
    platform::Ref<R> ref(&meshRenderer);
    return DoTextureOffsetY(
        [ref] { return ref ? static_cast<platform::Vector2>(ref->material().GetTextureOffset(kMainTex)) : platform::Vector2(); },
        [ref](platform::Vector2 offset) {
          if (R* r = ref.get()) r->material().SetTextureOffset(kMainTex, offset);
        },
        &meshRenderer, from, to, time);
  }
  /// DoPandavfxMask through a getter and setter of the offset; `target` is what they reach.
  static platform::TweenPtr DoTextureOffsetY(std::function<platform::Vector2()> getOffset,
                                             std::function<void(platform::Vector2)> setOffset,
                                             platform::Object* target, float from, float to, float time);

 private:
  static platform::TweenPtr BezierTimer(platform::Transform& node, platform::Vector3 start, platform::Vector3 end,
                                        platform::Vector3 control, float time, bool local);
};

}  // namespace Vantor
