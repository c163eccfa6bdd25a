#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/script/ScriptRegistry.h"
#include "platform/script/ScriptState.h"

namespace Vantor {

/// The window stack as the script start reaches it. The stack fills these in when it is built; unset, the
/// calls do nothing.
struct LuaWindowHooks {
  /// Makes the main window container (before the scripts start).
  static inline std::function<void()> initMainContainer;
  /// Closes every window (leaving the game).
  static inline std::function<void(bool)> closeAll;
};

/// Registers the shell's script-facing components by type name (LuaVariables, LuaSubWindow,
/// SceneObjectAssetReference); harmless twice.
void RegisterLuaComponents();

/// The scripts' one runtime: a Lua state over the shell's registration table and the shared service
/// container, made on first use and renewed by Reset (the login state resets it before the main script runs).
class LuaRuntime {
 public:
  static LuaRuntime& Instance();
  /// The runtime, or null when none was made since the last Dispose.
  static LuaRuntime* Existing();
  /// Closes the runtime (tests, the end of the program).
  static void Dispose();

  /// The registration table of every class the shell hands to the scripts.
  static platform::ScriptRegistry& Registry();

  platform::ScriptState& state() { return state_; }
  /// A fresh state: every script value, loader and subscription of the old one is gone.
  void Reset() { state_.Reset(); }

  /// The start-up's hand-over to the level play, reached by the scripts as Startup.HandOver(): the loading
  /// bar goes on to 1, the loading is marked finished and "StartupHandOver" is published. Once per runtime.
  static void HandOver();

  /// The level the program asks the city's Play to start instead of the player's own (Startup.ChosenLevel()
  /// in the scripts); 0, the default, leaves the choice to the player's data.
  static void set_chosenLevel(int32_t level) { chosenLevel_ = level > 0 ? level : 0; }
  static int32_t chosenLevel() { return chosenLevel_; }

 private:
  static inline int32_t chosenLevel_ = 0;
  LuaRuntime();
  platform::ScriptState state_;
};

}  // namespace Vantor
