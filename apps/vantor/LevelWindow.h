#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

/// What the level window plays.
struct LevelWindowDef {
  /// The built-in level; 0 plays the player's saved level.
  int32_t level = 0;
  /// The level seed of the first play; none seeds from the clock. Each play again takes a new seed.
  std::optional<int32_t> seed;
  /// The pre-level boosters each play starts with.
  std::vector<int32_t> boosters;
  /// The butler gift level the plays are given (not saved); none keeps the player's own. The gifts land
  /// 0.3 s apart, as the scripts' flights would bring them.
  std::optional<int32_t> butlerLevel;
};

/// Plays a built-in level in the presenter's window until the window is closed, Escape is pressed or the
/// program is asked to quit. The first frame already shows the board where it comes to rest (it then slides
/// in as a level does), with the level's labels along the top; each piece is drawn from its view template,
/// and a drag on a piece swipes it as on the phone. At the end a banner shows the result; a click or
/// Enter plays the level again with a new seed while the player has lives, and the board takes no input while
/// the banner shows. Keys 1 to 4 arm the hammer, arrow, cannon or jester for the next tap (0 disarms); a tap
/// on a special item sets it off. The player's data (PlayerSession) is kept across runs: a win of the saved
/// level moves it on, a loss takes a life. Returns 0 when the level started (however the window ended), 1 when
/// it could not be started or no lives are left.
int RunLevelInWindow(platform::Presenter& presenter, const LevelWindowDef& def);

}  // namespace Vantor
