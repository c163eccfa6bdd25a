/*
 * Runs machines made of a root piece and a straight line of segments, in two kinds: the
 * refrigerator and the window shades. After init, the root waits for the board-complete message,
 * then walks outwards from its cell, links the segments it finds and takes their number as its
 * life. Hits on a segment are handed to the root, so one life count stands for the whole machine.
 * UpdateFrame lets lifeTweenTime sink to match that life, takes segments off the end of childList
 * on the way, and at the end counts and removes the root.
 */
#include "obstacles/RootedMachineItemModels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <string>

#include "assets/DataManager.h"
#include "assets/EventMsg.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/MechanismDataConfig.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/GemstoneEventType.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "board/TiledIdTable.h"
#include "platform/core/Log.h"
#include "obstacles/ObstacleViews.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;

namespace {

constexpr std::string_view kRefriTemplate = "RefriMachineItem";
constexpr std::string_view kShadesTemplate = "WindowShadesItem";
constexpr std::string_view kRefriView = "RefriMachineDisplayModel";
constexpr std::string_view kShadesView = "WindowShadesDisplayModel";
constexpr const char* kNoSegments = "{0} root at ({1}, {2}) has no segment next to it: removed and counted";

// Gives null for a missing cell, an empty one and a gem that is no machine piece alike, so the
// scan in InitMainRootItem finds the end of a run with one null test.
RootedMachineItemModel* MachineAt(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  return cell != nullptr ? dynamic_cast<RootedMachineItemModel*>(cell->gem()) : nullptr;
}

const MechanismDataConfig* Mechanism() { return DataManager::Instance().MechanismDataConfig(); }

}  // namespace

// ---- the shared machine ----

void RootedMachineItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(KindType(tileId));
  set_tiledId(tileId);
  set_isItem(false);
  set_isUseing(false);
  set_isStaticItem(true);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_MultipleCom(true);
  checkHitGemstone = true;
  set_life(1);
  targetGemstone.clear();
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  set_DamageConfig(&GemDamageConfig::DefaultConfig());
  // The root draws the whole machine once it has collected its segments: no cell shows a plain view.
  set_CreateDisplayModel(false);
  dir = Direction::NIL;
  isMainRoot = IsRootTile(tileId);
  // The links start empty: the root fills them in InitMainRootItem. A segment hit before then
  // finds no root and costs no life.
  mainGemstone = GemstoneRef();
  childList.clear();
  isHitFlag = false;
  lifeTweenTime = 0.0f;
  ending_ = false;
  // The flag is not reset by init, so running init again on the same piece adds no second
  // listener.
  if (!listening_) {
    listening_ = true;
    DataModel().Event().AddEventListener(
        GemstoneEventType::LifeChange,
        platform::Listener<void(int32_t)>(this, &RootedMachineItemModel::handleLifeChange));
  }
  // Any earlier subscription goes first, so a piece that is set up again as a segment no longer
  // answers the message.
  subscription.reset();
  if (isMainRoot)
    subscription = platform::Messenger::Default().Subscribe<std::string>(
        std::string(EventMsg::GemstoneInitFinish), Ref<platform::Object>(this),
        [this](const std::string&) { OnBoardComplete(); });
}

void RootedMachineItemModel::handleLifeChange(int32_t life) {
  // A lost life starts the run-down: the root stays awake through the board's frames until it is done.
  if (isMainRoot) set_LocalPosFlag(true);
  // Passes the change on from the data model's event to the piece's own. A life of 0 is still
  // passed on; a negative one is not.
  if (life >= 0) Event().Invoke(GemstoneEventType::LifeChange, life);
}

// Works once per init: with the subscription dropped first, a later message of the same name can't
// collect the segments again and refill the lives.
void RootedMachineItemModel::OnBoardComplete() {
  subscription.reset();
  InitMainRootItem();
  if (childList.empty()) {
    // Without a segment the root would stand at life 0 with its clock run down: never removed, never
    // counted, and a target of its kind could never be met.
    platform::Log::Error(platform::Format(kNoSegments, KindName(), ColumnIndex(), RowIndex()));
    // Counted before it is killed, in the same order as the normal ending in UpdateFrame. The
    // return then keeps a view from being made for a removed root.
    BoardServices::GemManager().hitCellItem(Ref<Gemstone>(this));
    KillSelf();
    return;
  }
  if (Global::ShowGemDisplay) MakeView();
}

