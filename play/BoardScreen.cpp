/*
 * Reads the platform, the SDK service and the interface anew at each call and stores nothing, so a
 * changed screen shows in the next answer.
 */
#include "play/BoardScreen.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Screen.h"
#include "play/ISdkServices.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

platform::Vector2 BoardScreen::Size() {
  return {static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};
}

platform::Rect BoardScreen::SafeArea() {
  const platform::Rect screen = platform::Screen::safeArea();
  auto* sdk = PlayServices::Resolve<ISdkServices>();
  if (sdk == nullptr) return screen;
  // Both sides must be above zero: an area of 1080 x 0 fails, is logged with its four numbers and
  // gives way to the platform's.
  const platform::Rect area = sdk->GetScreenSafeArea();
  if (area.width > 0.0f && area.height > 0.0f) return area;
  platform::Log::Warning(platform::Format(PlayTexts::EmptySafeArea, area.x, area.y, area.width, area.height));
  return screen;
}

float BoardScreen::CanvasHeight() { return InterfaceUtils::GetUISize().y; }

}  // namespace Vantor
