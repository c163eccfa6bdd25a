#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/Const.h"
#include "assets/SoundFxManager.h"
#include "board/DamageParams.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEvent.h"
#include "board/GemstoneRef.h"
#include "board/IDisplayModel.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/QXIPoolObj.h"
#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/core/SmallBlocksAligned.h"
#include "platform/core/Vector.h"
#include "platform/framework/Messenger.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/scene/Component.h"

namespace Vantor {

class CellGridInfo;
class GemDamageConfig;
class GemstoneEntity;

/// The board piece: a component on a scene object and the base of every item kind. It owns its data model,
/// its event bus, its display model and its hit-target strategy; it is the entry of every hit and ends its own
/// life. Pieces never update themselves: the board grid calls UpdateFrame on each piece every level frame.
///
/// The scene owns the piece; keep a Ref<Gemstone>, not the pointer. Delayed work (the delayed kill, time
/// tasks) holds a Ref and checks it when it runs, so it never touches a destroyed piece.
class alignas(64) Gemstone : public platform::Component, public QXIPoolObj {
 public:
  Gemstone();
  ~Gemstone() override;
  // Blocks aligned to a cache line, from the small-block pages.
  static void* operator new(size_t size, std::align_val_t align) { return platform::TakeAligned(size, align); }
  static void operator delete(void* block, size_t size, std::align_val_t align) {
    platform::GiveAligned(block, size, align);
  }

  /// Trigger ids and neighbour instance ids that already hit this piece (with checkHitGemstone). (Here, ahead
  /// of the frame's fields, so that those share one cache line.)
  std::set<int32_t> hitGemstone;

  // ---- the fields the grid's frame reads, together on one cache line (the piece is aligned to one): a
  // falling piece's frame reads these up to the sleep's dormant cell ----
 protected:
  std::unique_ptr<GemstoneDataModel> dataModel;
  std::unique_ptr<IDisplayModel> displayModel;

 private:
  // The scene object's transform, kept at the first frame that moves the piece (an object's transform is
  // made with it and never replaced).
  platform::Transform* frameTransform_ = nullptr;

 public:
  float liveTime = 0.0f;
  bool isDestroy = false;

 private:
  // FrameIsBase's answer, kept beside the sleep (-1: not asked yet; a piece's kind never changes).
  int8_t frameIsBase_ = -1;

 protected:
  bool _localPosFlag = false;

 public:
  /// Beside the age: the grid's frame of a sleeping piece reads and writes only these two.
  PieceSleep sleep;
#ifndef NDEBUG
  /// Test builds: the age as a walk of every cell every frame would have it, step by step, to check the
  /// catch-up of a dormant cell against.
  float eagerAge = 0.0f;
#endif

  // ---- the other fields, in declaration order ----
  /// Raised when the piece has been taken off the board, with the parameters of its last hit.
  platform::Delegate<void(platform::Ref<Gemstone>, DamageParams)> OnDisposeEvent;
  std::unique_ptr<IHitTargetStrategy> hitTargetStrategy;
  bool checkHitGemstone = false;
  std::vector<GemstoneRef> targetGemstone;
  float autoUseDelay = -1.0f;
  bool isGuideLock = false;
  bool isGuideTime = false;
  std::vector<platform::Subscription> subcrieEvents;
  bool isUpTier = false;
  static constexpr int64_t MAX_POOL_LIFE_TIME = 300;
  bool showGemstoneDisplay = true;
  bool firstIdleStop = false;

  // ---- properties ----
  const GemDamageConfig* DamageConfig() const { return damageConfig; }
  void set_DamageConfig(const GemDamageConfig* config) {
    damageConfig = config;
    dataModel->Touch();
  }
  GemstoneDataModel& DataModel() const { return *dataModel; }
  IDisplayModel* DisplayModel() const { return displayModel.get(); }
  void set_DisplayModel(std::unique_ptr<IDisplayModel> model) {
    displayModel = std::move(model);
    dataModel->Touch();
  }
  GemstoneEvent& Event() const { return *gemstoneEvent; }
  bool damageTarget() const { return _damageTarget; }
  void set_damageTarget(bool value) {
    _damageTarget = value;
    dataModel->Touch();
  }
  bool LocalPosFlag() const { return _localPosFlag; }
  void set_LocalPosFlag(bool value) {
    _localPosFlag = value;
    dataModel->Touch();
  }
  Gemstone* swapGemstone() const { return _swapGemstone.get(); }
  /// Also links the data models (null for null).
  void set_swapGemstone(Gemstone* partner);
  bool FinishUndateFrame() const { return finishUpdateFrame; }
  void set_FinishUndateFrame(bool value) { finishUpdateFrame = value; }
  bool CreateDisplayModel() const { return createDisplayModel; }
  void set_CreateDisplayModel(bool value) { createDisplayModel = value; }
  bool CanNeighborMatch() const { return canNeighborMatch; }
  void set_CanNeighborMatch(bool value) { canNeighborMatch = value; }
  const DamageParams& GetDamageParams() const { return damageParams; }
  bool HasDamageParams() const { return hasDamageParams; }
  void setTargetGemstone(Gemstone* target);

