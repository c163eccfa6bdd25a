#pragma once

// Floors above the shell (the scene effects) bind their classes into the scripts' one registration table
// through this hook: each adds its binder once at start-up, before the first script state opens.
//
//     void RegisterSceneEffectsScripts() { ScriptBindingHooks::Add(&BindSceneEffectsScripts); }
//
// A binder added before the table is made runs when it is made, after the shell's own classes; one added
// later runs at once (a state opened before that sees the classes after its next reset). Adding the same
// binder again does nothing, so a start-up step may run twice.

#include <algorithm>
#include <vector>

#include "platform/script/ScriptRegistry.h"

namespace Vantor {

class ScriptBindingHooks {
 public:
  using Binder = void (*)(platform::ScriptRegistry&);

  static void Add(Binder binder) {
    if (binder == nullptr || std::find(Binders().begin(), Binders().end(), binder) != Binders().end()) return;
    Binders().push_back(binder);
    if (Made() != nullptr) binder(*Made());
  }

  /// Called once by the shell when it makes the table: runs every binder added so far.
  static void RunAll(platform::ScriptRegistry& registry) {
    Made() = &registry;
    for (Binder binder : Binders()) binder(registry);
  }

 private:
  static std::vector<Binder>& Binders() {
    static std::vector<Binder> binders;
    return binders;
  }
  static platform::ScriptRegistry*& Made() {
    static platform::ScriptRegistry* made = nullptr;
    return made;
  }
};

}  // namespace Vantor
