#pragma once

#include "platform/runtime/Engine.h"

namespace Vantor {

/// Ctrl+C (SIGINT) and SIGTERM end the program the way closing its window does, with exit code 0. The handler
/// only notes the signal (nothing more is safe inside one); QuitRequested turns the note into the
/// application's quit request, and every loop of the program asks it: real-time loops through the frame hook
/// below, the steps that run outside frames between one step and the next.
void InstallQuitSignals();

/// True once a signal came or the application was asked to quit; a signal also requests the quit.
bool QuitRequested();

/// Asks QuitRequested at the start of every frame of the running engine, so that a signal ends its real-time
/// loop. Keep it for the engine's life.
platform::ScopedHook QuitCheckHook();

}  // namespace Vantor
