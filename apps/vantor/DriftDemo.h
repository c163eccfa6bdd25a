#pragma once

#include <cstdint>

namespace Vantor::platform {
class Presenter;
}

namespace Vantor {

/// The engine check: eight pieces from the packed piece template drift down the board, a director removes a
/// random one every ten frames, a tap on a piece removes it. Runs `frames` frames (in real time when the
/// presenter has a window, stepped at once headless), or fewer when the program is asked to quit, and logs
/// what is left. Returns 0, or 1 when the template is missing or the counts do not add up.
int RunDriftDemo(platform::Presenter& presenter, int32_t frames);

}  // namespace Vantor
