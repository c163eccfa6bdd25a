#pragma once

#include <any>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/GlobalDefine.h"
#include "board/BoardVersion.h"
#include "board/GemstoneEvent.h"
#include "board/GemstoneRef.h"
#include "board/GemstoneState.h"
#include "board/IHitStrategy.h"
#include "board/TriggerInfo.h"
#include "foundation/BaseStateMachine.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/SmallBlocks.h"
#include "platform/core/SmallBlocksAligned.h"
#include "platform/core/Vector.h"

namespace Vantor {

class CellGridInfo;
class GemFallinState;
class Gemstone;
class GemstoneConfig;

/// Makes the dormant cell walk again (CellGridInfo::Rouse), for the headers that only declare the cell.
void RouseDormantCell(CellGridInfo* cell);

/// A resting piece's sleep (see Gemstone::GridFrame): asleep while it rested through its last update and no
/// write to what that update reads came since; with the ground it stood on then: the board's ground version,
/// the unlocated version and the sum of the main stamps of the three cells below it (each stamp only grows, so
/// the sum holds exactly while all three do).
struct PieceSleep {
  bool asleep = false;
  /// The piece's last frame found it falling on its own (in its fall, part of no other piece) with none of its
  /// data model's own fields holding it back (see Gemstone::FallFrame), and nothing of it was written since:
  /// every touch of its data model clears it, as it clears `asleep`.
  bool falls = false;
  /// The piece's last frame found it waiting beside a gap by its idle state's kept answer (GemIdleState), and
  /// nothing of it was written since: every touch of its data model clears it, as it clears `asleep`.
  bool stays = false;
  /// The dormant cell whose walk passes the piece by (its age then lags; see CellGridInfo::Dormant).
  CellGridInfo* dormantIn = nullptr;
  /// The piece's cell then (a new cell wakes it).
  platform::Vector2Int cell;
  uint64_t ground = 0;
  uint64_t unlocated = 0;
  uint64_t below = 0;
};

/// The plain data half of a board piece: its cell and local position, type and tile id, behaviour flags, life,
/// lock, trigger record, the links of multi-cell pieces, its fall bookkeeping and its state machine. The piece
/// owns it for its whole life; the board reads it through the piece.
class alignas(64) GemstoneDataModel : public platform::SmallBlockAllocated {
 public:
  // Blocks aligned to a cache line, from the small-block pages.
  static void* operator new(size_t size, std::align_val_t align) { return platform::TakeAligned(size, align); }
  static void operator delete(void* block, size_t size, std::align_val_t align) {
    platform::GiveAligned(block, size, align);
  }

  using StateMachineType = BaseStateMachine<GemstoneState, GemstoneDataModel*>;
  using StateType = IBaseState<GemstoneState, GemstoneDataModel*>;

  /// `owner` is the piece that owns this model (it outlives the model); null for a model on its own.
  explicit GemstoneDataModel(Gemstone* owner = nullptr);
  ~GemstoneDataModel();
  GemstoneDataModel(const GemstoneDataModel&) = delete;
  GemstoneDataModel& operator=(const GemstoneDataModel&) = delete;

  // ---- the fields a frame of the piece reads, first and together ----
  // The model starts on a cache line (see the class's alignment). What a falling piece's frame reads
  // (Gemstone::FallFrame) fills that first line: the cell, the position, the fall time, the cell of the last
  // touch, the fall's target cell and direction, and the two ends of the child pieces' list; then the fall
  // state, the width, the state's key and the main piece, which the frame asks only when its mark is off.
 public:
  platform::Vector2Int cellPosition;

 private:
  platform::Vector3 _localPosition;

 public:
  float fallInTime = 0.0f;

 private:
  /// The cell whose scan stamp the last Touch moved (see Touch).
  int32_t stampColumn_ = -1;
  int32_t stampRow_ = -1;