  // Forwards to the data model.
#define VANTOR_GEMSTONE_FORWARD(type, name)     \
  type name() const { return dataModel->name; } \
  void set_##name(type value) {                 \
    dataModel->name = value;                    \
    dataModel->Touch();                         \
  }
  Const::GemstoneType gemstoneType() const { return dataModel->gemstoneType; }
  /// A new type may make a cell's piece another ground for the pieces resting on it.
  void set_gemstoneType(Const::GemstoneType value);
  VANTOR_GEMSTONE_FORWARD(Const::MatchType, matchType)
  VANTOR_GEMSTONE_FORWARD(int32_t, InstanceId)
  VANTOR_GEMSTONE_FORWARD(int32_t, tiledId)
  VANTOR_GEMSTONE_FORWARD(bool, isSwaping)
  VANTOR_GEMSTONE_FORWARD(bool, isStaticItem)
  VANTOR_GEMSTONE_FORWARD(bool, isUnMatch)
  VANTOR_GEMSTONE_FORWARD(bool, isUnDestroy)
  VANTOR_GEMSTONE_FORWARD(bool, isFillInSide)
  VANTOR_GEMSTONE_FORWARD(bool, isCellItem)
  VANTOR_GEMSTONE_FORWARD(bool, isLock)
  VANTOR_GEMSTONE_FORWARD(OperationType, OpType)
  VANTOR_GEMSTONE_FORWARD(bool, isUnShuffe)
  VANTOR_GEMSTONE_FORWARD(bool, isCantInDown)
  VANTOR_GEMSTONE_FORWARD(bool, isStopFill)
  VANTOR_GEMSTONE_FORWARD(bool, isUnFillInSide)
  VANTOR_GEMSTONE_FORWARD(bool, isNormal)
  VANTOR_GEMSTONE_FORWARD(bool, isItem)
  VANTOR_GEMSTONE_FORWARD(bool, isUseing)
  VANTOR_GEMSTONE_FORWARD(bool, isNewGuideLock)
  VANTOR_GEMSTONE_FORWARD(platform::Vector2, targetPosIndex)
  VANTOR_GEMSTONE_FORWARD(Const::PatternType, patternType)
  VANTOR_GEMSTONE_FORWARD(Const::ComboType, comboType)
  VANTOR_GEMSTONE_FORWARD(int32_t, matchGroupId)
  VANTOR_GEMSTONE_FORWARD(int32_t, matchGroupIndex)
  VANTOR_GEMSTONE_FORWARD(bool, isMoveing)
  VANTOR_GEMSTONE_FORWARD(bool, isChecked)
  VANTOR_GEMSTONE_FORWARD(bool, isNewFill)
  VANTOR_GEMSTONE_FORWARD(float, stopFallInTime)
  VANTOR_GEMSTONE_FORWARD(bool, isDrag)
  VANTOR_GEMSTONE_FORWARD(float, fallInTime)
#undef VANTOR_GEMSTONE_FORWARD
  Const::Trigger trigger() const { return dataModel->triggerInfo.TriggerType; }
  void set_trigger(Const::Trigger value) { dataModel->triggerInfo.TriggerType = value; }
  int32_t TriggerInstanceId() const { return dataModel->triggerInfo.InstanceId; }
  void set_TriggerInstanceId(int32_t value) { dataModel->triggerInfo.InstanceId = value; }
  bool isAttackable() const { return dataModel->isAttackable(); }
  void set_isAttackable(bool value) { dataModel->set_isAttackable(value); }
  int32_t life() const { return dataModel->life(); }
  /// Plain write, no event (SetLife raises LifeChange).
  void set_life(int32_t value) { dataModel->set_life(value); }
  bool MultipleCom() const { return dataModel->MultipleCom(); }
  void set_MultipleCom(bool value) { dataModel->set_MultipleCom(value); }
  int32_t ColumnIndex() const { return dataModel->ColumnIndex(); }
  int32_t columnIndex() const { return dataModel->ColumnIndex(); }
  int32_t RowIndex() const { return dataModel->RowIndex(); }
  int32_t rowIndex() const { return dataModel->RowIndex(); }
  platform::Vector2Int FallInTargetPos() const { return dataModel->fallInTargetPos; }
  int32_t FallInWidth() const { return dataModel->FallInWidth(); }
  int32_t FallInHeight() const { return dataModel->FallInHeight(); }
  bool isDispose() const { return dataModel->isDispose(); }
  /// The age (a piece of a dormant cell first takes the frames the walk passed it by).
  float LiveTime() const {
    if (sleep.dormantIn != nullptr) RouseDormantCell(sleep.dormantIn);
    return liveTime;
  }
  /// True while this piece's main piece (following the links up) is falling, so every part of a multi-cell
  /// piece counts as falling while its main piece falls.
  inline bool isFallIn() const;

