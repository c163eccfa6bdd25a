#pragma once

namespace Vantor::platform {
class InputState;
}  // namespace Vantor::platform

namespace Vantor {

/// The city's keys for its settings and video pop-ups (stand-ins for the city's buttons): S opens the settings
/// window, V the video pop-up; with Shift or Ctrl held they are other commands' keys. While a field takes typed
/// text the keyboard is the field's: no key opens anything, and the answer is true, so that the city's other
/// keys wait too.
bool CityWindowKeys(const platform::InputState& input);

}  // namespace Vantor
