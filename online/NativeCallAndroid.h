#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Boxed.h"

namespace Vantor::kLumenSDK {

/// Calls the phone's named native methods, through whichever native backend the bridge holds
/// (platform::NativeBridge: the desktop stand-in, or the inert one). A call that fails below is caught here,
/// logged as an error with the method's name, and gives the empty answer: a broken native side must not stop
/// the frame that asked.
class NativeCallAndroid {
 public:
  static NativeCallAndroid& getInstance();

  /// A method with a text answer ("" on failure).
  std::string CallString(std::string_view method, const std::vector<platform::Boxed>& args = {});
  /// A method with a number answer (0 on failure, or when the answer is no whole number).
  int32_t CallInt(std::string_view method, const std::vector<platform::Boxed>& args = {});
  /// A method without a value; the arguments go boxed, floats and integers as themselves.
  void Call(std::string_view method, const std::vector<platform::Boxed>& args = {});
  /// Opens an address with the platform's opener.
  void OpenUrl(const std::string& url);

 private:
  NativeCallAndroid() = default;
};

}  // namespace Vantor::kLumenSDK