// The first side whose neighbouring cell holds the fitting segment wins and the others are not
// looked at, so a root has at most one arm. childList is filled from the root outwards, an order
// that GetFastestChildren and UpdateFrame rely on.
void RootedMachineItemModel::InitMainRootItem() {
  if (!isMainRoot) return;
  childList.clear();
  struct Side {
    Direction direction;
    int32_t dc, dr;
  };
  // Left of the root lie the segments pointing right, and so on.
  constexpr Side kSides[4] = {
      {Direction::Right, -1, 0}, {Direction::Left, 1, 0}, {Direction::Up, 0, -1}, {Direction::Down, 0, 1}};
  const int32_t c0 = ColumnIndex();
  const int32_t r0 = RowIndex();
  for (const Side& side : kSides) {
    const int32_t tile = SegmentTile(side.direction);
    if (tile == 0) continue;
    RootedMachineItemModel* first = MachineAt(c0 + side.dc, r0 + side.dr);
    // The tile and the exact class must both agree, so a piece of the other machine kind never
    // joins the line, whatever its tile number.
    if (first == nullptr || first->tiledId() != tile || typeid(*first) != typeid(*this)) continue;
    dir = side.direction;
    // Starts again at step 1, so the neighbour just tested is collected like the rest. With three
    // fitting cells and then another gem, steps 1 to 3 are linked and step 4 ends the run; fitting
    // tiles beyond the gap stay out.
    for (int32_t step = 1;; ++step) {
      RootedMachineItemModel* next = MachineAt(c0 + side.dc * step, r0 + side.dr * step);
      if (next == nullptr || next->tiledId() != tile || typeid(*next) != typeid(*this)) break;
      next->mainGemstone = GemstoneRef(this);
      childList.emplace_back(next);
      // Called after the append, so childList already includes this segment; the refrigerator
      // derives its index from that size.
      OnCollected(*next);
    }
    break;
  }
  set_life(static_cast<int32_t>(childList.size()));
  // The clock starts level with the lives, which keeps UpdateFrame at rest until a hit lowers
  // life().
  lifeTweenTime = SegmentTime() * static_cast<float>(life());
}

// The last entry is the segment farthest from the root, because the list grows outwards.
Gemstone* RootedMachineItemModel::GetFastestChildren() const {
  return childList.empty() ? nullptr : childList.back().get();
}

RootedMachineItemModel* RootedMachineItemModel::MainGemStone() const {
  return dynamic_cast<RootedMachineItemModel*>(mainGemstone.get());
}

void RootedMachineItemModel::ReduceOneLife() { DataModel().BeHit(); }

void RootedMachineItemModel::Prune() {
  std::erase_if(childList, [](const GemstoneRef& ref) { return ref.get() == nullptr; });
}

void RootedMachineItemModel::UpdateFrame(float deltaTime) {
  Gemstone::UpdateFrame(deltaTime);
  if (!isMainRoot || isDestroy || ending_) return;
  const float per = SegmentTime();
  const int32_t lives = life();
  if (lifeTweenTime <= per * static_cast<float>(lives)) return;
  set_LocalPosFlag(true);  // still running down: awake next frame too
  lifeTweenTime -= deltaTime;
  // Null references go first, so that size() and back() below speak of segments that still exist.
  Prune();
  const int32_t d = static_cast<int32_t>(std::ceil(lifeTweenTime / per));
  // d is the number of segments the clock still covers. The first test protects the segments that
  // the remaining lives stand for, the second waits until one is left over; at most one goes per
  // frame.
  if (d >= lives && d < static_cast<int32_t>(childList.size())) {
    if (Gemstone* last = childList.back().get()) last->KillSelf();
    childList.pop_back();
  }
  // The flag stops further run-down frames, so PreDestroy is sent and the wait started only once,
  // although the root lives on until the wait is over.
  if (lifeTweenTime <= 0.0f && lives <= 0) {
    ending_ = true;
    Event().Invoke(GemstoneEventType::PreDestroy);
    WaitTime(kCountDelay, [self = Ref<Gemstone>(this)] {
      auto* root = dynamic_cast<RootedMachineItemModel*>(self.get());
      // The root may have been destroyed during the wait; it must not be counted or killed a
      // second time.
      if (root == nullptr || root->isDestroy) return;
      BoardServices::GemManager().hitCellItem(self);
      // The list is copied and emptied before the killing starts, so nothing that KillSelf sets
      // off can change the vector being walked. It also catches segments the run-down had not yet
      // taken.
      const std::vector<GemstoneRef> rest = root->childList;
      root->childList.clear();
      for (const GemstoneRef& ref : rest)
        if (Gemstone* child = ref.get(); child != nullptr && !child->isDestroy) child->KillSelf();
      root->KillSelf();
    });
  }
}

