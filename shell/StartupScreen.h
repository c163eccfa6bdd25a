#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Coroutine.h"

namespace Vantor {

/// How the start-up states reach the loading screen and its texts. Every call does nothing when there is no
/// live screen (the scripts may have destroyed it); the texts come from the start-up language file.
class StartupScreen {
 public:
  StartupScreen() = delete;

  /// The start-up text of `key`.
  static std::string Text(const std::string& key);
  static void SetTarget(float target);
  static void SetTips(const std::string& text);
  static void SetProgress(float value);
  /// The one-button box.
  static void ShowBox(const std::string& title, const std::string& desc, std::function<void()> ok);
  /// The two-button box with the default button texts.
  static void ShowBox(const std::string& title, const std::string& desc, std::function<void()> ok,
                      std::function<void()> cancel);

  /// Hides the box.
  static void HideBox();
  /// A retry box's answer: ShowRetryBox shows the one-button box; OK hides it and sets the flag. A job waits
  /// for the flag with `co_await WaitUntil(...)` and asks again.
  static std::shared_ptr<bool> ShowRetryBox(const std::string& title, const std::string& desc);
};

}  // namespace Vantor
