/*
 * Runs a piece that alternates between taking hits and refusing them, driven by two messages it
 * subscribes to in init. OneDamageEnd leads to OnDamageEnd, which flips the state behind a time
 * gate; GameLastStep leads to OnLastStep, which forces it on. Both go through UpdateSwitchState,
 * which keeps isON and the attackable flag equal, so isON should not be set alone. A hit passes
 * from Dispose to the data model and its life strategy, and OnDispose then reports and removes the
 * piece.
 */
#include "obstacles/PackageItemModel.h"

#include <memory>
#include <string>

#include "assets/EventMsg.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"

namespace Vantor {

using platform::Ref;
namespace T = ObstaclesTexts;

namespace {

constexpr int32_t kOffTile = 147;
constexpr int32_t kMinMovesToSwitch = 2;

}  // namespace

void PackageItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  platform::Messenger& messenger = platform::Messenger::Default();
  const Ref<platform::Object> owner(this);
  // The handle is kept in subcrieEvents because the callback captures a raw this and must not
  // outlive the piece.
  subcrieEvents.push_back(messenger.Subscribe<int32_t>(std::string(EventMsg::OneDamageEnd), owner,
                                                       [this](int32_t type) { OnDamageEnd(type); }));
  subcrieEvents.push_back(
      messenger.Subscribe<int32_t>(std::string(EventMsg::GameLastStep), owner, [this](int32_t) { OnLastStep(); }));
  set_gemstoneType(Const::GemstoneType::Package);
  set_tiledId(tileId);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_isStaticItem(false);
  set_life(1);
  DataModel().DecLifeCD = kDecLifeCD;
  isCanChange = true;
  // Tile 147 starts off; 146, or any other tile, starts on.
  UpdateSwitchState(tileId != kOffTile);
  if (Global::ShowGemDisplay && CreateDisplayModel()) {
    if (auto view = ObstacleViews::Make(T::PackageDisplayModel)) set_DisplayModel(std::move(view));
    const std::string name(T::PackageItem);
    initDisplay(name, std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab", 0.0f);
  }
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
}

void PackageItemModel::UpdateSwitchState(bool on) {
  isON = on;
  set_isAttackable(on);
}

void PackageItemModel::Dispose() {
  if (isON) DataModel().BeHit();
}

void PackageItemModel::OnDispose() {
  BoardServices::GemManager().hitCellItem(Ref<Gemstone>(this));
  Event().Invoke(GemstoneEventType::LifeChange, life());
  NormalDelayKillSelf(0.0f);
}

// A chain that is already disposed no longer holds the package, even while the cell still refers
// to it.
bool PackageItemModel::UnderLiveChain() const {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(ColumnIndex(), RowIndex());
  const Gemstone* chain = cell != nullptr ? cell->chain.get() : nullptr;
  return chain != nullptr && !chain->isDispose();
}

void PackageItemModel::OnDamageEnd(int32_t type) {
  // With 2 moves left the package still switches; with 1 it keeps its state, and only OnLastStep
  // can change it.
  if (BoardServices::GemManager().moveNum() < kMinMovesToSwitch) return;
  // The message is shared by several piece types, so its type is compared first. A refused switch
  // returns before the gate closes and costs no waiting time.
  if (UnderLiveChain() || type != static_cast<int32_t>(gemstoneType()) || !isCanChange) return;
  isCanChange = false;
  // The delayed callbacks go through this reference and test the cast, so they do nothing if it
  // yields null.
  const Ref<Gemstone> self(this);
  WaitTime(kSwitchGate, [self] {
    if (auto* package = dynamic_cast<PackageItemModel*>(self.get())) package->isCanChange = true;
  });
  UpdateSwitchState(!isON);
  // The state has already changed; only the event waits. It reads isON when it fires, so if
  // OnLastStep steps in during the 0.06 s, the view hears true here too.
  WaitTime(kShowDelay, [self] {
    if (auto* package = dynamic_cast<PackageItemModel*>(self.get()))
      package->Event().Invoke(GemstoneEventType::PackageStateChange, package->isON);
  });
}

void PackageItemModel::OnLastStep() {
  // A package that is already on sends no event, so its view does not replay the change.
  if (isON) return;
  UpdateSwitchState(true);
  Event().Invoke(GemstoneEventType::PackageStateChange, true);
}

}  // namespace Vantor
