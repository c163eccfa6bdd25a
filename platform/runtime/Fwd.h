/*
 * Forward declarations let headers name these runtime types in pointers and references without
 * including their definitions.
 */
#pragma once

#include "platform/scene/Fwd.h"

namespace Vantor::platform {

class Application;
class CancellationToken;
class CancellationTokenSource;
class Coroutine;
class Engine;
class PreferenceStore;
class Prefs;
class Scheduler;
class Screen;
class ScopedHook;
template <typename T>
class Task;
class Time;

}  // namespace Vantor::platform
