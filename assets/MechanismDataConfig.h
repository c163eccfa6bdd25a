#pragma once

#include <cassert>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/ConfigText.h"
#include "assets/LevelRecords.h"
#include "assets/MechanismData.h"

namespace Vantor {

/// The mechanism table: per tile id its piece type and, for multi-cell pieces, the offsets of the shape's cells
/// from its main cell. A tile's shape comes from its first row in the file, while its row data comes from the
/// row with the highest "mini_version".
class MechanismDataConfig {
 public:
  /// Loads "mechanism.json"; a missing table or one without a "mechanism" array leaves it empty.
  void Init(const ConfigTextSource& source);
  void SetText(const std::string& text);

  const MechanismData* GetData(int32_t tiledId) const;
  const MechanismData* GetDataByGemstoneType(int32_t type) const;
  /// The piece type of a tile id, or 0.
  int32_t GetGemstoneTypeByTiledId(int32_t tiledId) const {
    if (static_cast<uint32_t>(tiledId) < flatType_.size()) {
      const int32_t type = flatType_[static_cast<size_t>(tiledId)];
      assert(type == TypeInMapping(tiledId));
      return type;
    }
    return TypeInMapping(tiledId);
  }
  bool HasConnectTiledData(int32_t id) const;
  /// The tile's offset from its shape's main cell; (0, 0) when it has none.
  GridPoint GetConnectTiledOffset(int32_t id) const;
  /// True for the main cell of a shape (and for any single-cell tile of the table).
  bool IsMainTiled(int32_t id) const;
  /// Offsets of the other cells of a main tile's shape, or null.
  const std::vector<GridPoint>* GetConnectGrids(int32_t tiledId) const;
  /// Tile ids of the other cells of a main tile's shape, or null.
  const std::vector<int32_t>* GetConnectIds(int32_t tiledId) const;
  /// Maps a tile id to a piece type unless it has one already.
  void AddTiledIdMapping(int32_t tiledId, int32_t type);

 private:
  std::map<int32_t, MechanismData> gemstoneTypeDict_;
  std::map<int32_t, MechanismData> dataDict_;
  std::map<int32_t, GridPoint> mainOffsetDict_;
  std::map<int32_t, std::vector<GridPoint>> connectOffsetDict_;
  std::map<int32_t, std::vector<int32_t>> connectDict_;
  std::map<int32_t, int32_t> tiledIdMapping_;
  // IsMainTiled's answers for the tile ids from 0 below kFlatMainTiles, redone from mainOffsetDict_ after
  // each load (the board asks it for every piece that may fall, every frame).
  static constexpr int32_t kFlatMainTiles = 1 << 15;
  std::vector<uint64_t> flatMain_;  // one bit a tile id
  bool MainInDict(int32_t id) const;
  // The mapping's types for the tile ids from 0 up to the highest mapped id below kFlatMainTiles, 0 for an id
  // not mapped; kept along with every mapping added (the piece factory and the refill ask for every piece).
  std::vector<int32_t> flatType_;
  int32_t TypeInMapping(int32_t tiledId) const;
};

}  // namespace Vantor