void RootedMachineItemModel::OnDestroy() {
  subscription.reset();
  Gemstone::OnDestroy();
}

// ---- refrigerator ----

int32_t RefriMachineItemModel::SegmentTile(Direction direction) const {
  switch (direction) {
    case Direction::Right: return static_cast<int32_t>(Const::TiledId::RefriMachineRight);
    case Direction::Left: return static_cast<int32_t>(Const::TiledId::RefriMachineLeft);
    case Direction::Up: return static_cast<int32_t>(Const::TiledId::RefriMachineUp);
    case Direction::Down: return static_cast<int32_t>(Const::TiledId::RefriMachineDown);
    case Direction::NIL: break;
  }
  return 0;
}

float RefriMachineItemModel::SegmentTime() const { return Const::RefriMachineDecLifeTime; }

void RefriMachineItemModel::OnCollected(RootedMachineItemModel& child) {
  // The first segment is appended at size 1 and gets index 2, the next gets 3; the root keeps the
  // default 1.
  if (auto* segment = dynamic_cast<RefriMachineItemModel*>(&child))
    segment->index = static_cast<int32_t>(childList.size()) + 1;
}

// A segment remembers the trigger ids it has passed on and ignores a repeat; id 0 means no known
// source and is not filtered. On the root, the hit marks the farthest segment and then takes a
// life through Gemstone::Dispose.
void RefriMachineItemModel::Dispose() {
  if (!hitSet_) hitSet_.emplace();
  if (TriggerInstanceId() != 0 && hitSet_->contains(TriggerInstanceId())) return;
  if (isMainRoot) {
    if (auto* last = dynamic_cast<RefriMachineItemModel*>(GetFastestChildren()); last != nullptr && !last->isHitFlag) {
      last->isHitFlag = true;
      last->set_life(0);
    }
    // At life 0 the machine is only waiting for its run-down to finish, so further hits take
    // nothing.
    if (life() > 0) Gemstone::Dispose();
    return;
  }
  RootedMachineItemModel* root = MainGemStone();
  if (root == nullptr) return;
  hitSet_->insert(TriggerInstanceId());
  // The root takes the hit in the segment's place and needs its source; unset values are not
  // copied, so they can't overwrite what the root holds.
  if (TriggerInstanceId() != 0) root->set_TriggerInstanceId(TriggerInstanceId());
  if (trigger() != Const::Trigger::Unknown) root->set_trigger(trigger());
  root->Dispose();
}

// True only for the root, and only with one life left.
bool RefriMachineItemModel::GetMultipleCombFlag() const {
  return tiledId() == kRootTile && MultipleCom() && life() == 1;
}

