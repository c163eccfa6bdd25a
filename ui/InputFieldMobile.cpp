/*
 * Mirrors the on-screen keyboard into lastText_ by polling it each frame. OpenKeyboard sets open_,
 * and Update then reports changes until the keyboard is gone.
 */
#include "ui/InputFieldMobile.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor {

namespace pf = platform;

void InputFieldMobile::Register() { pf::ComponentRegistry::Register<InputFieldMobile>(kTypeName); }

void InputFieldMobile::Serialize(pf::FieldSet& fields) {
  fields.Field("limitNum", limitNum_);
  // Clamped after the field call, which may have stored a new value: a negative limit would turn
  // into a huge size_t in Limited.
  limitNum_ = std::max(limitNum_, 0);
}

std::string InputFieldMobile::Limited(const std::string& text) const {
  return std::string(pf::Utf8Prefix(text, static_cast<size_t>(limitNum_)));
}

void InputFieldMobile::set_limitNum(int32_t limit) {
  limitNum_ = std::max(limit, 0);
  if (open_ && pf::TouchScreenKeyboard::visible())
    pf::TouchScreenKeyboard::set_text(Limited(pf::TouchScreenKeyboard::text()));
}

void InputFieldMobile::OpenKeyboard() {
  if (open_ && pf::TouchScreenKeyboard::visible()) return;
  pf::TouchScreenKeyboard::Open(lastText_, pf::TouchScreenKeyboardType::ASCIICapable);
  open_ = true;
}

void InputFieldMobile::Update() {
  if (!open_) return;
  if (pf::TouchScreenKeyboard::visible()) {
    const std::string text = Limited(pf::TouchScreenKeyboard::text());
    // Written back only when something was cut: with a limit of 5, "abcdefg" becomes "abcde".
    if (text != pf::TouchScreenKeyboard::text()) pf::TouchScreenKeyboard::set_text(text);
    if (text == lastText_) return;
    lastText_ = text;
    if (onValueChange_) onValueChange_(lastText_);
    return;
  }
  // Cleared before the submit callback, so that callback may open the keyboard again.
  open_ = false;
  // Closed in another way, lastText_ stays and the next OpenKeyboard starts with it.
  if (pf::TouchScreenKeyboard::status() != pf::TouchScreenKeyboardStatus::Done) return;
  const std::string text = Limited(pf::TouchScreenKeyboard::text());
  lastText_.clear();
  if (onSubmit_) onSubmit_(text);
}

}  // namespace Vantor
