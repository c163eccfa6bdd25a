#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "board/GemstoneComponent.h"
#include "platform/core/Delegate.h"
#include "platform/core/Vector.h"

namespace Vantor {

class CellGridInfo;
class Gemstone;
class SpawnItemMgr;

/// What a generator tells its piece's other components.
enum class GeneratorEvent : int32_t {
  GeneralFirst = 0,   // an output starts
  GeneralOne = 1,     // one piece starts
  GeneralRound = 2,   // the last piece of an output starts
  GeneralFinish = 3,  // the quota has nothing left to give
};

/// The output part of a component-built piece (energy stone, fish tanks, dinosaur): counted hits, and at
/// every `maxHitCount` one output of up to `outputCount` pieces of a tile (capped by the type's quota while
/// `checkLeftCount`). Each piece goes to a free region of its size drawn with the level generator, is made at
/// the generator's cell and flown there (animated only while the board is shown) with the region locked for
/// the flight; what finds no room is tried again a second later.
class GemstoneGeneratorComponent : public GemstoneComponent {
 public:
  /// Starts a piece's flight to the region whose bottom-left cell is given; returns the flight time.
  using FlyToTargetPos = std::function<float(Gemstone* piece, CellGridInfo* cell, platform::Vector2Int size)>;

  static constexpr float kRetryWait = 1.0f;

  GemstoneGeneratorComponent();
  ~GemstoneGeneratorComponent() override;

  void SetGeneralInfo(int32_t createTileId, int32_t outputCount, int32_t hitCount);
  /// Counts one hit; the hit that reaches maxHitCount outputs and starts the count again.
  void OnHit();
  /// One output now.
  void GenerateGemStore();
  /// The default flight: as the spawners' (d × 0.1 / 1.22 + 0.3, at most 0.8 s), aimed at the region's centre.
  float DefaultFlyGemstoneToTargetPos(Gemstone* newItem, CellGridInfo* targetCell, platform::Vector2Int size);
  /// The quota of the output's type, or null.
  SpawnItemMgr* spawnItemMgr() const;
  /// The regions a piece of the output's size may go to, by their bottom-left cells, column by column.
  std::vector<platform::Vector2Int> GetFreeRegions() const;
  platform::Vector2Int OutputSize() const { return size_; }
  int32_t CreateTileId() const { return createTileId_; }
  int32_t OutputCount() const { return outputCount_; }
  void SetFlyToTargetPos(FlyToTargetPos fly) { mFlyToTargetPos = std::move(fly); }

  bool checkLeftCount = true;
  float createDelay = 0.66f;
  float generalInterval = 0.033f;
  int32_t nowHitCount = 0;
  int32_t maxHitCount = 1;
  /// Raised with every GeneratorEvent.
  platform::Delegate<void(GeneratorEvent)> OnGeneratorEvent;

 private:
  void Output(int32_t count);
  void StartPiece(platform::Vector2Int at, float delay, bool last);
  void Land(Gemstone* piece, platform::Vector2Int at);
  void Later(float seconds, std::function<void(GemstoneGeneratorComponent&)> callback);
  void LaterOnLevel(float seconds, std::function<void(GemstoneGeneratorComponent&)> callback);
  bool RegionFree(platform::Vector2Int at) const;
  void LockRegion(platform::Vector2Int at, float seconds) const;
  void UnlockRegion(platform::Vector2Int at) const;

  int32_t createTileId_ = 0;
  int32_t outputCount_ = 0;
  platform::Vector2Int size_{1, 1};
  bool finished_ = false;
  FlyToTargetPos mFlyToTargetPos;
  std::shared_ptr<GemstoneGeneratorComponent*> alive_;  // waits hold it weakly
};

}  // namespace Vantor
