#pragma once

namespace Vantor::platform {
class Camera;
}

namespace Vantor {

class GemController;

/// Points the window's camera at the level's board as it rests once it has entered: the cells, at the
/// board's scale and with a third of a cell around them, fit the screen below the top `topDesignPoints` (in
/// points of the 1080 x 1920 design screen, where the level labels stand) and stand centred in the rest. It
/// reads only the board's layout, not its pieces, so it can run as soon as the board is built, before the
/// board slides in, and again whenever the window changes size. Nothing happens without a built board.
void FrameBoard(platform::Camera& camera, const GemController& controller, float topDesignPoints);

}  // namespace Vantor
