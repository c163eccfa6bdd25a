/*
 * Runs a piece that is worn down colour by colour and, once disposed, fires shells at chosen cells
 * before it ends. Life changes add waiting time, which OnUpdateFrame counts down. TryFire refuses
 * while any is left, so it is called both by the dispose event and by the frame that ends the
 * wait. It then schedules one Fire per bullet interval and a closing Finish.
 */
#include "components/MortarItemComponent.h"

#include <algorithm>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/ColorGridComponent.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "components/EntityFinish.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Log.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/BoardTargetScanner.h"
#include "specials/RectDamager.h"

namespace Vantor {

namespace {
constexpr std::string_view kNoTargetLog = "MortarItemComponent not found target grid";
}  // namespace

void MortarItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::GemstoneInitFinish,
                   platform::Listener<void()>(this, &MortarItemComponent::OnInitFinish));
  AddEventListener(GemstoneEventType::LifeChange,
                   platform::Listener<void(int32_t)>(this, &MortarItemComponent::OnLifeChange));
  AddEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &MortarItemComponent::OnDispose));
}

// Each removal builds a listener from the same object and method as OnAttach did, so the two lists
// must be changed together.
void MortarItemComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::GemstoneInitFinish,
                      platform::Listener<void()>(this, &MortarItemComponent::OnInitFinish));
  RemoveEventListener(GemstoneEventType::LifeChange,
                      platform::Listener<void(int32_t)>(this, &MortarItemComponent::OnLifeChange));
  RemoveEventListener(GemstoneEventType::Dispose, platform::Listener<void()>(this, &MortarItemComponent::OnDispose));
}

// One life of each colour, taken in the grid's order only: red, yellow, green, blue.
void MortarItemComponent::OnInitFinish() {
  auto* grid = gemstoneEntity != nullptr ? gemstoneEntity->GetEntityComponent<ColorGridComponent>() : nullptr;
  if (grid == nullptr) return;
  grid->set_IsSequence(true);
  // Colours already set on the grid are kept; the defaults fill only an empty one. Four colours
  // with one life each make up the 4 of the range below.
  if (grid->GetColorLife().empty())
    for (Const::ColorType color :
         {Const::ColorType::Red, Const::ColorType::Yellow, Const::ColorType::Green, Const::ColorType::Blue})
      grid->AddColorLife(color, 1);
  grid->SetLifeRange(0, 4);
}

void MortarItemComponent::OnLifeChange(int32_t life) {
  // Lives 3, 2 and 1 pick intervals 0, 1 and 2; other values add nothing. The time is added, not
  // replaced, so quick hits queue their turns one after another.
  if (life >= 1 && life <= 3) diposeTime += rotateIntervals[static_cast<size_t>(3 - life)];
}

void MortarItemComponent::OnUpdateFrame(float deltaTime) {
  // With no wait pending the frame ends here, so the call below happens only in the frame where
  // the wait reaches 0.
  if (diposeTime <= 0.0f) return;
  diposeTime = std::max(diposeTime - deltaTime, 0.0f);
  // A wait that runs out while the mortar still has lives must not fire, hence the isDispose test.
  if (diposeTime <= 0.0f && gemstoneEntity != nullptr && gemstoneEntity->isDispose()) TryFire();
}

void MortarItemComponent::OnDispose() { TryFire(); }

void MortarItemComponent::TryFire() {
  // If disposal comes while a turn is still running, this call does nothing and OnUpdateFrame
  // calls again when the time is up.
  if (firing || diposeTime > 0.0f || gemstoneEntity == nullptr || gemstoneEntity->isDestroy) return;
  // Set before the broadcast, so the volley starts once even if a listener leads back here.
  firing = true;
  gemstoneEntity->Broadcast(GemstoneEventType::MortarStartFire);
  // All delays count from this moment, not from the shell before: intervals of 0.1 and 0.3 would
  // fire at 0.1 and 0.3, not at 0.4. The closing delay below starts from the same moment.
  for (int32_t i = 0; i < static_cast<int32_t>(bulletIntervals.size()); ++i)
    gemstoneEntity->WaitTime(bulletIntervals[static_cast<size_t>(i)], [this, i] { Fire(i); });
  gemstoneEntity->WaitTime(disposeDelay, [this] { Finish(); });
}

