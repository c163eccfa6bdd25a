#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace Vantor {

/// A text field typed on the phone's keyboard. `OpenKeyboard` opens it (ASCII-capable) with the last text;
/// each frame while it shows, a changed text (at most `limitNum` characters) becomes the last text and goes
/// to the value-change callback; closed by its done key, the submit callback gets the text and the last
/// text is cleared.
class InputFieldMobile : public platform::Component {
 public:
  static constexpr const char* kTypeName = "InputFieldMobile";
  static void Register();

  int32_t limitNum() const { return limitNum_; }
  /// Clamped to 0 or more; an open keyboard's text is cut to it at once.
  void set_limitNum(int32_t limit);

  void OpenKeyboard();
  void AddOnValueChangeListener(std::function<void(const std::string&)> callback) {
    onValueChange_ = std::move(callback);
  }
  void AddSubmitButClick(std::function<void(const std::string&)> callback) { onSubmit_ = std::move(callback); }
  const std::string& lastText() const { return lastText_; }
  bool keyboardOpen() const { return open_; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;

 private:
  std::string Limited(const std::string& text) const;

  int32_t limitNum_ = 100;
  std::string lastText_;
  bool open_ = false;
  std::function<void(const std::string&)> onValueChange_;
  std::function<void(const std::string&)> onSubmit_;
};

}  // namespace Vantor
