/*
 * Collects charge from hits and turns every third one into an output of the stone's generator. A
 * LoopHit raises the energy here and the hit count in the generator together, and the generator
 * answers through OnGenerator, which plays the sound, passes charge on, empties the stone or
 * finishes it. The generator is found and set up in OnInitFinish; until then CanFillEnergy refuses
 * charge. The end comes from the stone's own generator or, over the global event manager, from
 * another stone of the same type.
 */
#include "components/EnergyStoneItemComponent.h"

#include <array>
#include <string>

#include "assets/Global.h"
#include "board/BoardTargetComponent.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "foundation/EventMgr.h"
#include "obstacles/SpawnItemMgr.h"
#include "platform/scene/SceneObject.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {

// The step to a cell beside the stone, and the display event the giving stone sends when charge
// goes that way.
struct Neighbour {
  int32_t dx, dy;
  const char* event;
};
// Left, right, top, bottom, in this order.
constexpr std::array<Neighbour, 4> kNeighbours{{{-1, 0, "EnergyFillLeft"},
                                                {1, 0, "EnergyFillRight"},
                                                {0, 1, "EnergyFillTop"},
                                                {0, -1, "EnergyFillDown"}}};

}  // namespace

void EnergyStoneItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::GemstoneInitFinish,
                   platform::Listener<void()>(this, &EnergyStoneItemComponent::OnInitFinish));
  AddEventListener(GemstoneEventType::LoopHit,
                   platform::Listener<void(std::string)>(this, &EnergyStoneItemComponent::OnLoopHit));
  // This one goes through the global manager and not the piece's own events, because it carries
  // the finish of other stones.
  Event::EventMgr::Instance().ListenEvent(
      GemstoneEventType::GeneralFinish,
      platform::Listener<void(GT)>(this, &EnergyStoneItemComponent::OnBoardGeneralFinish));
}

void EnergyStoneItemComponent::OnDetach() {
  RemoveEventListener(GemstoneEventType::GemstoneInitFinish,
                      platform::Listener<void()>(this, &EnergyStoneItemComponent::OnInitFinish));
  RemoveEventListener(GemstoneEventType::LoopHit,
                      platform::Listener<void(std::string)>(this, &EnergyStoneItemComponent::OnLoopHit));
  Event::EventMgr::Instance().UnListenEvent(
      GemstoneEventType::GeneralFinish,
      platform::Listener<void(GT)>(this, &EnergyStoneItemComponent::OnBoardGeneralFinish));
  // Added in OnInitFinish and not in OnAttach, so there is something to remove only if a generator
  // was found.
  if (_gemstoneGeneratorComponent != nullptr)
    _gemstoneGeneratorComponent->OnGeneratorEvent.Remove(
        platform::Listener<void(GeneratorEvent)>(this, &EnergyStoneItemComponent::OnGenerator));
}

void EnergyStoneItemComponent::OnInitFinish() {
  if (gemstoneEntity == nullptr) return;
  _gemstoneGeneratorComponent = gemstoneEntity->GetEntityComponent<GemstoneGeneratorComponent>();
  _boardTargetComponent = gemstoneEntity->GetEntityComponent<BoardTargetComponent>();
  if (_gemstoneGeneratorComponent != nullptr) {
    // The hit limit equals MAX_ENERGY, so both counters fill on the same hit: the first and second
    // only count, the third asks for three pieces.
    _gemstoneGeneratorComponent->SetGeneralInfo(kPinkTile, 3, MAX_ENERGY);
    // The generator's own flight, with a pink trail on the gem for the flight's time.
    GemstoneGeneratorComponent* generator = _gemstoneGeneratorComponent;
    // The replacement must return the flight time: the generator locks the target cells by it and,
    // without display, lands the piece after it.
    generator->SetFlyToTargetPos([generator](Gemstone* piece, CellGridInfo* cell, platform::Vector2Int size) {
      const float t = generator->DefaultFlyGemstoneToTargetPos(piece, cell, size);
      if (!Global::ShowGemDisplay || piece == nullptr) return t;
      if (platform::SceneObject* trail =
              piece->PlayNormalEffect("ef_pink_tuowei", platform::Vector3::zero(), &piece->transform())) {
        const platform::Ref<platform::SceneObject> held(trail);
        // Scaled by gemRunRate like the flight's own tween, so the trail goes out when the
        // movement ends. The reference is asked again then, since the effect may be gone.
        piece->WaitTime(t * Const::gemRunRate, [held] {
          if (platform::SceneObject* effect = held.get()) effect->SetActive(false);
        });
      }
      return t;
    });
    _gemstoneGeneratorComponent->OnGeneratorEvent.Add(
        platform::Listener<void(GeneratorEvent)>(this, &EnergyStoneItemComponent::OnGenerator));
    const GemManager* manager = GemManager::Instance();
    // When pink is not a target of the level, the generator ignores the quota. It then never
    // reports GeneralFinish, which it sends only while checkLeftCount is on.
    if (manager == nullptr || !manager->GetTargetData().Contains(static_cast<int32_t>(GT::Pink)))
      _gemstoneGeneratorComponent->checkLeftCount = false;
  }
  if (_boardTargetComponent != nullptr) _boardTargetComponent->set_IsTarget(true);
}

