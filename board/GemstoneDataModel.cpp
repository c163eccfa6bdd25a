#include "board/GemstoneDataModel.h"

#include <cassert>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

#include "assets/GlobalDefine.h"
#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/GemDisposeState.h"
#include "board/GemFallinState.h"
#include "board/GemIdleState.h"
#include "board/GemRest.h"
#include "board/Gemstone.h"
#include "board/GemstoneConfig.h"
#include "board/GemstoneEventType.h"
#include "foundation/TimeTaskManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using platform::Vector2Int;
using platform::Vector3;

GemstoneDataModel::GemstoneDataModel(Gemstone* owner) : owner_(owner) {}

GemstoneDataModel::~GemstoneDataModel() = default;

void GemstoneDataModel::TouchLastCell() {
  BoardVersion::TouchCell(stampColumn_, stampRow_);
  stampColumn_ = cellPosition.x;
  stampRow_ = cellPosition.y;
}

void GemstoneDataModel::TouchGround() {
  BoardVersion::TouchGround();
  sleep_->asleep = false;
  sleep_->falls = false;
  sleep_->stays = false;
  if (sleep_->dormantIn != nullptr) RouseDormantCell(sleep_->dormantIn);
  if (owner_ != nullptr) owner_->TouchHeldCells();
}

GemstoneDataModel* GemstoneDataModel::swapGemstone() const {
  Gemstone* partner = swapPartner_.get();
  return partner == nullptr ? nullptr : &partner->DataModel();
}

void GemstoneDataModel::MoveChildren(Vector3 position) {
  for (size_t i = 0; i < childGemstones.size(); ++i) {
    Gemstone* child = childGemstones[i].get();
    if (child == nullptr) continue;
    GemstoneDataModel& childModel = child->DataModel();
    const Vector2Int offset = childModel.CellPosition() - cellPosition;
    child->set_LocalPosFlag(true);
    childModel.set_LocalPosition(Vector3(position.x + static_cast<float>(offset.x) * GlobalDefine::GridSize,
                                         position.y + static_cast<float>(offset.y) * GlobalDefine::GridSize,
                                         position.z));
  }
}

const std::string& GemstoneDataModel::TimeTaskKey() {
  if (!timeTaskKey) {
    // The prefix and the id's decimal digits, written side by side and made into the kept string at once.
    constexpr std::string_view prefix = BoardTexts::GemstoneTaskKeyPrefix;
    char text[prefix.size() + 12];  // an int32_t has at most 11 characters
    std::memcpy(text, prefix.data(), prefix.size());
    const char* end = std::to_chars(text + prefix.size(), text + sizeof text, InstanceId).ptr;
    timeTaskKey.emplace(text, static_cast<size_t>(end - text));
  }
  return *timeTaskKey;
}

namespace {
// Every piece starts with these three states; they are made in one block, which lives while any of them is
// held (the machine shares its states).
struct PieceStates {
  GemDisposeState dispose;
  GemIdleState idle;
  GemFallinState fallin;
};
}  // namespace

void GemstoneDataModel::Init() {
  currentKey_ = GemstoneState::None;
  stateMachine = std::make_unique<StateMachineType>(this);
  stateMachine->MirrorCurrentKey(&currentKey_);
  auto states = std::allocate_shared<PieceStates>(platform::SmallBlockAllocator<PieceStates>());
  stateMachine->AddState(std::shared_ptr<StateType>(states, &states->dispose));
  idleState_ = &states->idle;
  stateMachine->AddState(std::shared_ptr<StateType>(states, &states->idle));
  fallinState_ = &states->fallin;
  stateMachine->AddState(std::shared_ptr<StateType>(states, &states->fallin));
  stateMachine->SetDefaultState(GemstoneState::Idle);
  // A bus nobody asked for yet hears nothing, as a fresh one would.
  gemstoneEvent.reset();
  triggerInfo = TriggerInfo{};
}

void GemstoneDataModel::AddState(std::shared_ptr<StateType> state) { stateMachine->AddState(std::move(state)); }

