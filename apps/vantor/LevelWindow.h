#pragma once

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

/// Plays built-in level 1 in the presenter's window until it is closed: the level controller builds the board,
/// each piece is drawn from its view template, and drags on a piece swipe it as on the phone.
/// Returns 0 when the level started.
int RunLevelInWindow(platform::Presenter& presenter);

}  // namespace Vantor
