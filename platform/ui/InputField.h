#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace Vantor::platform {

/// A text field. Its text changes through set_text (the program's or the keyboard's typing); each change tells
/// `onValueChanged` the new text, a listener may change it again (the next change is told after). `Submit`
/// tells `onEndEdit` the text, as Return does on a keyboard. `characterLimit` above 0 cuts longer texts.
class InputField : public Component {
 public:
  static constexpr const char* kTypeName = "InputField";

  const std::string& text() const { return text_; }
  void set_text(const std::string& text);
  /// The text without telling anyone.
  void SetTextWithoutNotify(const std::string& text) { text_ = text; }
  int characterLimit = 0;

  UiEvent<std::string>& onValueChanged() { return onValueChanged_; }
  UiEvent<std::string>& onEndEdit() { return onEndEdit_; }
  void Submit() { onEndEdit_.Invoke(text_); }

  void Serialize(FieldSet& fields) override;

 private:
  std::string text_;
  UiEvent<std::string> onValueChanged_;
  UiEvent<std::string> onEndEdit_;
};

}  // namespace Vantor::platform
