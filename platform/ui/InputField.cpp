#include "platform/ui/InputField.h"

#include "platform/core/Text.h"
#include "platform/scene/Fields.h"

namespace Vantor::platform {

void InputField::set_text(const std::string& text) {
  std::string next = text;
  if (characterLimit > 0) next = std::string(Utf8Prefix(next, static_cast<size_t>(characterLimit)));
  if (next == text_) return;
  text_ = next;
  onValueChanged_.Invoke(text_);
}

void InputField::Serialize(FieldSet& fields) {
  fields.Field("text", text_);
  fields.Field("characterLimit", characterLimit);
}

}  // namespace Vantor::platform
