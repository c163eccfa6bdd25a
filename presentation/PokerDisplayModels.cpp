/*
 * Picks sprites for playing cards and drives two views, one for a small stack of cards and one for
 * the board that collects them. The stack reads its numbers once at start and then reacts to life
 * changes, hiding cards from the top. The board listens to nothing: each frame it compares its
 * model's list with a count of the cards already placed and sets out the new ones. Both build
 * their sprite keys through PokerItem and load them through SetSprite. RegisterPokerViews must run
 * before either view can be made by name.
 */
#include "presentation/PokerDisplayModels.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "obstacles/ObstacleViews.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::SceneObject;
using E = GemstoneEventType;

// Number 7 in red gives "poker_digit07_1", number 10 in black "poker_digit10". Even the longest
// int32_t with the suffix fits the 32 characters.
std::string PokerItem::GetNumSpriteKey(int32_t number, bool red) {
  char name[32];
  std::snprintf(name, sizeof name, "poker_digit%02d%s", number, red ? "_1" : "");
  return name;
}

std::string PokerItem::GetTypeSpriteKey(PokerItemType suit) {
  switch (suit) {
    case PokerItemType::Spade: return "poker03";
    case PokerItemType::Club: return "poker06";
    case PokerItemType::Heart: return "poker04";
    case PokerItemType::Diamond: return "poker05";
    default: return "";
  }
}

// Index 0 gives -0.9, index 4 gives 0 and index 8 gives 0.9. Later indices are clamped, so they
// would all share the last slot.
float PokerItem::SlotX(int32_t index) { return -0.9f + 1.8f * std::clamp(0.125f * static_cast<float>(index), 0.0f, 1.0f); }

namespace {

// Without a manager the suit falls back to Spade, so a card still gets a valid sprite key.
PokerItemType Suit() {
  const PokerItemMgr* manager = PokerItemMgr::Of();
  return manager != nullptr ? manager->ItemType() : PokerItemType::Spade;
}

// A missing card, node or renderer is passed over silently. An empty name must stop here, because
// GetAtlasImageKey would wrap it into a non-empty key.
void SetSprite(BaseDisplayModel& view, SceneObject* card, const char* node, const std::string& sprite) {
  if (card == nullptr || sprite.empty()) return;
  platform::Transform* at = card->transform().Find(node);
  auto* renderer = at != nullptr ? at->sceneObject().GetComponent<platform::SpriteRenderer>() : nullptr;
  if (renderer != nullptr) view.LoadSprite(renderer, PokerItem::GetAtlasImageKey(sprite));
}

}  // namespace

// ---- stack ----

void PokerSmallDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  // Nodes count from 1 and the array from 0. A node that isn't found leaves its reference null,
  // which ShowCard and OnLifeChange check for.
  for (int32_t i = 0; i < 3; ++i)
    if (platform::Transform* card = ViewChild("pokerItem" + std::to_string(i + 1)))
      cards[static_cast<size_t>(i)] = &card->sceneObject();
  if (const auto* stack = dynamic_cast<const PokerSmallItemModel*>(owner)) {
    const std::vector<int32_t>& numbers = stack->ItemNums();
    // At most three cards are shown: five numbers still give 3, and index 2 is then the face-up
    // one.
    shown_ = static_cast<int32_t>(std::min<size_t>(numbers.size(), cards.size()));
    for (int32_t i = 0; i < shown_; ++i) ShowCard(i, numbers[static_cast<size_t>(i)], i == shown_ - 1);
  }
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<PokerSmallDisplayModel&>(view).OnLifeChange(life);
  });
}

void PokerSmallDisplayModel::ShowCard(int32_t index, int32_t number, bool front) {
  SceneObject* card = cards[static_cast<size_t>(index)].get();
  if (card == nullptr) return;
  const PokerItemType suit = Suit();
  SetSprite(*this, card, "num1", PokerItem::GetNumSpriteKey(number, PokerItem::IsRed(suit)));
  SetSprite(*this, card, "type", PokerItem::GetTypeSpriteKey(suit));
  if (platform::Transform* back = card->transform().Find("back")) back->sceneObject().SetActive(!front);
}

void PokerSmallDisplayModel::OnLifeChange(int32_t life) {
  // The top card has gone to the board; the next one turns face up.
  while (shown_ > std::max(life, 0)) {
    --shown_;
    if (SceneObject* card = cards[static_cast<size_t>(shown_)].get()) card->SetActive(false);
  }
  if (shown_ > 0)
    if (SceneObject* top = cards[static_cast<size_t>(shown_ - 1)].get())
      if (platform::Transform* back = top->transform().Find("back")) back->sceneObject().SetActive(false);
}

int32_t PokerSmallDisplayModel::CardsShown() const { return shown_; }

// ---- board ----

void PokerBigDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  if (platform::Transform* node = ViewChild("PokerContainer")) container = &node->sceneObject();
  placed_ = 0;
}

void PokerBigDisplayModel::UpdateFrame(float dt) {
  (void)dt;
  const auto* board = dynamic_cast<const PokerBigItemModel*>(owner);
  SceneObject* holder = container.get();
  if (board == nullptr || holder == nullptr) return;
  // Each card received stands in its slot (nodes "card2" .. "card10" of the container).
  while (placed_ < board->PokerList().size()) {
    // The card's number picks the node, while its place in the list picks the slot: a 7 received
    // third uses "card7" at x = -0.9 + 1.8 × 0.25 = -0.45.
    const auto [suit, number] = board->PokerList()[placed_];
    if (platform::Transform* card = holder->transform().Find("card" + std::to_string(number))) {
      card->sceneObject().SetActive(true);
      if (platform::Transform* back = card->Find("back")) back->sceneObject().SetActive(false);
      // Only x is replaced; y and z stay as the template set them.
      const platform::Vector3 at = card->localPosition();
      card->set_localPosition({PokerItem::SlotX(static_cast<int32_t>(placed_)), at.y, at.z});
      SetSprite(*this, &card->sceneObject(), "num1", PokerItem::GetNumSpriteKey(number, PokerItem::IsRed(suit)));
      SetSprite(*this, &card->sceneObject(), "type", PokerItem::GetTypeSpriteKey(suit));
    }
    // Counted even when no node matched, so an unknown number leaves a gap in the slots instead of
    // holding the loop for ever.
    ++placed_;
  }
}

void RegisterPokerViews() {
  ObstacleViews::Register("PokerSmallDisplayModel", [] { return std::make_unique<PokerSmallDisplayModel>(); });
  ObstacleViews::Register("PokerBigDisplayModel", [] { return std::make_unique<PokerBigDisplayModel>(); });
}

}  // namespace Vantor
