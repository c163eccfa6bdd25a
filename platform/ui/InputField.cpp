/*
 * Edits a line of text from the typed characters of each frame while the field is selected. The
 * event system's selection drives focus: OnSelect starts text input, OnDeselect stops it, and
 * OnUpdateSelected applies the keys through set_text, which refreshes the display and tells the
 * listeners.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Text.h"
#include "platform/input/InputState.h"
#include "platform/input/TextInput.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace Vantor::platform {

void InputField::set_text(const std::string& text) {
  std::string next = text;
  if (characterLimit > 0) next = std::string(Utf8Prefix(next, static_cast<size_t>(characterLimit)));
  // Typing d into abc with a limit of 3 is cut back to abc and ends here, so listeners hear
  // nothing.
  if (next == text_) return;
  text_ = next;
  Show();
  onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  text_ = text;
  Show();
}

void InputField::Start() { Show(); }

void InputField::Show() {
  // The caret is added only to what is shown; text_ never contains it.
  if (textComponent) textComponent->set_text(focused_ ? text_ + kCaret : text_);
  if (placeholder) placeholder->set_enabled(text_.empty() && !focused_);
}

void InputField::ActivateInputField() {
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&sceneObject());
}

void InputField::DeactivateInputField() {
  EventSystem* events = EventSystem::current();
  if (events != nullptr && events->currentSelectedGameObject() == &sceneObject())
    events->SetSelectedGameObject(nullptr);
  // Clearing the selection may already have brought OnDeselect here; the focused_ test in
  // LoseFocus makes the second call harmless, and this one covers a field that was not the current
  // selection.
  LoseFocus();
}

void InputField::OnSelect() {
  focused_ = true;
  TextInput::Start();
  Show();
}

void InputField::OnDeselect() { LoseFocus(); }

void InputField::LoseFocus() {
  if (!focused_) return;
  focused_ = false;
  TextInput::Stop();
  Show();
}

void InputField::OnDisable() {
  // A hidden field types nothing; the selection goes with it.
  DeactivateInputField();
}

void InputField::OnUpdateSelected(const InputState& input) {
  if (!focused_ || input.inputString().empty()) return;
  // Listeners run inside the loop and may destroy the field, so alive is tested before any member
  // is touched again.
  Ref<InputField> alive(this);
  ForEachTyped(input.inputString(), [this, &alive](TypedKind kind, std::string_view character) {
    switch (kind) {
      case TypedKind::Character: set_text(text_ + std::string(character)); break;
      case TypedKind::Backspace:
        if (!text_.empty()) set_text(std::string(WithoutLastUtf8Char(text_)));
        break;
      case TypedKind::Return:
        Submit();
        if (alive) DeactivateInputField();
        return false;
    }
    // A listener may have closed the field or taken its focus.
    return alive && focused_;
  });
}

void InputField::Serialize(FieldSet& fields) {
  fields.Field("text", text_);
  fields.Field("characterLimit", characterLimit);
  fields.Field("textComponent", textComponent);
  fields.Field("placeholder", placeholder);
}

}  // namespace Vantor::platform