 public:
  /// The fall's target cell and its direction, kept here for the fall state (GemFallinState), whose frame
  /// reads them with the rest of this line.
  platform::Vector2Int fallTarget;
  platform::Vector2 fallDirection;
  std::vector<GemstoneRef> childGemstones;

 private:
  /// The fall state registered by Init (owned by the state machine; a piece's states are never replaced, so
  /// the Fallin key always names it).
  GemFallinState* fallinState_ = nullptr;
  int32_t _fallInWidth = 1;
  /// The current state's key, written by the state machine (None before Init).
  GemstoneState currentKey_ = GemstoneState::None;

 public:
  /// The main piece of a multi-cell piece; empty on the main piece itself.
  GemstoneRef mainGemstone;
  std::unique_ptr<StateMachineType> stateMachine;
  Const::GemstoneType gemstoneType = Const::GemstoneType::None;

 private:
  float decLifeTime = 0.0f;

 public:
  float autoUnlockTime = 0.0f;
  float lightMaxFallTime = 0.5f;
  bool isStaticItem = false;
  bool isLock = false;
  bool isNewGuideLock = false;
  bool isMoveing = false;
  /// A deferred light-sphere hit, called with the instance id.
  std::function<void(int32_t)> LightHitCallBack;

 private:
  PieceSleep* sleep_ = &ownSleep_;
  Gemstone* owner_ = nullptr;
  /// The idle state registered by Init (owned by the state machine).
  const StateType* idleState_ = nullptr;

 public:
  bool isNormal = false;
  bool isItem = false;

  // ---- the other fields, in declaration order ----
  /// Raised after each successful state change with (current, previous), after the owning piece's own
  /// reaction (Gemstone::OnStateChange, which the model calls itself).
  platform::Delegate<void(GemstoneState, GemstoneState)> OnStateChangeEvent;
  /// The model's event bus; made by the first Event() (most pieces never listen to their model).
  std::unique_ptr<GemstoneEvent> gemstoneEvent;
  std::unique_ptr<IHitStrategy> hitStrategy;
  TriggerInfo triggerInfo;
  Const::MatchType matchType = Const::MatchType::None;
  int32_t InstanceId = 0;
  int32_t tiledId = 0;
  bool isSwaping = false;
  bool isUnMatch = false;
  bool isUnDestroy = false;
  bool isFillInSide = false;
  bool isCellItem = false;
  OperationType OpType = OperationType::AllOp;
  bool isUnShuffe = false;
  bool isCantInDown = false;
  bool isStopFill = false;
  bool isUnFillInSide = false;
  bool isUseing = false;
  platform::Vector2 targetPosIndex;
  Const::PatternType patternType = Const::PatternType::None;
  Const::ComboType comboType = Const::ComboType::None;
  int32_t matchGroupId = -1;
  int32_t matchGroupIndex = -1;
  bool isChecked = false;
  bool isNewFill = false;
  float stopFallInTime = 0.0f;
  bool isDrag = false;
  float prevFallInTime = 0.0f;
  float DecLifeCD = 0.0f;
  platform::Vector2Int fallInTargetPos;
  float autoUseDelay = -1.0f;
  bool isUpTier = false;
  std::vector<platform::Vector2Int> childOffsets;

  // ---- properties ----
  StateMachineType& StateMachine() { return *stateMachine; }
  /// The idle state Init registered (a GemIdleState), for a check without a cast.
  const StateType* RegisteredIdleState() const { return idleState_; }
  GemstoneEvent& Event() {
    if (!gemstoneEvent) gemstoneEvent = std::make_unique<GemstoneEvent>();
    return *gemstoneEvent;
  }
  IHitStrategy* HitStrategy() const { return hitStrategy.get(); }
  void set_HitStrategy(std::unique_ptr<IHitStrategy> strategy) {
    hitStrategy = std::move(strategy);
    Touch();
  }
  Gemstone* owner() const { return owner_; }
  /// The fall state Init registered (null before Init).
  GemFallinState* FallState() const { return fallinState_; }
  /// The swap partner's data model, or null; read through the partner's Ref, so it is null once the partner
  /// is destroyed.
  GemstoneDataModel* swapGemstone() const;
  void set_swapGemstone(Gemstone* partner) {
    swapPartner_ = partner;
    Touch();
  }

