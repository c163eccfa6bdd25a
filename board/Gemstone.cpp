#include "board/Gemstone.h"

#include <algorithm>
#include <cassert>
#include <typeinfo>
#include <utility>

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/GemIdleState.h"
#include "board/GemRest.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GuideListeners.h"
#include "foundation/EventMgr.h"
#include "foundation/TimeTaskManager.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Vantor {

using platform::Log;
using platform::Ref;
using platform::Vector2Int;
using platform::Vector3;

Gemstone::Gemstone() : dataModel(std::make_unique<GemstoneDataModel>(this)) {
  // The data model is ours for the piece's whole life: each of its state changes reaches OnStateChange
  // (called by the model itself, before the model's other listeners).
  dataModel->BindSleep(&sleep);
  dataModel->Init();
  gemstoneEvent = std::make_unique<GemstoneEvent>();
  InitGemEventListener();
}

// A piece that never woke up goes without OnDestroy; its cell reads as empty all the same.
Gemstone::~Gemstone() {
  BoardVersion::TouchGround();
  GuideListeners::Remove(this);
  // A piece that never woke up went without OnDestroy; the cells that held it do not know.
  if (mainSlots_ > 0 && !isDestroy) BoardVersion::TouchUnlocated();
}

void Gemstone::TouchHeldCells() {
  if (mainSlots_ <= 0) return;
  if (mainCell_ != nullptr)
    mainCell_->TouchMainGround();
  else
    BoardVersion::TouchUnlocated();
}

void Gemstone::set_swapGemstone(Gemstone* partner) {
  dataModel->Touch();
  _swapGemstone = partner;
  dataModel->set_swapGemstone(partner);
}

void Gemstone::setTargetGemstone(Gemstone* target) {
  if (target == nullptr) return;
  for (const auto& t : targetGemstone)
    if (t.get() == target) return;
  targetGemstone.emplace_back(target);
}

void Gemstone::RealDispose() {
  if (IsAlive() && !isDestroying()) platform::Destroy(&sceneObject());
}

void Gemstone::SetObjParent(platform::Transform* parent) { transform().SetParent(parent, false); }

void Gemstone::InitEvent() { gemstoneEvent = std::make_unique<GemstoneEvent>(); }

void Gemstone::init(int32_t tileId) {
  dataModel->Touch();
  targetGemstone.clear();
  dataModel->tiledId = tileId;
  dataModel->isUseing = false;
  dataModel->set_life(1);
}

void Gemstone::Reactivate(int32_t tileId) {
  dataModel->Touch();
  ResetGemstoneData();
  targetGemstone.clear();
  dataModel->isUseing = false;
  dataModel->tiledId = tileId;
  dataModel->set_life(1);
  init(tileId);
}

void Gemstone::OnStateChange(GemstoneState current, GemstoneState prev) {
  if (current == GemstoneState::Idle && prev == GemstoneState::Fallin) {
    // A landing: snap to the cell unless the change came with a position of its own.
    auto* state = dataModel->StateMachine().GetState(GemstoneState::Idle);
    // Init's idle state is a GemIdleState: no cast walk for it.
    auto* idle = state != nullptr && state == dataModel->RegisteredIdleState() ? static_cast<GemIdleState*>(state)
                                                                              : dynamic_cast<GemIdleState*>(state);
    assert(idle == dynamic_cast<GemIdleState*>(state));
    if (idle == nullptr || idle->localPosition.sqrMagnitude() < 1e-10f)
      dataModel->set_LocalPosition(dataModel->GetCellLocalPosition(ColumnIndex(), RowIndex()));
    OnStopToFall();
    gemstoneEvent->Invoke(GemstoneEventType::StopFall);
    if (isItem()) {
      if (!firstIdleStop) {
        firstIdleStop = true;
        Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemGemstoneInitIdle, Ref<Gemstone>(this));
      } else {
        Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemGemstoneIdle, Ref<Gemstone>(this));
      }
    }
  } else if (current == GemstoneState::Fallin) {
    gemstoneEvent->Invoke(GemstoneEventType::StartFall);
  } else if (current == GemstoneState::Disposed) {
    OnDispose();
    gemstoneEvent->Invoke(GemstoneEventType::Dispose);
  } else {
    gemstoneEvent->Invoke(GemstoneEventType::EnterIdle);
  }
}

