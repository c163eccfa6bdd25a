/*
 * Reads the mechanism table in one pass and spreads it over maps, so that later questions about a
 * tile are plain lookups. SetText stores the row data, the shape offsets and the piece types, then
 * rebuilds the bitmap behind IsMainTiled. The bitmap and the flat type array repeat part of the
 * maps for small ids and must agree with them; ids outside their range are answered from the maps.
 * SetText does not clear the maps, so a second call merges into what is already there.
 */
#include "assets/MechanismDataConfig.h"

#include <cassert>

#include "assets/ConstDataConfig.h"
#include "assets/JsonApi.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor {

namespace {

using nlohmann::json;
using platform::Format;
using platform::Log;

MechanismData ReadRow(const json& row) {
  MechanismData data;
  data.id = JsonApi::GetInt(row, "id");
  data.tiledId = JsonApi::GetInt(row, "tiledId");
  data.shake = JsonApi::GetInt(row, "shake");
  data.gemstoneType = JsonApi::GetInt(row, "gemstoneType");
  data.connect = JsonApi::GetString(row, "connect");
  data.size = JsonApi::GetInt(row, "size");
  data.size_h = JsonApi::GetInt(row, "size_h");
  data.mini_version = JsonApi::GetInt(row, "mini_version");
  data.destructible = JsonApi::GetInt(row, "destructible");
  data.level_res = JsonApi::GetString(row, "level_res");
  data.tempTiledId = JsonApi::GetInt(row, "tempTiledId");
  data.floor = JsonApi::GetInt(row, "floor");
  return data;
}

}  // namespace

void MechanismDataConfig::Init(const ConfigTextSource& source) {
  // An empty source counts as a missing table.
  const auto text = source ? source(ConfigTable::MechanismFile) : std::nullopt;
  if (text) SetText(*text);
}

void MechanismDataConfig::SetText(const std::string& text) {
  const auto root = ParseConfigJson(text, ConfigTable::MechanismFile);
  if (!root || !root->is_object()) return;
  const auto it = root->find(ConfigTable::Mechanism);
  if (it == root->end() || !it->is_array()) return;
  for (const auto& row : *it) {
    if (!row.is_object()) continue;
    const MechanismData data = ReadRow(row);
    // The first row of a type stays, even if a later one has a higher mini_version, so this map
    // and dataDict_ can hold different rows for one tile.
    gemstoneTypeDict_.try_emplace(data.gemstoneType, data);
    // Only a strictly higher version replaces the row: with versions 1, 3, 3 the second row is
    // kept.
    if (auto [stored, added] = dataDict_.try_emplace(data.tiledId, data);
        !added && data.mini_version > stored->second.mini_version)
      stored->second = data;
    AddTiledIdMapping(data.tiledId, data.gemstoneType);

    // A tile that already has an offset, from an earlier row or as a part of another shape, gets
    // no shape from this row.
    if (!data.connect.empty() && !mainOffsetDict_.contains(data.tiledId)) {
      const std::string connect(platform::Trim(data.connect));
      if (!connect.empty()) {
        std::vector<int32_t> ids;
        std::vector<GridPoint> offsets;
        const auto parts = platform::Split(connect, '|');
        for (size_t n = 0; n < parts.size(); ++n) {
          const int32_t i = static_cast<int32_t>(n) + 1;
          // The main cell is cell 0 and the listed ids count on from 1, row by row. With size 2,
          // "11|12|13" gives (1, 0), (0, 1) and (1, 1). Size 0 would divide by zero, so the cells
          // then run along one row.
          const GridPoint offset = data.size == 0 ? GridPoint{i, 0} : GridPoint{i % data.size, i / data.size};
          const auto id = JsonApi::ParseInt(parts[n]);
          if (!id) {
            // The cell keeps its place in the shape, but a broken id maps nothing.
            Log::Error(Format("mechanism.json tile {0} has a connect entry \"{1}\" that is no tile id", data.tiledId,
                              parts[n]));
          } else {
            mainOffsetDict_.try_emplace(*id, offset);
            AddTiledIdMapping(*id, data.gemstoneType);
          }
          // Ids and offsets are pushed together, so the same index means the same cell in both
          // lists; a broken id is stored as 0.
          ids.push_back(id.value_or(0));
          offsets.push_back(offset);
        }
        connectOffsetDict_.try_emplace(data.tiledId, offsets);
        connectDict_.try_emplace(data.tiledId, ids);
      }
    }
    // Has to come after the shape block, which would otherwise find the tile already present and
    // skip its shape. A tile known as part of another shape keeps that offset.
    if (data.tiledId > 0) mainOffsetDict_.try_emplace(data.tiledId, GridPoint{0, 0});
  }
  // 32768 ids at 64 a word make 512 words, cleared so that no bit of an earlier load remains.
  flatMain_.assign(static_cast<size_t>(kFlatMainTiles) / 64, 0);
  // Id 130 lands in word 2, bit 2.
  for (const auto& [id, offset] : mainOffsetDict_)
    if (id >= 0 && id < kFlatMainTiles && offset == GridPoint{0, 0})
      flatMain_[static_cast<size_t>(id) / 64] |= uint64_t{1} << (static_cast<size_t>(id) % 64);
}

