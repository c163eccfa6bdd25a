#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "assets/Const.h"
#include "board/Gemstone.h"
#include "obstacles/SpurtGemstoneComponent.h"

namespace Vantor {

class CellGridInfo;

/// One output of the slot machine: its id and the special items it throws.
struct WheelOutput {
  int32_t Index = 0;
  std::vector<std::pair<Const::GemstoneType, int32_t>> OutputItems;
};

/// The slot machine (tiles 184, 185 above 194, 195; the bottom-left cell leads): five lives, one hit per source.
/// Its wheel shows six of the eight outputs; at one life it spins (1.4 s) and picks one with the level
/// generator; when it breaks it throws that output's special items, after the spin.
class WheelItemModel final : public Gemstone {
 public:
  static constexpr int32_t kMainTile = 194;
  static constexpr int32_t kShown = 6;
  static constexpr float kSpinTime = 1.4f;
  /// How long a broken machine stays for its throw: the longest flight and the pieces' stagger.
  static constexpr float kThrowTime = 1.2f;

  static const std::vector<WheelOutput>& outputConfigs();
  /// The tile an output type is thrown as (the rocket's direction drawn from the engine's source).
  static int32_t GetTiledId(Const::GemstoneType type);
  /// min(0.3 + 0.07 × distance / 1.22, 0.8).
  static float FlyTime(float distance);

  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  void OnDispose() override;
  void onHit() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  const std::vector<int32_t>& ItemIndexList() const { return itemIndexList; }
  int32_t OutputConfigIndex() const { return outputConfigIndex; }
  const std::vector<std::pair<Const::GemstoneType, int32_t>>& OutputItems() const { return outputItems; }
  bool Running() const { return running; }
  SpurtGemstoneComponent* SpurtGemCom() const { return spurtGemCom.get(); }
  void RandomOutput();
  void DoDispose();
  float OnFlyTargetPos(Gemstone* item, CellGridInfo* cell);

 private:
  void handleLifeChange(int32_t life);

  std::vector<int32_t> itemIndexList;
  int32_t outputConfigIndex = 0;
  std::vector<std::pair<Const::GemstoneType, int32_t>> outputItems;
  std::unique_ptr<SpurtGemstoneComponent> spurtGemCom;
  bool running = false;
  bool disposed_ = false;
  int32_t outputCurrentIndex = 0;
  bool listening_ = false;
};

}  // namespace Vantor
