/*
 * Keeps a list of starting items in a function-local static and polls two keys that open list
 * screens. SetStartingBag fills the list, and HandleCityScreenKeys hands it to the user data
 * service before it looks at the keys.
 */
#include "CityScreenKeys.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/input/InputState.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/ItemsWindow.h"
#include "shell/LevelPager.h"

namespace Vantor {

namespace {

constexpr const char* kStartingBagEvent = "desktop_bag";

std::vector<std::pair<int32_t, int32_t>>& StartingBag() {
  static std::vector<std::pair<int32_t, int32_t>> bag;
  return bag;
}

}  // namespace

void SetStartingBag(std::vector<std::pair<int32_t, int32_t>> bag) { StartingBag() = std::move(bag); }

void HandleCityScreenKeys(platform::InputState& input) {
  // With no service yet the bag stays filled, and the next call tries again.
  if (!StartingBag().empty())
    if (IUserDataService* player = PlayServices::Resolve<IUserDataService>()) {
      for (const auto& [id, count] : StartingBag()) {
        player->AddBagItem(id, count, kStartingBagEvent);
        platform::Log::Info(platform::Format("city: {0} x {1} put in the bag", count, ItemsWindow::NameOf(id)));
      }
      // Left filled, the bag would be added again on the next call.
      StartingBag().clear();
    }
  if (input.GetKeyDown("I")) ItemsWindow::Open();
  if (input.GetKeyDown("P")) LevelPager::Open();
}

}  // namespace Vantor
