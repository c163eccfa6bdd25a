#pragma once

namespace Vantor::platform {
class InputState;
}

namespace Vantor {

/// The city's keys for its list screens (stand-ins for the city's buttons): I opens the player's items,
/// P the level pager. Called each city frame while no level runs.
void HandleCityScreenKeys(platform::InputState& input);

}  // namespace Vantor
