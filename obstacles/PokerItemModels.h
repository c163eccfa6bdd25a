#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/Gemstone.h"
#include "board/IHitStrategy.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

class PokerBigItemModel;
class PokerSmallItemModel;

/// The cards' suit.
enum class PokerItemType : int32_t { Min = 0, Spade = 1, Club = 2, Heart = 3, Diamond = 4, Max = 5 };

/// The level's cards: one suit, the card board, and a 0.1 s cool-down between two cards.
class PokerItemMgr final : public BaseSpecialItemMgr {
 public:
  static constexpr float kCoolDown = 0.1f;
  /// The suit is drawn from the engine's source: a replay may show another suit; play does not depend on it.
  PokerItemMgr();
  void AfterUpdate(float dt) override;
  PokerItemType ItemType() const { return itemType; }
  PokerBigItemModel* BigItemModel() const;
  void set_BigItemModel(PokerBigItemModel* board);
  /// Sends the card to the board when it is the board's next number; false without a board or in the cool-down.
  bool TryFlyPoker(PokerItemType suit, int32_t number);
  bool IsCD() const { return cd > 0.0f; }
  bool CanFlyPoker(int32_t number) const;
  /// The level's manager, or null.
  static PokerItemMgr* Of();

 private:
  PokerItemType itemType;
  platform::Ref<Gemstone> bigItemModel;
  float cd = 0.0f;
};

/// The card board (tiles 222-224 above 232-234; 232 leads): collects 2 to 10 of the suit in order, then breaks.
class PokerBigItemModel final : public Gemstone {
 public:
  static constexpr int32_t kMainTile = 232;
  void init(int32_t tileId) override;
  void OnDispose() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  bool GetIsTarget() override { return false; }
  bool IsMainTiledId() const { return tiledId() == kMainTile; }
  int32_t GetCurrentNum() const { return currentNum; }
  void HandleGetPoker(PokerItemType suit, int32_t number);
  const std::vector<std::pair<PokerItemType, int32_t>>& PokerList() const { return pokerList; }

 private:
  int32_t currentNum = 2;
  std::vector<std::pair<PokerItemType, int32_t>> pokerList;
};

/// A card stack (tiles 225/235, 226/236, 227/237, the lower cell leads): three cards, the top one sent to the
/// board by a hit that the board can take now.
class PokerSmallItemModel final : public Gemstone {
 public:
  void init(int32_t tileId) override;
  void OnDispose() override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override;
  bool GetIsTarget() override;
  bool IsMainTiledId() const { return tiledId() >= 235 && tiledId() <= 237; }
  /// The top card, 0 for an empty stack.
  int32_t GetCurrentNum() const { return _itemNums.empty() ? 0 : _itemNums.back(); }
  const std::vector<int32_t>& ItemNums() const { return _itemNums; }
  /// The stack of a lower tile, bottom card first.
  static std::vector<int32_t> StackOf(int32_t tileId);

 private:
  void handleLifeChange(int32_t life);
  std::vector<int32_t> _itemNums;
  bool listening_ = false;
};

/// A stack takes a hit only when its top card is the board's next number and no cool-down runs.
class PokerHitStrategy final : public IHitStrategy {
 public:
  explicit PokerHitStrategy(PokerSmallItemModel* stack) : smallItemModel(stack) {}
  bool CanHit(GemstoneDataModel& model) override;
  bool CanNeighborHit(GemstoneEntity* entity, Gemstone* fromGemstone) override {
    (void)entity, (void)fromGemstone;
    return true;
  }
  void DoBeHit(GemstoneDataModel& model) override;

 private:
  PokerSmallItemModel* smallItemModel;  // the stack owns the strategy through its data model
};

}  // namespace Vantor
