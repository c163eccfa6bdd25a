/*
 * Turns plain value structs into the FlatBuffers tables of a level file. Strings, vectors and
 * child tables are finished before the table that points at them is started, because a builder can
 * hold only one open table at a time. The offsets returned here go into vectors or GameDataParts,
 * WriteGameData ties them to the root, and Finish closes the buffer. An offset means something
 * only in the builder that made it, so one builder has to serve the whole file.
 */
#include "assets/LevelTableWriter.h"

namespace Vantor::LevelTableWriter {

namespace {

// Adds a table's last slot even when it holds the default, so the vtable spans every slot.
template <typename T>
void AddLastSlot(fbs::FlatBufferBuilder& fbb, fbs::voffset_t field, T value) {
  // Without forcing, AddElement drops a value equal to its default. A cage of 0 would then add
  // nothing and the vtable would end at an earlier slot.
  fbb.ForceDefaults(true);
  fbb.AddElement<T>(field, value, T{});
  // Forcing is switched off, not put back to its former state, so zeros in the fields added next
  // are left out again.
  fbb.ForceDefaults(false);
}

}  // namespace

// With fillType 3 and the other layers 0, only FILLTYPE and the forced CAGE take up bytes in the
// table. The ten slots still give a vtable of 4 + 10 * 2 = 24 bytes.
fbs::Offset<fb::FBCheckerboardCell> WriteCell(fbs::FlatBufferBuilder& fbb, const CellLayers& layers) {
  using T = fb::FBCheckerboardCell;
  const auto start = fbb.StartTable();
  fbb.AddElement<int32_t>(T::VT_FILLTYPE, layers.fillType, 0);
  // Value and default are both 0, so nothing is stored and a reader gets the default.
  fbb.AddElement<uint8_t>(T::VT_ISPREDEFINED, 0, 0);
  fbb.AddElement<int32_t>(T::VT_GRASS, layers.grass, 0);
  fbb.AddElement<int32_t>(T::VT_ICECREAM, layers.icecream, 0);
  fbb.AddElement<int32_t>(T::VT_WINDUPPAINT, layers.windupPaint, 0);
  fbb.AddElement<int32_t>(T::VT_CHAIN, layers.chain, 0);
  fbb.AddElement<int32_t>(T::VT_GLASS, layers.glass, 0);
  fbb.AddElement<int32_t>(T::VT_MARBLE, layers.marble, 0);
  fbb.AddElement<int32_t>(T::VT_MAPJIGSAW, layers.mapJigsaw, 0);
  AddLastSlot<int32_t>(fbb, T::VT_CAGE, layers.cage);
  return fbs::Offset<T>(fbb.EndTable(start));
}

// The lengths of items and cells are not compared with width and height; they are stored as given.
fbs::Offset<fb::FBCheckerboardData> WriteBoard(fbs::FlatBufferBuilder& fbb, const std::vector<int32_t>& items,
                                               const std::vector<fbs::Offset<fb::FBCheckerboardCell>>& cells,
                                               int32_t width, int32_t height) {
  using T = fb::FBCheckerboardData;
  // Both vectors must be complete before StartTable, since the builder asserts on a vector begun
  // inside an open table. An empty vector still gets a real offset, so its field stays present.
  const auto itemsOffset = fbb.CreateVector(items);
  const auto cellsOffset = fbb.CreateVector(cells);
  const auto start = fbb.StartTable();
  fbb.AddOffset(T::VT_ITEMS, itemsOffset);
  fbb.AddOffset(T::VT_CELLS, cellsOffset);
  fbb.AddElement<int32_t>(T::VT_WIDTH, width, 0);
  AddLastSlot<int32_t>(fbb, T::VT_HEIGHT, height);
  return fbs::Offset<T>(fbb.EndTable(start));
}

fbs::Offset<fb::FBTargetData> WriteTarget(fbs::FlatBufferBuilder& fbb, int32_t target, int32_t count) {
  using T = fb::FBTargetData;
  const auto start = fbb.StartTable();
  fbb.AddElement<int32_t>(T::VT_TARGET, target, 0);
  fbb.AddElement<int32_t>(T::VT_COUNT, count, 0);
  fbb.AddElement<uint8_t>(T::VT_ISFROMSETTINGS, 0, 0);
  // The forced zero is stored for real: a target with count 0 leaves COUNT out but still carries
  // BOARDID.
  AddLastSlot<int32_t>(fbb, T::VT_BOARDID, 0);
  return fbs::Offset<T>(fbb.EndTable(start));
}

fbs::Offset<fb::FBCellPreset> WritePreset(fbs::FlatBufferBuilder& fbb, int32_t x, int32_t y, int32_t id) {
  using T = fb::FBCellPreset;
  // The format holds a list of ids, so the single id is wrapped in a vector of one, built before
  // the table opens.
  const auto ids = fbb.CreateVector(std::vector<int32_t>{id});
  const auto start = fbb.StartTable();
  fbb.AddElement<int32_t>(T::VT_X, x, 0);
  fbb.AddElement<int32_t>(T::VT_Y, y, 0);
  fbb.AddOffset(T::VT_IDS, ids);  // the last slot, always present
  return fbs::Offset<T>(fbb.EndTable(start));
}

// Works from the inside out: one small table per id, then the vectors and the name, then the set
// itself. Ids {3, 7} with columns {0, 2, 4} give two elements, fills [0] and fill ratios [1, 1,
// 1].
fbs::Offset<fb::FBCellSet> WriteSet(fbs::FlatBufferBuilder& fbb, const SetValues& set) {
  std::vector<fbs::Offset<fb::FBCellSetInfo>> elements;
  elements.reserve(set.ids.size());
  for (int32_t id : set.ids) {
    using I = fb::FBCellSetInfo;
    const auto start = fbb.StartTable();
    fbb.AddElement<int32_t>(I::VT_ID, id, 0);
    AddLastSlot<int32_t>(fbb, I::VT_CREATERATIO, 0);
    // Each element table is closed before the next one starts; only its offset is kept for the
    // vector below.
    elements.push_back(fbs::Offset<I>(fbb.EndTable(start)));
  }
  const auto elementsOffset = fbb.CreateVector(elements);
  // The name is a string_view and need not end in a zero byte, so its length is passed along.
  // CreateString copies the characters and adds the terminator.
  const auto name = fbb.CreateString(set.name.data(), set.name.size());
  const auto columns = fbb.CreateVector(set.cols);
  const auto fills = fbb.CreateVector(std::vector<int32_t>{0});
  // The parentheses ask for one 1 per column. No columns give an empty vector, which still has an
  // offset.
  const auto fillRatios = fbb.CreateVector(std::vector<int32_t>(set.cols.size(), 1));

  using T = fb::FBCellSet;
  const auto start = fbb.StartTable();
  fbb.AddOffset(T::VT_NAME, name);
  fbb.AddOffset(T::VT_ELEMENTS, elementsOffset);
  fbb.AddElement<uint8_t>(T::VT_CANFALL, 0, 0);
  fbb.AddElement<int32_t>(T::VT_CREATERATIO, set.createRatio, 0);
  fbb.AddOffset(T::VT_TARGETCOLUMNS, columns);
  fbb.AddElement<int32_t>(T::VT_BIRDMAX, 0, 0);
  fbb.AddElement<int32_t>(T::VT_SPRINGTOYMAX, 0, 0);
  fbb.AddOffset(T::VT_TARGETFILLS, fills);
  fbb.AddOffset(T::VT_TARGETFILLRATIOS, fillRatios);  // the last slot, always present (maybe empty)
  return fbs::Offset<T>(fbb.EndTable(start));
}

fbs::Offset<fb::FBWindupPaintData> WriteWindupPaint(fbs::FlatBufferBuilder& fbb, const WindupPaintValues& paint) {
  using T = fb::FBWindupPaintData;
  const auto start = fbb.StartTable();
  fbb.AddElement<int32_t>(T::VT_ID, paint.id, 0);
  fbb.AddElement<int32_t>(T::VT_COLORID, paint.colorId, 0);
  fbb.AddElement<int32_t>(T::VT_ORDER, paint.order, 0);
  fbb.AddElement<int32_t>(T::VT_TARGET, paint.target, 0);
  fbb.AddElement<int32_t>(T::VT_CELLCOUNT, paint.cellCount, 0);
  fbb.AddElement<int32_t>(T::VT_WIDTH, paint.width, 0);
  fbb.AddElement<int32_t>(T::VT_HEIGHT, paint.height, 0);
  fbb.AddElement<int32_t>(T::VT_MINX, paint.minX, 0);
  AddLastSlot<int32_t>(fbb, T::VT_MINY, paint.minY);
  return fbs::Offset<T>(fbb.EndTable(start));
}

fbs::Offset<fb::FBSaveData> WriteSafeDoor(fbs::FlatBufferBuilder& fbb, const SafeDoorValues& door) {
  using T = fb::FBSaveData;
  // Colour ids and targets are lists here, unlike the single values of a windup paint, so they
  // have to be built before the table starts.
  const auto colorId = fbb.CreateVector(door.colorId);
  const auto target = fbb.CreateVector(door.target);
  const auto start = fbb.StartTable();
  fbb.AddElement<int32_t>(T::VT_ID, door.id, 0);
  fbb.AddOffset(T::VT_COLORID, colorId);
  fbb.AddElement<int32_t>(T::VT_ORDER, door.order, 0);
  fbb.AddOffset(T::VT_TARGET, target);
  fbb.AddElement<int32_t>(T::VT_WIDTH, door.width, 0);
  fbb.AddElement<int32_t>(T::VT_HEIGHT, door.height, 0);
  fbb.AddElement<int32_t>(T::VT_MINX, door.minX, 0);
  AddLastSlot<int32_t>(fbb, T::VT_MINY, door.minY);
  return fbs::Offset<T>(fbb.EndTable(start));
}

fbs::Offset<fb::FBGiftChestConfig> WriteGiftChest(fbs::FlatBufferBuilder& fbb, const GiftChestValues& ratios) {
  using T = fb::FBGiftChestConfig;
  const auto start = fbb.StartTable();
  fbb.AddElement<uint8_t>(T::VT_ISAVAILABLEFALLING, 0, 0);
  fbb.AddElement<int32_t>(T::VT_LIGHTSPHERERATIO, ratios.lightSphere, 0);
  fbb.AddElement<int32_t>(T::VT_BOMBRATIO, ratios.bomb, 0);
  fbb.AddElement<int32_t>(T::VT_ROCKETHORIZONTALRATIO, ratios.rocketHorizontal, 0);
  fbb.AddElement<int32_t>(T::VT_ROCKETVERTICALRATIO, ratios.rocketVertical, 0);
  AddLastSlot<int32_t>(fbb, T::VT_PLANERATIO, ratios.plane);
  return fbs::Offset<T>(fbb.EndTable(start));
}

// Expects the offsets in parts to be finished in this same builder.
fbs::Offset<fb::FBGameData> WriteGameData(fbs::FlatBufferBuilder& fbb, const GameDataParts& parts) {
  using T = fb::FBGameData;
  const auto start = fbb.StartTable();
  fbb.AddOffset(T::VT_NAME, parts.name);
  fbb.AddElement<int32_t>(T::VT_MOVE, parts.move, 0);
  fbb.AddOffset(T::VT_TARGETS, parts.targets);
  fbb.AddOffset(T::VT_GRID, parts.grid);
  fbb.AddOffset(T::VT_PREDEFINED, parts.predefined);
  fbb.AddOffset(T::VT_SAVE, parts.save);
  fbb.AddOffset(T::VT_WINDUPPAINTS, parts.windupPaints);
  fbb.AddOffset(T::VT_SETS, parts.sets);
  fbb.AddOffset(T::VT_GIFTCHESTCONFIG, parts.giftChest);
  fbb.AddOffset(T::VT_WHEELCONFIG, parts.wheel);
  // Eleven fields are added here, but this one sits in the last of the 30 slots, so the vtable
  // takes 4 + 30 * 2 = 64 bytes and the unused slots read as absent.
  AddLastSlot<int32_t>(fbb, T::VT_LUCKYLOCKERREWARD, parts.luckyLockerReward);
  return fbs::Offset<T>(fbb.EndTable(start));
}

// Must be the last step on the builder: once finished, it takes no more tables until it is
// cleared.
std::vector<uint8_t> Finish(fbs::FlatBufferBuilder& fbb, fbs::Offset<fb::FBGameData> root) {
  fbb.Finish(root, kFileIdentifier);
  // The builder fills its memory from the back, so this pointer is the start of the finished data,
  // not of the allocation. The copy lets the result outlive the builder.
  const uint8_t* data = fbb.GetBufferPointer();
  return std::vector<uint8_t>(data, data + fbb.GetSize());
}

}  // namespace Vantor::LevelTableWriter
