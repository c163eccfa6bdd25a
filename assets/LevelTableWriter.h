#pragma once

// Builders for every level file table. Each one writes its table at the full slot count of the level
// format, whatever fields are set: the stock builder ends a vtable at the last field it was given, so
// every builder here always writes its table's last slot (forced even when it holds the default).

#include <cstdint>
#include <string_view>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "assets/GameData_generated.h"

namespace Vantor::LevelTableWriter {

namespace fbs = flatbuffers;

/// Slot counts of the level tables.
inline constexpr int32_t kGameDataSlots = 30;
inline constexpr int32_t kCheckerboardDataSlots = 4;
inline constexpr int32_t kCheckerboardCellSlots = 10;
inline constexpr int32_t kTargetDataSlots = 4;
inline constexpr int32_t kCellPresetSlots = 3;
inline constexpr int32_t kCellSetSlots = 9;
inline constexpr int32_t kCellSetInfoSlots = 2;
inline constexpr int32_t kWindupPaintDataSlots = 9;
inline constexpr int32_t kSaveDataSlots = 9;
inline constexpr int32_t kGiftChestConfigSlots = 6;

/// The file identifier every writer puts after the root offset.
inline constexpr const char* kFileIdentifier = "vtrx";

struct CellLayers {
  int32_t fillType = 0;
  int32_t grass = 0;
  int32_t icecream = 0;
  int32_t windupPaint = 0;
  int32_t chain = 0;
  int32_t glass = 0;
  int32_t marble = 0;
  int32_t mapJigsaw = 0;
  int32_t cage = 0;
};

struct WindupPaintValues {
  int32_t id = 0, colorId = 0, order = 0, target = 0, cellCount = 0, width = 0, height = 0, minX = 0, minY = 0;
};

struct SafeDoorValues {
  int32_t id = 0;
  std::vector<int32_t> colorId;
  int32_t order = 0;
  std::vector<int32_t> target;
  int32_t width = 0, height = 0, minX = 0, minY = 0;
};

struct GiftChestValues {
  int32_t lightSphere = 0, bomb = 0, rocketHorizontal = 0, rocketVertical = 0, plane = 0;
};

struct SetValues {
  std::string_view name;
  std::vector<int32_t> ids;
  std::vector<int32_t> cols;
  int32_t createRatio = 0;
};

/// The root's parts; a null offset leaves its slot empty.
struct GameDataParts {
  fbs::Offset<fbs::String> name;
  int32_t move = 0;
  fbs::Offset<fbs::Vector<fbs::Offset<fb::FBTargetData>>> targets;
  fbs::Offset<fb::FBCheckerboardData> grid;
  fbs::Offset<fbs::Vector<fbs::Offset<fb::FBCellPreset>>> predefined;
  fbs::Offset<fbs::Vector<fbs::Offset<fb::FBCellSet>>> sets;
  fbs::Offset<fbs::Vector<fbs::Offset<fb::FBWindupPaintData>>> windupPaints;
  fbs::Offset<fb::FBGiftChestConfig> giftChest;
  fbs::Offset<fbs::Vector<int32_t>> wheel;
  fbs::Offset<fbs::Vector<fbs::Offset<fb::FBSaveData>>> save;
  int32_t luckyLockerReward = 0;
};

fbs::Offset<fb::FBCheckerboardCell> WriteCell(fbs::FlatBufferBuilder& fbb, const CellLayers& layers);
fbs::Offset<fb::FBCheckerboardData> WriteBoard(fbs::FlatBufferBuilder& fbb, const std::vector<int32_t>& items,
                                               const std::vector<fbs::Offset<fb::FBCheckerboardCell>>& cells,
                                               int32_t width, int32_t height);
fbs::Offset<fb::FBTargetData> WriteTarget(fbs::FlatBufferBuilder& fbb, int32_t target, int32_t count);
/// A preset of one tile id dropping into column x (0-based).
fbs::Offset<fb::FBCellPreset> WritePreset(fbs::FlatBufferBuilder& fbb, int32_t x, int32_t y, int32_t id);
/// A set as the writers store it: element ratios 0, "TargetFills" [0], one fill ratio 1 per target column.
fbs::Offset<fb::FBCellSet> WriteSet(fbs::FlatBufferBuilder& fbb, const SetValues& set);
fbs::Offset<fb::FBWindupPaintData> WriteWindupPaint(fbs::FlatBufferBuilder& fbb, const WindupPaintValues& paint);
/// A safe door; its CellCount is never written.
fbs::Offset<fb::FBSaveData> WriteSafeDoor(fbs::FlatBufferBuilder& fbb, const SafeDoorValues& door);
fbs::Offset<fb::FBGiftChestConfig> WriteGiftChest(fbs::FlatBufferBuilder& fbb, const GiftChestValues& ratios);
fbs::Offset<fb::FBGameData> WriteGameData(fbs::FlatBufferBuilder& fbb, const GameDataParts& parts);
/// Finishes the buffer with the root and the "vtrx" identifier and returns a copy of the used bytes.
std::vector<uint8_t> Finish(fbs::FlatBufferBuilder& fbb, fbs::Offset<fb::FBGameData> root);

}  // namespace Vantor::LevelTableWriter