void GemstoneDataModel::SetGemstoneConfig(const GemstoneConfig& config) {
  tiledId = config.tiledId;
  gemstoneType = config.gemstoneType;
  TouchGround();
  isStaticItem = config.isStaticItem;
  isUnMatch = config.isUnMatch;
  _isisAttackable = config.isAttackable;
  isFillInSide = config.isFillInSide;
  isCellItem = config.isCellItem;
  isUnShuffe = config.isUnShuffe;
  isCantInDown = config.isCantInDown;
  isStopFill = config.isStopFill;
  isUnFillInSide = config.isUnFillInSide;
  isNormal = config.isNormal;
  isItem = config.isItem;
  multipleCom = config.multipleCom;
  _life = config.life;
  switch (config.hitStrategyType) {
    case HitStrategyType::DecLife: hitStrategy = std::make_unique<DecLifeStrategy>(); break;
    case HitStrategyType::LoopHit: hitStrategy = std::make_unique<LoopHitStrategt>(); break;
    case HitStrategyType::Crusher: hitStrategy = std::make_unique<CrusherHitStrategy>(); break;
    case HitStrategyType::ColorGrid: hitStrategy = std::make_unique<ColorGridStrategy>(); break;
    default: break;  // any other selector keeps the strategy the piece has
  }
}

void GemstoneDataModel::Reset() {
  TouchGround();
  matchType = Const::MatchType::None;
  triggerInfo.TriggerType = Const::Trigger::Unknown;
  triggerInfo.InstanceId = 0;
  isSwaping = isStaticItem = isUnMatch = isUnDestroy = isFillInSide = isCellItem = isLock = false;
  isUnShuffe = isCantInDown = isUnFillInSide = isNormal = isItem = isUseing = isNewGuideLock = false;
  isMoveing = isChecked = isNewFill = isDrag = false;
  _isisAttackable = true;
  OpType = OperationType::AllOp;
  autoUnlockTime = 0.0f;
  stopFallInTime = 0.0f;
  fallInTime = 0.0f;
  autoUseDelay = -1.0f;
  swapPartner_.reset();
  patternType = Const::PatternType::None;
  comboType = Const::ComboType::None;
  matchGroupId = -1;
  matchGroupIndex = -1;
  cellPosition = Vector2Int(-1, -1);
  if (stateMachine) stateMachine->ChangeState(GemstoneState::Idle);
}

Vector3 GemstoneDataModel::GetCellLocalPosition(int32_t column, int32_t row) const {
  Vector3 position = CellToLocalPosition(column, row);
  position.z = isItem ? -0.01f : 0.0f;
  return position;
}

void GemstoneDataModel::SetPosition(int32_t x, int32_t y, bool refreshPos) {
  cellPosition = Vector2Int(x, y);
  Touch();
  if (!refreshPos) return;
  // set_LocalPosition without its own touch: the one just made moved every stamp of the same cell that a
  // place write moves (or one that contains it) and woke the piece, and nothing read them in between.
  _localPosition = GetCellLocalPosition(x, y);
  if (!childGemstones.empty()) MoveChildren(_localPosition);
}

bool GemstoneDataModel::ChangeState(GemstoneState state, const std::any& userData) {
  const GemstoneState previous = CurrentState();
  if (previous == state) return false;
  if (!stateMachine || !stateMachine->ChangeState(state, userData)) {
    Log::Error(Format(BoardTexts::ChangeStateFail, GemstoneStateName(state)));
    return false;
  }
  Touch();
  if (owner_ == nullptr) {
    OnStateChangeEvent.Invoke(state, previous);
    return true;
  }
  // The owning piece listens first, from its making to its end, and is called here without a listener; a
  // destroyed piece no longer hears. Whether anyone else listens is read before its call, as the list a call
  // starts with would be; the piece's handler never changes this list.
  const bool othersListen = !OnStateChangeEvent.empty();
  if (owner_->IsAlive()) owner_->OnStateChange(state, previous);
  if (othersListen) OnStateChangeEvent.Invoke(state, previous);
  return true;
}

namespace {
// The user data of a change that comes without any.
const std::any noUserData{};
}  // namespace

bool GemstoneDataModel::ChangeState(GemstoneState state) { return ChangeState(state, noUserData); }

namespace {
// The machine's idle state as a GemIdleState (null when the Idle key names another kind): the Idle key names
// the one Init registered (a piece's states are never replaced), which is one without asking.
GemIdleState* IdleStateOf(const GemstoneDataModel::StateMachineType& machine,
                          const GemstoneDataModel::StateType* registered) {
  if (registered != nullptr) {
    assert(machine.GetState(GemstoneState::Idle) == registered);
    assert(dynamic_cast<const GemIdleState*>(registered) != nullptr);
    return static_cast<GemIdleState*>(const_cast<GemstoneDataModel::StateType*>(registered));
  }
  return dynamic_cast<GemIdleState*>(machine.GetState(GemstoneState::Idle));
}
}  // namespace

