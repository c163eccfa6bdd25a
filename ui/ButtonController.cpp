/*
 * Disables a button on click and counts left_ down in Update until ResetCooldown enables it again.
 * A left_ above zero marks a running rest for OnClick, Update and coolingDown alike.
 */
#include "ui/ButtonController.h"

#include "platform/core/Listener.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace pf = platform;

void ButtonController::Register() { pf::ComponentRegistry::Register<ButtonController>(kTypeName); }

void ButtonController::Serialize(pf::FieldSet& fields) { fields.Field("cooldownTime", cooldownTime); }

void ButtonController::Start() {
  button_ = pf::Ref<pf::Button>(sceneObject().GetComponent<pf::Button>());
  if (button_)
    button_->onClick().AddListener(
        pf::Listener<void()>(pf::ListenerKey(this, "ButtonController"), [this] { OnClick(); }));
}

void ButtonController::OnClick() {
  if (left_ > 0.0f || !button_) return;
  button_->set_interactable(false);
  left_ = cooldownTime > 0.0f ? cooldownTime : 0.0f;
  // With a zero or negative cooldown the button is freed here, since Update returns at once when
  // left_ is not positive.
  if (left_ <= 0.0f) ResetCooldown();
}

void ButtonController::Update() {
  if (left_ <= 0.0f) return;
  left_ -= pf::Time::deltaTime();
  if (left_ <= 0.0f) ResetCooldown();
}

void ButtonController::ResetCooldown() {
  // The last step usually lands below zero, e.g. 0.01 - 0.016, so the remainder is dropped.
  left_ = 0.0f;
  if (button_) button_->set_interactable(true);
}

}  // namespace Vantor
