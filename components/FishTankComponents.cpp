/*
 * Carries the fish tanks and the fish through their end. The timed disposal turns life changes and
 * Dispose into one PreDestroy; the big tank answers that event, the medium tank answers Dispose
 * directly, and both go through the shared Release. Release fires the generator, whose
 * GeneralRound event leads to FinishTank, which clears the connected parts and disposes the tank.
 * The fish has no generator: it runs on timers, from the strike on random cells to its flight.
 */
#include "components/FishTankComponents.h"

#include <memory>
#include <string>

#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/MechanismDataConfig.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/DamageParams.h"
#include "board/GemDisposeFlyState.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/ListExtensions.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/GemManager.h"

namespace Vantor {

using platform::Vector2Int;
using E = GemstoneEventType;

// ---- timed disposal ----

void LimitTimeDiposeComponent::OnAttach() {
  AddEventListener(E::LifeChange, platform::Listener<void(int32_t)>(this, &LimitTimeDiposeComponent::OnLifeChange));
  AddEventListener(E::Dispose, platform::Listener<void()>(this, &LimitTimeDiposeComponent::OnDispose));
  // The mismatch is only logged; both listeners stay in place.
  if (gemstoneEntity != nullptr && gemstoneEntity->gemstoneConfig().defaultDisposeFunction)
    platform::Log::Error(
        platform::Format("gemstone:{0} use defaultDisposeFunction!!!", gemstoneEntity->gemstoneType()));
}

void LimitTimeDiposeComponent::OnDetach() {
  RemoveEventListener(E::LifeChange, platform::Listener<void(int32_t)>(this, &LimitTimeDiposeComponent::OnLifeChange));
  RemoveEventListener(E::Dispose, platform::Listener<void()>(this, &LimitTimeDiposeComponent::OnDispose));
}

void LimitTimeDiposeComponent::OnLifeChange(int32_t) {
  // Intervals are taken from the back: with {0.5, 1.0} the first life change adds 1.0 s, the
  // second 0.5 s, and later ones add nothing.
  if (lifeChangeIntervals.empty()) return;
  countdown += lifeChangeIntervals.back();
  lifeChangeIntervals.pop_back();
}

void LimitTimeDiposeComponent::OnDispose() {
  // With time left nothing is sent here, and OnUpdateFrame does it once the countdown runs out.
  // The flag shared by both places keeps PreDestroy to a single broadcast.
  if (countdown > 0.0f || sent_ || gemstoneEntity == nullptr) return;
  sent_ = true;
  gemstoneEntity->Broadcast(E::PreDestroy);
}

void LimitTimeDiposeComponent::OnUpdateFrame(float deltaTime) {
  if (countdown <= 0.0f) return;
  countdown -= deltaTime;
  // With intervals still waiting, the piece is not at its end yet, so nothing is sent and the
  // small negative rest stays: -0.01 plus a next interval of 0.5 gives 0.49 s. With none left,
  // PreDestroy goes out without waiting for Dispose.
  if (countdown < 0.0f && lifeChangeIntervals.empty() && !sent_ && gemstoneEntity != nullptr) {
    sent_ = true;
    gemstoneEntity->Broadcast(E::PreDestroy);
  }
}

// ---- the tanks' release ----

void FishReleaseComponent::OnDetach() {
  if (generator_ != nullptr)
    generator_->OnGeneratorEvent.Remove(
        platform::Listener<void(GeneratorEvent)>(this, &FishReleaseComponent::OnGenerator));
  generator_ = nullptr;
}

bool FishReleaseComponent::Release(int32_t tile) {
  if (gemstoneEntity == nullptr) return false;
  generator_ = gemstoneEntity->GetEntityComponent<GemstoneGeneratorComponent>();
  if (generator_ == nullptr) {
    platform::Log::Error("Can't not find GemstoneGeneratorComponent");
    return false;
  }
  // All settings must stand before OnHit, which generates within the call. Quota off and zero
  // delays let the pieces start immediately.
  generator_->checkLeftCount = false;
  generator_->createDelay = 0.0f;
  generator_->generalInterval = 0.0f;
  // A hit limit of 1 makes the single OnHit below enough to put out two pieces.
  generator_->SetGeneralInfo(tile, 2, 1);
  // Added before OnHit, because GeneralRound can arrive inside it. The tank may thus already be
  // finished when Release returns; true means only that the generator was fired, not that both
  // pieces found room.
  generator_->OnGeneratorEvent.Add(platform::Listener<void(GeneratorEvent)>(this, &FishReleaseComponent::OnGenerator));
  generator_->OnHit();
  return true;
}

void FishReleaseComponent::OnGenerator(GeneratorEvent event) {
  if (event == GeneratorEvent::GeneralRound) FinishTank();
}

void FishReleaseComponent::FinishTank() {
  // GeneralRound and the medium tank's timeout can both lead here; the flag lets only the first
  // one through.
  if (finished_ || gemstoneEntity == nullptr) return;
  finished_ = true;
  // The parts on the other cells go with it, whether the board or a generator made them.
  GemstoneHelper::TryDisposeConnectChildren(gemstoneEntity);
  EndStrayParts();
  gemstoneEntity->DefaultDispose(false);
  if (Global::ShowGemDisplay) gemstoneEntity->PlaySound("Gemstone/hetunhezi1", false);
}

void FishReleaseComponent::EndStrayParts() {
  // A medium tank falls as one piece while its second cell stays where it was; such a part no longer finds its
  // tank by its offset, takes its hits itself and would stay on the board, disposed, for the rest of the level.
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  if (mechanism == nullptr || gemstoneEntity == nullptr) return;
  const Const::GemstoneType type = gemstoneEntity->gemstoneType();
  for (Gemstone* part : CellGridManager::GetGemstoneListByType(type)) {
    if (part == nullptr || part == gemstoneEntity || part->isDestroy) continue;
    const int32_t tile = part->tiledId();
    // Leaves the parts alone to be looked at: main pieces and tiles without connection data are
    // skipped.
    if (GemstoneModelFactory::isMainGemstone(tile) || !mechanism->HasConnectTiledData(tile)) continue;
    const GridPoint offset = mechanism->GetConnectTiledOffset(tile);
    // A part's cell minus its offset is where its tank must stand: a part at (4, 2) with offset
    // (1, 0) looks at (3, 2).
    const Gemstone* owner =
        CellGridManager::GetGemstone(part->ColumnIndex() - offset.x, part->RowIndex() - offset.y, true, true);
    // The tank now finishing does not count as an owner, so parts it still has are ended too,
    // while those of another living tank stay.
    const bool owned = owner != nullptr && owner != gemstoneEntity && !owner->isDestroy &&
                       owner->gemstoneType() == type && GemstoneModelFactory::isMainGemstone(owner->tiledId());
    if (owned) continue;
    const platform::Ref<Gemstone> stray(part);
    // The kill waits for a timer so that it does not happen inside the loop over the board's
    // pieces; the part is checked again by then, as it may have died meanwhile.
    part->WaitTime(0.0f, [stray] {
      if (Gemstone* left = stray.get(); left != nullptr && !left->isDestroy) left->KillSelf();
    });
  }
}

void FishTankItemComponent::OnAttach() {
  AddEventListener(E::PreDestroy, platform::Listener<void()>(this, &FishTankItemComponent::OnPreDestroy));
}

void FishTankItemComponent::OnDetach() {
  RemoveEventListener(E::PreDestroy, platform::Listener<void()>(this, &FishTankItemComponent::OnPreDestroy));
  // The override hides the base version, which has to run as well to take the listener off the
  // generator.
  FishReleaseComponent::OnDetach();
}

void FishTankItemComponent::OnPreDestroy() {
  // Both released tanks share one orientation.
  const int32_t tile = generalTiledIds[static_cast<size_t>(RandomUtils::LevelRange(0, 2))];
  // Without a generator no GeneralRound would ever come to finish the tank, so it is disposed
  // here.
  if (!Release(tile) && gemstoneEntity != nullptr) gemstoneEntity->DefaultDispose(false);
}

void FishMediumItemComponent::OnAttach() {
  AddEventListener(E::Dispose, platform::Listener<void()>(this, &FishMediumItemComponent::OnDispose));
  AddEventListener(E::BoardInit, platform::Listener<void()>(this, &FishMediumItemComponent::OnBoardInit));
}

void FishMediumItemComponent::OnDetach() {
  RemoveEventListener(E::Dispose, platform::Listener<void()>(this, &FishMediumItemComponent::OnDispose));
  RemoveEventListener(E::BoardInit, platform::Listener<void()>(this, &FishMediumItemComponent::OnBoardInit));
  FishReleaseComponent::OnDetach();
}

void FishMediumItemComponent::OnDispose() {
  if (gemstoneEntity == nullptr) return;
  if (!Release(kFishTile)) {
    gemstoneEntity->DefaultDispose(false);
    return;
  }
  const platform::Ref<Gemstone> self(gemstoneEntity);
  // While the generator finds no free region it keeps retrying and sends no GeneralRound, so this
  // timer finishes the tank regardless. If the tank was finished earlier but still exists,
  // FinishTank returns at its flag.
  gemstoneEntity->WaitTime(kTimeout, [this, self] {
    auto* tank = dynamic_cast<GemstoneEntity*>(self.get());
    if (tank == nullptr || tank->isDestroy) return;
    platform::Log::Error("FishMedium dispose timeout");
    FinishTank();
  });
}

void FishMediumItemComponent::OnBoardInit() {
  if (gemstoneEntity != nullptr) GemstoneHelper::LinkConnectChildren(gemstoneEntity);
}

// ---- the fish ----

void FishItemComponent::OnAttach() {
  AddEventListener(E::Dispose, platform::Listener<void()>(this, &FishItemComponent::OnDispose));
  // Strike later switches the data model to DisposeFly, so the state is added in advance.
  if (gemstoneEntity != nullptr) gemstoneEntity->DataModel().AddState(std::make_shared<GemDisposeFlyState>());
}

void FishItemComponent::OnDetach() {
  RemoveEventListener(E::Dispose, platform::Listener<void()>(this, &FishItemComponent::OnDispose));
}

std::vector<Vector2Int> FishItemComponent::StrikeCells() {
  std::vector<Vector2Int> cells;
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r) {
      const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
      // Cells covered by a mask item on top are no targets, nor are cells without a living piece
      // or with one of type None.
      if (cell == nullptr || cell->GetTopHasMaskItem()) continue;
      const Gemstone* piece = CellGridManager::GetUnDisposeGemstone(c, r, true, false);
      if (piece != nullptr && piece->gemstoneType() != Const::GemstoneType::None) cells.emplace_back(c, r);
    }
  return cells;
}

