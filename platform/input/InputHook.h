#pragma once

// Hooks input into the frame driver. Header-only, so that pf_input itself needs no frame driver: whoever
// includes this links pf_runtime (every program and scene test does).

#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputState.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {

/// At the start of every frame (the Input phase) the queued raw events become the frame's touches and keys,
/// then the recogniser turns them into gestures, so every update of the frame sees the same input.
/// Both are owned by you and must outlive the hook; remove it with Engine::RemoveHook(key) before they go.
inline int32_t InstallInput(Engine& engine, InputState& input, GestureRecognizer& gestures) {
  return engine.AddHook(FramePhase::Input, [&input, &gestures] {
    input.BeginFrame();
    gestures.Update(input);
  });
}

/// The same without a recogniser.
inline int32_t InstallInput(Engine& engine, InputState& input) {
  return engine.AddHook(FramePhase::Input, [&input] { input.BeginFrame(); });
}

}  // namespace Vantor::platform
