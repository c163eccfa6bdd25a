/*
 * Scales an object between its rest scale and a pressed scale, driven by button clicks or by
 * pointer events depending on type. Both routes end in ScaleTo, which owns the single running
 * tween.
 */
#include "shell/ButtonScale.h"

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "platform/core/Listener.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace Vantor {

namespace pf = platform;

void ButtonScale::Register() { pf::ComponentRegistry::Register<ButtonScale>(kTypeName); }

void ButtonScale::Serialize(pf::FieldSet& fields) {
  fields.Field("pressScale", pressScale);
  fields.Field("time", time);
  fields.Field("type", type);
}

void ButtonScale::Start() {
  // Targets are computed from this recorded scale, not the current one, so interrupted presses do
  // not add up.
  rest_ = transform().localScale();
  if (type != clickType::Click) return;
  if (auto* button = sceneObject().GetComponent<pf::Button>())
    button->onClick().AddListener(pf::Listener<void()>(pf::ListenerKey(this, "ButtonScale"), [this] {
      StopTweens();
      ScaleTo(rest_ * pressScale, true);
    }));
}

void ButtonScale::OnDestroy() { StopTweens(); }

bool ButtonScale::Ignored() const {
  // Click mode ignores pointer events, as its listener does the work. An object without a Button
  // still reacts in DownAndUp mode.
  if (type != clickType::DownAndUp) return true;
  auto* button = sceneObject().GetComponent<pf::Button>();
  return button != nullptr && !button->interactable();
}

void ButtonScale::StopTweens() {
  if (tween_) tween_->Kill();
  tween_.reset();
}

void ButtonScale::ScaleTo(pf::Vector3 scale, bool thenBack) {
  StopTweens();
  pf::TweenDef def(time);
  def.link = pf::Ref<pf::Object>(this);
  // The way back starts when the press ends, so a click takes twice time: with the defaults, 0.1 s
  // to 0.9 of rest and 0.1 s back.
  if (thenBack) def.onComplete = [this] { ScaleTo(rest_, false); };
  tween_ = pf::Tweens::Scale(transform(), scale, def);
}

void ButtonScale::OnPointerDown(pf::PointerEventData&) {
  if (Ignored()) return;
  ScaleTo(rest_ * pressScale, false);
}

void ButtonScale::OnPointerUp(pf::PointerEventData&) {
  if (Ignored()) return;
  ScaleTo(rest_, false);
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
}

void ButtonScale::OnPointerExit(pf::PointerEventData&) {
  if (Ignored()) return;
  ScaleTo(rest_, false);
}

}  // namespace Vantor
