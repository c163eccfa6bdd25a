/*
 * Keeps an ordered list of colour lives for a piece and lets a neighbouring match hit it only
 * while the match's colour still counts. CanNeighborHit answers beforehand and changes nothing;
 * the life change that follows reaches OnLifeChange, which takes one life off one entry and
 * reports it through ColorLifeUpdate. Colours must be in the list before GemstoneInitFinish
 * arrives, since OnInitFinish sums them into the upper limit that CheckLife tests.
 */
#include "board/ColorGridComponent.h"

#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

using CT = Const::ColorType;
using GT = Const::GemstoneType;

// The next-frame callback captures this object but holds only a weak reference to the flag, so a
// callback that runs after destruction finds it false or gone and leaves canHit alone.
ColorGridComponent::~ColorGridComponent() { *alive_ = false; }

void ColorGridComponent::OnAttach() {
  // Lives added before attaching are dropped here, so AddColorLife has to come afterwards.
  colorLifeList.clear();
  AddEventListener(GemstoneEventType::LifeChange,
                   platform::Listener<void(int32_t)>(this, &ColorGridComponent::OnLifeChange));
  AddEventListener(GemstoneEventType::GemstoneInitFinish,
                   platform::Listener<void()>(this, &ColorGridComponent::OnInitFinish));
}

void ColorGridComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::LifeChange,
                      platform::Listener<void(int32_t)>(this, &ColorGridComponent::OnLifeChange));
  RemoveEventListener(GemstoneEventType::GemstoneInitFinish,
                      platform::Listener<void()>(this, &ColorGridComponent::OnInitFinish));
}

void ColorGridComponent::AddColorLife(CT colorType, int32_t life) {
  if (ContainsColor(colorType)) {
    for (ColorGridData& entry : colorLifeList)
      if (entry.ColorType == colorType) {
        entry.Life += life;
        return;
      }
  }
  colorLifeList.push_back({colorType, life});
}

bool ColorGridComponent::ContainsColor(CT colorType) const {
  for (const ColorGridData& entry : colorLifeList)
    if (entry.ColorType == colorType) return entry.Life > 0;
  return false;
}

bool ColorGridComponent::CheckLife(int32_t life) const { return life >= minLife && life <= maxLife; }

bool ColorGridComponent::CanNeighborHit(Gemstone* fromGemstone) const {
  if (!canHit || gemstoneEntity == nullptr) return false;
  // The hit has not been taken yet, so the test uses the life it would leave: with a range of 0 to
  // 2, a piece at life 3 passes, while one at life 0 fails because -1 is out of range.
  if (!CheckLife(gemstoneEntity->life() - 1)) return false;
  if (fromGemstone == nullptr || !fromGemstone->DataModel().isNormal) return false;
  const CT color = GetGemstoneColorType(fromGemstone->gemstoneType());
  if (color == CT::None) return false;
  if (!isSequence) return ContainsColor(color);
  const CT first = GetFirstUncompleteColor();
  return first != CT::None && first == color;
}

CT ColorGridComponent::GetGemstoneColorType(GT gemstoneType) {
  switch (gemstoneType) {
    case GT::Blue: return CT::Blue;
    case GT::Green: return CT::Green;
    case GT::Red: return CT::Red;
    case GT::Pink: return CT::Pink;
    case GT::Yellow: return CT::Yellow;
    default: return CT::None;  // orange never matches a grid
  }
}

bool ColorGridComponent::DecColorCount(CT colorType) {
  for (ColorGridData& entry : colorLifeList) {
    if (entry.ColorType != colorType) continue;
    --entry.Life;
    if (gemstoneEntity != nullptr) gemstoneEntity->Event().Invoke(GemstoneEventType::ColorLifeUpdate, colorType);
    return true;
  }
  platform::Log::Error(
      platform::Format(BoardTexts::ColorLifeUpdateFailed, gemstoneEntity != nullptr ? gemstoneEntity->life() : 0));
  return false;
}

CT ColorGridComponent::GetFirstUncompleteColor() const {
  for (const ColorGridData& entry : colorLifeList)
    if (entry.Life > 0) return entry.ColorType;
  return CT::None;
}

void ColorGridComponent::OnInitFinish() {
  int32_t sum = 0;
  for (const ColorGridData& entry : colorLifeList) sum += entry.Life;
  // Lives of 2 and 1 with minLife 0 give 3 + 0 - 1 = 2: hits that leave the piece at 2, 1 and 0
  // each pay for one colour life.
  maxLife = sum + minLife - 1;
}

void ColorGridComponent::OnLifeChange(int32_t life) {
  // A life outside the range costs no colour and does not close the grid.
  if (!CheckLife(life) || gemstoneEntity == nullptr) return;
  const TriggerInfo& trigger = gemstoneEntity->DataModel().triggerInfo;
  const bool nearMatch = trigger.TriggerType == Const::Trigger::NearMatch;
  if (isSequence || nearMatch) {
    // A near match pays with the triggering gem's colour, even in sequence mode; other hits in
    // sequence mode take the front colour.
    DecColorCount(nearMatch ? GetGemstoneColorType(trigger.GemstoneType) : GetFirstUncompleteColor());
  } else {
    for (ColorGridData& entry : colorLifeList) {
      if (entry.Life <= 0) continue;
      --entry.Life;
      gemstoneEntity->Event().Invoke(GemstoneEventType::ColorLifeUpdate, entry.ColorType);
      break;
    }
  }
  if (!frameLock) return;
  // Reopened at the next frame; without a running clock there is no next frame to wait for.
  const std::weak_ptr<bool> alive = alive_;
  const auto reopen = TimeManager::addNextFrameTimer([this, alive](const TimerDatas&) {
    if (const auto live = alive.lock(); live && *live) canHit = true;
  });
  if (reopen) canHit = false;
}

}  // namespace Vantor
