/*
 * Opens two pop-ups from key presses, once typed text and held modifiers have had first claim on
 * the keyboard.
 */
#include "CityWindowKeys.h"

#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "platform/input/TextInput.h"
#include "shell/SettingsWindow.h"
#include "shell/VideoPopup.h"
#include "ui/InputComponents.h"

namespace Vantor {

bool CityWindowKeys(const platform::InputState& input) {
  if (platform::TextInput::wanted()) return true;
  const bool modified = input.GetKey(InputKeys::kLeftShift) || input.GetKey(InputKeys::kRightShift) ||
                        input.GetKey(InputKeys::kLeftCtrl) || input.GetKey(InputKeys::kRightCtrl);
  // False, unlike the typed-text case: the caller's other keys may still act on the same press.
  if (modified) return false;
  // The open check keeps a repeated press from opening the window a second time.
  if (input.GetKeyDown("S") && !SettingsWindow::IsOpen()) {
    platform::Log::Info("city level: S opens the settings");
    SettingsWindow::Open();
  }
  if (input.GetKeyDown("V") && !VideoPopup::IsOpen()) {
    platform::Log::Info("city level: V plays the video");
    VideoPopup::Open();
  }
  return false;
}

}  // namespace Vantor
