/*
 * Plays one fade and scale, moved on by Update in unscaled time; each way of ending goes through
 * Stop, which hands the callback back once.
 */
#include "platform/framework/WindowAnimation.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace Vantor::platform {

void WindowAnimation::Play(std::function<void()> whenDone) {
  Stop();
  whenDone_ = std::move(whenDone);
  elapsed_ = 0.0f;
  playing_ = true;
  // Lands on the end values and runs the callback before Play returns, without reaching the
  // division in Update.
  if (duration <= 0.0f) {
    Apply(1.0f);
    Stop();
    return;
  }
  Apply(0.0f);
}

void WindowAnimation::Stop() {
  if (!playing_) return;
  playing_ = false;
  // Moved out before the call, so a callback may start this animation again without losing the new
  // callback.
  auto done = std::exchange(whenDone_, {});
  if (done) done();
}

void WindowAnimation::Update() {
  if (!playing_) return;
  elapsed_ += Time::unscaledDeltaTime();
  const float t = std::min(1.0f, elapsed_ / duration);
  Apply(t);
  if (t >= 1.0f) Stop();
}

void WindowAnimation::Apply(float t) {
  // With both alphas at 1 there is no fade, and no CanvasGroup is touched or added.
  if (fromAlpha != 1.0f || toAlpha != 1.0f) {
    auto* group = sceneObject().GetComponent<CanvasGroup>();
    if (group == nullptr) group = sceneObject().AddComponent<CanvasGroup>();
    group->set_alpha(fromAlpha + (toAlpha - fromAlpha) * t);
  }
  transform().set_localScale(fromScale + (toScale - fromScale) * t);
}

void WindowAnimation::Serialize(FieldSet& fields) {
  fields.Field("kind", kind);
  fields.Field("duration", duration);
  fields.Field("fromAlpha", fromAlpha);
  fields.Field("toAlpha", toAlpha);
  fields.Field("fromScale", fromScale);
  fields.Field("toScale", toScale);
}

}  // namespace Vantor::platform
