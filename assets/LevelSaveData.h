#pragma once

#include <optional>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "assets/GameData_generated.h"
#include "assets/LevelRecords.h"
#include "assets/LevelSafeDoorData.h"

namespace Vantor {

/// Encodes level working records back into level file tables. Each encoder builds into the given builder
/// and returns the offset it built; every table keeps the full slot count of the level format.
class LevelSaveData {
 public:
  template <typename T>
  using Offset = flatbuffers::Offset<T>;
  template <typename T>
  using TableList = Offset<flatbuffers::Vector<Offset<T>>>;

  /// The board: "tiledId" of each cell into Items, its layers into one cell table each, and the size.
  static Offset<fb::FBCheckerboardData> GetFtileGrid(const LevelGridRecord& grid, GridPoint size,
                                                     flatbuffers::FlatBufferBuilder& builder);
  /// One target table per entry, in map order.
  static TableList<fb::FBTargetData> GetTargetsData(const LevelTargetRecord& targets,
                                                    flatbuffers::FlatBufferBuilder& builder);
  /// One preset per id, column by column from 0; Y = 12 + the id's place in its column's list.
  static TableList<fb::FBCellPreset> GetPreDefinedData(const LevelPredefinedRecord& lists,
                                                       flatbuffers::FlatBufferBuilder& builder);
  /// One table per paint with Order 0; a null offset when there are none.
  static TableList<fb::FBWindupPaintData> GetPreWinUpPaintData(
      const std::optional<std::vector<LevelWindupPaintRecord>>& paints, flatbuffers::FlatBufferBuilder& builder);
  /// One set table per set, in map order.
  static TableList<fb::FBCellSet> GetSetData(const LevelSetRecord& sets, flatbuffers::FlatBufferBuilder& builder);
  /// One safe-door table per door; a null offset when there are none.
  static TableList<fb::FBSaveData> GetSafeData(const std::optional<std::vector<LevelSafeDoorData>>& doors,
                                               flatbuffers::FlatBufferBuilder& builder);
};

}  // namespace Vantor