std::optional<platform::Vector2Int> MortarItemComponent::FindTargetCell() const {
  if (gemstoneEntity == nullptr) return std::nullopt;
  if (GemManager* level = GemManager::Instance()) {
    if (const auto* scanner = dynamic_cast<const BoardTargetScanner*>(&level->TargetScanner())) {
      const platform::RectInt own{gemstoneEntity->columnIndex(), gemstoneEntity->rowIndex(), 2, 2};
      const Vector3Int best = scanner->GetRectMaxTargetOfAliveTarget(nullptr, 1, 1, own);
      // Negative coordinates mean the scan found nothing, and the search falls through to a random
      // normal gem, then to a random attackable cell.
      if (best.x >= 0 && best.y >= 0) return platform::Vector2Int(best.x, best.y);
    }
  }
  const std::vector<Gemstone*> gems = CellGridManager::GetNormalGemstones(false, false, true);
  if (!gems.empty()) {
    // The size is passed as the upper bound, so the index relies on LevelRange leaving it out: 5
    // gems need 0 to 4.
    const Gemstone* gem = gems[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(gems.size())))];
    return platform::Vector2Int(gem->columnIndex(), gem->rowIndex());
  }
  if (const CellGridInfo* cell = GemstoneHelper::GetRandomCanAttackGrid()) {
    if (cell->ColumnIndex() >= 0 && cell->RowIndex() >= 0)
      return platform::Vector2Int(cell->ColumnIndex(), cell->RowIndex());
  }
  return std::nullopt;
}

void MortarItemComponent::Fire(int32_t index) {
  // Chosen when the shell leaves, not when the mortar is disposed, so each shell aims at the board
  // as it stands then.
  const std::optional<platform::Vector2Int> target = FindTargetCell();
  if (!target) {
    platform::Log::Error(std::string(kNoTargetLog));
    // Only this shell is dropped, without a MortarFire event; the others and Finish keep their own
    // timers.
    return;
  }
  const platform::Vector2Int cell = *target;
  if (GemManager* level = GemManager::Instance()) {
    // The hits come from the mortar under a fresh id; the last shell lands after the mortar has gone.
    const int32_t sourceId = GemstoneModelFactory::GetAndIncreaseInstanceId();
    const platform::Vector2Int from(gemstoneEntity->columnIndex(), gemstoneEntity->rowIndex());
    // The callback holds copies and no pointer to this component. It fetches the manager again
    // because the level may have ended during the flight.
    level->WaitTime(shellFlightDelay, [cell, sourceId, from] {
      GemManager* now = GemManager::Instance();
      if (now == nullptr || now->gemController() == nullptr) return;
      RectDamager* damager = now->gemController()->AddRectDamager(cell, {1, 1}, {1, 1}, false);
      if (damager != nullptr) damager->DamageProcesser().SetDamageSource(sourceId, from);
    });
  }
  // Raised at launch, ahead of the damage by shellFlightDelay, and also when there is no level
  // manager to deal any.
  gemstoneEntity->Event().Invoke(GemstoneEventType::MortarFire, index, Vector3Int(cell.x, cell.y, 0));
}

void MortarItemComponent::Finish() {
  if (gemstoneEntity == nullptr || gemstoneEntity->isDestroy) return;
  // Goes out before the piece is finished, so listeners can still use it.
  gemstoneEntity->Broadcast(GemstoneEventType::PreDestroy);
  EntityFinish::FinishSelf(*gemstoneEntity, false);
}

}  // namespace Vantor
