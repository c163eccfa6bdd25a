#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace Vantor::platform {

/// A text field. Its text changes through set_text (the program's or the keyboard's typing); each change tells
/// `onValueChanged` the new text, a listener may change it again (the next change is told after). `Submit`
/// tells `onEndEdit` the text, as Return does on a keyboard. `characterLimit` above 0 cuts longer texts.
///
/// A press on the field gives it the focus (it becomes the event system's selected object); while focused it
/// takes the frame's typing one character at a time, each a change of its own, Backspace takes off the last
/// character, and Return is done: it submits and gives the focus up. A press elsewhere also takes the focus
/// away. `textComponent` shows the text (with a caret while focused), `placeholder` shows while the text is
/// empty and the field not focused.
class InputField : public Component, public ISelectHandler, public IDeselectHandler, public IUpdateSelectedHandler {
 public:
  static constexpr const char* kTypeName = "InputField";
  /// Shown after the text while the field has the focus.
  static constexpr const char* kCaret = "|";

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  /// The text without telling anyone.
  void SetTextWithoutNotify(const std::string& text);
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;

  UiEvent<std::string>& onValueChanged() { return onValueChanged_; }
  UiEvent<std::string>& onEndEdit() { return onEndEdit_; }
  void Submit() { onEndEdit_.Invoke(text_); }

  /// Whether the field has the focus (takes the typing).
  bool isFocused() const { return focused_; }
  /// Gives the field the focus through the current event system (nothing without one).
  void ActivateInputField();
  /// Gives the focus up.
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected(const InputState& input) override;

  void Serialize(FieldSet& fields) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  /// Shows the text and the placeholder as they stand.
  void Show();
  void LoseFocus();

  std::string text_;
  bool focused_ = false;
  UiEvent<std::string> onValueChanged_;
  UiEvent<std::string> onEndEdit_;
};

}  // namespace Vantor::platform
