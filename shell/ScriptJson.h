#pragma once

#include <nlohmann/json.hpp>

#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptState.h"

namespace Vantor {

/// Script tables to JSON and back, for the services that take a whole script table (the level editor's).
///
/// A table whose keys are all positive integers with key 1 among them becomes an array read from index 1; a gap
/// becomes null. Any other table becomes an object, integer keys as their decimal text. Numbers with an integral
/// value become integers. Functions, engine objects and tables nested deeper than 32 levels become null.
nlohmann::json ScriptTableToJson(const platform::ScriptTable& table);

/// The JSON value as a new script table: arrays from index 1, objects by their keys (a key of decimal digits
/// becomes an integer key). A value that is not an array or object gives an empty table.
platform::ScriptTable JsonToScriptTable(platform::ScriptState& state, const nlohmann::json& value);

}  // namespace Vantor
