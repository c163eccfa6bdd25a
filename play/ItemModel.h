#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "assets/Const.h"
#include "board/Gemstone.h"

namespace Vantor {

/// The normal coloured gem (tiles 1 to 5) and the plain placeholder tiles (0, 6, 11, 14 to 16, 1100). It
/// decides how a gem leaves the board: a plain break after a short delay, a flight to the level's target
/// counter, or, for a gem of a match that makes a special item, a short gathering at the group's cross point,
/// where the gem that stands there is replaced by the item of the pattern (compositeProps).
///
/// The scene owns the piece, like every board piece. RegisterItemModels puts this kind and EmptyItemModel into
/// the piece factory.
class ItemModel : public Gemstone {
 public:
  /// Per tile id 0 to 5: the art template, the piece type and the colour.
  static constexpr std::array<std::string_view, 6> templateName{"", "shield", "leaf", "book", "crown", "gem"};
  static constexpr std::array<Const::GemstoneType, 6> _gemstoneType{
      Const::GemstoneType::None, Const::GemstoneType::Blue,   Const::GemstoneType::Green,
      Const::GemstoneType::Red,  Const::GemstoneType::Yellow, Const::GemstoneType::Pink};
  static constexpr std::array<Const::MatchType, 6> _matchType{Const::MatchType::None, Const::MatchType::Blue,
                                                              Const::MatchType::Green, Const::MatchType::Red,
                                                              Const::MatchType::Yellow, Const::MatchType::Pink};

  void init(int32_t id) override;
  void Reactivate(int32_t tileId) override;
  void OnDispose() override;
  bool SleepsAtRest() const override { return SleepsAs(typeid(ItemModel)); }
  bool FrameIsBase() const override { return typeid(*this) == typeid(ItemModel); }

  /// Sets the piece up for the tile.
  void InitData(int32_t tileId);
  /// The plain break; false when a special-item manager took the gem.
  bool NormalDispose();
  /// Replaces this gem, in its cell, by the special item of its match pattern.
  void compositeProps();
  /// A counted target gem leaves the board: with the board shown it flies for up to 2 s, else it counts and
  /// goes at once.
  void flyToGameTargetUINode(float killTime);
  /// Leaves the board after `killTime` and goes (counted, when the board is not shown) after at most 5 s.
  void FlyToSpecialTarget(float killTime);
  void RemoveSelfFromBroad();
  /// The end of a flight to the target counter: counted and killed.
  void OnFlyFinish();
  /// The gem belongs to a match that makes a special item.
  bool isInItemCompose() const;
  /// The triggers of a light sphere fired together with another item.
  static bool isTriggerByLightSphereAndItem(Const::Trigger trigger);
  /// Takes the gem's sprite out of the board mask.
  void SetSpriteNotMask();

 private:
  /// Tile 6 and above have no table entry.
  static constexpr int32_t kTableSize = 6;

  bool StandsOnCrossPoint() const;
  /// The gem's match makes a special item and this disposal takes the match road.
  bool TakesMatchRoad() const;
  void DisposeInMatch();
  /// The shown copy of a target gem that flies from the cross point to the target counter.
  static void SendCopyToTarget(int32_t tiledId, platform::Vector2Int crossPoint, int32_t groupIndex);
};

/// The empty placeholder cell (tile 13): static, never matched or shuffled; it goes as soon as it is disposed.
class EmptyItemModel : public Gemstone {
 public:
  void init(int32_t id) override;
  void OnDispose() override;
  bool SleepsAtRest() const override { return SleepsAs(typeid(EmptyItemModel)); }
  bool FrameIsBase() const override { return typeid(*this) == typeid(EmptyItemModel); }
};

/// Puts ItemModel and EmptyItemModel into the piece factory (idempotent); the board controller's default piece
/// maker calls it.
void RegisterItemModels();

}  // namespace Vantor
