#pragma once

namespace Vantor {
namespace platform {
class ScriptRegistry;
}

/// Connects the window stack to the scripts' start: the main container before the main script, closing every
/// window on leaving the game, the shared sprite cache of the script panels, and the view hooks that give a
/// script window or view its script object ("<class>.new(class, view)", then its onCreate(bundle), onShow,
/// onHide and onDismiss). Calling again is harmless.
void InstallWindowStack();

/// Binds the window classes and the window stack's operations ("WindowsUtils") for the scripts.
void BindWindowScripts(platform::ScriptRegistry& registry);

}  // namespace Vantor
