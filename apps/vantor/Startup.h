#pragma once

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

/// Runs the start-up in the presenter's window: the first scene "Launcher" from the built-in resources, the
/// loading screen with its creeping bar, percent label and tips, the content check against the desktop
/// content root of the settings (the build's own packed content), the login (local without a server) and the
/// city with its windows. Returns 0 once the city's Play has handed over to the level play and the loading
/// screen has hidden; 1 when the window was closed (or the program asked to quit) before, or the first scene
/// is missing. A box that waits for the player keeps the window open.
///
/// Headless (`pressPlay`), the frames run as fast as they go and the city's Play is pressed as soon as the
/// city announced "EnterGame"; 1 when the chain does not get there within two minutes of game time.
int RunStartup(platform::Presenter& presenter, bool pressPlay = false);

}  // namespace Vantor
