#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "assets/Const.h"
#include "board/GemstoneComponent.h"
#include "foundation/Timer.h"
#include "platform/core/Vector.h"
#include "presentation/LiquidDisplay.h"

namespace Vantor {

class CellGridInfo;
class Gemstone;

/// The joined look of like pieces (coffee covers, dinosaur groups): draws its cell's quarters from the like
/// neighbours on its layer, once on the next frame however often it is asked, and tells the like neighbours
/// when it appears or goes.
class LiquidDisplayComponent final : public GemstoneComponent {
 public:
  /// Neighbour cells in the order they are told: left, right, up, down, down-left, down-right, up-left,
  /// up-right.
  static constexpr platform::Vector2Int kNeighbors[8] = {{-1, 0}, {1, 0}, {0, 1},  {0, -1},
                                                         {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

  LiquidDisplayComponent() : GemstoneComponent("LiquidDisplayComponent") {}
  ~LiquidDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;

  Const::GemstoneType gemstoneType = Const::GemstoneType::None;
  int32_t MatchTiledId() const { return _matchTiledId; }
  void set_MatchTiledId(int32_t value) { _matchTiledId = value; }
  bool HandleDispose() const { return _handleDispose; }
  void set_HandleDispose(bool value) { _handleDispose = value; }
  bool SupportConnect() const { return _liquidDisplay ? _liquidDisplay->SupportConnect() : supportConnect_; }
  void set_SupportConnect(bool value);

  /// The piece on this component's layer of the cell: the cover for type 30, else the main piece.
  Gemstone* LayerPiece(CellGridInfo& cell) const;
  /// The like piece on the layer of the cell, or null (other type or tile, disposed).
  Gemstone* Matching(CellGridInfo& cell) const;
  void RequestRefresh();
  bool RefreshPending() const { return _updateShowTimer != nullptr; }
  /// Redraws now (the pending refresh's work); counted for the views' tests.
  void UpdateShow();
  int32_t RefreshCount() const { return refreshCount_; }

 private:
  void OnNeighbor(platform::Vector2Int cell);
  void OnPositionUpdate();
  void OnDispose();
  void TellNeighbors(std::string_view name);
  void CancelRefresh();

  std::unique_ptr<LiquidDisplay> _liquidDisplay;
  std::shared_ptr<Timer> _updateShowTimer;
  bool _handleDispose = true;
  bool supportConnect_ = true;
  int32_t _matchTiledId = 0;
  int32_t refreshCount_ = 0;
  bool listening_ = false;
  std::shared_ptr<LiquidDisplayComponent*> alive_ = std::make_shared<LiquidDisplayComponent*>(this);
};

/// The coffee cup's view actions: at life 1 the lid comes off onto the board and goes 5 s later; at its end
/// the coffee effects and sound.
class CoffeeCupItemComponent final : public GemstoneComponent {
 public:
  static constexpr float kLidLifetime = 5.0f;
  CoffeeCupItemComponent() : GemstoneComponent("CoffeeCupItemComponent") {}
  void OnAttach() override;
};

/// The coffee cover's view action: its break effect.
class CoffeeItemComponent final : public GemstoneComponent {
 public:
  CoffeeItemComponent() : GemstoneComponent("CoffeeItemComponent") {}
  void OnAttach() override;
};

/// Makes the coffee views and the joined look known to the entity assembly table.
void RegisterCoffeeViews();

}  // namespace Vantor
