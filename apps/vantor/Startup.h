#pragma once

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

/// Runs the start-up in the presenter's window: the first scene "Launcher" from the built-in resources, the
/// loading screen with its creeping bar, percent label and tips, and the content check against the desktop
/// content root of the settings (the build's own packed content). Returns 0 once the chain has handed over
/// to the level play and the loading screen has hidden; 1 when the window was closed (or the program asked
/// to quit) before, or the first scene is missing. A box that waits for the player keeps the window open.
int RunStartup(platform::Presenter& presenter);

}  // namespace Vantor
