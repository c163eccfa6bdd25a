#pragma once

#include <cstdint>
#include <string>

#include "assets/Const.h"
#include "board/GemstoneComponent.h"
#include "components/GemstoneGeneratorComponent.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

class BoardTargetComponent;

/// The energy stone: never loses life; each hit charges it (up to 3) while its generator still has pink gems
/// to give, and the third charge throws three pink gems. After an output it passes charge to the stones left,
/// right, above and below that can take it, and empties. Finished (no pink gems left to give) it stays on the
/// board and is no longer a target.
class EnergyStoneItemComponent : public GemstoneComponent {
 public:
  static constexpr int32_t MAX_ENERGY = 3;
  static constexpr int32_t kPinkTile = 5;
  static constexpr float kPassDelay = 0.3f;
  static constexpr float kEmptyDelay = 0.5f;

  EnergyStoneItemComponent() : GemstoneComponent("EnergyStoneItemComponent") {}

  void OnAttach() override;
  void OnDetach() override;
  bool CanFillEnergy() const;
  /// One charge (a hit, or a neighbour's pass).
  void FillEnergy();
  int32_t Energy() const { return _energy; }
  bool Finished() const { return _finish; }
  /// The display event of an energy level ("Energy0" .. "Energy3").
  static std::string EnergyEvent(int32_t energy) { return "Energy" + std::to_string(energy); }

 private:
  void OnInitFinish();
  void OnLoopHit(std::string count);
  void OnGenerator(GeneratorEvent event);
  void OnBoardGeneralFinish(Const::GemstoneType type);
  void PassCharge();
  void Finish();

  GemstoneGeneratorComponent* _gemstoneGeneratorComponent = nullptr;
  BoardTargetComponent* _boardTargetComponent = nullptr;
  int32_t _energy = 0;
  bool _finish = false;
};

/// The level's energy stone manager: only that the level has energy stones (the board controller then makes
/// sure a pink quota exists).
class EnergyStoneItemManager final : public BaseSpecialItemMgr {};

}  // namespace Vantor
