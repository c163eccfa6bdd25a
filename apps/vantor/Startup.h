#pragma once

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

struct CityLevelDef;

/// The game in the presenter's window: the first scene "Launcher" from the built-in resources, the loading
/// screen with its creeping bar, percent label and tips, the content check against the desktop content root
/// of the settings (the build's own packed content), the login (local without a server), the city with its
/// windows, and from there the levels, each played on the city's board and ended in the result window that
/// leads back to the city (CityLevel). Runs until the window is closed or the program is asked to quit;
/// returns 0 then, 1 when the first scene is missing.
int RunGameInWindow(platform::Presenter& presenter, const CityLevelDef& def);

/// The start-up headless: the frames run as fast as they go, and the city's Play is pressed as soon as the
/// city announced "EnterGame". Returns 0 once Play started the player's level on the city's board and handed
/// over; 1 when the chain does not get there within two minutes of game time (or the first scene is missing).
int RunStartup(platform::Presenter& presenter);

}  // namespace Vantor