  platform::Vector3 LocalPosition() const { return _localPosition; }
  /// Sets the position and moves the child pieces along (each keeps its cell offset, takes this z).
  void set_LocalPosition(platform::Vector3 position) {
    _localPosition = position;
    TouchPlace();
    if (!childGemstones.empty()) MoveChildren(position);
  }
  platform::Vector2Int CellPosition() const { return cellPosition; }
  int32_t ColumnIndex() const { return cellPosition.x; }
  int32_t RowIndex() const { return cellPosition.y; }
  bool isAttackable() const { return _isisAttackable; }
  void set_isAttackable(bool value) {
    _isisAttackable = value;
    Touch();
  }
  bool MultipleCom() const { return multipleCom; }
  void set_MultipleCom(bool value) {
    multipleCom = value;
    Touch();
  }
  int32_t life() const { return _life; }
  /// Plain write, no event.
  void set_life(int32_t value) {
    _life = value;
    Touch();
  }
  float DecLifeTime() const { return decLifeTime; }
  int32_t FallInWidth() const { return _fallInWidth; }
  void set_FallInWidth(int32_t value) {
    _fallInWidth = value;
    Touch();
  }
  int32_t FallInHeight() const { return _fallInHeight; }
  void set_FallInHeight(int32_t value) {
    _fallInHeight = value;
    Touch();
  }
  /// "Gemstone" and the instance id; made on first use and kept.
  const std::string& TimeTaskKey();

  // ---- life cycle ----
  /// Makes the state machine (Disposed, Idle, Fallin; Idle by default), a fresh event bus (made when first
  /// asked for) and the trigger record.
  void Init();
  /// Copies a tile kind's flags and life, and makes its hit strategy (other selectors keep the current one).
  void SetGemstoneConfig(const GemstoneConfig& config);
  /// For reuse: fresh flags, cell (-1, -1), straight to Idle without the state-change callback. Type, tile id,
  /// life, strategy, fall size and links stay for the next configuration to set.
  void Reset();
  void AddState(std::shared_ptr<StateType> state);

  // ---- cells ----
  void SetPosition(int32_t x, int32_t y, bool refreshPos);
  /// The local position of the piece's cell (items 0.01 in front).
  platform::Vector3 GetCellLocalPosition(int32_t column, int32_t row) const;
  static float ColToPosition(int32_t column) { return static_cast<float>(column) * GlobalDefine::GridSize - 4.85f; }
  static float RowToPosition(int32_t row) { return static_cast<float>(row) * GlobalDefine::GridSize - 5.75f; }
  static platform::Vector3 CellToLocalPosition(int32_t column, int32_t row) {
    return platform::Vector3(ColToPosition(column), RowToPosition(row), 0.0f);
  }

  // ---- states ----
  /// False, with nothing raised, for the current state; false with "ChangeState fail:{0}" for a state that is
  /// not registered; else changes, raises OnStateChangeEvent(new, previous) and answers true.
  bool ChangeState(GemstoneState state, const std::any& userData);
  bool ChangeState(GemstoneState state);
  bool ChangeDispose() { return ChangeState(GemstoneState::Disposed); }
  bool ChangeIdle();
  bool ChangeIdle(platform::Vector3 localPosition);
  bool ChangeFallin(platform::Vector2Int target);
  bool IsState(GemstoneState state) const { return CurrentState() == state; }
  GemstoneState CurrentState() const {
    // The machine keeps the key here as it changes (test builds check it against the state itself).
    assert(currentKey_ == (stateMachine && stateMachine->CurrentState() != nullptr
                               ? stateMachine->CurrentState()->StateKey
                               : GemstoneState::None));
    return currentKey_;
  }
  bool isDispose() const {
    const GemstoneState state = CurrentState();
    return state == GemstoneState::Disposed || state == GemstoneState::DisposeFly || state == GemstoneState::SpecialFly;
  }