  // ---- virtual operations ----
  virtual void ResetLiveStartTime() {
    if (sleep.dormantIn != nullptr) RouseDormantCell(sleep.dormantIn);
    liveTime = 0.0f;
#ifndef NDEBUG
    eagerAge = 0.0f;
#endif
  }
  virtual bool CheckPoolLife() { return LiveTime() < static_cast<float>(MAX_POOL_LIFE_TIME); }
  virtual void RealDispose();
  virtual void SetObjParent(platform::Transform* parent);
  virtual void InitEvent();
  virtual void init(int32_t tileId);
  /// The reaction to every state change of the data model.
  virtual void OnStateChange(GemstoneState current, GemstoneState prev);
  virtual void Reactivate(int32_t tileId);
  virtual void UpdateFrame(float deltaTime);
  /// Whether this frame's update (after the piece's age) would change nothing: no view, no position to
  /// copy, a data model at rest and no fall. Defined in GemRest.h.
  inline bool RestsThisFrame();
  /// The grid's frame of the piece: a piece asleep (it rested, nothing of its own changed since, and the
  /// board's ground is as it was then) only ages, exactly as its update would leave it; any other piece
  /// updates. Answers whether the piece sleeps after it (it only aged, or it rested and fell asleep). Defined
  /// in GemRest.h.
  inline bool GridFrame(float deltaTime);
  /// UpdateFrame of this class, called by the grid's walk without the virtual call.
  void BaseFrame(float deltaTime);
  /// BaseFrame of a piece that falls on its own with nothing else pending, for the grid's walk: false, having
  /// done nothing, for any other piece (defined in GemRest.h).
  inline bool FallFrame(float deltaTime);
  /// What FallStep did: nothing (the frame is left to BaseFrame), the plain move of a piece in mid-air (after
  /// which the piece is awake, as before it), or the rest of the frame past the step (a tail).
  enum class FallOutcome : int8_t { Declined = 0, MovedInMidAir = 1, Tail = 2 };
  /// FallFrame past its first tests, out of line (defined in GemFallinState.cpp, beside the fall).
  FallOutcome FallStep(float deltaTime);
  /// BaseFrame of a piece marked as waiting beside a gap (`sleep.stays`), for the grid's walk: true, having
  /// aged the piece, when its idle state's kept answer still holds; false, having done nothing, for any other
  /// piece (defined in CellGridManagerFrame.cpp).
  bool StayFrame(float deltaTime);
  /// FallFrame's end past the plain move in mid-air: the queue behind the piece `below`, the move of a piece
  /// with child pieces, or the landing; then the transform. Answers true.
  bool FallTail(Gemstone* below, platform::Vector3 next);
  /// FallStep's end past its step of `length` along the fall, for a piece that may overlap the piece below
  /// it or leaves mid-air (out of line).
  [[gnu::noinline]] FallOutcome FallRest(float length);
  /// FallStep's move in mid-air of a piece that falls on its own with no child pieces: the transform, then
  /// the data model (the two are written apart). Defined in GemRest.h.
  inline FallOutcome MoveInMidAir(platform::Vector3 moved);
  /// The scene object's transform, for the grid's frame (defined in GemRest.h).
  inline platform::Transform& FrameTransform();
  /// Whether this kind's frame is this class's own UpdateFrame, so that the walk may run it inline. Each kind
  /// that keeps the base's frame answers for its exact type only. Asked once per piece.
  virtual bool FrameIsBase() const { return typeid(*this) == typeid(Gemstone); }
  /// How many cells hold the piece in their main slot, and the one cell when it is one (else null).
  int32_t MainSlots() const { return mainSlots_; }
  CellGridInfo* MainCell() const { return mainCell_; }
  /// The ground a resting piece at (column, row) stands on, as GridFrame compares it.
  static inline uint64_t GroundBelow(int32_t column, int32_t row);
  /// The cells whose main slot holds the piece count it (CellGridInfo calls these).
  void EnterMainSlot(CellGridInfo* cell) {
    mainCell_ = ++mainSlots_ == 1 ? cell : nullptr;
    sleep.asleep = false;
    if (sleep.dormantIn != nullptr) RouseDormantCell(sleep.dormantIn);
  }
  void LeaveMainSlot(CellGridInfo* cell) {
    (void)cell;
    // With two holders left one, which one stays is not kept: the piece then counts as unlocated.
    if (--mainSlots_ <= 0) mainSlots_ = 0;
    mainCell_ = nullptr;
  }
  /// What the cells holding the piece in their main slot read as may have changed.
  void TouchHeldCells();
  /// Whether a piece of this kind may sleep at rest: only when its frame is this class's own (a kind with a
  /// frame of its own, or a part of a multi-cell piece, stays awake). Each sleeping kind answers for its
  /// exact type only, so a kind derived from it stays awake until it says otherwise.
  virtual bool SleepsAtRest() const { return SleepsAs(typeid(Gemstone)); }
  virtual void OnStopToFall() {}
  virtual void OnStartToFall() {}
  virtual bool CanSwipe(int32_t toX, int32_t toY) {
    (void)toX, (void)toY;
    return true;
  }
  /// One hit without parameters.
  virtual void Dispose();
  /// One hit with parameters.
  virtual void Dispose(const DamageParams& param);
  /// A hit by a match next to the piece; a hit handed to the main piece answers false.
  virtual bool DisposeByNeighbor(Gemstone* neighbor);
  /// On entering Disposed: the cell's layer items are hit, then the delayed removal.
  virtual void OnDispose();
  /// Disposes the piece (when not yet) and schedules its removal; answers the delay.
  virtual float NormalDelayKillSelf(float addDelay);
  virtual void onHit() {}
  virtual bool AutoRunCanWithNeighborMatchExplode(Gemstone* gem) { return CanWithNeighborMatchExplode(gem); }
  virtual bool CanWithNeighborMatchExplode(Gemstone* gem);
  virtual void PlayEffect(const std::string& effectName, platform::Vector3 localPosition,
                          platform::Transform* pointNode);
  virtual platform::SceneObject* PlayNormalEffect(const std::string& effectName, platform::Vector3 localPosition,
                                                  platform::Transform* pointNode);
  virtual void PlayAnimatorAni(const std::string& aniName);
  virtual bool SetLock(float unlockTime) { return dataModel->SetLock(unlockTime); }
  virtual void SetSortLayer(const std::string& layerName, int32_t sortOrder);
  virtual bool isAlive() const { return !isDispose(); }
  virtual bool GetMultipleCombFlag() const { return MultipleCom() && life() == 1; }
  /// Whether the piece is still an open target of the level (special items aim at targets).
  virtual bool GetIsTarget();
  virtual Gemstone* GetMainGemstone();
  /// This piece as a component-built piece, or null: what a dynamic_cast to GemstoneEntity answers, without its
  /// walk of the class tree.
  virtual GemstoneEntity* AsEntity() { return nullptr; }

