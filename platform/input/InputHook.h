#pragma once

// Hooks input into the frame driver. Header-only, so that pf_input itself needs no frame driver: whoever
// includes this links pf_runtime (every program and scene test does).

#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputState.h"
#include "platform/input/TextInput.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {

/// The frame's typing goes into an open on-screen keyboard while no field has the focus (a focused field
/// takes it itself, from the event system).
inline void TypeIntoKeyboard(const InputState& input) {
  if (!TextInput::fieldFocused() && TouchScreenKeyboard::visible()) TouchScreenKeyboard::Type(input.inputString());
}

/// At the start of every frame (the Input phase) the queued raw events become the frame's touches and keys,
/// the typing goes to an open on-screen keyboard, then the recogniser turns the touches into gestures, so every
/// update of the frame sees the same input.
/// Both are owned by you and must outlive the hook; remove it with Engine::RemoveHook(key) before they go.
inline int32_t InstallInput(Engine& engine, InputState& input, GestureRecognizer& gestures) {
  return engine.AddHook(FramePhase::Input, [&input, &gestures] {
    input.BeginFrame();
    TypeIntoKeyboard(input);
    gestures.Update(input);
  });
}

/// The same without a recogniser.
inline int32_t InstallInput(Engine& engine, InputState& input) {
  return engine.AddHook(FramePhase::Input, [&input] {
    input.BeginFrame();
    TypeIntoKeyboard(input);
  });
}

}  // namespace Vantor::platform
