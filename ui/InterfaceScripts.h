#pragma once

#include <functional>
#include <optional>

#include "platform/script/ScriptRef.h"

namespace Vantor::platform {
class ScriptRegistry;
class SceneObject;
}  // namespace Vantor::platform

namespace Vantor {

/// What the scripts reach of the interface helpers: "InterfaceUtils" (layout, keeping a panel on screen,
/// grey images, sizes), "TimeText", "DoBezierTween", "Image", and `Find` on "Transform" so a script gets at
/// the parts of its window. Bind after the shell's base classes (Component, Transform).
/// The lists too: "RecycleScrollList" (with "RecycleScrollListExtent.SetRefreshCellView"), "RecyclingScroller",
/// "PageControl" and "QXListView", whose drawing functions get a cell's script table when it has one.
void BindInterfaceScripts(platform::ScriptRegistry& registry);
/// The text effects, the cut-scene director, the input components and the state switches; called by
/// BindInterfaceScripts.
void BindTextAndInputScripts(platform::ScriptRegistry& registry);

/// How the lists find a cell's script table (the shell's script-variables component); without it, or when a
/// cell has none, the drawing functions get the cell's rectangle.
void SetListCellTableLookup(std::function<std::optional<platform::ScriptTable>(platform::SceneObject&)> lookup);

}  // namespace Vantor
