#include "CityScreenKeys.h"

#include "platform/input/InputState.h"
#include "shell/ItemsWindow.h"
#include "shell/LevelPager.h"

namespace Vantor {

void HandleCityScreenKeys(platform::InputState& input) {
  if (input.GetKeyDown("I")) ItemsWindow::Open();
  if (input.GetKeyDown("P")) LevelPager::Open();
}

}  // namespace Vantor
