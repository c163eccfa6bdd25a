#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantor::platform {
class InputState;
}

namespace Vantor {

/// The city's keys for its list screens (stand-ins for the city's buttons): I opens the player's items,
/// P the level pager. Called each city frame while no level runs; the first call that finds the player
/// data also puts the starting bag in it.
void HandleCityScreenKeys(platform::InputState& input);

/// Items (id, count) the player is given once, when the city first shows (the program's --bag).
void SetStartingBag(std::vector<std::pair<int32_t, int32_t>> bag);

}  // namespace Vantor