void Gemstone::set_gemstoneType(Const::GemstoneType value) {
  dataModel->gemstoneType = value;
  dataModel->TouchGround();
}

void Gemstone::UpdateFrame(float deltaTime) { BaseFrame(deltaTime); }

void Gemstone::BaseFrame(float deltaTime) {
  // A piece waiting beside a gap by its idle state's kept answer only ages (GemIdleState.cpp).
  if (sleep.stays && StayFrame(deltaTime)) return;
  if (sleep.dormantIn != nullptr) RouseDormantCell(sleep.dormantIn);
  liveTime += deltaTime;
#ifndef NDEBUG
  eagerAge = liveTime;
#endif
  if (isDestroy) return;
  // A piece at rest: what follows would change nothing this frame. It sleeps until something of its own
  // changes or the board's ground does. (A piece falling on its own is not at rest: the test is left out.)
  // RestsThisFrame, step by step: an idle piece found off solid ground goes on to its idle state's fall test
  // without the update asking again.
  GemstoneDataModel& model = *dataModel;
  bool offGround = false;
  if (model.FallsOnItsOwn()) {
    assert(!RestsThisFrame());
  } else if (!displayModel && !_localPosFlag && model.UpdateChangesNothing(offGround) && !isFallIn()) {
    if (SleepsAtRest())
      sleep = {true, false, false, nullptr, model.CellPosition(), BoardVersion::Ground(),
               BoardVersion::Unlocated(), GroundBelow(ColumnIndex(), RowIndex())};
    return;
  }
  CellGridManager::NoteBusy();
  if (offGround)
    model.PollOffGround();
  else
    model.UpdateStep(deltaTime);
  if (_localPosFlag || isFallIn()) {
    FrameTransform().set_localPosition(model.LocalPosition());
    _localPosFlag = false;
  }
  if (displayModel) displayModel->UpdateFrame(deltaTime);
}

bool Gemstone::FallTail(Gemstone* below, platform::Vector3 next) {
  // Nothing was written since FallStep read the position and found the piece below.
  GemstoneDataModel& model = *dataModel;
  GemFallinState& fall = *model.FallState();
  const platform::Vector3 here = model.LocalPosition();
  const float targetY = GemstoneDataModel::RowToPosition(model.fallTarget.y);
  if (below != nullptr)
    fall.QueueBehind(&model, below, here);
  else if (next.y > targetY)
    model.set_LocalPosition(platform::Vector3(next.x, next.y, 0.0f));
  else
    fall.LandOnTarget(&model, next);
  // Still falling on its own after the step is still falling (isFallIn) without the walk up the links.
  if (_localPosFlag || model.FallsOnItsOwn() || isFallIn()) {
    FrameTransform().set_localPosition(model.LocalPosition());
    _localPosFlag = false;
  }
  return true;
}

bool Gemstone::SleepsAs(const std::type_info& kind) const {
  return typeid(*this) == kind && dataModel->mainGemstone.get() == nullptr;
}

void Gemstone::HitSelf() {
  const int32_t triggerId = TriggerInstanceId();
  if (checkHitGemstone && triggerId != 0) {
    if (hitGemstone.contains(triggerId)) {
      ResetTrigger();
      return;
    }
    hitGemstone.insert(triggerId);
    set_TriggerInstanceId(0);
  }
  if (dataModel->BeHit()) onHit();
}

