/*
 * Turns a list of named values into entries of a script table and descends into nested
 * LuaVariables components, so a tree of screen parts becomes a tree of tables. Both public ways of
 * filling end in Fill, which writes the variables first and the object's own entries last. The new
 * tables come from the shared LuaRuntime state.
 */
#include "shell/LuaVariables.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "shell/LuaRuntime.h"

namespace Vantor {

namespace {
constexpr int kMaxDepth = 32;
}

platform::ScriptTable LuaVariables::GetVariableTable() {
  platform::ScriptTable table = LuaRuntime::Instance().state().NewTable();
  RegisterVariable(table);
  return table;
}

void LuaVariables::RegisterVariable(const platform::ScriptTable& table) {
  RegisterVariable(table, &variables, &sceneObject());
}

void LuaVariables::RegisterVariable(const platform::ScriptTable& table, const std::vector<LuaVariable>* variableArray,
                                    platform::SceneObject* sceneObject) {
  if (variableArray == nullptr) return;
  Fill(table, *variableArray, sceneObject, 0);
}

void LuaVariables::Fill(const platform::ScriptTable& table, const std::vector<LuaVariable>& variableArray,
                        platform::SceneObject* sceneObject, int depth) {
  for (const LuaVariable& variable : variableArray) {
    const std::string name(platform::Trim(variable.name));
    if (name.empty()) continue;
    std::visit(
        [&](const auto& value) {
          using V = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<V, std::monostate>) {
            table.Set(name, nullptr);
          } else if constexpr (std::is_same_v<V, platform::Ref<platform::Object>>) {
            platform::Object* object = value.get();
            // A null object fails both casts and reaches the last branch. A LuaVariables is tested
            // for first, so it is unfolded even if it were a script view too.
            if (auto* nested = dynamic_cast<LuaVariables*>(object)) {
              // The outermost table has depth 0, so tables down to depth 32 are filled. The return
              // leaves only this visitor: the name stays unset and the loop goes on with the next
              // variable.
              if (depth >= kMaxDepth) {
                platform::Log::Error("LuaVariables: variables nested too deep at " + name);
                return;
              }
              platform::ScriptTable inner = LuaRuntime::Instance().state().NewTable();
              Fill(inner, nested->variables, &nested->sceneObject(), depth + 1);
              table.Set(name, inner);
            } else if (auto* view = dynamic_cast<LuaScriptView*>(object)) {
              table.Set(name, view->GetScriptTable());
            } else {
              table.Set(name, object);
            }
          } else {
            table.Set(name, value);
          }
        },
        variable.value);
  }
  if (sceneObject == nullptr) return;
  // Written after the variables, so these names win over a variable called "gameObject" or
  // "transform".
  table.Set("gameObject", sceneObject);
  platform::Transform* transform = &sceneObject->transform();
  table.Set("transform", transform);
  if (auto* rect = dynamic_cast<platform::RectTransform*>(transform)) table.Set("rectTransform", rect);
}

}  // namespace Vantor
