#include "specials/RocketItemModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneState.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/EventMgr.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IBoardTargetScanner.h"
#include "specials/GemstoneDamageTarget.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Ref;
using platform::Vector2Int;
using GT = Const::GemstoneType;
using Layout = RocketAnimation::ConfigType;

namespace {

constexpr float kInitIdleDelay = 0.1f;
// Delayed disposal holds the rocket at most this long.
constexpr float kMaxDelayDispose = 30.0f;
// Both scaled by the run rate: the dispose event, then the kill that ends the travelling rockets.
constexpr float kDisposeEventDelay = 0.256f;
constexpr float kKillDelay = 0.833f;
// Falling is held back along the path for this long per cell of the longer side.
constexpr float kFreezePerCell = 0.066f;

bool IsPlane(const Gemstone* piece) { return piece != nullptr && piece->gemstoneType() == GT::Plane; }
bool IsRocket(const Gemstone* piece) { return piece != nullptr && piece->gemstoneType() == GT::Rocket; }

// The freeze for a distance in cells: whole cells only.
float FreezeTime(float distance) { return std::trunc(distance) * kFreezePerCell * Const::gemRunRate; }

void FreezeRow(int32_t row, float time) {
  for (int32_t column = 0; column < CellGridManager::columnNum; ++column)
    CellGridManager::SetFreezeCellGrid(column, row, time, Const::GridFreezeType::Default);
}

void FreezeColumn(int32_t column, float time) {
  for (int32_t row = 0; row < CellGridManager::rowNum; ++row)
    CellGridManager::SetFreezeCellGrid(column, row, time, Const::GridFreezeType::Default);
}

}  // namespace

void RocketItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::Rocket);
  set_tiledId(tileId);
  set_isItem(true);
  targetGemstone.clear();
  set_isUseing(false);
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  if (Global::ShowGemDisplay && CreateDisplayModel()) {
    const std::string name(isHorizontal_ ? SpecialsTexts::RocketItemHorizontal : SpecialsTexts::RocketItemVertical);
    initDisplay(name, std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab", 0.0f);
  }
  rocketAnimation_ = std::make_unique<RocketAnimation>(this);
  // The first rest of a new item is announced once, if it is standing by then.
  WaitTime(kInitIdleDelay, [self = Ref<Gemstone>(this)] {
    Gemstone* piece = self.get();
    if (piece == nullptr || piece->firstIdleStop || !piece->DataModel().IsState(GemstoneState::Idle)) return;
    piece->firstIdleStop = true;
    Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemGemstoneInitIdle, Ref<Gemstone>(piece));
  });
}

void RocketItemModel::UpdateFrame(float deltaTime) {
  if (isDestroy) return;
  Gemstone::UpdateFrame(deltaTime);
  if (rocketAnimation_) rocketAnimation_->Update(Const::gemRunRate * deltaTime);
}

bool RocketItemModel::OwnJelly(Gemstone* partner) const {
  if (HasDamageParams()) return GetDamageParams().ExpandJelly;
  const int32_t c = ColumnIndex(), r = RowIndex();
  if (CellGridManager::HasJelly(c, r) && rocketAnimation_->gridContainsOwner(c, r)) return true;
  return partner != nullptr && CellGridManager::HasJelly(partner->ColumnIndex(), partner->RowIndex());
}

void RocketItemModel::OnDispose() {
  if (!rocketAnimation_) rocketAnimation_ = std::make_unique<RocketAnimation>(this);
  set_isUseing(true);
  if (isFallIn()) UpdateRowAndColByPosition();
  Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemDispose, Ref<Gemstone>(this));
  Gemstone* partner = swapGemstone();
  // Both of a combination are set off; the partner's own effect covers this one.
  if (partner != nullptr && partner->isUseing() && !IsPlane(partner)) {
    KillSelf();
    return;
  }
  DisposeLightEffect();
  // The jelly is worked out while the rocket still stands in its cell.
  const bool ownJelly = OwnJelly(partner);
  GemManager* manager = GemManager::Instance();
  GemController* board = GemController::Instance();
  if (manager != nullptr) manager->SetDelayDisposeStone(this, true, kMaxDelayDispose);
  if (board != nullptr) board->addUsingGemstone(this);
  HideGemstoneObjActive();
  // A rocket carried by a plane goes off where the plane is.
  const Vector2Int launch = IsPlane(partner) ? Vector2Int(partner->ColumnIndex(), partner->RowIndex())
                                             : Vector2Int(ColumnIndex(), RowIndex());
  targetComponent_ = sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  targetComponent_->set_PriorityValue(GemstoneDamageTarget::PRIORITY_MULTIPLE);
  rocketAnimation_->set_TargetComponent(targetComponent_.get());
  const bool partnerIsRocket = IsRocket(partner);
  Layout layout = isHorizontal_ ? Layout::Horizontal : Layout::Vertical;
  if (partnerIsRocket) {
    layout = Layout::Cross;
    rocketAnimation_->set_ExpandJelly(ownJelly ||
                                      CellGridManager::HasJelly(partner->ColumnIndex(), partner->RowIndex()));
  } else {
    // A plane partner brings its own jelly flag once planes are built; until then the rocket's own counts.
    rocketAnimation_->set_ExpandJelly(ownJelly);
  }
  rocketAnimation_->AddRocket(&transform(), layout, launch);
  if (manager != nullptr) manager->TargetScanner().DealUsingItem(this);
  const Ref<Gemstone> self(this);
  WaitTime(Const::gemRunRate * kKillDelay, [self] {
    if (Gemstone* piece = self.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
  });
  if (manager != nullptr) {
    if (partner != nullptr && partner->isItem())
      manager->DealTheCollectEvent(tiledId(), partner->tiledId(), transform().position());
    else if (trigger() != Const::Trigger::LightSphere && (partner == nullptr || partner->isNormal()))
      manager->DealTheCollectEvent(this, 1);
  }
  FreezePath(partner, partnerIsRocket);
  Event().Invoke(GemstoneEventType::RocketTrigger);
  WaitTime(Const::gemRunRate * kDisposeEventDelay, [self] {
    if (Gemstone* piece = self.get(); piece != nullptr && !piece->isDestroy) piece->InvokeDiposeEvent();
  });
}

void RocketItemModel::FreezePath(Gemstone* partner, bool partnerIsRocket) {
  const int32_t c = ColumnIndex(), r = RowIndex();
  // The first and last column of the row, the lowest and highest row of the column, holding a piece.
  const std::array<float, 4> side = CellGridManager::GetCurrentPointSide(c, r);
  const float left = side[0], right = side[1], bottom = side[2], top = side[3];
  const float fc = static_cast<float>(c), fr = static_cast<float>(r);
  if (partnerIsRocket) {
    const float pc = static_cast<float>(partner->ColumnIndex()), pr = static_cast<float>(partner->RowIndex());
    if (isHorizontal_) FreezeColumn(c, FreezeTime(std::max(pr - bottom, top - fr)));
    FreezeRow(r, FreezeTime(std::max(pc - left, right - fc)));
    partner->Dispose();
    return;
  }
  if (isHorizontal_) FreezeRow(r, FreezeTime(std::max(fc - left, right - fc)));
  set_swapGemstone(nullptr);
  if (partner != nullptr) partner->set_swapGemstone(nullptr);
}

}  // namespace Vantor