void Gemstone::Dispose() {
  if (!isAttackable() || isNewFill()) return;
  if (!hitTargetStrategy) {
    Log::Error(BoardTexts::DisposeMissingHitTargetStrategy);
    return;
  }
  hasDamageParams = false;
  if (isLock()) Unlock();
  Gemstone* target = hitTargetStrategy->GetHitTarget(*this);
  if (target != this) {
    if (target == nullptr) {
      Log::Error(BoardTexts::DisposeTargetNotFound);
      return;
    }
    if (TriggerInstanceId() != 0) target->set_TriggerInstanceId(TriggerInstanceId());
    if (trigger() != Const::Trigger::Unknown) target->set_trigger(trigger());
    target->Dispose();
    return;
  }
  HitSelf();
}

void Gemstone::Dispose(const DamageParams& param) {
  if (!isAttackable() || isNewFill()) return;
  if (!hitTargetStrategy) {
    Log::Error(BoardTexts::DisposeMissingHitTargetStrategy);
    return;
  }
  damageParams = param;
  hasDamageParams = true;
  if (isLock()) Unlock();
  Gemstone* target = hitTargetStrategy->GetHitTarget(*this);
  if (target != this) {
    if (target == nullptr) {
      Log::Error(BoardTexts::DisposeTargetNotFound);
    } else {
      if (TriggerInstanceId() != 0) target->set_TriggerInstanceId(TriggerInstanceId());
      if (trigger() != Const::Trigger::Unknown) target->set_trigger(trigger());
      target->Dispose();
    }
    ResetTrigger();
    return;
  }
  HitSelf();  // an ignored repeat resets the trigger itself
  ResetTrigger();
}

bool Gemstone::DisposeByNeighbor(Gemstone* neighbor) {
  if (neighbor == nullptr || isNewFill()) return false;
  if (!hitTargetStrategy) {
    Log::Error(BoardTexts::DisposeByNeighborMissingHitTargetStrategy);
    return false;
  }
  if (damageConfig != nullptr && damageConfig->GetTypeConfig(Const::GemDamageType::Normal) == nullptr) return false;
  if (isLock()) Unlock();
  Gemstone* target = hitTargetStrategy->GetHitTarget(*this);
  if (target == this) {
    if (!CanWithNeighborMatchExplode(neighbor)) return false;
    if (checkHitGemstone) {
      if (hitGemstone.contains(neighbor->InstanceId())) return false;
      hitGemstone.insert(neighbor->InstanceId());
    }
    dataModel->setTriggerInfo(neighbor, Const::Trigger::NearMatch);
    if (dataModel->BeHit()) {
      onHit();
      ResetTrigger();
      return true;
    }
  } else if (target != nullptr) {
    target->DisposeByNeighbor(neighbor);  // the main piece took it; this part reports no hit of its own
  } else {
    Log::Error(BoardTexts::DisposeTargetNotFound);
  }
  ResetTrigger();
  return false;
}

void Gemstone::OnDispose() {
  BoardServices::GemManager().hitCellItem(Ref<Gemstone>(this));
  NormalDelayKillSelf(0.0f);
}

bool Gemstone::isTriggerByItem(Const::Trigger kind) {
  using T = Const::Trigger;
  switch (kind) {
    case T::Rocket:
    case T::RocketRocket:
    case T::Plane:
    case T::VerticalPlaneRocket:
    case T::HorizontalPlaneRocket:
    case T::BombRocket:
    case T::BombPlane:
    case T::Bomb:
    case T::Hammer:
    case T::Arrow:
    case T::Cannon: return true;
    default: return false;
  }
}

