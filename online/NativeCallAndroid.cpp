/*
 * Forwards named calls to the backend that the bridge holds at the moment of the call and turns
 * exceptions into error lines. CallString makes the guarded call, and CallInt and Call build on
 * it; OpenUrl needs its own guard because it uses another backend method.
 */
#include "online/NativeCallAndroid.h"

#include <charconv>
#include <exception>

#include "online/SdkTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/native/NativeBackend.h"

namespace Vantor::kLumenSDK {

NativeCallAndroid& NativeCallAndroid::getInstance() {
  static NativeCallAndroid instance;
  return instance;
}

std::string NativeCallAndroid::CallString(std::string_view method, const std::vector<platform::Boxed>& args) {
  try {
    return platform::NativeBridge::backend().Call(method, args);
  } catch (const std::exception& error) {
    platform::Log::Error(platform::Format(SdkTexts::NativeCallFailed, method, error.what()));
    return {};
  }
}

int32_t NativeCallAndroid::CallInt(std::string_view method, const std::vector<platform::Boxed>& args) {
  const std::string text = CallString(method, args);
  // No second error line here: CallString has already logged a failure.
  if (text.empty()) return 0;
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // "12" gives 12. "12a" stops before the end and "99999999999" is out of range; both are logged
  // and give 0.
  if (error != std::errc() || ptr != end) {
    platform::Log::Error(platform::Format(SdkTexts::NumberUnreadable, method, text));
    return 0;
  }
  return value;
}

void NativeCallAndroid::Call(std::string_view method, const std::vector<platform::Boxed>& args) {
  (void)CallString(method, args);
}

void NativeCallAndroid::OpenUrl(const std::string& url) {
  try {
    platform::NativeBridge::backend().OpenUrl(url);
  } catch (const std::exception& error) {
    platform::Log::Error(platform::Format(SdkTexts::NativeCallFailed, "OpenUrl", error.what()));
  }
}

}  // namespace Vantor::kLumenSDK
