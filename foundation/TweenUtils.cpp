/*
 * Builds tweens and sequences on the platform's tween engine and returns them, so a caller can
 * still add an ease or callbacks. Plain moves and scales pass straight through, while the anchored
 * scale, the Bezier moves and the texture offset tween a single float and work out the real value
 * in its setter. The Bezier moves meet in BezierTimer, which writes either the local or the world
 * position. Setters that touch a transform go through a Ref, because the object may be gone by a
 * later step.
 */
#include "foundation/TweenUtils.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/Mathf.h"
#include "platform/tween/Tweens.h"

namespace Vantor {

using platform::Ref;
using platform::SequencePtr;
using platform::Transform;
using platform::TweenDef;
using platform::TweenPtr;
using platform::Tweens;
using platform::Vector2;
using platform::Vector3;

TweenPtr TweenUtils::DoScale(Transform& node, float x, float y, float z, float time) {
  return Tweens::Scale(node, Vector3(x, y, z), time);
}

TweenPtr TweenUtils::DoScaleAbout(Transform& node, const platform::Bounds& localBox, Vector2 anchor, Vector2 scale,
                                  float time, Vector2 offset) {
  // The anchor in the object's own space; it stays put when the position makes up for the scale change.
  Vector3 boxMin = localBox.min();
  Vector3 boxSize = localBox.size();
  // Anchor 0..1 mapped onto the box: with min.x -1 and size.x 2, an anchor.x of 0.5 gives 0 and 1
  // gives the right edge, 1.
  Vector3 anchorPoint(boxMin.x + anchor.x * boxSize.x, boxMin.y + anchor.y * boxSize.y, 0.0f);

  struct Start {
    Vector3 scale;
    Vector3 position;
  };
  // Shared by both lambdas: the getter fills it and the setter reads it on each step.
  auto start = std::make_shared<Start>();
  Ref<Transform> ref(&node);
  TweenDef def(time);
  def.target = &node;
  auto tween = Tweens::To<float>(
      [ref, start] {
        // Read once, when the tween starts.
        if (Transform* t = ref.get()) *start = {t->localScale(), t->localPosition()};
        return 0.0f;
      },
      [ref, start, anchorPoint, scale, offset](const float& share) {
        Transform* t = ref.get();
        if (t == nullptr) return;
        // Unclamped, so an ease that overshoots carries the scale past its target instead of
        // flattening at it.
        Vector3 now(platform::Mathf::LerpUnclamped(start->scale.x, scale.x, share),
                    platform::Mathf::LerpUnclamped(start->scale.y, scale.y, share), start->scale.z);
        // What the scale change would move the anchor by, negated. Anchor x 1 with scale 1 going
        // to 2 at share 0.5: the scale is 1.5, the shift -0.5, and the anchor stays at 1.5 - 0.5 =
        // 1.
        Vector3 shift((start->scale.x - now.x) * anchorPoint.x, (start->scale.y - now.y) * anchorPoint.y, 0.0f);
        t->set_localScale(now);
        // The shift lies along the object's own axes, so the rotation turns it into the parent's
        // space; the offset is given in that space already.
        t->set_localPosition(start->position + t->localRotation() * shift +
                             Vector3(offset.x * share, offset.y * share, 0.0f));
      },
      1.0f, def);
  return tween;
}

TweenPtr TweenUtils::DoLocalMove(Transform& node, float x, float y, float z, float time) {
  return Tweens::LocalMove(node, Vector3(x, y, z), time);
}

TweenPtr TweenUtils::DoMove(Transform& node, float x, float y, float z, float time) {
  return Tweens::Move(node, Vector3(x, y, z), time);
}

TweenPtr TweenUtils::DoLocalMoveOffset(Transform& node, float x, float y, float z, float time) {
  // The target is fixed at this call, so two of these built together for one sequence aim from the
  // same position and their offsets do not add up.
  return Tweens::LocalMove(node, node.localPosition() + Vector3(x, y, z), time);
}

SequencePtr TweenUtils::DoSequence(std::initializer_list<TweenPtr> tweens) {
  return DoSequenceList(std::vector<TweenPtr>(tweens));
}

SequencePtr TweenUtils::DoSequenceList(const std::vector<TweenPtr>& tweens) {
  // Made even when the list is empty or holds only nulls, so the result is an empty sequence then.
  SequencePtr sequence = Tweens::NewSequence();
  for (const TweenPtr& tween : tweens)
    if (tween) sequence->Append(tween);
  return sequence;
}

TweenPtr TweenUtils::SetCompleteAction(const TweenPtr& tween, std::function<void()> callback) {
  if (tween) tween->OnComplete(std::move(callback));
  return tween;
}

int32_t TweenUtils::DoKill(Transform& node, bool complete) { return platform::TweenManager::Kill(node, complete); }

std::vector<float> TweenUtils::ShakeAngles(float duration, int32_t times, float strength, float initDirection) {
  int32_t fit = platform::Mathf::FloorToInt(duration / kMinShakeSwing);
  // The outer max keeps one swing when the duration is shorter than kMinShakeSwing or `times` is 0
  // or less, so DoShake never divides by zero.
  int32_t count = std::max(1, std::min(times, fit));
  std::vector<float> angles;
  angles.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count - 1; ++i) {
    float sign = i % 2 == 0 ? initDirection : -initDirection;
    // Fades linearly: duration 0.1 and times 5 give count 3, and with strength 30 and
    // initDirection 1 the angles are 30, -20 and the closing 0.
    angles.push_back(sign * (strength * static_cast<float>(count - i) / static_cast<float>(count)));
  }
  angles.push_back(0.0f);
  return angles;
}

