/*
 * Decides when typed text is wanted and splits a frame's text into single steps for whoever edits
 * a field.
 */
#include "platform/input/TextInput.h"

#include <string>

#include "platform/core/Text.h"
#include "platform/input/TouchScreenKeyboard.h"

namespace Vantor::platform {

bool TextInput::wanted() { return fieldFocused_ || TouchScreenKeyboard::visible(); }

void ForEachTyped(std::string_view typed, const std::function<bool(TypedKind, std::string_view)>& step) {
  // Every view passed to the step points into this local copy, so a step that keeps its character
  // must copy it.
  const std::string valid = ToValidUtf8(typed);
  std::string_view rest = valid;
  while (!rest.empty()) {
    const std::string_view character = Utf8Prefix(rest, 1);
    rest.remove_prefix(character.size());
    const auto lead = static_cast<unsigned char>(character.front());
    bool more = true;
    if (lead == '\b')
      more = step(TypedKind::Backspace, character);
    else if (lead == '\n')
      more = step(TypedKind::Return, character);
    else if (lead >= 0x20 && lead != 0x7F)
      more = step(TypedKind::Character, character);
    if (!more) return;
  }
}

}  // namespace Vantor::platform
