/*
 * Runs the hit, reward and finish logic of the diamond cabinets on a board. A hit reaches
 * OnLoopHit, which asks the manager for permission, books the hit, passes the reward on and, after
 * a short delay, lets Release bring out a diamond. Once the manager's count meets the target, a
 * delayed CollectFinish event comes back to the cabinets, and they dispose of themselves.
 * BoardInit has to run before hits arrive, because it sorts the cabinets by reward and loads the
 * target.
 */
#include "components/DiamondCabinetItemComponent.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/Global.h"
#include "assets/LevelManager.h"
#include "board/CellGridManager.h"
#include "board/GemDisposeFlyState.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "foundation/EventMgr.h"
#include "foundation/RandomUtils.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/PlaneItemModel.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {

// Seconds between meeting the target and sending CollectFinish. It is longer than the 0.12 s
// kReleaseDelay, so releases already pending at that moment get to run before the cabinets are
// disposed.
constexpr float kFinishDelay = 1.0f;

DiamondCabinetItemManager* Manager() {
  GemManager* manager = GemManager::Instance();
  GemController* controller = manager != nullptr ? manager->gemController() : nullptr;
  return controller != nullptr ? controller->GetSpecialItemMgr<DiamondCabinetItemManager>() : nullptr;
}

// Null for a missing piece, a piece without the component, and the loose diamond, so callers need
// only one check.
DiamondCabinetItemComponent* CabinetOf(Gemstone* piece) {
  auto* entity = dynamic_cast<GemstoneEntity*>(piece);
  auto* cabinet = entity != nullptr ? entity->GetEntityComponent<DiamondCabinetItemComponent>() : nullptr;
  return cabinet != nullptr && cabinet->IsCabinet() ? cabinet : nullptr;
}

void DefaultLaunch(int32_t planes, platform::Vector2Int cell, int32_t tile) {
  PlaneItemModel::GeneralRoundPlane(planes, cell, tile, false);
}

}  // namespace

// ---- the cabinet ----

bool DiamondCabinetItemComponent::IsCabinet() const {
  // A true result also proves that gemstoneEntity is set, and OnLoopHit and OnCollectFinish rely
  // on that when they dereference it.
  return gemstoneEntity != nullptr && gemstoneEntity->tiledId() != kDiamondTile;
}

void DiamondCabinetItemComponent::OnAttach() {
  AddEventListener(GemstoneEventType::GemstoneInitFinish,
                   platform::Listener<void()>(this, &DiamondCabinetItemComponent::OnInitFinish));
  AddEventListener(GemstoneEventType::LoopHit,
                   platform::Listener<void(std::string)>(this, &DiamondCabinetItemComponent::OnLoopHit));
  // This one is registered with the global event manager instead of the piece, so it hears the
  // finish of the whole board and must be taken off again in OnDetach.
  Event::EventMgr::Instance().ListenEvent(
      GemstoneEventType::CollectFinish,
      platform::Listener<void(GT)>(this, &DiamondCabinetItemComponent::OnCollectFinish));
}

void DiamondCabinetItemComponent::OnDetach() {
  // Fresh listeners are built from the same object and method as in OnAttach, so a registration
  // added there needs its counterpart here.
  RemoveEventListener(GemstoneEventType::GemstoneInitFinish,
                      platform::Listener<void()>(this, &DiamondCabinetItemComponent::OnInitFinish));
  RemoveEventListener(GemstoneEventType::LoopHit,
                      platform::Listener<void(std::string)>(this, &DiamondCabinetItemComponent::OnLoopHit));
  Event::EventMgr::Instance().UnListenEvent(
      GemstoneEventType::CollectFinish,
      platform::Listener<void(GT)>(this, &DiamondCabinetItemComponent::OnCollectFinish));
}

void DiamondCabinetItemComponent::OnInitFinish() {
  // Marks cabinets placed with the reward tile. BoardInit reads this flag when it sorts the
  // cabinets, so it has to be set by then.
  if (gemstoneEntity != nullptr && gemstoneEntity->tiledId() == kRewardTile) set_SuperReward(true);
}

void DiamondCabinetItemComponent::set_SuperReward(bool value) {
  superReward = value;
  // Broadcast on every call, even when the value stays the same.
  if (gemstoneEntity != nullptr) gemstoneEntity->Broadcast(GemstoneEventType::DiamondCabinetSuperRewardUpdate);
}

void DiamondCabinetItemComponent::OnLoopHit(std::string) {
  if (!IsCabinet()) return;
  DiamondCabinetItemManager* manager = Manager();
  const int32_t damageId = GemstoneHelper::GetDamageId(gemstoneEntity);
  if (manager == nullptr || !manager->CanHit(damageId)) return;
  // Counted at the hit and not at the release, so further hits within the delay are already
  // checked against the new total.
  manager->AddCollectCount(damageId);
  // Remembered before HandleSuperRewardChange can clear the flag; Release still has to know that
  // this hit was a rewarded one.
  const bool hadReward = superReward;
  if (GemManager* level = GemManager::Instance(); level != nullptr && level->gemController() != nullptr)
    level->gemController()->addUsingGemstone(gemstoneEntity);
  ++count;
  if (hadReward) manager->HandleSuperRewardChange(this);
  gemstoneEntity->Broadcast(GemstoneEventType::DiamondCabinetHit);
  const platform::Ref<Gemstone> self(gemstoneEntity);
  // The piece may vanish during the delay, so the reference is tested before anything touches
  // this.
  gemstoneEntity->WaitTime(kReleaseDelay, [this, self, hadReward] {
    if (self.get() != nullptr) Release(hadReward);
  });
}

