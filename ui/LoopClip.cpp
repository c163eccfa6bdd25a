/*
 * Runs a timed change of one material value: OnEnable rewinds the clock, Update advances it and
 * writes the value, and passing the end fires the finish action.
 */
#include "ui/LoopClip.h"

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor {

void LoopClip::Register() { platform::ComponentRegistry::Register<LoopClip>("LoopClip"); }

void LoopClip::SetClipValue(float newFrom, float newTo) {
  from = newFrom;
  to = newTo;
  if (platform::Renderer* r = renderer.get()) r->material().SetFloat(kClip, from);
}

void LoopClip::OnEnable() {
  t_ = 0.0f;
  finished_ = false;
}

void LoopClip::Update() {
  // The clock must pass `time`, not just reach it: with time 1 and steps of 0.4 it reads 0.4, 0.8,
  // 1.2, and the last step writes exactly `to`.
  if (t_ > time) return;
  t_ += platform::Time::deltaTime();
  if (platform::Renderer* r = renderer.get())
    r->material().SetFloat(kClip, from + platform::Mathf::Clamp01(t_ / time) * (to - from));
  if (t_ > time && !finished_) {
    finished_ = true;
    if (finishAction_) finishAction_();
  }
}

void LoopClip::Serialize(platform::FieldSet& fields) {
  fields.Field("renderer", renderer);
  fields.Field("from", from);
  fields.Field("to", to);
  fields.Field("time", time);
}

}  // namespace Vantor
