#pragma once

namespace Vantor::platform {
class ScriptRegistry;
}

namespace Vantor {

/// What the scripts reach of the interface helpers: "InterfaceUtils" (layout, keeping a panel on screen,
/// grey images, sizes), "TimeText", "DoBezierTween", "Image", and `Find` on "Transform" so a script gets at
/// the parts of its window. Bind after the shell's base classes (Component, Transform).
void BindInterfaceScripts(platform::ScriptRegistry& registry);
/// The text effects, the cut-scene director, the input components and the state switches; called by
/// BindInterfaceScripts.
void BindTextAndInputScripts(platform::ScriptRegistry& registry);

}  // namespace Vantor
