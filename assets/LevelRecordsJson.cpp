/*
 * Turns what a level reader holds into one JSON document, section by section, without changing the
 * reader. The ordered JSON type keeps keys as inserted and RecordMap iterates in insertion order,
 * so the same records give the same text each time. Two small helpers convert the maps, and the
 * public function assembles the sections.
 */
#include "assets/LevelRecordsJson.h"

#include <string>

namespace Vantor {

namespace {

using ojson = nlohmann::ordered_json;

template <typename V>
ojson MapToJson(const RecordMap<std::string, V>& map) {
  ojson out = ojson::object();
  for (const auto& [key, value] : map) out[key] = value;
  return out;
}

// JSON object keys must be text, so key 3 with value 20 becomes "3": 20.
ojson IntMapToJson(const RecordMap<int32_t, int32_t>& map) {
  ojson out = ojson::object();
  for (const auto& [key, value] : map) out[std::to_string(key)] = value;
  return out;
}

}  // namespace

ojson LevelRecordsToJson(const LevelDataReader& reader) {
  ojson out = ojson::object();
  out["MoveNum"] = reader.getMoveNum();
  out["LuckyLockerReward"] = reader.GetLuckLockerReward();
  const GridPoint size = reader.getGridSize();
  // Pairs led by a string make nlohmann build an object here, not an array of arrays.
  out["GridSize"] = {{"x", size.x}, {"y", size.y}};

  ojson grid = ojson::array();
  for (const auto& cell : reader.getGridData()) grid.push_back(MapToJson(cell));
  out["Grid"] = std::move(grid);

  out["Targets"] = IntMapToJson(reader.getTargetData());

  // Empty columns are written too, so the array index is the column number.
  ojson predefined = ojson::array();
  for (const auto& column : reader.getPredefinedData()) predefined.push_back(column);
  out["Predefined"] = std::move(predefined);

  ojson sets = ojson::object();
  for (const auto& [name, set] : reader.getSetData()) sets[name] = MapToJson(set);
  out["Sets"] = std::move(sets);

  // Null means there is no list at all; an existing list without entries is written as [].
  if (const auto paints = reader.getWindupPaintData()) {
    ojson list = ojson::array();
    for (const auto& paint : *paints) list.push_back(MapToJson(paint));
    out["WindupPaints"] = std::move(list);
  } else {
    out["WindupPaints"] = nullptr;
  }

  if (const auto doors = reader.GetSafeDataList()) {
    ojson list = ojson::array();
    for (const auto& door : *doors) {
      list.push_back({{"Id", door.Id()},
                      {"Order", door.Order()},
                      {"CellCount", door.CellCount()},
                      {"Width", door.Width()},
                      {"Height", door.Height()},
                      {"MinX", door.MinX()},
                      {"MinY", door.MinY()},
                      {"ColorId", door.GetColorIdArray()},
                      {"Target", door.GetTargetArray()}});
    }
    out["SafeDoors"] = std::move(list);
  } else {
    out["SafeDoors"] = nullptr;
  }

  out["GiftChestRatios"] = reader.getGiftChestRation();
  out["WheelRatios"] = IntMapToJson(reader.getWheelRation());
  return out;
}

}  // namespace Vantor
