#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "obstacles/PokerItemModels.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

/// The sheet keys of the cards' sprites.
struct PokerItem {
  static constexpr const char* kSheet = "Assets/ArtRes/Gem/Texture/Poker.spriteatlas";
  static bool IsRed(PokerItemType suit) { return suit == PokerItemType::Heart || suit == PokerItemType::Diamond; }
  /// "poker_digit{0:D2}", with "_1" for the red suits.
  static std::string GetNumSpriteKey(int32_t number, bool red);
  /// "poker03" spade, "poker06" club, "poker04" heart, "poker05" diamond; empty for another value.
  static std::string GetTypeSpriteKey(PokerItemType suit);
  static std::string GetAtlasImageKey(const std::string& name) { return std::string(kSheet) + "[" + name + "]"; }
  /// The local x of the board's slot for the i-th card: -0.9 + 1.8 × clamp(0.125 i, 0, 1).
  static float SlotX(int32_t index);
};

/// A card stack's view: its three cards (bottom first), the top one face up; a card sent to the board leaves.
class PokerSmallDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  /// The cards still shown.
  int32_t CardsShown() const;

 private:
  void ShowCard(int32_t index, int32_t number, bool front);
  std::array<platform::Ref<platform::SceneObject>, 3> cards{};
  int32_t shown_ = 0;
};

/// The card board's view: the cards it has received stand in their slots.
class PokerBigDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void UpdateFrame(float dt) override;

 private:
  platform::Ref<platform::SceneObject> container;
  size_t placed_ = 0;
};

void RegisterPokerViews();

}  // namespace Vantor
