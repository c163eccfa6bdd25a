/*
 * Writes level records back as FlatBuffers tables, one function for each kind of record. Each
 * function hands the values to LevelTableWriter and gathers the returned offsets into a vector. An
 * offset has meaning only within the builder that made it, so the parts of one level must share a
 * builder, and these calls must come before the caller starts the table that refers to them.
 */
#include "assets/LevelSaveData.h"

#include "assets/LevelTableWriter.h"

namespace Vantor {

namespace ltw = LevelTableWriter;

// Tile ids and layer tables are parallel lists: entry i of both describes cell i of the grid. The
// size is stored as passed, so it must match the cell count.
LevelSaveData::Offset<fb::FBCheckerboardData> LevelSaveData::GetFtileGrid(const LevelGridRecord& grid,
                                                                         GridPoint size,
                                                                         flatbuffers::FlatBufferBuilder& builder) {
  std::vector<int32_t> items;
  items.reserve(grid.size());
  for (const auto& cell : grid) items.push_back(cell.Get(LevelKey::tiledId));
  std::vector<Offset<fb::FBCheckerboardCell>> cells;
  cells.reserve(grid.size());
  for (const auto& cell : grid) {
    // A layer the cell lacks is read as 0. Two layers change name on the way: jelly goes into
    // marble and cape into cage.
    ltw::CellLayers layers;
    layers.fillType = cell.Get(LevelKey::fillType);
    layers.grass = cell.Get(LevelKey::grass);
    layers.icecream = cell.Get(LevelKey::icecream);
    layers.windupPaint = cell.Get(LevelKey::windupPaint);
    layers.chain = cell.Get(LevelKey::chain);
    layers.glass = cell.Get(LevelKey::glass);
    layers.marble = cell.Get(LevelKey::jelly);
    layers.mapJigsaw = cell.Get(LevelKey::mapJigsaw);
    layers.cage = cell.Get(LevelKey::cape);
    cells.push_back(ltw::WriteCell(builder, layers));
  }
  return ltw::WriteBoard(builder, items, cells, size.x, size.y);
}

LevelSaveData::TableList<fb::FBTargetData> LevelSaveData::GetTargetsData(const LevelTargetRecord& targets,
                                                                        flatbuffers::FlatBufferBuilder& builder) {
  std::vector<Offset<fb::FBTargetData>> tables;
  for (const auto& [type, count] : targets) tables.push_back(ltw::WriteTarget(builder, type, count));
  return builder.CreateVector(tables);
}

LevelSaveData::TableList<fb::FBCellPreset> LevelSaveData::GetPreDefinedData(const LevelPredefinedRecord& lists,
                                                                           flatbuffers::FlatBufferBuilder& builder) {
  std::vector<Offset<fb::FBCellPreset>> tables;
  for (int32_t column = 0; column < kLevelFileMaxColumn; ++column) {
    const auto& ids = lists[static_cast<size_t>(column)];
    // Positions count up from 12 in list order: ids {7, 9} in column 3 become presets (3, 12, 7)
    // and (3, 13, 9). An empty column adds none.
    for (size_t i = 0; i < ids.size(); ++i)
      tables.push_back(ltw::WritePreset(builder, column, 12 + static_cast<int32_t>(i), ids[i]));
  }
  return builder.CreateVector(tables);
}

LevelSaveData::TableList<fb::FBWindupPaintData> LevelSaveData::GetPreWinUpPaintData(
    const std::optional<std::vector<LevelWindupPaintRecord>>& paints, flatbuffers::FlatBufferBuilder& builder) {
  // No list gives a null offset while an empty list gives a vector of length 0, so the two stay
  // distinct.
  if (!paints) return {};
  std::vector<Offset<fb::FBWindupPaintData>> tables;
  for (const auto& paint : *paints) {
    ltw::WindupPaintValues v;
    v.id = paint.Get(LevelKey::Id);
    v.colorId = paint.Get(LevelKey::ColorId);
    v.order = 0;
    v.target = paint.Get(LevelKey::Target);
    v.cellCount = paint.Get(LevelKey::CellCount);
    v.width = paint.Get(LevelKey::Width);
    v.height = paint.Get(LevelKey::Height);
    v.minX = paint.Get(LevelKey::MinX);
    v.minY = paint.Get(LevelKey::MinY);
    tables.push_back(ltw::WriteWindupPaint(builder, v));
  }
  return builder.CreateVector(tables);
}

LevelSaveData::TableList<fb::FBCellSet> LevelSaveData::GetSetData(const LevelSetRecord& sets,
                                                                 flatbuffers::FlatBufferBuilder& builder) {
  std::vector<Offset<fb::FBCellSet>> tables;
  for (const auto& [name, set] : sets) {
    ltw::SetValues v;
    v.name = name;
    v.ids = set.Get(LevelKey::ids);
    v.cols = set.Get(LevelKey::cols);
    // The record holds this ratio as a list but the table takes one number: {30} gives 30, and an
    // absent or empty list gives 0, since front() needs an element.
    const auto ratio = set.Get(LevelKey::CreateRatio);
    v.createRatio = ratio.empty() ? 0 : ratio.front();
    tables.push_back(ltw::WriteSet(builder, v));
  }
  return builder.CreateVector(tables);
}

LevelSaveData::TableList<fb::FBSaveData> LevelSaveData::GetSafeData(
    const std::optional<std::vector<LevelSafeDoorData>>& doors, flatbuffers::FlatBufferBuilder& builder) {
  if (!doors) return {};
  std::vector<Offset<fb::FBSaveData>> tables;
  for (const auto& door : *doors) {
    ltw::SafeDoorValues v;
    v.id = door.Id();
    v.order = door.Order();
    v.width = door.Width();
    v.height = door.Height();
    v.minX = door.MinX();
    v.minY = door.MinY();
    // Both arrays keep their own lengths, so three colours with two counts are written as three
    // and two.
    v.colorId = door.GetColorIdArray();
    v.target = door.GetTargetArray();
    tables.push_back(ltw::WriteSafeDoor(builder, v));
  }
  return builder.CreateVector(tables);
}

}  // namespace Vantor