  // ---- display forwards (nothing without a display model) ----
  void AniEvent(int32_t value);
  void OnShowHint(Const::SwipeType swipe);
  void OnDisableHint();
  void DisposeLightEffect();
  void HideGemstoneObjActive();
  platform::SceneObject* getGemstoneObj() const;
  void showScaleTweenAnimate();
  void SetSpriteMask(int32_t interaction);
  void SetMeshRenderSortLayer(const std::string& layer, int32_t order);
  void updateShadowPosition(float z);
  /// Plays the display's light-sphere hit look, only when the piece's trigger is LightSphere.
  void OnHit();
  template <typename T>
  T* GetDisplayModel() const {
    return dynamic_cast<T*>(displayModel.get());
  }

  // ---- cells and moves ----
  void SetPosition(int32_t x, int32_t y, bool refreshPos) { dataModel->SetPosition(x, y, refreshPos); }
  /// Sets the cell with its local position and puts the transform there; nothing for a refill still idle
  /// above the board.
  void UpdatePosition(int32_t x, int32_t y);
  /// Moves the piece to a cell over `time` seconds (ease in-sine) and sets its cell at once; nothing while the
  /// piece is in use. `isMoveing` holds until the move ends. With displays off the piece arrives after `time`
  /// on its time tasks.
  void TweenPosition(int32_t col, int32_t row, Const::SwipeType swipe, float time);
  /// The same without setting the model's cell first.
  void TweenPosition2(int32_t col, int32_t row, Const::SwipeType swipe, float time);
  /// Marks a piece created above a fill point as a refill and starts its fall one row down.
  void SetNewFill();
  /// The diagonal fall point of the grid's stand-still test; the lower-left cell wins when both are open.
  platform::Vector2Int getNextFallPoint();

