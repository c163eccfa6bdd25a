/*
 * Listens to the InputField on the same object from Start on and trims what IsAllowed rejects, one
 * character per notification.
 */
#include "ui/InputTypeCtrl.h"

#include "platform/core/Listener.h"
#include "platform/core/Text.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"

namespace Vantor {

namespace pf = platform;

void InputTypeCtrl::Register() { pf::ComponentRegistry::Register<InputTypeCtrl>(kTypeName); }

bool InputTypeCtrl::IsAllowed(std::string_view value) {
  if (value.empty()) return false;
  // Works on bytes, so a character outside ASCII fails as well: no byte of its UTF-8 form falls in
  // these ranges.
  for (char c : value) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit) return false;
  }
  return true;
}

void InputTypeCtrl::Start() {
  auto* field = sceneObject().GetComponent<pf::InputField>();
  if (field == nullptr) return;
  field->onValueChanged().AddListener(pf::Listener<void(std::string)>(
      pf::ListenerKey(this, "InputTypeCtrl"), [this](std::string value) { OnValueChanged(value); }));
}

void InputTypeCtrl::OnValueChanged(const std::string& value) {
  if (IsAllowed(value)) return;
  // Published before the cut, so it carries the rejected value: "ab!?" sends "ab!?", then "ab!",
  // and the field ends at "ab".
  pf::Messenger::Default().Publish(std::string(kErrorTopic), value);
  auto* field = sceneObject().GetComponent<pf::InputField>();
  if (field == nullptr) return;
  // The field tells the shorter value again, which is checked in its turn.
  field->set_text(std::string(pf::WithoutLastUtf8Char(field->text())));
}

}  // namespace Vantor
