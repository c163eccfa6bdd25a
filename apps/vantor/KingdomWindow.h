#pragma once

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

/// The kingdom scene in the presenter's window, asked of the scene service as a world scene: a ground with
/// scenery, a figure that walks to a clicked point over the scene's navigation mesh and the camera that
/// follows it ("S" shakes the camera, "F" widens its view). Escape leaves it. Returns 0 when it was left
/// with Escape, 1 when the window was closed or the program asked to quit.
int RunKingdomInWindow(platform::Presenter& presenter);

}  // namespace Vantor