void RefriMachineItemModel::MakeView() {
  if (std::unique_ptr<IDisplayModel> view = ObstacleViews::Make(kRefriView)) set_DisplayModel(std::move(view));
  const std::string name(kRefriTemplate);
  initDisplay(name, std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab", 0.0f);
}

// ---- window shades ----

void WindowShadesItemModel::init(int32_t tileId) {
  // Emptied first, so a piece set up again as a segment or with an unknown tile keeps no side
  // tiles from before.
  connectTiledIds.clear();
  if (const MechanismDataConfig* mechanism = Mechanism(); mechanism != nullptr && IsRootTile(tileId))
    if (const std::vector<int32_t>* ids = mechanism->GetConnectIds(tileId)) connectTiledIds = *ids;
  RootedMachineItemModel::init(tileId);
}

// Without the mechanism table no tile counts as a root, so no shades machine would be collected.
bool WindowShadesItemModel::IsRootTile(int32_t tileId) const {
  const MechanismDataConfig* mechanism = Mechanism();
  return mechanism != nullptr && mechanism->IsMainTiled(tileId);
}

Const::GemstoneType WindowShadesItemModel::KindType(int32_t tileId) const {
  const GT type = CellGridManager::TiledIdToGemstoneType(tileId);
  return type == GT::None ? GT::WindowShades : type;
}

int32_t WindowShadesItemModel::SegmentTile(Direction direction) const {
  auto at = [this](int32_t index) {
    // A list too short for the side gives 0, which InitMainRootItem reads as no segment there and
    // skips.
    return index < static_cast<int32_t>(connectTiledIds.size()) ? connectTiledIds[static_cast<size_t>(index)] : 0;
  };
  switch (direction) {
    case Direction::Right: return at(CONNECT_RIGHT);
    case Direction::Left: return at(CONNECT_LEFT);
    case Direction::Up: return at(CONNECT_UP);
    case Direction::Down: return at(CONNECT_DOWN);
    case Direction::NIL: break;
  }
  return 0;
}

float WindowShadesItemModel::SegmentTime() const { return Const::WindowShadesDecLifeTime; }

// The child must really be a WindowShadesItemModel, since the cast is unchecked. Life and clock
// are left alone; InitMainRootItem sets those from the list.
void WindowShadesItemModel::AddChildren(RootedMachineItemModel& child) {
  auto& shades = static_cast<WindowShadesItemModel&>(child);
  shades.mainGemstone = GemstoneRef(this);
  childList.emplace_back(&child);
}

void WindowShadesItemModel::Dispose() {
  // A segment already marked as the next to go passes no more hits to the root.
  if (isHitFlag) return;
  if (isMainRoot) {
    if (auto* last = dynamic_cast<WindowShadesItemModel*>(GetFastestChildren()); last != nullptr && !last->isHitFlag)
      last->isHitFlag = true;
    if (life() > 0) Gemstone::Dispose();
    return;
  }
  RootedMachineItemModel* root = MainGemStone();
  if (root == nullptr) return;
  if (TriggerInstanceId() != 0) root->set_TriggerInstanceId(TriggerInstanceId());
  if (trigger() != Const::Trigger::Unknown) root->set_trigger(trigger());
  root->Dispose();
}

// Segments hand the neighbour's match to the root. The answer is true for any non-null neighbour,
// even when the root is missing or has no life left to lose.
bool WindowShadesItemModel::DisposeByNeighbor(Gemstone* neighbor) {
  if (neighbor == nullptr) return false;
  if (!isMainRoot) {
    if (RootedMachineItemModel* root = MainGemStone()) root->DisposeByNeighbor(neighbor);
    return true;
  }
  if (life() > 0) Gemstone::DisposeByNeighbor(neighbor);
  return true;
}

bool WindowShadesItemModel::GetMultipleCombFlag() const {
  return MultipleCom() && isMainRoot && life() == 1;
}

void WindowShadesItemModel::MakeView() {
  std::string name(kShadesTemplate);
  // A mechanism record with its own resource name replaces the common template; the name also
  // forms the prefab path below.
  if (const MechanismDataConfig* mechanism = Mechanism())
    if (const MechanismData* data = mechanism->GetData(tiledId()); data != nullptr && !data->level_res.empty())
      name = data->level_res;
  if (std::unique_ptr<IDisplayModel> view = ObstacleViews::Make(kShadesView)) set_DisplayModel(std::move(view));
  initDisplay(name, std::string(GameResourceManager::NEW_GEM_URL) + name + ".prefab", 0.0f);
}

}  // namespace Vantor