SequencePtr TweenUtils::DoShake(Transform& node, float duration, int32_t times, float strength,
                                float initDirection) {
  std::vector<float> angles = ShakeAngles(duration, times, strength, initDirection);
  // Divided by the capped number of swings, not by `times`, so the sequence still fills the whole
  // duration.
  float swing = duration / static_cast<float>(angles.size());
  Vector3 euler = node.localEulerAngles();
  SequencePtr sequence = Tweens::NewSequence();
  for (float angle : angles) sequence->Append(Tweens::LocalRotate(node, Vector3(euler.x, euler.y, angle), swing));
  return sequence;
}

Vector3 TweenUtils::GetBezierPoint(float t, Vector3 start, Vector3 control, Vector3 end) {
  float u = 1.0f - t;
  // The weights sum to 1; at t 0.5 they are 0.25, 0.5 and 0.25, so the curve goes only halfway
  // towards the control point.
  return start * (u * u) + control * (2.0f * t * u) + end * (t * t);
}

Vector3 TweenUtils::BezierControlPoint(Vector3 start, Vector3 end, float curveHeight, float centre) {
  Vector3 d = end - start;
  Vector3 control = start + d * centre;
  float length = d.magnitude();
  // Sideways in the xy plane, to the right of the direction of travel when curveHeight is
  // positive. From (0, 0) to (4, 0) with height 1 and centre 0.5 the control point is (2, -1).
  // Equal ends skip this, as the division would be by zero.
  if (length > 0.0f) control += Vector3(d.y, -d.x, 0.0f) * curveHeight / length;
  return control;
}

TweenPtr TweenUtils::BezierTimer(Transform& node, Vector3 start, Vector3 end, Vector3 control, float time,
                                 bool local) {
  Ref<Transform> ref(&node);
  TweenDef def(time);
  def.target = &node;
  auto tween = Tweens::To<float>(
      [] { return 0.0f; },
      [ref, start, end, control, time, local](const float& timer) {
        Transform* t = ref.get();
        if (t == nullptr) return;
        // A time of 0 or less has no share to divide out, so the transform goes straight to the
        // end point.
        float share = time > 0.0f ? timer / time : 1.0f;
        Vector3 point = GetBezierPoint(share, start, control, end);
        if (local)
          t->set_localPosition(point);
        else
          t->set_position(point);
      },
      time, def);
  return tween;
}

TweenPtr TweenUtils::DoLocalBezierMoveWithControl(Transform& node, Vector3 start, Vector3 end, Vector3 control,
                                                  float time) {
  return BezierTimer(node, start, end, control, time, true);
}

TweenPtr TweenUtils::DoBezierMoveWithControl(Transform& node, Vector3 startPoint, Vector3 endPoint,
                                             Vector3 controlPoint, float flyTime) {
  return BezierTimer(node, startPoint, endPoint, controlPoint, flyTime, false);
}

TweenPtr TweenUtils::DoLocalBezierMove(Transform& node, Vector3 start, Vector3 end, float curveHeight, float time,
                                       float centre) {
  return BezierTimer(node, start, end, BezierControlPoint(start, end, curveHeight, centre), time, true);
}

TweenPtr TweenUtils::DoBezierMove(Transform& node, Vector3 startPoint, Vector3 endPoint, float curveHeight,
                                  float flyTime, float centerPoint) {
  return BezierTimer(node, startPoint, endPoint, BezierControlPoint(startPoint, endPoint, curveHeight, centerPoint),
                     flyTime, false);
}

TweenPtr TweenUtils::DoTextureOffsetY(std::function<Vector2()> getOffset, std::function<void(Vector2)> setOffset,
                                      platform::Object* target, float from, float to, float time) {
  TweenDef def(time);
  def.target = target;
  auto tween = Tweens::To<float>(
      [] { return 0.0f; },
      [getOffset = std::move(getOffset), setOffset = std::move(setOffset)](const float& y) {
        // Read afresh on each step, so a horizontal offset changed by other code meanwhile is
        // kept.
        Vector2 offset = getOffset();
        offset.y = y;
        setOffset(offset);
      },
      to, def);
  // Replaces the getter's 0 as the starting value.
  tween->From(from);
  return tween;
}

}  // namespace Vantor
