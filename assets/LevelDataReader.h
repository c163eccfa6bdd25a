#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "assets/GameData_generated.h"
#include "assets/LevelRecords.h"
#include "assets/LevelSafeDoorData.h"

namespace Vantor {

/// The whole content of a file, or nothing (with an error log) when it cannot be read.
std::optional<std::vector<uint8_t>> ReadLevelFile(const std::filesystem::path& path);

/// Holds one loaded level file and turns its sections into working records; rewrites it with a new move
/// count, new targets or a new grid.
///
/// A level file is outside input (downloaded content or the player's folder): `loadLevelData` verifies the
/// whole buffer and refuses, with an error log and false, a file that is not a sound level (no `Grid`,
/// `Items` and `Cells` of different lengths or not `Width` x `Height` entries, a side outside 1..20).
/// A refused file leaves the previously loaded level in place.
class LevelDataReader {
 public:
  /// Takes the buffer (its root offset at byte 0). The identifier is not required.
  bool loadLevelData(std::vector<uint8_t> buffer);
  /// Reads the file at `path`, then loads it as above.
  bool loadLevelFile(const std::filesystem::path& path);
  bool isLoaded() const { return leveldata_ != nullptr; }
  /// The root of the loaded level, or null.
  const fb::FBGameData* leveldata() const { return leveldata_; }

  int32_t getMoveNum() const;
  int32_t GetLuckLockerReward() const;
  /// (Width, Height); (0, 0) with nothing loaded.
  GridPoint getGridSize() const;
  LevelGridRecord getGridData() const;
  /// The grid of the loaded level as getGridData reads it, read once per loaded file and shared: the buffer
  /// does not change until the next load. Null with nothing loaded.
  std::shared_ptr<const LevelGridRecord> sharedGridData() const;
  LevelTargetRecord getTargetData() const;
  /// Per column the tile ids dropped first. An entry with a column outside 0..19 is skipped (beyond 19 with
  /// an error log), as is an entry without an id.
  LevelPredefinedRecord getPredefinedData() const;
  LevelSetRecord getSetData() const;
  std::optional<std::vector<LevelWindupPaintRecord>> getWindupPaintData() const;
  std::optional<std::vector<LevelSafeDoorData>> GetSafeDataList() const;
  /// [LightSphere, Bomb, Plane, RocketHorizontal, RocketVertical]; [2, 2, 2, 1, 1] unless the file weighs them.
  std::vector<int32_t> getGiftChestRation() const;
  /// Keys 1..6; weight 1 each unless the file weighs them.
  LevelWheelRecord getWheelRation() const;

  /// Rewrites the loaded level with `moveNum` moves into "<persistentDataPath>/Level/<level>.bytes" (the folder
  /// is made when missing), replacing any older file whole. False, with an error log naming the file and the
  /// reason, when nothing is loaded or the file cannot be written; an older file then stays as it was.
  bool SaveMoveNum(int32_t level, int32_t moveNum, const std::filesystem::path& persistentDataPath);
  /// The loaded level with another move count (the bytes SaveMoveNum writes); empty with nothing loaded.
  std::vector<uint8_t> RewriteMoveNum(int32_t moveNum);
  /// The loaded level with these targets; empty with nothing loaded.
  std::vector<uint8_t> UpdateTargetData(const LevelTargetRecord& targets);
  /// The loaded level with this grid (the size stays the file's); empty, with an error log, when nothing is
  /// loaded or the grid does not hold Width x Height cells.
  std::vector<uint8_t> UpdateGridData(const LevelGridRecord& grid);

  /// The builder of the last rewrite.
  const flatbuffers::FlatBufferBuilder* fbb() const { return fbb_.get(); }

 private:
  std::vector<uint8_t> Rewrite(const int32_t* moveNum, const LevelTargetRecord* targets, const LevelGridRecord* grid);

  std::unique_ptr<flatbuffers::FlatBufferBuilder> fbb_;
  std::vector<uint8_t> buffer_;
  const fb::FBGameData* leveldata_ = nullptr;
  // The grid read from buffer_, made at the first sharedGridData after a load.
  mutable std::shared_ptr<const LevelGridRecord> sharedGrid_;
};

}  // namespace Vantor
