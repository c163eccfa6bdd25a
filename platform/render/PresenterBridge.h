#pragma once

#include <cstdint>

#include "platform/input/InputState.h"
#include "platform/presenter/Presenter.h"

namespace Vantor::platform {

class Engine;

/// Turns what the presenter gathered (touches, keys, typed text, resizes, quit) into the frame's input, the
/// screen model and the quit request. The mouse stays finger 0; real touch fingers keep their own ids. First it
/// turns the presenter's text input on or off as TextInput asks.
void ForwardPresenterEvents(Presenter& presenter, InputState& input);

/// Forwards the presenter's events at the very start of each frame, before the input hook makes them the
/// frame's input. Both are owned by you and must outlive the hook; remove it with Engine::RemoveHook(key).
int32_t InstallPresenterInput(Engine& engine, Presenter& presenter, InputState& input);

}  // namespace Vantor::platform