  /// Per frame: life cool-down, then (unless disposed, held by a tutorial or of no type) the automatic unlock
  /// and the state machine of a piece that neither is static nor moves.
  void Update(float deltaTime);
  /// Update itself, inline for the board's frame loop (defined in GemRest.h).
  inline void UpdateStep(float deltaTime);
  /// The piece is in its fall and is no part of another piece (so it falls on its own: Gemstone::isFallIn).
  bool FallsOnItsOwn() const { return CurrentState() == GemstoneState::Fallin && mainGemstone.get() == nullptr; }
  /// None of the model's own fields holds the piece's fall back (no life cool-down, a type, a state machine,
  /// no lock, tutorial lock, static flag, move or light hit). Defined in GemRest.h.
  inline bool FallsFree() const;
  /// The step of a piece falling on its own that has no child pieces (Gemstone::FallFrame): set_LocalPosition
  /// with TouchFalling. Defined in GemRest.h.
  inline void MoveFalling(platform::Vector3 position);
  /// Whether Update would change nothing now (it follows Update's steps; keep the two together). Defined in
  /// GemRest.h.
  inline bool UpdateChangesNothing();
  /// The same, setting `offGround` when the answer is no only because the piece is idle, with no light hit
  /// waiting, off solid ground (GemIdleState::RestsOnSolidGround): then, with nothing written since, Update
  /// comes to PollOffGround.
  inline bool UpdateChangesNothing(bool& offGround);
  /// Update of a piece that UpdateChangesNothing just found off solid ground, with nothing written since: the
  /// idle state's fall test, without asking again what it found. Defined in GemRest.h.
  inline void PollOffGround();
  // ---- sleep ----
  /// A write to what a resting piece's frame reads: the board moves on and the piece wakes.
  /// Inline at every setter: the falling step calls it each frame.
  [[gnu::always_inline]] void Touch() {
    // The scan stamps of the piece's cell, and of the cell it stood in at its last touch.
    BoardVersion::Touch(cellPosition.x, cellPosition.y);
    TouchedCellsWake();
  }
  /// Touch for a write of the piece's local position alone: the shape stamps hold (BoardVersion::Shape).
  [[gnu::always_inline]] void TouchPlace() {
    BoardVersion::TouchPlace(cellPosition.x, cellPosition.y);
    TouchedCellsWake();
  }
  /// Touch for the step of a piece falling on its own (Gemstone::FallFrame), which knows its sleep is its own,
  /// not asleep, held by no dormant cell, and marks the fall again after the step.
  [[gnu::always_inline]] void TouchFalling() {
    assert(sleep_ != &ownSleep_ && !sleep_->asleep && sleep_->dormantIn == nullptr);
    BoardVersion::TouchPlace(cellPosition.x, cellPosition.y);
    TouchLastCellIfLeft();
  }
  /// The same for a write that may change what the cells holding the piece read as (its type, its end).
  void TouchGround();
  /// The piece keeps its sleep beside its age, where the grid's frame reads both (Gemstone binds it).
  void BindSleep(PieceSleep* sleep) { sleep_ = sleep; }
  const PieceSleep* BoundSleep() const { return sleep_; }

  /// The ground version at which the piece last found real pieces below it (its complement when it found a
  /// gap), and the cell it stood in then (GemIdleState::RestsOnSolidGround keeps them).
  uint64_t groundVersion = 0;
  platform::Vector2Int groundCell;

  // ---- lock ----
  bool SetLock(float unlockTime);
  void Unlock();
  bool GetLock() const { return isLock; }

  // ---- hits ----
  bool BeHit();
  bool CanDecLife() const;
  bool DecLife();

  // ---- delays ----
  /// Hands the callback to the level's time tasks under this piece's key; ignored for a null callback.
  void WaitTime(float time, std::function<void()> callback);
  void WaitNextFrame(std::function<void()> callback);
  /// Drops every time task of this piece.
  void Dispose();
  void RegisterLightHit(float maxFallTime, std::function<void(int32_t)> callback);