  // ---- removal ----
  /// Takes the piece off the board, raises the dispose event (once), and destroys its scene object.
  void KillSelf();
  /// An attackable piece only: destroys the scene object and takes the piece off the grid at once.
  void justDestroy();
  void InvokeDiposeEvent();
  /// The scene object is being destroyed: the piece stops, drops its tasks, subscriptions and links.
  void DoDestory();
  void DisposeSubscription();
  void ResetGemstoneData();

  // ---- triggers ----
  void SetSkillTriggerInfo(Const::Trigger kind, int32_t skillDamageId, Const::GemstoneType type);
  void SetGemstoneTriggerInfo(Const::Trigger kind, Gemstone* source);
  void SetTriggerInfo(const TriggerInfo& info);
  void ResetTrigger();
  static bool isTriggerByItem(Const::Trigger kind);

  // ---- others ----
  /// Sets the life and raises LifeChange with the new value when it differs.
  void SetLife(int32_t value);
  void Unlock() { dataModel->Unlock(); }
  void WaitTime(float time, std::function<void()> callback) { dataModel->WaitTime(time, std::move(callback)); }
  void WaitNextFrame(std::function<void()> callback) { dataModel->WaitNextFrame(std::move(callback)); }
  void RegisterLightHit(float maxFallTime, std::function<void(int32_t)> callback) {
    dataModel->RegisterLightHit(maxFallTime, std::move(callback));
  }
  bool isDelayUseItem() const { return isItem() && autoUseDelay > 0.0f && isLock(); }
  IHitStrategy* GetHitStrategy() const { return dataModel->HitStrategy(); }
  Gemstone* GetTouchEventTarget();
  bool IsMoveableStone() const { return dataModel->IsMoveableStone(); }
  /// Removes `gem` through the level controller as item damage with this piece as its source; with
  /// `isKillNeighbors` its neighbours react to the removal. True when it was hit.
  bool RemoveSelectGemstone(Gemstone* gem, bool isKillNeighbors);
  /// Publishes "DealSpecialItem" with the piece when its tile id is below 6; tile 6 and above publish nothing.
  void CountGemStone();
  /// Sets the cell from where the piece stands now (a piece stopped in its fall): the nearest column, and the
  /// lowest row whose centre the piece is at most 0.2 above, so a piece higher than that above a row's centre
  /// still counts for the row above. Both stay on the board. The piece is not moved.
  void UpdateRowAndColByPosition();
  /// Plays a clip through the sound manager; the channel stops it.
  virtual AudioChannel PlaySound(const std::string& clip, bool loop);
  /// When displays are on, gives the piece its view (the plain one when its kind made none) and binds it;
  /// places the touch collider at depth order x -0.1; a running guide decides what the player may do with
  /// the piece.
  void initDisplay(const std::string& templateName, const std::string& templateAssetKey, float order);
  /// Records the stop time, then asks the level for a match check around the piece.
  void CheckMatches();

