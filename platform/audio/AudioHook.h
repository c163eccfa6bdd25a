#pragma once

// Hooks the audio system into the frame driver. Header-only, so that pf_audio itself needs no frame driver:
// whoever includes this links pf_runtime (every program and scene test does).

#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"

namespace Vantor::platform {

/// Advances the audio system once a frame, at the Update phase, by the unscaled frame time: sounds play on
/// in real time whatever the game's time scale. The system is owned by you and must outlive the hook;
/// remove it with Engine::RemoveHook(key) before the system goes.
inline int32_t InstallAudio(Engine& engine, AudioSystem& audio) {
  return engine.AddHook(FramePhase::Update, [&audio] { audio.Update(Time::unscaledDeltaTime()); });
}

}  // namespace Vantor::platform
