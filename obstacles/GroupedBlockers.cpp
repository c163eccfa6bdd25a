/*
 * Runs two blockers that act as groups of edge-connected pieces of one tile: soil and the
 * sunny-doll holder. Both wait for the "GemstoneInitFinish" message before searching for
 * neighbours, since the search reads the finished grid. Soil records its groups in lists shared by
 * all soils, yet its collapse does not read them: each falling soil looks at its four neighbours
 * again and signals them after a delay. A holder keeps its own list of the group and reads it on
 * each hit to decide between shaking the unbroken cups and removing them all.
 */
#include "obstacles/GroupedBlockers.h"

#include <algorithm>
#include <string>

#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "foundation/EventMgr.h"
#include "foundation/RandomUtils.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/framework/Messenger.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
using platform::Vector2Int;
namespace T = ObstaclesTexts;

namespace {

// Edge neighbours: the soil's order, then the holder's.
constexpr int32_t kSoilOffsets[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr int32_t kHolderOffsets[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// Gives null both for a cell the grid does not return and for a cell without a main piece, so the
// searches can step over the board's edge without a range test.
Gemstone* MainAt(int32_t column, int32_t row) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  return cell != nullptr ? cell->gem() : nullptr;
}

// The groups and the ids placed in them, shared by every soil of the level.
std::vector<std::vector<GemstoneRef>>& Groups() {
  // A function-local static outlives the level, which is why init prunes it and Clear empties it.
  // Groups and ids have to change together: an id left behind makes SearchBrother skip a soil that
  // is in no group.
  static std::vector<std::vector<GemstoneRef>> groups;
  return groups;
}
std::set<int32_t>& GroupedIds() {
  static std::set<int32_t> ids;
  return ids;
}

}  // namespace

// ---- soil ----

BlockerDef SoilItemModel::Def(int32_t) const {
  // The soil bridges its lives itself: it also notes the move of every change.
  return {GT::Soil, kMaxLife, true, true, T::SoilItem, T::SoilDisplayModel, LifeBridge::None};
}

const std::vector<std::vector<GemstoneRef>>& SoilItemModel::GetSoilItemGroup() { return Groups(); }

void SoilItemModel::Clear() {
  Groups().clear();
  GroupedIds().clear();
}

// May run more than once on the same soil: the flags and the step are set again each time, while
// the listeners are added on the first run and kept.
void SoilItemModel::init(int32_t tileId) {
  BlockerItemModel::init(tileId);
  set_isCellItem(true);
  set_MultipleCom(true);
  currentStep = 0;
  // A new board: groups of soils that are gone (a level left, a board rebuilt) are dropped, so their ids
  // cannot stand for this board's pieces.
  auto& groups = Groups();
  for (auto& group : groups) std::erase_if(group, [](const GemstoneRef& ref) { return ref.get() == nullptr; });
  std::erase_if(groups, [](const std::vector<GemstoneRef>& group) { return group.empty(); });
  // The ids carry no link to their group, so they are dropped wholesale, and just when no group
  // with a living soil remains.
  if (groups.empty()) GroupedIds().clear();
  if (listening_) return;
  listening_ = true;
  subcrieEvents.push_back(platform::Messenger::Default().Subscribe<std::string>(
      std::string(EventMsg::GemstoneInitFinish), Ref<platform::Object>(this), [this](const std::string&) {
        Event().Invoke(GemstoneEventType::BoardInit);
        SearchBrother();
      }));
  DataModel().Event().AddEventListener(GemstoneEventType::LifeChange,
                                       platform::Listener<void(int32_t)>(this, &SoilItemModel::handleLifeChange));
  Event().AddEventListener(GemstoneEventType::NeighborDispose,
                           platform::Listener<void(Vector2Int)>(this, &SoilItemModel::OnNeighborDispose));
  // Kept as a member because UnListenEvent needs the same listener again in StopListeningMoves.
  moveListener_ = platform::Listener<void()>(this, &SoilItemModel::HandleMoveStepFinish);
  Event::EventMgr::Instance().ListenEvent(std::string(EventMsg::MoveStepFinish), moveListener_);
  movesListening_ = true;
}

void SoilItemModel::handleLifeChange(int32_t life) {
  Event().Invoke(GemstoneEventType::LifeChange, life);
  // Every life change stamps the move number, a regrown life as well as a lost one;
  // HandleMoveStepFinish compares against this stamp.
  currentStep = BoardServices::GemManager().moveNum();
}

// Grows a life back when no change was stamped with the current move number. A soil hit down to 3
// while moveNum is 5 stays at 3 if the step finishes with 5; when a later step finishes with 6 and
// no new hit, 5 differs from 6 and the life returns to 4.
void SoilItemModel::HandleMoveStepFinish() {
  if (isDispose()) return;
  const int32_t step = BoardServices::GemManager().moveNum();
  if (currentStep != step && life() < kMaxLife) SetLife(life() + 1);
  currentStep = step;
}

// The first soil of a group to hear the message opens the group and collects the rest, so the
// others find their id present and return.
void SoilItemModel::SearchBrother() {
  if (groupContains(InstanceId())) return;
  Groups().push_back({GemstoneRef(this)});
  GroupedIds().insert(InstanceId());
  DoSearchBtother(this);
}

// Depth-first walk that adds to the last group, which is the one SearchBrother has just opened.
// The id is inserted before the recursion; without that, two neighbours would call each other
// endlessly. From (2,3), soils at (3,3) and (3,4) join one after the other, giving a group of
// three.
void SoilItemModel::DoSearchBtother(SoilItemModel* soil) {
  for (const auto& offset : kSoilOffsets) {
    auto* next = dynamic_cast<SoilItemModel*>(MainAt(soil->ColumnIndex() + offset[0], soil->RowIndex() + offset[1]));
    if (next == nullptr || next->tiledId() != tiledId() || groupContains(next->InstanceId())) continue;
    Groups().back().push_back(GemstoneRef(next));
    GroupedIds().insert(next->InstanceId());
    DoSearchBtother(next);
  }
}

bool SoilItemModel::groupContains(int32_t id) { return GroupedIds().contains(id); }

void SoilItemModel::OnDispose() {
  const float delay = NormalDelayKillSelf(0.0f);
  // The lock outlasts the kill delay by 0.1 s; with no delay there is nothing to cover.
  if (delay > 0.0f) SetLock(delay + kLockExtra);
  BoardServices::GemManager().hitCellItem(Ref<Gemstone>(this));
  // Raised on this soil's own bus, so it lands in OnNeighborDispose below, which starts the next
  // ring.
  Event().Invoke(GemstoneEventType::NeighborDispose, Vector2Int(ColumnIndex(), RowIndex()));
  LeaveGroups();
  StopListeningMoves();
}

void SoilItemModel::OnNeighborDispose(Vector2Int) {
  // Entering Disposed runs OnDispose, which tells this soil again: that telling passes the signal on.
  if (!isDispose()) DataModel().ChangeDispose();
  // The signal's position is ignored: the ring spreads from this soil's own cell.
  const Vector2Int at(ColumnIndex(), RowIndex());
  for (const auto& offset : kSoilOffsets) {
    auto* next = dynamic_cast<SoilItemModel*>(MainAt(at.x + offset[0], at.y + offset[1]));
    if (next == nullptr || next->isDispose() || next->tiledId() != tiledId()) continue;
    // Each ring adds 0.06 s, so a soil three steps away in a straight line falls about 0.18 s
    // after the first. The piece may go during the wait, hence the null and isDestroy tests when
    // the time is up.
    BoardServices::GemManager().WaitTime(kRingDelay, [soil = Ref<Gemstone>(next), at] {
      if (Gemstone* piece = soil.get(); piece != nullptr && !piece->isDestroy)
        piece->Event().Invoke(GemstoneEventType::NeighborDispose, at);
    });
  }
}

// Called from both OnDispose and OnDestroy; a second call finds no match and changes nothing.
void SoilItemModel::LeaveGroups() {
  auto& groups = Groups();
  for (auto& group : groups) std::erase_if(group, [this](const GemstoneRef& ref) { return ref.get() == this; });
  std::erase_if(groups, [](const std::vector<GemstoneRef>& group) { return group.empty(); });
  GroupedIds().erase(InstanceId());
}

// The flag makes a repeated call harmless, as a soil may pass through OnDispose and then
// OnDestroy.
void SoilItemModel::StopListeningMoves() {
  if (!movesListening_) return;
  movesListening_ = false;
  Event::EventMgr::Instance().UnListenEvent(std::string(EventMsg::MoveStepFinish), moveListener_);
}

void SoilItemModel::OnDestroy() {
  StopListeningMoves();
  LeaveGroups();
  BlockerItemModel::OnDestroy();
}

// ---- sunny-doll holder ----

BlockerDef SunnyDollHolderItemModel::Def(int32_t) const {
  return {GT::SunnyDoll, 1, true, true, T::SunnyDollHolder, T::SunnyDollHolderDisplayModel, LifeBridge::None};
}

void SunnyDollHolderItemModel::init(int32_t tileId) {
  BlockerItemModel::init(tileId);
  set_isCellItem(true);
  set_MultipleCom(true);
  siblingNode.clear();
  if (boardInitListening_) return;
  boardInitListening_ = true;
  subcrieEvents.push_back(platform::Messenger::Default().Subscribe<std::string>(
      std::string(EventMsg::GemstoneInitFinish), Ref<platform::Object>(this), [this](const std::string&) {
        // The group is searched before "BoardInit" goes out, so its listeners can already read
        // SiblingNode.
        InitShow();
        Event().Invoke(GemstoneEventType::BoardInit);
      }));
}

void SunnyDollHolderItemModel::InitShow() {
  siblingNode.clear();
  SearchBrother(ColumnIndex(), RowIndex());
}

bool SunnyDollHolderItemModel::InGroup(const Gemstone* piece) const {
  return std::any_of(siblingNode.begin(), siblingNode.end(),
                     [piece](const GemstoneRef& ref) { return ref.get() == piece; });
}

// The starting cup is not added up front; it joins when a neighbour looks back at it. For cups A
// and B side by side, A adds B, then B adds A, and the list is {B, A}. A lone cup is found by
// nobody and its list stays empty, which GetMultipleCombFlag relies on.
void SunnyDollHolderItemModel::SearchBrother(int32_t column, int32_t row) {
  for (const auto& offset : kHolderOffsets) {
    auto* next = dynamic_cast<SunnyDollHolderItemModel*>(MainAt(column + offset[0], row + offset[1]));
    if (next == nullptr || next->tiledId() != tiledId() || InGroup(next)) continue;
    siblingNode.emplace_back(next);
    SearchBrother(next->ColumnIndex(), next->RowIndex());
  }
}

// The direct hit: life goes from 1 to 0 and the event is raised here by hand. A broken cup returns
// at once.
void SunnyDollHolderItemModel::Dispose() {
  if (life() <= 0) return;
  set_life(life() - 1);
  Event().Invoke(GemstoneEventType::Dispose);
  Break();
}

void SunnyDollHolderItemModel::OnDispose() {
  // The hit came through the life strategy, which left the life at 0; entering Disposed raises "Dispose" on
  // the piece's bus right after this, so the view breaks the cup once.
  if (life() < 0) return;
  // Moves the life from 0 to -1, which marks this hit as handled: another entry stops at the guard
  // above.
  set_life(life() - 1);
  Break();
}

void SunnyDollHolderItemModel::Break() {
  BoardServices::GemManager().hitCellItem(Ref<Gemstone>(this));
  CheckDispose();
}

// Runs after this cup's life has dropped, so it does not count itself as standing. A lone cup has
// an empty list and therefore goes on its first hit.
void SunnyDollHolderItemModel::CheckDispose() {
  bool standing = false;
  for (const GemstoneRef& ref : siblingNode) {
    Gemstone* cup = ref.get();
    if (cup == nullptr || cup->life() <= 0) continue;
    standing = true;
    // Spreads the shakes over roughly a tenth of a second so the cups do not move in step: a draw
    // of 37 gives 0.037.
    cup->Event().Invoke(GemstoneEventType::Shake, RandomUtils::Range(0, 100) / 1000.0f);
  }
  if (standing) return;
  // The last cup of the group: every cup goes now, this one last.
  const std::vector<GemstoneRef> group = siblingNode;
  // Walks a copy, so a change to siblingNode during the removals cannot upset the loop.
  for (const GemstoneRef& ref : group) {
    auto* cup = dynamic_cast<SunnyDollHolderItemModel*>(ref.get());
    if (cup != nullptr && cup != this && !cup->isDestroy) cup->DestroySelf();
  }
  DestroySelf();
}

void SunnyDollHolderItemModel::DestroySelf() {
  // Raised before KillSelf, while the piece is still there for its listeners.
  Event().Invoke(GemstoneEventType::PreDestroy);
  KillSelf();
}

void SunnyDollHolderItemModel::onTouchEnd() {
  BlockerItemModel::onTouchEnd();
  Event().Invoke(GemstoneEventType::Shake, 0.0f);
}

// Answers for the group and not for this cup: lives 1, 0, 0 give true, even when a broken cup is
// asked, and 1, 1, 0 give false.
bool SunnyDollHolderItemModel::GetMultipleCombFlag() const {
  if (siblingNode.empty()) return life() > 0;
  int32_t standing = 0;
  for (const GemstoneRef& ref : siblingNode)
    if (const Gemstone* cup = ref.get(); cup != nullptr && cup->life() > 0) ++standing;
  return standing == 1;
}

}  // namespace Vantor