void Gemstone::ScheduleKill(float delay) {
  // The task may run after the piece is gone (a level's gathered tasks still run): check the Ref first.
  WaitTime(delay, [self = Ref<Gemstone>(this)] {
    if (Gemstone* piece = self.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
  });
}

float Gemstone::NormalDelayKillSelf(float addDelay) {
  // Entering Disposed runs OnDispose, which in the base comes back here: the removal is scheduled twice, and
  // the later run finds the piece already off the board.
  if (!dataModel->isDispose()) dataModel->ChangeDispose();
  const float delay =
      (isTriggerByItem(trigger()) ? GlobalDefine::NormalGemItemTriggerKillDelay : GlobalDefine::NormalGemKillDelay) +
      addDelay;
  ScheduleKill(delay);
  return delay;
}

bool Gemstone::CanWithNeighborMatchExplode(Gemstone* gem) {
  if (IHitStrategy* strategy = dataModel->HitStrategy(); strategy != nullptr && hitTargetStrategy) {
    Gemstone* target = hitTargetStrategy->GetHitTarget(*this);
    GemstoneEntity* entity = target != nullptr ? target->AsEntity() : nullptr;
    assert(entity == dynamic_cast<GemstoneEntity*>(target));
    if (!strategy->CanNeighborHit(entity, gem)) return false;
  }
  return canNeighborMatch;
}

void Gemstone::OnApplicationQuit() { RealDispose(); }

void Gemstone::PlayEffect(const std::string& effectName, Vector3 localPosition, platform::Transform* pointNode) {
  if (displayModel) displayModel->PlayEffect(gemstoneType(), effectName, localPosition, pointNode);
}
platform::SceneObject* Gemstone::PlayNormalEffect(const std::string& effectName, Vector3 localPosition,
                                                  platform::Transform* pointNode) {
  return displayModel ? displayModel->PlayNormalEffect(effectName, localPosition, pointNode) : nullptr;
}
void Gemstone::PlayAnimatorAni(const std::string& aniName) {
  if (displayModel) displayModel->PlayAnimatorAni(aniName);
}
void Gemstone::SetSortLayer(const std::string& layerName, int32_t sortOrder) {
  if (displayModel) displayModel->SetSortLayer(layerName, sortOrder);
}

Gemstone* Gemstone::GetMainGemstone() { return hitTargetStrategy ? hitTargetStrategy->GetHitTarget(*this) : this; }

void Gemstone::AniEvent(int32_t value) {
  if (displayModel) displayModel->AniEvent(value);
}
void Gemstone::OnShowHint(Const::SwipeType swipe) {
  if (displayModel) displayModel->OnShowHint(swipe);
}
void Gemstone::OnDisableHint() {
  if (displayModel) displayModel->OnDisableHint();
}
void Gemstone::DisposeLightEffect() {
  if (displayModel) displayModel->DisposeLightEffect();
}
void Gemstone::HideGemstoneObjActive() {
  if (displayModel) displayModel->HideGemstoneObjActive();
}
platform::SceneObject* Gemstone::getGemstoneObj() const {
  return displayModel ? displayModel->getGemstoneObj() : nullptr;
}
void Gemstone::showScaleTweenAnimate() {
  if (displayModel) displayModel->showScaleTweenAnimate();
}
void Gemstone::SetSpriteMask(int32_t interaction) {
  if (displayModel) displayModel->SetSpriteMask(interaction);
}
void Gemstone::SetMeshRenderSortLayer(const std::string& layer, int32_t order) {
  if (displayModel) displayModel->SetMeshRenderSortLayer(layer, order);
}
void Gemstone::updateShadowPosition(float z) {
  if (displayModel) displayModel->updateShadowPosition(z);
}
void Gemstone::OnHit() {
  if (displayModel && trigger() == Const::Trigger::LightSphere) displayModel->OnLightSphereHit();
}

void Gemstone::UpdatePosition(int32_t x, int32_t y) {
  if (isNewFill() && dataModel->IsState(GemstoneState::Idle)) return;
  dataModel->SetPosition(x, y, true);
  transform().set_localPosition(dataModel->LocalPosition());
}

void Gemstone::TweenPosition(int32_t col, int32_t row, Const::SwipeType swipe, float time) {
  if (isUseing()) return;
  dataModel->SetPosition(col, row, true);
  TweenPosition2(col, row, swipe, time);
}

void Gemstone::TweenPosition2(int32_t col, int32_t row, Const::SwipeType swipe, float time) {
  (void)swipe;
  if (isUseing()) return;
  set_isMoveing(true);
  const Vector3 target = dataModel->GetCellLocalPosition(col, row);
  const Ref<Gemstone> self(this);
  if (Global::ShowGemDisplay) {
    platform::Tweens::LocalMove(transform(), target, time)->SetEase(platform::Ease::InSine).OnComplete([self] {
      if (Gemstone* piece = self.get()) piece->set_isMoveing(false);
    });
    return;
  }
  // Displays off: the piece arrives when the time has passed on its time tasks (at once outside a level).
  auto arrive = [self, target] {
    Gemstone* piece = self.get();
    if (piece == nullptr || piece->isDestroy) return;
    piece->transform().set_localPosition(target);
    piece->set_isMoveing(false);
  };
  if (BoardServices::TimeTasks() == nullptr) {
    arrive();
    return;
  }
  WaitTime(time, std::move(arrive));
}

void Gemstone::SetNewFill() {
  set_isNewFill(true);
  const Vector2Int target(ColumnIndex(), RowIndex() - 1);
  dataModel->SetPosition(target.x, target.y, false);
  dataModel->ChangeFallin(target);
}

Vector2Int Gemstone::getNextFallPoint() {
  const int32_t column = ColumnIndex();
  const int32_t row = RowIndex();
  const Vector2Int own(column, row);
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell != nullptr && cell->GetTopHasStopFallItem()) return own;
  Gemstone* below = CellGridManager::GetGemstone(column, row - 1, false, false);
  if (below == nullptr || below->gemstoneType() == Const::GemstoneType::Empty || below->isDispose()) return own;
  if (CellGridManager::hasDisposeGemstoneBelow(column, row)) return own;
  auto open = [](int32_t c, int32_t r) {
    CellGridInfo* side = CellGridManager::GetCellGrid(c, r);
    if (side == nullptr || CellGridManager::isFillIndex(c, r) || CellGridManager::CanFallFromTop(c, r) ||
        side->GetTopHasStopFallItem())
      return false;
    Gemstone* occupant = side->gem();
    return occupant == nullptr || occupant->gemstoneType() == Const::GemstoneType::Empty;
  };
  Vector2Int result = own;
  if (column + 1 < CellGridManager::columnNum && open(column + 1, row - 1)) result = Vector2Int(column + 1, row - 1);
  if (column - 1 >= 0 && open(column - 1, row - 1)) return Vector2Int(column - 1, row - 1);
  return result;
}