bool GemstoneDataModel::ChangeIdle() {
  if (auto* idle = IdleStateOf(*stateMachine, idleState_)) {
    idle->localPositionFlag = false;
    idle->localPosition = Vector3::zero();
  }
  return ChangeState(GemstoneState::Idle);
}

bool GemstoneDataModel::ChangeIdle(Vector3 localPosition) {
  if (auto* idle = IdleStateOf(*stateMachine, idleState_)) {
    idle->localPositionFlag = true;
    idle->localPosition = localPosition;
  }
  return ChangeState(GemstoneState::Idle);
}

bool GemstoneDataModel::ChangeFallin(Vector2Int target) {
  // The Fallin key names the fall state Init registered (a piece's states are never replaced).
  assert(dynamic_cast<GemFallinState*>(stateMachine->GetState(GemstoneState::Fallin)) == fallinState_);
  if (fallinState_ != nullptr) fallTarget = target;
  return ChangeState(GemstoneState::Fallin);
}

void GemstoneDataModel::Update(float deltaTime) { UpdateStep(deltaTime); }

bool GemstoneDataModel::SetLock(float unlockTime) {
  Touch();
  isLock = true;
  autoUnlockTime = unlockTime;
  return true;
}

void GemstoneDataModel::Unlock() {
  Touch();
  isLock = false;
  autoUnlockTime = 0.0f;
}

bool GemstoneDataModel::BeHit() {
  if (!hitStrategy) {
    Log::Error(Format(BoardTexts::MissingHitStrategy, EnumToString(gemstoneType)));
    return false;
  }
  if (!hitStrategy->CanHit(*this)) return false;
  hitStrategy->DoBeHit(*this);
  return true;
}

bool GemstoneDataModel::CanDecLife() const {
  return _isisAttackable && !IsState(GemstoneState::Disposed) && _life > 0 && decLifeTime <= 0.0f;
}

bool GemstoneDataModel::DecLife() {
  if (!CanDecLife()) return false;
  _life -= 1;
  if (DecLifeCD > 0.0f) decLifeTime = DecLifeCD;
  Touch();
  if (gemstoneEvent) gemstoneEvent->Invoke(GemstoneEventType::LifeChange, _life);
  if (_life == 0) ChangeState(GemstoneState::Disposed);
  return true;
}

void GemstoneDataModel::WaitTime(float time, std::function<void()> callback) {
  if (!callback) return;
  if (TimeTaskManager* tasks = BoardServices::TimeTasks()) tasks->WaitTime(TimeTaskKey(), time, std::move(callback));
}

void GemstoneDataModel::WaitNextFrame(std::function<void()> callback) {
  if (!callback) return;
  if (TimeTaskManager* tasks = BoardServices::TimeTasks()) tasks->WaitNextFrame(TimeTaskKey(), std::move(callback));
}

void GemstoneDataModel::Dispose() {
  if (TimeTaskManager* tasks = BoardServices::TimeTasks()) tasks->RemoveTask(TimeTaskKey(), false);
}

void GemstoneDataModel::RegisterLightHit(float maxFallTime, std::function<void(int32_t)> callback) {
  if (!IsFalling()) {
    if (callback) callback(InstanceId);
    return;
  }
  LightHitCallBack = std::move(callback);
  lightMaxFallTime = maxFallTime;
  Touch();
}

void GemstoneDataModel::setTriggerInfo(Gemstone* source, Const::Trigger kind) {
  if (source == nullptr) return;
  triggerInfo.InstanceId = source->InstanceId();
  triggerInfo.GemstoneType = source->gemstoneType();
  triggerInfo.TriggerType = kind;
}

void GemstoneDataModel::CheckMatches() {
  IGemManagerServices& level = BoardServices::GemManager();
  stopFallInTime = level.GameRunTime();
  if (isNormal) level.CheckMatches(cellPosition, 3, false, gemstoneType);
}

bool GemstoneDataModel::IsSwapGemstoneUsingItem() const {
  const GemstoneDataModel* partner = swapGemstone();
  return partner != nullptr && partner->isUseing;
}

}  // namespace Vantor
