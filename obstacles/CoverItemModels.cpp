/*
 * Handles the covers that lie over a cell, and what happens to the gem beneath when one goes. A
 * chain schedules its removal at once and then asks for a match around its cell. Glass, leaf and
 * ice cream share a two-step timed path: counted first, then taken off the board, matched and
 * killed. Ice cream also uses the moment between these steps to tell its neighbours. Views are
 * told to draw by a BoardInit event that the timed covers pass on from the Messenger.
 */
#include "obstacles/CoverItemModels.h"

#include <string>

#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/framework/Messenger.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
namespace T = ObstaclesTexts;

namespace {

// This and the next constant are tile ids, compared with tileId in Def; the number of lives they
// select is 2.
constexpr int32_t kChainTwoLives = 150;
constexpr int32_t kLeafTwoLives = 1092;
constexpr int32_t kMatchRadius = 3;

// Relies on the enum's order: a colour counts as a normal gem only if its value lies from Blue to
// Yellow. Null and items are refused.
bool IsNormalGem(const Gemstone* piece) {
  if (piece == nullptr || piece->isItem()) return false;
  const auto type = static_cast<int32_t>(piece->gemstoneType());
  return type >= static_cast<int32_t>(GT::Blue) && type <= static_cast<int32_t>(GT::Yellow);
}

// The eight neighbours in the order the ice cream tells them: left, right, below, above, below-left,
// below-right, above-left, above-right.
constexpr int32_t kNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

}  // namespace

// ---- the shared cover ----

void CoverItemModel::init(int32_t tileId) {
  BlockerItemModel::init(tileId);
  set_isCellItem(true);
}

void CoverItemModel::ListenBoardInit() {
  // Keeps a repeated init from raising BoardInit twice on the same piece.
  if (boardInitListening_) return;
  boardInitListening_ = true;
  subcrieEvents.push_back(platform::Messenger::Default().Subscribe<std::string>(
      std::string(EventMsg::GemstoneInitFinish), Ref<platform::Object>(this),
      [this](const std::string&) { Event().Invoke(GemstoneEventType::BoardInit); }));
}

void CoverItemModel::CheckFreedGem() {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(ColumnIndex(), RowIndex());
  Gemstone* gem = cell != nullptr ? cell->gem() : nullptr;
  if (!IsNormalGem(gem)) return;
  BoardServices::GemManager().CheckMatches({ColumnIndex(), RowIndex()}, kMatchRadius, false, gem->gemstoneType());
}

// ---- chain ----

BlockerDef ChainItemModel::Def(int32_t tileId) const {
  return {GT::Chain, tileId == kChainTwoLives ? 2 : 1, true, true, T::ChainItem, T::ChainDisplayModel, LifeBridge::All};
}

void ChainItemModel::init(int32_t tileId) {
  CoverItemModel::init(tileId);
  set_isStopFill(true);
}

void ChainItemModel::OnDispose() {
  // A chain is not a collected piece: it only lets go of its gem.
  NormalDelayKillSelf(0.0f);
  CheckFreedGem();
}

// The chain answers for what it covers: it skips itself and says yes at the first other piece that
// is a level target. A missing cell, or one with only the chain, gives no.
bool ChainItemModel::GetIsTarget() {
  CellGridInfo* cell = CellGridManager::GetCellGrid(ColumnIndex(), RowIndex());
  if (cell == nullptr) return false;
  for (Gemstone* piece : cell->GetAllGemstone()) {
    if (piece == nullptr || piece == this) continue;
    if (GemstoneHelper::IsLevelTarget(piece)) return true;
  }
  return false;
}

// ---- the timed covers ----

void TimedCoverItemModel::init(int32_t tileId) {
  CoverItemModel::init(tileId);
  ListenBoardInit();
}

// Counted at 0.04 s and removed at about 0.106 s, as the second wait starts only when the first
// ends. Each step checks again that the cover still exists, so one destroyed in between is not
// processed further.
void TimedCoverItemModel::OnDispose() {
  const Ref<Gemstone> self(this);
  BoardServices::GemManager().WaitTime(kCountDelay, [self] {
    Gemstone* cover = self.get();
    if (cover == nullptr || cover->isDestroy) return;
    BoardServices::GemManager().hitCellItem(self);
    cover->WaitTime(kRemoveDelay, [self] {
      if (auto* held = dynamic_cast<TimedCoverItemModel*>(self.get()); held != nullptr && !held->isDestroy)
        held->Remove();
    });
    if (auto* held = dynamic_cast<TimedCoverItemModel*>(cover)) held->AfterRemovalScheduled();
  });
}

// The cover leaves the board before the match check, so the gem is judged without it. KillSelf
// comes last because the steps before it still use this piece and its cell.
void TimedCoverItemModel::Remove() {
  const Ref<Gemstone> self(this);
  BoardServices::GemController().removeUsingGemstone(self);
  CellGridManager::RemoverGemstoneFromBord(this, true);
  CheckFreedGem();
  KillSelf();
}

// ---- glass ----

BlockerDef GlassItemModel::Def(int32_t) const {
  return {GT::Glass, 1, true, true, T::GlassItem, T::GlassDisplayModel, LifeBridge::All};
}

// ---- leaf ----

const char* LeafItemModel::TemplateFor(int32_t column, int32_t row) {
  // Gives a checkerboard: (2,3) sums to 5 and takes LeafItem02, (2,2) sums to 4 and takes
  // LeafItem. Testing against 0 also keeps odd negative sums right, as -1 % 2 is -1 in C++.
  return (column + row) % 2 != 0 ? "LeafItem02" : "LeafItem";
}

void LeafItemModel::init(int32_t tileId, int32_t column, int32_t row) {
  // Stored before the base init because Def picks the template from these two fields.
  madeColumn_ = column;
  madeRow_ = row;
  // The look is chosen by the cell: the cell comes first.
  SetPosition(column, row, false);
  TimedCoverItemModel::init(tileId);
}

BlockerDef LeafItemModel::Def(int32_t tileId) const {
  // A leaf reports the same gemstone type as the ice cream, so the type alone does not tell them
  // apart.
  return {GT::Icecream,   tileId == kLeafTwoLives ? 2 : 1,    true,
          true,           TemplateFor(madeColumn_, madeRow_), T::LeafDisplayModel,
          LifeBridge::All};
}

bool LeafItemModel::HasFallingGemstone() const {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(ColumnIndex(), RowIndex());
  const Gemstone* gem = cell != nullptr ? cell->gem() : nullptr;
  return gem != nullptr && gem->isFallIn();
}

// ---- ice cream ----

BlockerDef IcecreamItemModel::Def(int32_t) const {
  return {GT::Icecream, 1, true, true, T::IcecreamStaticItem, T::IcecreamDisplayModel, LifeBridge::None};
}

// Runs at the count, before Remove, so this cover has not yet been taken off by it when the
// neighbours hear. They receive the cell that is going, not their own; missing cells and empty
// layers are passed over.
void IcecreamItemModel::AfterRemovalScheduled() {
  const platform::Vector2Int at(ColumnIndex(), RowIndex());
  for (const auto& offset : kNeighbours) {
    const CellGridInfo* cell = CellGridManager::GetCellGrid(at.x + offset[0], at.y + offset[1]);
    Gemstone* cover = cell != nullptr ? cell->icecream.get() : nullptr;
    if (cover != nullptr && cover != this) cover->Event().Invoke(GemstoneEventType::NeighborDispose, at);
  }
}

}  // namespace Vantor