void FishItemComponent::OnDispose() {
  if (gemstoneEntity == nullptr) return;
  const platform::Ref<Gemstone> self(gemstoneEntity);
  gemstoneEntity->WaitTime(DamageDelay, [this, self] {
    if (self.get() != nullptr) Strike();
  });
}

void FishItemComponent::Strike() {
  GemManager* level = GemManager::Instance();
  if (gemstoneEntity == nullptr || level == nullptr) return;
  // Comes before the cells are gathered, so the fish has left its place by the time StrikeCells
  // looks at the board.
  level->SetDelayDisposeStone(gemstoneEntity, true, 5.0f);
  // The cells come from the engine's own random source, as the fish's look does.
  const std::vector<Vector2Int> chosen = ListExtensions::GetRandomElements(StrikeCells(), DamageCount);
  for (const Vector2Int cell : chosen) {
    gemstoneEntity->Event().Invoke(E::FishDamage, cell, DamageInterval);
    // The hits run on the level's timer and hold only the cell, so they do not depend on the fish
    // still being there. They share one delay and therefore land together.
    level->WaitTime(DamageInterval, [cell] {
      GemManager* now = GemManager::Instance();
      if (now == nullptr) return;
      DamageParams damage = DamageParams::Default();
      damage.DamageType = Const::GemDamageType::Item;
      damage.TriggerType = Const::Trigger::Unknown;
      // Neither jelly spreading nor neighbour kills are wanted, which keeps each hit to its own
      // cell.
      damage.ExpandJelly = false;
      damage.KillNeighbors = false;
      now->RemoveSelectGemstone(cell, damage);
    });
  }
  const platform::Ref<Gemstone> self(gemstoneEntity);
  // 0.25 + 0.1 = 0.35 s after the strike begins, so the hits at 0.25 s come first; counted from
  // Dispose it is 1.15 s. The flight starts even when no cell was chosen.
  gemstoneEntity->WaitTime(DamageInterval + kFlyAfterHits, [self] {
    if (Gemstone* fish = self.get(); fish != nullptr && !fish->isDestroy)
      fish->DataModel().ChangeState(GemstoneState::DisposeFly, self);
  });
}

}  // namespace Vantor