void DiamondCabinetItemComponent::Release(bool hadReward) {
  GemManager* level = GemManager::Instance();
  if (gemstoneEntity == nullptr || level == nullptr) return;
  // Several hits can overlap: with two inside 0.12 s, count is 2, the first release leaves 1 and
  // the cabinet stays in use, and the second reaches 0 and frees it.
  if (--count <= 0 && level->gemController() != nullptr) level->gemController()->removeUsingGemstone(gemstoneEntity);
  if (hadReward) LaunchPlanes();
  // Without the display nothing flies, so the cabinet itself is passed to hitCellItem and no
  // diamond piece is created.
  if (!Global::ShowGemDisplay) {
    level->hitCellItem(gemstoneEntity);
    return;
  }
  // The diamond drops out of the cabinet and flies to the target counter, which counts it.
  Gemstone* diamond = level->addItem(gemstoneEntity->ColumnIndex(), gemstoneEntity->RowIndex(), kDiamondTile);
  if (diamond == nullptr) return;
  CellGridManager::addNewGemstone(diamond);
  if (level->gemController() != nullptr) level->gemController()->addUsingGemstone(diamond);
  // The fly state object is handed to the model first, because ChangeState selects it only by its
  // enum value.
  diamond->DataModel().AddState(std::make_shared<GemDisposeFlyState>());
  diamond->DataModel().ChangeState(GemstoneState::DisposeFly);
}

void DiamondCabinetItemComponent::LaunchPlanes() {
  if (gemstoneEntity == nullptr) return;
  const int32_t tile = GemController::SuperPlaneEnable ? kSuperPlaneTile : kPlaneTile;
  const platform::Vector2Int cell(gemstoneEntity->ColumnIndex(), gemstoneEntity->RowIndex());
  if (planeLauncher) {
    planeLauncher(2, cell, tile);
  } else {
    DefaultLaunch(2, cell, tile);
  }
}

void DiamondCabinetItemComponent::OnCollectFinish(GT type) {
  // The event goes to every attached component, so loose diamonds and cabinets already disposed
  // are filtered out here.
  if (type != GT::DiamondCabinet || !IsCabinet() || gemstoneEntity->isDispose()) return;
  // A cabinet still holding the reward at the finish launches its planes once more, before it is
  // disposed.
  if (superReward) LaunchPlanes();
  gemstoneEntity->DataModel().ChangeDispose();
}

// ---- the manager ----

DiamondCabinetItemManager::~DiamondCabinetItemManager() { StopTimers(); }

// The result holds plain pointers, so use it at once and do not store it; a piece may be removed
// later.
std::vector<DiamondCabinetItemComponent*> DiamondCabinetItemManager::Live(const std::vector<GemstoneRef>& cabinets) {
  std::vector<DiamondCabinetItemComponent*> live;
  for (const GemstoneRef& ref : cabinets)
    if (DiamondCabinetItemComponent* cabinet = CabinetOf(ref.get())) live.push_back(cabinet);
  return live;
}

void DiamondCabinetItemManager::Drop(std::vector<GemstoneRef>& cabinets, const Gemstone* cabinet) {
  // Dead references go as well, so passing null for the cabinet is a pure clean-up.
  std::erase_if(cabinets, [cabinet](const GemstoneRef& ref) { return ref.get() == nullptr || ref.get() == cabinet; });
}