void Gemstone::KillSelf() {
  if (displayModel) displayModel->Destory();
  Unlock();
  const Ref<Gemstone> self(this);
  BoardServices::GemController().removeUsingGemstone(self);
  BoardServices::GemManager().RemoveDelayDisposeStone(self);
  if (CellGridManager::RemoverGemstoneFromBord(this, true)) InvokeDiposeEvent();
  // The piece pool manages no piece type, so a removed piece's scene object is always destroyed.
  if (self && !isDestroy && !sceneObject().isDestroying()) platform::Destroy(&sceneObject());
}

void Gemstone::justDestroy() {
  if (!isAttackable()) return;
  platform::DestroyImmediate(&sceneObject());
  CellGridManager::RemoverGemstone(this);
}

void Gemstone::InvokeDiposeEvent() {
  OnDisposeEvent.Invoke(Ref<Gemstone>(this), damageParams);
  gemstoneEvent->Invoke(GemstoneEventType::Destroy);
}

void Gemstone::DoDestory() {
  isDestroy = true;
  // Cells that held the piece read as empty from now on. (The touch also clears the frame's marks, so the
  // grid's frame of a marked piece needs no test for its end.)
  dataModel->TouchGround();
  dataModel->Dispose();
  if (displayModel) displayModel->Clear();
  DisposeSubscription();
  const Ref<Gemstone> self(this);
  if (ColumnIndex() >= 0 && RowIndex() >= 0) {
    BoardServices::GemController().removeUsingGemstone(self);
    CellGridManager::RemoverGemstone(this);
  }
  BoardServices::GemManager().RemoveDelayDisposeStone(self);
  hitGemstone.clear();
  // Both links dropped at once: the data model's write makes the one touch the two writes would each make.
  _swapGemstone = nullptr;
  dataModel->set_swapGemstone(nullptr);
  targetGemstone.clear();
}

