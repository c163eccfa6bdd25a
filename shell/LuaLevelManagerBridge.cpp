/*
 * Turns the script editor's data into a level file, and a level's safe doors into a script table.
 * A save checks the name, unpacks the size, builds the whole file in memory and only then writes
 * it, so bad input is refused before the disk is touched. The shorter saveLevelData only supplies
 * the folder. The script table is converted from the JSON records, so a field added to
 * SaveDataJson goes into both forms.
 */
#include "shell/LuaLevelManagerBridge.h"

#include "assets/LevelEditorWriter.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/runtime/Application.h"
#include "shell/ScriptJson.h"

namespace Vantor {

namespace pf = platform;
using nlohmann::json;

bool LuaLevelManagerBridge::IsLevelName(std::string_view name) {
  // The shared file-name check, without the dot it allows.
  return pf::IsSafeFileName(name) && name.find('.') == std::string_view::npos;
}

bool LuaLevelManagerBridge::saveLevelData(const std::string& level, const json& items, const json& cells,
                                          int64_t packedSize, const json& table,
                                          const std::filesystem::path& persistentDataPath) {
  if (!IsLevelName(level)) {
    pf::Log::Error(pf::Format("level not saved: the name \"{0}\" is not one or more of A-Z, a-z, 0-9, _ and -", level));
    return false;
  }
  // Unsigned, so that the shift brings in zeros instead of copies of the sign bit. For example,
  // 0x0000000900000007 gives width 7 from the low half and height 9 from the high half.
  const auto packed = static_cast<uint64_t>(packedSize);
  const GridPoint size{static_cast<int32_t>(static_cast<uint32_t>(packed & 0xFFFFFFFFu)),
                       static_cast<int32_t>(static_cast<uint32_t>(packed >> 32))};
  const auto bytes = LevelEditorWriter::BuildLevelData(items, cells, size, table);
  if (!bytes) return false;
  std::string error;
  const auto file = persistentDataPath / "Level" / (level + ".bytes");
  if (!pf::WriteFileAtomically(file, *bytes, &error)) {
    pf::Log::Error(pf::Format("level {0} not saved: {1}", level, error));
    return false;
  }
  return true;
}

bool LuaLevelManagerBridge::saveLevelData(const std::string& level, const json& items, const json& cells,
                                          int64_t packedSize, const json& table) {
  return saveLevelData(level, items, cells, packedSize, table, pf::Application::persistentDataPath());
}

json LuaLevelManagerBridge::SaveDataJson(const std::vector<LevelSafeDoorData>* doors) {
  json out = json::array();
  // A null list and an empty one look the same to the caller: an empty array, not a JSON null.
  if (doors == nullptr) return out;
  for (const LevelSafeDoorData& door : *doors) {
    json targets = json::array();
    // Colour ids and targets are parallel lists: index i pairs a colour id with its count, and the
    // colour ids set the length for both.
    for (int32_t i = 0; i < door.ColorIdLength(); ++i)
      targets.push_back({{"type", door.ColorId(i)}, {"count", door.Target(i)}});
    out.push_back({{"id", door.Id()},
                   {"order", door.Order()},
                   {"width", door.Width()},
                   {"height", door.Height()},
                   {"minX", door.MinX()},
                   {"minY", door.MinY()},
                   {"target", std::move(targets)}});
  }
  return out;
}

pf::ScriptTable LuaLevelManagerBridge::GetLuaSaveDataTable(pf::ScriptState& state,
                                                           const std::vector<LevelSafeDoorData>* doors) {
  return JsonToScriptTable(state, SaveDataJson(doors));
}

}  // namespace Vantor
