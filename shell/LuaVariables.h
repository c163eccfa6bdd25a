#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/script/ScriptRef.h"

namespace Vantor {

/// One named value of a screen, set on its template: an object or component, a number or a text.
struct LuaVariable {
  using Value = std::variant<std::monostate, platform::Ref<platform::Object>, double, std::string>;
  std::string name;
  Value value;
};

/// A screen part that has a script table of its own (a script-driven view); a variable holding one hands the
/// scripts that table.
class LuaScriptView {
 public:
  virtual ~LuaScriptView() = default;
  virtual platform::ScriptTable GetScriptTable() const = 0;
};

/// Hands a screen's named objects to a script as one table.
class LuaVariables : public platform::Component {
 public:
  static constexpr const char* kTypeName = "LuaVariables";

  std::vector<LuaVariable> variables;

  /// A new table of the scripts' runtime, filled from this component's variables and its object.
  platform::ScriptTable GetVariableTable();
  /// Fills `table` the same way.
  void RegisterVariable(const platform::ScriptTable& table);
  /// Each variable under its trimmed name (empty names skipped): a LuaVariables value as a new table filled
  /// from it, a script view as its script table, anything else as it is; then the object under "gameObject",
  /// its transform under "transform" and, when it has one, its rect transform under "rectTransform". Nothing
  /// without variables. Nesting deeper than 32 levels (a component that holds itself) is logged and cut.
  static void RegisterVariable(const platform::ScriptTable& table, const std::vector<LuaVariable>* variableArray,
                               platform::SceneObject* sceneObject);

 private:
  static void Fill(const platform::ScriptTable& table, const std::vector<LuaVariable>& variableArray,
                   platform::SceneObject* sceneObject, int depth);
};

}  // namespace Vantor
