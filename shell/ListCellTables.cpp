#include "shell/ListCellTables.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtilsScene.h"
#include "shell/LuaVariables.h"

namespace Vantor {

namespace pf = platform;

namespace {

struct Made {
  pf::Ref<pf::SceneObject> cell;
  pf::ScriptTable table;
};

// Cell instance id -> its extended table (look-ups only). A table of an earlier script runtime reads dead and
// is made again; entries of destroyed cells go when the map has doubled since the last sweep.
std::unordered_map<int32_t, Made>& Tables() {
  static std::unordered_map<int32_t, Made> tables;
  return tables;
}

void SweepDestroyed() {
  static size_t sweepAt = 64;
  auto& tables = Tables();
  if (tables.size() < sweepAt) return;
  for (auto it = tables.begin(); it != tables.end();) it = it->second.cell ? std::next(it) : tables.erase(it);
  sweepAt = std::max<size_t>(64, tables.size() * 2);
}

}  // namespace

std::optional<pf::ScriptTable> ListCellTable(pf::SceneObject& cell) {
  LuaRuntime* runtime = LuaRuntime::Existing();
  if (runtime != nullptr) {
    auto& tables = Tables();
    const auto found = tables.find(cell.GetInstanceID());
    if (found != tables.end() && found->second.cell.get() == &cell && found->second.table.IsAlive())
      return found->second.table;
    if (auto extended = LuaUtilsScene::DoExtendGO(runtime->state(), &cell); extended && extended->IsAlive()) {
      SweepDestroyed();
      tables[cell.GetInstanceID()] = Made{pf::Ref<pf::SceneObject>(&cell), *extended};
      return extended;
    }
  }
  if (auto* variables = cell.GetComponent<LuaVariables>()) return variables->GetVariableTable();
  return std::nullopt;
}

}  // namespace Vantor
