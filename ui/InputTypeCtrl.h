#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace Vantor {

/// Keeps its input field to ASCII letters and digits: a value that is not one or more of them publishes
/// "InputFieldError" with the value and loses its last character, so several bad characters at the end go one
/// by one, each with its own message. An emptied field publishes the message with the empty text.
class InputTypeCtrl : public platform::Component {
 public:
  static constexpr const char* kTypeName = "InputTypeCtrl";
  static constexpr const char* kErrorTopic = "InputFieldError";
  static void Register();

  /// One or more ASCII letters or digits.
  static bool IsAllowed(std::string_view value);
  /// What a value checks to: itself when allowed, else itself without its last character.
  void OnValueChanged(const std::string& value);

 protected:
  void Start() override;
};

}  // namespace Vantor
