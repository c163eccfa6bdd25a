/*
 * Forwards calls from the start-up states to the live loading screen and to the text tables. The
 * screen is looked up anew on each call and no pointer is kept, so a screen that is replaced or
 * gone between calls does no harm.
 */
#include "shell/StartupScreen.h"

#include "shell/StartupLocalizationManager.h"
#include "shell/StartupManagerBase.h"

namespace Vantor {

std::string StartupScreen::Text(const std::string& key) { return StartupLocalizationManager::instance().Get(key); }

void StartupScreen::SetTarget(float target) {
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->set_AutoTargetValue(target);
}

void StartupScreen::SetTips(const std::string& text) {
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->setTips(text);
}

void StartupScreen::SetProgress(float value) {
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->setProgress(value);
}

void StartupScreen::ShowBox(const std::string& title, const std::string& desc, std::function<void()> ok) {
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->ShowOKMessageBox(title, desc, std::move(ok));
}

void StartupScreen::ShowBox(const std::string& title, const std::string& desc, std::function<void()> ok,
                            std::function<void()> cancel) {
  // The empty strings make both buttons fall back to their default labels.
  if (StartupManagerBase* screen = StartupManagerBase::Instance())
    screen->ShowOKMessageBox(title, desc, "", "", std::move(ok), std::move(cancel));
}

void StartupScreen::HideBox() {
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->HideMessageBox();
}

std::shared_ptr<bool> StartupScreen::ShowRetryBox(const std::string& title, const std::string& desc) {
  // Shared between the caller and the button's callback, so the flag lives as long as either holds
  // it. Without a live screen no box appears and it stays false.
  auto confirmed = std::make_shared<bool>(false);
  ShowBox(title, desc, [confirmed] {
    HideBox();
    *confirmed = true;
  });
  return confirmed;
}

}  // namespace Vantor