void Gemstone::DisposeSubscription() {
  GuideListeners::Remove(this);
  for (auto& subscription : subcrieEvents) subscription.Dispose();
  subcrieEvents.clear();
}

void Gemstone::ResetGemstoneData() {
  dataModel->Reset();
  targetGemstone.clear();
  isGuideLock = false;
  isGuideTime = false;
  InitGemEventListener();
}

void Gemstone::SetSkillTriggerInfo(Const::Trigger kind, int32_t skillDamageId, Const::GemstoneType type) {
  TriggerInfo& info = dataModel->triggerInfo;
  info.TriggerType = kind;
  info.InstanceId = skillDamageId;
  info.GemstoneType = type;
}

void Gemstone::SetGemstoneTriggerInfo(Const::Trigger kind, Gemstone* source) {
  TriggerInfo& info = dataModel->triggerInfo;
  info.TriggerType = kind;
  if (source != nullptr) {
    info.InstanceId = source->InstanceId();
    info.GemstoneType = source->gemstoneType();
  }
}

void Gemstone::SetTriggerInfo(const TriggerInfo& info) { dataModel->triggerInfo = info; }

void Gemstone::ResetTrigger() {
  TriggerInfo& info = dataModel->triggerInfo;
  info.TriggerType = Const::Trigger::Unknown;
  info.InstanceId = 0;
  info.GemstoneType = Const::GemstoneType::None;
}

void Gemstone::SetLife(int32_t value) {
  if (life() == value) return;
  dataModel->set_life(value);
  gemstoneEvent->Invoke(GemstoneEventType::LifeChange, value);
}

bool Gemstone::GetIsTarget() { return GemstoneHelper::IsLevelTarget(this); }

bool Gemstone::RemoveSelectGemstone(Gemstone* gem, bool isKillNeighbors) {
  if (gem == nullptr) return false;
  DamageParams params = DamageParams::Default();
  params.SourceGemstone = this;
  params.DamageType = Const::GemDamageType::Item;
  params.KillNeighbors = isKillNeighbors;
  return BoardServices::GemManager().RemoveSelectGemstone(Ref<Gemstone>(gem), params);
}

void Gemstone::CountGemStone() {
  // Published for most broken gems: the channel's name is made once.
  static const std::string kChannel(EventMsg::DealSpecialItem);
  if (tiledId() < 6) platform::Messenger::Default().Publish(kChannel, Ref<Gemstone>(this));
}

void Gemstone::UpdateRowAndColByPosition() {
  // A piece counts for a row until it is more than this far above the row's centre.
  constexpr float kRowReach = 0.2f;
  const Vector3 position = dataModel->LocalPosition();
  const float column = (position.x - GemstoneDataModel::ColToPosition(0)) / GlobalDefine::GridSize;
  const float row = (position.y - GemstoneDataModel::RowToPosition(0) - kRowReach) / GlobalDefine::GridSize;
  // The nearest column centre (a piece exactly between two goes to the even one); the row rounds up, so the
  // row's reach ends kRowReach above its centre. A position that is not a number lands on cell 0.
  const int32_t lastColumn = std::max(CellGridManager::columnNum - 1, 0);
  const int32_t lastRow = std::max(CellGridManager::rowNum - 1, 0);
  const int32_t c = std::clamp(platform::Mathf::RoundToInt(column), 0, lastColumn);
  const int32_t r = std::clamp(platform::Mathf::CeilToInt(row), 0, lastRow);
  dataModel->SetPosition(c, r, false);
}

Gemstone* Gemstone::GetTouchEventTarget() {
  if (hitTargetStrategy)
    if (Gemstone* target = hitTargetStrategy->GetHitTarget(*this)) return target;
  return this;
}

}  // namespace Vantor