void DiamondCabinetItemManager::BoardInit() {
  superRewardComponents.clear();
  commonComponents.clear();
  for (Gemstone* piece : CellGridManager::GetGemstoneListByType(GT::DiamondCabinet)) {
    DiamondCabinetItemComponent* cabinet = CabinetOf(piece);
    if (cabinet == nullptr) continue;
    (cabinet->SuperReward() ? superRewardComponents : commonComponents).emplace_back(piece);
  }
  const LevelManager* levels = LevelManager::Instance();
  const int32_t reward = levels != nullptr ? levels->GetLuckLockerReward() : 0;
  // Only the shortfall is drawn. With a reward count of 3, one cabinet already rewarded and five
  // common ones, n is min(2, 5) = 2. A zero or negative n skips the loop.
  const int32_t n = std::min(reward - static_cast<int32_t>(superRewardComponents.size()),
                             static_cast<int32_t>(commonComponents.size()));
  for (int32_t i = 0; i < n; ++i) {
    // The result is used directly as an index, which relies on the upper bound being exclusive.
    // These draws come from the level generator, so changing their number or order changes later
    // draws too.
    const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(commonComponents.size()));
    const GemstoneRef chosen = commonComponents[static_cast<size_t>(index)];
    commonComponents.erase(commonComponents.begin() + index);
    if (DiamondCabinetItemComponent* cabinet = CabinetOf(chosen.get())) cabinet->set_SuperReward(true);
    superRewardComponents.push_back(chosen);
  }
  if (Global::ShowGemDisplay && !superRewardComponents.empty()) {
    StopTimers();
    // Each start gets its own switch. Callbacks of an earlier run keep the old one, which
    // StopTimers has set to false, and so cannot come back to life.
    timers_ = std::make_shared<bool>(true);
    timersRunning_ = true;
    if (GemManager* level = GemManager::Instance()) {
      // The chains start apart and then repeat at their own pace: "Saoguang" at 1, 6 and 11 s,
      // "ThiefOpen" at 2, 8 and 14 s.
      const std::shared_ptr<bool> running = timers_;
      level->WaitTime(1.0f, [this, running] { Tick(5.0f, "Saoguang", running); });
      level->WaitTime(2.0f, [this, running] { Tick(6.0f, "ThiefOpen", running); });
    }
  }
  const GemManager* level = GemManager::Instance();
  // With a target of 0 CanHit refuses every hit, since 0 < 0 is false and lastDamageId is still
  // -1.
  collectTarget = level != nullptr ? level->GetTargetDataByType(GT::DiamondCabinet) : 0;
  collectCount = 0;
  lastDamageId = -1;
  sendEvent = false;
}

void DiamondCabinetItemManager::Tick(float every, const char* display, std::shared_ptr<bool> running) {
  // The switch is off once the timers stop: the manager may be gone by then.
  if (!running || !*running) return;
  const std::vector<DiamondCabinetItemComponent*> rewarded = Live(superRewardComponents);
  if (!rewarded.empty()) {
    DiamondCabinetItemComponent* cabinet =
        rewarded[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(rewarded.size())))];
    if (cabinet->entity() != nullptr) cabinet->entity()->Broadcast(GemstoneEventType::DisplayEvent, display);
  }
  // Re-armed even if no rewarded cabinet was found, so the chain ends only with the switch or the
  // level. The display pointer is kept across calls and must outlive them, as a string literal
  // does.
  if (GemManager* level = GemManager::Instance())
    level->WaitTime(every, [this, every, display, running] { Tick(every, display, running); });
}

void DiamondCabinetItemManager::StopTimers() {
  if (timers_) *timers_ = false;
  timers_.reset();
  timersRunning_ = false;
}

void DiamondCabinetItemManager::Dispose() { StopTimers(); }

bool DiamondCabinetItemManager::IsTarget(Gemstone* gemstone) {
  return gemstone != nullptr && gemstone->gemstoneType() == GT::DiamondCabinet && collectCount < collectTarget;
}

bool DiamondCabinetItemManager::CanHit(int32_t damageId) const {
  // Past the target only the damage that met it may go on. With a target of 3 and damage 7 making
  // the third hit, more hits of 7 pass and raise the count to 4 or beyond, while damage 8 is
  // refused.
  if (collectCount < collectTarget) return true;
  return lastDamageId > 0 && damageId == lastDamageId;
}

void DiamondCabinetItemManager::AddCollectCount(int32_t damageId) {
  ++collectCount;
  if (collectCount < collectTarget || sendEvent) return;
  // Set before the event is scheduled, so extra hits of the final damage do not send a second
  // finish.
  sendEvent = true;
  if (lastDamageId <= 0) lastDamageId = damageId;
  StopTimers();
  // The callback captures nothing, so it does not depend on this manager still existing.
  if (GemManager* level = GemManager::Instance())
    level->WaitTime(kFinishDelay, [] {
      Event::EventMgr::Instance().SendEvent(GemstoneEventType::CollectFinish, GT::DiamondCabinet);
    });
}

void DiamondCabinetItemManager::HandleSuperRewardChange(DiamondCabinetItemComponent* component) {
  if (component == nullptr || component->entity() == nullptr) return;
  const std::vector<DiamondCabinetItemComponent*> common = Live(commonComponents);
  // With no common cabinet left, the reward stays where it is and the next hit launches planes
  // again.
  if (common.empty()) return;
  component->set_SuperReward(false);
  // Live skipped dead references only in its own copy; they must leave the real list before an
  // index is drawn from it.
  Drop(commonComponents, nullptr);
  const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(commonComponents.size()));
  const GemstoneRef chosen = commonComponents[static_cast<size_t>(index)];
  commonComponents.erase(commonComponents.begin() + index);
  if (DiamondCabinetItemComponent* next = CabinetOf(chosen.get())) next->set_SuperReward(true);
  superRewardComponents.push_back(chosen);
  // The old holder leaves the rewarded list without joining the common one, so the reward cannot
  // return to it.
  Drop(superRewardComponents, component->entity());
}

}  // namespace Vantor
