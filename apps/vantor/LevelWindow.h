#pragma once

#include <cstdint>
#include <optional>

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

/// Plays a built-in level in the presenter's window until it is closed: the level controller builds the board,
/// each piece is drawn from its view template, and drags on a piece swipe it as on the phone. A seed fixes the
/// level seed. A level of 0 plays the player's saved level; the player's data (PlayerSession) is kept across
/// runs. Returns 0 when the level started.
int RunLevelInWindow(platform::Presenter& presenter, int32_t level = 0, std::optional<int32_t> seed = std::nullopt);

}  // namespace Vantor