bool EnergyStoneItemComponent::CanFillEnergy() const {
  // A full stone takes no more charge until the emptying timer in OnGenerator has set it back to
  // 0.
  if (_energy == MAX_ENERGY || _gemstoneGeneratorComponent == nullptr) return false;
  const SpawnItemMgr* quota = _gemstoneGeneratorComponent->spawnItemMgr();
  if (quota == nullptr) return false;
  // The quota manager must exist even when its count is not checked.
  return quota->GetLeftCount() > 0 || !_gemstoneGeneratorComponent->checkLeftCount;
}

void EnergyStoneItemComponent::OnLoopHit(std::string) {
  if (CanFillEnergy()) FillEnergy();
}

// Does not ask CanFillEnergy itself; both callers do so first, which keeps the energy from passing
// MAX_ENERGY.
void EnergyStoneItemComponent::FillEnergy() {
  if (gemstoneEntity == nullptr || _gemstoneGeneratorComponent == nullptr) return;
  // On the third charge the generator can send GeneralFirst inside this call, while the energy
  // still reads 2; the "Energy3" display event follows afterwards.
  _gemstoneGeneratorComponent->OnHit();
  ++_energy;
  gemstoneEntity->Broadcast(GemstoneEventType::DisplayEvent, EnergyEvent(_energy));
}

void EnergyStoneItemComponent::OnGenerator(GeneratorEvent event) {
  if (gemstoneEntity == nullptr) return;
  switch (event) {
    case GeneratorEvent::GeneralFirst: gemstoneEntity->PlaySound("Gemstone/diantafangdian", false); break;
    case GeneratorEvent::GeneralRound: {
      const platform::Ref<Gemstone> self(gemstoneEntity);
      // The pass at 0.3 s comes before the emptying at 0.5 s. Both timers test the reference
      // before they touch the component, as the piece may be gone by then.
      gemstoneEntity->WaitTime(kPassDelay, [this, self] {
        if (self.get() != nullptr) PassCharge();
      });
      gemstoneEntity->WaitTime(kEmptyDelay, [this, self] {
        if (self.get() == nullptr) return;
        _energy = 0;
        gemstoneEntity->Broadcast(GemstoneEventType::DisplayEvent, EnergyEvent(0));
      });
      break;
    }
    case GeneratorEvent::GeneralFinish:
      // Finish comes before the event goes out: this stone listens to it as well, and the flag set
      // here stops it from finishing twice.
      Finish();
      Event::EventMgr::Instance().SendEvent(GemstoneEventType::GeneralFinish, gemstoneEntity->gemstoneType());
      break;
    default: break;
  }
}

void EnergyStoneItemComponent::PassCharge() {
  if (gemstoneEntity == nullptr) return;
  for (const Neighbour& n : kNeighbours) {
    auto* stone = dynamic_cast<GemstoneEntity*>(
        CellGridManager::GetGemstone(gemstoneEntity->ColumnIndex() + n.dx, gemstoneEntity->RowIndex() + n.dy, true, false));
    if (stone == nullptr || stone == gemstoneEntity) continue;
    auto* other = stone->GetEntityComponent<EnergyStoneItemComponent>();
    // Neighbours that are full or have no quota left are passed over, and no direction event is
    // sent for them. Charge given here counts like a hit, so it can set off the neighbour's own
    // output at once.
    if (other == nullptr || !other->CanFillEnergy()) continue;
    other->FillEnergy();
    gemstoneEntity->Broadcast(GemstoneEventType::DisplayEvent, n.event);
  }
}

void EnergyStoneItemComponent::OnBoardGeneralFinish(GT type) {
  if (gemstoneEntity != nullptr && !_finish && type == gemstoneEntity->gemstoneType()) Finish();
}

void EnergyStoneItemComponent::Finish() {
  _finish = true;
  if (_boardTargetComponent != nullptr) _boardTargetComponent->set_IsTarget(false);
  if (gemstoneEntity != nullptr) gemstoneEntity->Broadcast(GemstoneEventType::DisplayEvent, "GeneralFinish");
}

}  // namespace Vantor