  // ---- touches (GemstoneTouch.cpp) ----
  // The board's touch layer calls these with the finger's gesture (screen pixels, start and current).
  void OnTouchStart(const platform::Gesture& gesture);
  /// A drag beyond the swipe threshold swipes once per touch towards the neighbour in its direction.
  void OnDrag(const platform::Gesture& gesture);
  void OnDragEnd(const platform::Gesture& gesture) { (void)gesture; }
  /// The end of a touch: a tap, unless the touch swiped.
  void OnTouchEnd(const platform::Gesture& gesture);
  /// A tap released on the piece.
  virtual void onTouchEnd();
  virtual void OnSwapPositionChange(int32_t fromX, int32_t fromY);
  virtual void OnItemSwapPositionChange(int32_t fromX, int32_t fromY);
  /// The swipe of a drag (finger movement in pixels): None unless it goes beyond the threshold on an axis; a
  /// tie goes horizontal, exactly zero goes to the negative side.
  static Const::SwipeType SwipeOf(platform::Vector2 delta, float threshold);
  /// The neighbour cell a swipe goes to.
  platform::Vector2Int SwipeTarget(Const::SwipeType swipe) const;

  // ---- tutorial guide (GemstoneGuide.cpp) ----
  /// Joins the pieces that hear the six guide messages (GuideListeners), unless it has joined already.
  void InitGemEventListener();
  /// Lifts the piece above the tutorial mask: the same screen point on the interface camera, scaled by the
  /// cameras' sizes.
  void GuideMakeTop();
  void FinishGuideMakeTop();
  /// Back to its cell's position at scale 1.
  void BackToCell();

 protected:
  void OnDestroy() override { DoDestory(); }
  /// SleepsAtRest for a kind whose frame is the base's: true when the piece is exactly of `kind` and not a
  /// part of a multi-cell piece (a part falls with its main piece, whose state it does not hear).
  bool SleepsAs(const std::type_info& kind) const;
  void OnApplicationQuit() override;

  const GemDamageConfig* damageConfig = nullptr;
  std::unique_ptr<GemstoneEvent> gemstoneEvent;
  bool _damageTarget = false;
  GemstoneRef _swapGemstone;
  bool finishUpdateFrame = false;
  bool createDisplayModel = true;
  bool canNeighborMatch = false;
  DamageParams damageParams;
  bool hasDamageParams = false;

 private:
  friend class GuideListeners;
  // Where the piece stands in the guide messages' list; -1 when not listed.
  int32_t guideSlot_ = -1;
  int32_t mainSlots_ = 0;
  CellGridInfo* mainCell_ = nullptr;
  /// Runs the tail of a hit on this piece (repeat check, hit strategy); shared by both Dispose forms.
  void HitSelf();
  void ScheduleKill(float delay);
  bool GuideRuns() const;
  void OnStartGuide(const platform::Vector4& area);
  void OnUpGemTier(const platform::Vector4& area);
  void OnGuideEnd();
  void OnDownGemTier();
};

inline bool Gemstone::isFallIn() const {
  const Gemstone* piece = this;
  // Multi-cell links are one level deep in practice; the bound keeps a broken loop of links from hanging.
  for (int32_t guard = 0; guard < 64; ++guard) {
    const Gemstone* main = piece->dataModel->mainGemstone.get();
    if (main == nullptr || main == piece) break;
    piece = main;
  }
  return piece->dataModel->IsState(GemstoneState::Fallin);
}

// ---- GemstoneRef, now that Gemstone is complete ----
inline GemstoneRef::GemstoneRef(Gemstone* piece) : ref_(static_cast<platform::Component*>(piece)) {}
inline GemstoneRef::GemstoneRef(const platform::Ref<Gemstone>& piece) : GemstoneRef(piece.get()) {}
inline Gemstone* GemstoneRef::get() const { return static_cast<Gemstone*>(ref_.get()); }
inline Gemstone* GemstoneRef::operator->() const { return static_cast<Gemstone*>(&*ref_); }
inline Gemstone& GemstoneRef::operator*() const { return static_cast<Gemstone&>(*ref_); }
inline GemstoneRef::operator platform::Ref<Gemstone>() const { return platform::Ref<Gemstone>(get()); }

}  // namespace Vantor
