/*
 * Builds the bytes of a level file from the level editor's JSON values, without needing an
 * existing level. BuildLevelData does the work: it checks the size and the list lengths, writes
 * the nested tables of each section into one FlatBufferBuilder, gathers their offsets in
 * GameDataParts and finishes with the root table. BuildLevelDocument takes the same inputs out of
 * a single document, and saveLevelData stores the result in a file. Member and Entries turn a
 * missing key into null and null into an empty list, so optional sections need no special
 * handling.
 */
#include "assets/LevelEditorWriter.h"

#include "assets/JsonApi.h"
#include "assets/LevelTableWriter.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

namespace {

using nlohmann::json;
using platform::Format;
using platform::Log;
namespace ltw = LevelTableWriter;
namespace fbs = flatbuffers;

// Gift chest weights are keyed by the tile id of the special item they give.
constexpr const char* kGiftLightSphere = "50";
constexpr const char* kGiftBomb = "40";
constexpr const char* kGiftRocketHorizontal = "30";
constexpr const char* kGiftRocketVertical = "20";
constexpr const char* kGiftPlane = "10";

// Member returns this by reference for a missing key; with static lifetime the reference stays
// valid after the call.
const json kNull;

const json& Member(const json& table, const char* key) {
  if (!table.is_object()) return kNull;
  auto it = table.find(key);
  // Both outcomes are const json lvalues, so no temporary is made and the returned reference
  // points either into `table` or at kNull. `table` must outlive it.
  return it == table.end() ? kNull : *it;
}

int32_t IntOf(const json& value) { return JsonApi::ToInt(value).value_or(0); }

// The values of a list; a Lua table with gaps arrives as an object, whose values count in their order.
std::vector<const json*> Entries(const json& list) {
  // Holds pointers into `list`, not copies, so `list` has to stay alive and unchanged while they
  // are used. A null or a plain value gives no entries.
  std::vector<const json*> entries;
  if (list.is_array() || list.is_object())
    for (const auto& entry : list) entries.push_back(&entry);
  return entries;
}

std::vector<int32_t> IntList(const json& list) {
  std::vector<int32_t> values;
  // An entry that yields no number becomes 0 instead of being dropped. This keeps the length and
  // the positions, which BuildLevelData compares with the cell count.
  for (const json* entry : Entries(list)) values.push_back(IntOf(*entry));
  return values;
}

ltw::CellLayers LayersOf(const json& cell) {
  ltw::CellLayers layers;
  if (!cell.is_object()) return layers;
  // Some layers have other names in the file than in the editor: bottom becomes cage, treasuremap
  // becomes mapJigsaw and jelly becomes marble.
  layers.cage = JsonApi::GetInt(cell, EditorKey::bottom);
  layers.fillType = JsonApi::GetInt(cell, EditorKey::fill);
  layers.mapJigsaw = JsonApi::GetInt(cell, EditorKey::treasuremap);
  layers.grass = JsonApi::GetInt(cell, EditorKey::grass);
  layers.icecream = JsonApi::GetInt(cell, EditorKey::icecream);
  layers.chain = JsonApi::GetInt(cell, EditorKey::chain);
  layers.glass = JsonApi::GetInt(cell, EditorKey::glass);
  layers.marble = JsonApi::GetInt(cell, EditorKey::jelly);
  // Curtains share the wind-up paint layer; a cell's paint id wins when it has one.
  layers.windupPaint = JsonApi::GetInt(cell, EditorKey::windupPaint);
  // Paint 0 with curtain 3 stores 3; paint 2 with curtain 3 stores 2.
  if (layers.windupPaint == 0) layers.windupPaint = JsonApi::GetInt(cell, EditorKey::curtain);
  return layers;
}

// [9, 8] and {"x": 9, "y": 8} both mean 9 columns by 8 rows. A list of another length is no size
// at all; whether the numbers are in range is left to BuildLevelData.
std::optional<GridPoint> SizeOf(const json& size) {
  if (size.is_array() && size.size() == 2) return GridPoint{IntOf(size[0]), IntOf(size[1])};
  if (size.is_object()) return GridPoint{JsonApi::GetInt(size, "x"), JsonApi::GetInt(size, "y")};
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> LevelEditorWriter::BuildLevelData(const json& items, const json& cellData,
                                                                      GridPoint size, const json& table) {
  // Must come before the casts below, where a negative side would turn into a huge unsigned
  // number.
  if (size.x < 1 || size.x > kLevelFileMaxColumn || size.y < 1 || size.y > kLevelFileMaxColumn) {
    Log::Error(Format("level table refused: the size {0}x{1} is outside 1..{2}", size.x, size.y, kLevelFileMaxColumn));
    return std::nullopt;
  }
  const size_t cellCount = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
  const auto itemIds = IntList(items);
  if (itemIds.size() != cellCount) {
    Log::Error(Format("level table refused: {0} item ids for a {1}x{2} board", itemIds.size(), size.x, size.y));
    return std::nullopt;
  }
  const auto cells = Entries(cellData);
  // Null stands for a board without layers. Any other value needs one entry per cell, so an empty
  // list is refused, and `cells` can be empty further down only for null.
  if (!cellData.is_null() && cells.size() != cellCount) {
    Log::Error(Format("level table refused: {0} cell maps for a {1}x{2} board", cells.size(), size.x, size.y));
    return std::nullopt;
  }

  // A FlatBufferBuilder cannot nest: strings, vectors and child tables have to be complete before
  // the table that refers to them is started. That is why every section below is built first and
  // the root last.
  fbs::FlatBufferBuilder fbb(1024);
  ltw::GameDataParts parts;

  std::vector<fbs::Offset<fb::FBCheckerboardCell>> cellTables;
  cellTables.reserve(cellCount);
  for (size_t i = 0; i < cellCount; ++i)
    cellTables.push_back(ltw::WriteCell(fbb, cells.empty() ? ltw::CellLayers{} : LayersOf(*cells[i])));
  parts.grid = ltw::WriteBoard(fbb, itemIds, cellTables, size.x, size.y);

  std::vector<fbs::Offset<fb::FBTargetData>> targets;
  for (const json* target : Entries(Member(table, EditorKey::TargetData)))
    targets.push_back(ltw::WriteTarget(fbb, JsonApi::GetInt(*target, EditorKey::gemstoneType),
                                       JsonApi::GetInt(*target, EditorKey::count)));
  // Created even without entries, so the section is present but empty; windupPaints and save are
  // left unset in that case.
  parts.targets = fbb.CreateVector(targets);

  std::vector<fbs::Offset<fb::FBCellPreset>> presets;
  for (const json* preset : Entries(Member(table, EditorKey::PredefinedData))) {
    const int32_t x = JsonApi::GetInt(*preset, EditorKey::x);
    const int32_t id = JsonApi::GetInt(*preset, EditorKey::tiledId);
    if (x < 1 || x > kLevelFileMaxColumn) {
      Log::Error(Format("level table predefined tile {0} names column {1}, outside 1..{2}: skipped", id, x,
                        kLevelFileMaxColumn));
      continue;
    }
    // The editor counts columns from 1 and the file from 0: 1 is stored as 0 and 20 as 19, the
    // last column LevelDataReader::getPredefinedData accepts.
    presets.push_back(ltw::WritePreset(fbb, x - 1, JsonApi::GetInt(*preset, EditorKey::y), id));
  }
  parts.predefined = fbb.CreateVector(presets);

  std::vector<fbs::Offset<fb::FBCellSet>> sets;
  for (const json* set : Entries(Member(table, EditorKey::SetData))) {
    const std::string name = JsonApi::GetString(*set, EditorKey::name);
    ltw::SetValues values;
    values.name = name;
    // The editor's "items" are the tile ids of the set. No weight per item is passed on;
    // LevelDataReader::getSetData gives the ids equal shares when the file is read.
    values.ids = IntList(Member(*set, EditorKey::items));
    values.cols = IntList(Member(*set, EditorKey::cols));
    values.createRatio = JsonApi::GetInt(*set, EditorKey::CreateRatio);
    sets.push_back(ltw::WriteSet(fbb, values));
  }
  parts.sets = fbb.CreateVector(sets);

  std::vector<fbs::Offset<fb::FBWindupPaintData>> paints;
  for (const json* paint : Entries(Member(table, EditorKey::windupPaintData))) {
    ltw::WindupPaintValues v;
    // These entries are read with the LevelKey names that the reader's paint records use, not with
    // EditorKey names.
    v.id = JsonApi::GetInt(*paint, LevelKey::Id);
    v.colorId = JsonApi::GetInt(*paint, LevelKey::ColorId);
    // Fixed at 0, whatever the editor's entry holds.
    v.order = 0;
    v.target = JsonApi::GetInt(*paint, LevelKey::Target);
    v.cellCount = JsonApi::GetInt(*paint, LevelKey::CellCount);
    v.width = JsonApi::GetInt(*paint, LevelKey::Width);
    v.height = JsonApi::GetInt(*paint, LevelKey::Height);
    v.minX = JsonApi::GetInt(*paint, LevelKey::MinX);
    v.minY = JsonApi::GetInt(*paint, LevelKey::MinY);
    paints.push_back(ltw::WriteWindupPaint(fbb, v));
  }
  if (!paints.empty()) parts.windupPaints = fbb.CreateVector(paints);

  std::vector<fbs::Offset<fb::FBSaveData>> doors;
  for (const json* door : Entries(Member(table, EditorKey::safeData))) {
    ltw::SafeDoorValues v;
    v.id = JsonApi::GetInt(*door, EditorKey::id);
    v.order = JsonApi::GetInt(*door, EditorKey::order);
    v.width = JsonApi::GetInt(*door, EditorKey::width);
    v.height = JsonApi::GetInt(*door, EditorKey::height);
    v.minX = JsonApi::GetInt(*door, EditorKey::minX);
    v.minY = JsonApi::GetInt(*door, EditorKey::minY);
    // One list of pairs becomes two parallel lists, filled in the same pass so that index i in
    // both belongs to one target: {type 3, count 10} and {type 5, count 4} give colorId [3, 5] and
    // target [10, 4].
    for (const json* target : Entries(Member(*door, EditorKey::target))) {
      v.colorId.push_back(JsonApi::GetInt(*target, EditorKey::type));
      v.target.push_back(JsonApi::GetInt(*target, EditorKey::count));
    }
    doors.push_back(ltw::WriteSafeDoor(fbb, v));
  }
  if (!doors.empty()) parts.save = fbb.CreateVector(doors);

  // Without an object here the section stays unset, and LevelDataReader::getGiftChestRation then
  // answers with its default weights.
  if (const json& gift = Member(table, EditorKey::giftRatios); gift.is_object()) {
    parts.giftChest =
        ltw::WriteGiftChest(fbb, {JsonApi::GetInt(gift, kGiftLightSphere), JsonApi::GetInt(gift, kGiftBomb),
                                  JsonApi::GetInt(gift, kGiftRocketHorizontal),
                                  JsonApi::GetInt(gift, kGiftRocketVertical), JsonApi::GetInt(gift, kGiftPlane)});
  }

  // Six weights for wheel keys 1..6: an object keyed "1".."6", or a list of six (a Lua sequence).
  if (const json& wheel = Member(table, EditorKey::wheelRatios); wheel.is_object() || wheel.is_array()) {
    std::vector<int32_t> weights;
    // Six weights are written whatever the length of the input: the list [5, 1] becomes 5, 1, 0,
    // 0, 0, 0. List entries are 0-based, so key 1 reads entry 0.
    for (int32_t key = 1; key <= 6; ++key) {
      if (wheel.is_object())
        weights.push_back(JsonApi::GetInt(wheel, std::to_string(key)));
      else
        weights.push_back(static_cast<size_t>(key) <= wheel.size() ? IntOf(wheel[static_cast<size_t>(key - 1)]) : 0);
    }
    parts.wheel = fbb.CreateVector(weights);
  }

  parts.name = fbb.CreateString("g1");
  parts.move = JsonApi::GetInt(table, EditorKey::MoveNum);
  parts.luckyLockerReward = JsonApi::GetInt(table, EditorKey::LuckyLockerReward);
  return ltw::Finish(fbb, ltw::WriteGameData(fbb, parts));
}

std::optional<std::vector<uint8_t>> LevelEditorWriter::BuildLevelDocument(const json& document) {
  const auto size = SizeOf(Member(document, EditorKey::size));
  if (!size) {
    Log::Error("level table refused: it has no \"size\" ({\"x\", \"y\"} or [x, y])");
    return std::nullopt;
  }
  // The document itself serves as the table, since the table's keys stand beside "size", "items"
  // and "cellData".
  return BuildLevelData(Member(document, EditorKey::items), Member(document, EditorKey::cellData), *size, document);
}

bool LevelEditorWriter::saveLevelData(int32_t level, const json& items, const json& cellData, GridPoint size,
                                      const json& table, const std::filesystem::path& persistentDataPath) {
  const auto bytes = BuildLevelData(items, cellData, size, table);
  // The reason has been logged already, and nothing was written, so an older file stays as it was.
  if (!bytes) return false;
  std::string error;
  if (!platform::WriteFileAtomically(persistentDataPath / "Level" / (std::to_string(level) + ".bytes"), *bytes,
                                     &error)) {
    Log::Error(Format("level {0} not saved: {1}", level, error));
    return false;
  }
  return true;
}

}  // namespace Vantor