  void setTriggerInfo(Gemstone* source, Const::Trigger kind);
  void CheckMatches();
  bool IsSwapGemstoneUsingItem() const;
  bool DealGemstoneDrop() const { return true; }

  // ---- fall rules (GemstoneDataModelFall.cpp) ----
  bool CanFallin();
  platform::Vector2Int GetFallinPos();
  /// GetFallinPos of a piece at least one cell wide whose own column's drop (CellGridManager::getNextDropIndex
  /// at its cell) was just asked, with nothing written since.
  platform::Vector2Int FallinPosFrom(int32_t drop);
  /// The diagonal fall point; the lower-right cell wins when both are open.
  platform::Vector2Int getNextFallPoint();
  bool CanNearFallTo(platform::Vector2Int cell);
  bool readyToFallin();
  bool IsMoveableStone() const;
  /// How far the fall has come: 22 t² + 6.036 t, never below 0.
  float fallInLength() const {
    const float t = fallInTime;
    const float squared = GlobalDefine::DropParam1 * t * t;
    const float linear = GlobalDefine::DropParam2 * t;
    const float length = squared + linear;
    return length < 0.0f ? 0.0f : length;
  }
  bool IsVaildFallinPos(int32_t x, int32_t y);
  bool CheckSelfOrEmpty(int32_t x, int32_t y);
  bool CheckNextFallingGemstone(int32_t x, int32_t y);
  static bool isOverlay(Gemstone* piece, platform::Vector3 position, float distance);
  Gemstone* CheckOverlayGemstone(float distance);
  /// CheckOverlayGemstone(distance), inline (defined in GemRest.h).
  inline Gemstone* OverlayBelow(float distance);
  /// The same with the model's position given (read before a write the compiler cannot see through).
  inline Gemstone* OverlayBelow(platform::Vector3 position, float distance);
  /// OverlayBelow for a piece one cell wide (defined in GemRest.h).
  inline Gemstone* OverlayBelowNarrow(platform::Vector3 position, float distance);
  /// isOverlay, inline (defined in GemRest.h).
  static inline bool Overlays(Gemstone* piece, platform::Vector3 position, float distance);
  Gemstone* CheckOverlayGemstone(platform::Vector3 position, float distance);
  Gemstone* getFallTargetNextGemstone(int32_t x, int32_t y);

 private:
  bool IsFalling() const { return IsState(GemstoneState::Fallin); }
  /// The idle state would leave the piece as it is.
  inline bool RestsInIdle();
  /// OverlayBelow of a piece wider than one cell (or of no width).
  Gemstone* OverlayBelowWide(platform::Vector3 position, float distance);

  /// The child pieces follow a new position.
  void MoveChildren(platform::Vector3 position);
  /// Touch for a piece that changed column since its last touch: the old column's stamp moves too.
  void TouchLastCell();
  /// The cell the piece stood in at its last touch, when it stands elsewhere now, is touched too.
  [[gnu::always_inline]] void TouchLastCellIfLeft() {
    if (stampColumn_ != cellPosition.x || stampRow_ != cellPosition.y) TouchLastCell();
  }
  /// What every touch does after its stamps: the last cell, and the piece wakes (and its cell, if dormant).
  [[gnu::always_inline]] void TouchedCellsWake() {
    TouchLastCellIfLeft();
    sleep_->asleep = false;
    sleep_->falls = false;
    sleep_->stays = false;
    if (sleep_->dormantIn != nullptr) RouseDormantCell(sleep_->dormantIn);
  }
  GemstoneRef swapPartner_;
  bool _isisAttackable = true;
  bool multipleCom = false;
  int32_t _life = 1;
  int32_t _fallInHeight = 1;
  std::optional<std::string> timeTaskKey;
  PieceSleep ownSleep_;
};

}  // namespace Vantor
