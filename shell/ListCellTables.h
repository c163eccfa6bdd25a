#pragma once

// The script table a list hands its renderer for a cell: made the first time the cell needs one by the
// scripts' object extension (LuaUtils.SetExtendsGOAndLuaVar), and reused after; without an extension, the
// cell's own LuaVariables table. None when neither is there (the list then hands the cell's rectangle).

#include <optional>

#include "platform/scene/Fwd.h"
#include "platform/script/ScriptRef.h"

namespace Vantor {

std::optional<platform::ScriptTable> ListCellTable(platform::SceneObject& cell);

}  // namespace Vantor