const MechanismData* MechanismDataConfig::GetData(int32_t tiledId) const {
  const auto it = dataDict_.find(tiledId);
  return it == dataDict_.end() ? nullptr : &it->second;
}

const MechanismData* MechanismDataConfig::GetDataByGemstoneType(int32_t type) const {
  const auto it = gemstoneTypeDict_.find(type);
  return it == gemstoneTypeDict_.end() ? nullptr : &it->second;
}

int32_t MechanismDataConfig::TypeInMapping(int32_t tiledId) const {
  const auto it = tiledIdMapping_.find(tiledId);
  return it == tiledIdMapping_.end() ? 0 : it->second;
}

bool MechanismDataConfig::HasConnectTiledData(int32_t id) const { return mainOffsetDict_.contains(id); }

// An unknown tile gives the same (0, 0) as a main cell; HasConnectTiledData tells the two apart.
GridPoint MechanismDataConfig::GetConnectTiledOffset(int32_t id) const {
  const auto it = mainOffsetDict_.find(id);
  return it == mainOffsetDict_.end() ? GridPoint{} : it->second;
}

bool MechanismDataConfig::MainInDict(int32_t id) const {
  const auto it = mainOffsetDict_.find(id);
  return it != mainOffsetDict_.end() && it->second == GridPoint{0, 0};
}

bool MechanismDataConfig::IsMainTiled(int32_t id) const {
  // Before the first load the bitmap is empty, so the map answers. Negative ids are ruled out
  // before the cast to an unsigned index.
  if (id >= 0 && static_cast<size_t>(id) / 64 < flatMain_.size()) {
    const bool main = ((flatMain_[static_cast<size_t>(id) / 64] >> (static_cast<size_t>(id) % 64)) & 1u) != 0;
    assert(main == MainInDict(id));
    return main;
  }
  return MainInDict(id);
}

const std::vector<GridPoint>* MechanismDataConfig::GetConnectGrids(int32_t tiledId) const {
  const auto it = connectOffsetDict_.find(tiledId);
  return it == connectOffsetDict_.end() ? nullptr : &it->second;
}

const std::vector<int32_t>* MechanismDataConfig::GetConnectIds(int32_t tiledId) const {
  const auto it = connectDict_.find(tiledId);
  return it == connectDict_.end() ? nullptr : &it->second;
}

void MechanismDataConfig::AddTiledIdMapping(int32_t tiledId, int32_t type) {
  // The first type wins. Returning here also keeps the flat array from drifting away from the map.
  if (!tiledIdMapping_.try_emplace(tiledId, type).second) return;
  if (tiledId < 0 || tiledId >= kFlatMainTiles) return;
  // Ids in the gap are filled with 0, the same answer TypeInMapping gives for an unmapped id.
  if (static_cast<size_t>(tiledId) >= flatType_.size()) flatType_.resize(static_cast<size_t>(tiledId) + 1, 0);
  flatType_[static_cast<size_t>(tiledId)] = type;
}

}  // namespace Vantor
