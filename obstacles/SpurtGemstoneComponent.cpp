/*
 * Throws new pieces from an owner gemstone onto board cells that a filter accepts. Hits add up to
 * a throw, which picks and locks cells, creates each piece at the owner's cell after a short
 * stagger and sends it flying; the landing step then unlocks the cell and places the piece. The
 * quota manager of the current type limits the throws, and a timer retries what found no room.
 * Timers and tweens hold the component weakly and flights carry cell coordinates, so each step
 * looks its objects up again.
 */
#include "obstacles/SpurtGemstoneComponent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneRef.h"
#include "foundation/RandomUtils.h"
#include "foundation/TweenUtils.h"
#include "obstacles/SpawnItemMgr.h"
#include "obstacles/SpawnerTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using platform::Vector3;
namespace T = SpawnerTexts;

namespace {

constexpr float kCellPitch = 1.22f;
constexpr float kBoardLeft = -4.85f;
constexpr float kBoardBottom = -5.75f;
constexpr float kFlightZ = -0.1f;
constexpr float kStartRise = 0.4f;
constexpr float kControlAlong = 0.33f;
constexpr float kControlRise = 3.66f;
constexpr float kFlyScale = 0.3f;
constexpr float kGrowTime = 0.15f;
constexpr float kLongestFlight = 0.8f;
constexpr int32_t kTopOrder = 100;

CellGridInfo* CellAt(platform::Vector2Int at) { return CellGridManager::GetCellGrid(at.x, at.y); }

// Needs a non-null cell. Flights keep this pair instead of the pointer and resolve it with CellAt
// on arrival.
platform::Vector2Int Where(const CellGridInfo* cell) { return {cell->ColumnIndex(), cell->RowIndex()}; }

}  // namespace

// alive_ points back at this object and is the only lasting strong reference, so it expires with
// the component and the weak copies in waiting callbacks can tell.
SpurtGemstoneComponent::SpurtGemstoneComponent(Gemstone* owner, int32_t createTileId, Const::GemstoneType type,
                                               int32_t hitCount)
    : owner_(owner),
      maxHitCount(hitCount),
      gemType(type == Const::GemstoneType::None ? CellGridManager::TiledIdToGemstoneType(createTileId) : type),
      mTileId(createTileId),
      alive_(std::make_shared<SpurtGemstoneComponent*>(this)) {
  mFlyToTargetPos = [this](Gemstone* piece, CellGridInfo* cell) { return DefaultFlyGemstoneToTargetPos(piece, cell); };
  mFlyToTargetFinish = [this](Gemstone* piece, CellGridInfo* cell) { DefaultFlyFinish(piece, cell); };
  getCanFlyToTheTargetFunc = [this](CellGridInfo* cell) { return DefaultGetCanFlyToTheTarget(cell); };
  lockGridAction = [this](CellGridInfo* cell, float seconds) { DefaultLockGridFunc(cell, seconds); };
  unlockGridAction = [this](CellGridInfo* cell) { DefaultUnlockGridFunc(cell); };
}

SpurtGemstoneComponent::~SpurtGemstoneComponent() = default;

// Looked up from the current gemType on each call, so a SetOutput that changes the type also
// changes the quota used from then on.
SpawnItemMgr* SpurtGemstoneComponent::spawnItemMgr() const { return SpawnItemMgr::Of(gemType); }

// A piece still waiting to start reads mTileId at launch, so a change here also reaches throws
// already scheduled.
void SpurtGemstoneComponent::SetOutput(int32_t tileId, Const::GemstoneType type) {
  mTileId = tileId;
  gemType = type == Const::GemstoneType::None ? CellGridManager::TiledIdToGemstoneType(tileId) : type;
}

void SpurtGemstoneComponent::Later(float seconds, std::function<void(SpurtGemstoneComponent&)> callback) {
  if (owner_ == nullptr) return;
  std::weak_ptr<SpurtGemstoneComponent*> alive = alive_;
  owner_->WaitTime(seconds, [alive, callback = std::move(callback)] {
    if (auto self = alive.lock()) callback(**self);
  });
}

// Carries landings while the board is not shown, so that a piece already thrown can arrive without
// the owner's timers.
void SpurtGemstoneComponent::LaterOnLevel(float seconds, std::function<void(SpurtGemstoneComponent&)> callback) {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  std::weak_ptr<SpurtGemstoneComponent*> alive = alive_;
  manager->WaitTime(seconds, [alive, callback = std::move(callback)] {
    if (auto self = alive.lock()) callback(**self);
  });
}

// ---- hits and throws ----

void SpurtGemstoneComponent::OnHit() {
  // With maxHitCount 3, two hits only count and the third throws. The count restarts even when the
  // quota lets nothing out, so those hits are spent.
  if (++nowHitCount < maxHitCount) return;
  GenerateGemStore();
  nowHitCount = 0;
}

int32_t SpurtGemstoneComponent::GetLeftCount() const {
  const SpawnItemMgr* quota = spawnItemMgr();
  return quota != nullptr ? quota->GetLeftCount() : 0;
}

void SpurtGemstoneComponent::GenerateGemStore() {
  const SpawnItemMgr* quota = spawnItemMgr();
  if (quota == nullptr) return;
  const int32_t left = quota->GetLeftCount();
  if (left <= 0) return;
  DoGeneralItem(std::min(quota->GetCanSpwanCount(kMaxPerThrow), left));
}

void SpurtGemstoneComponent::DoGeneralItem(int32_t createNum) { Throw(createNum, true); }

void SpurtGemstoneComponent::GeneraGemstone(int32_t createNum) { Throw(createNum, false); }

// Whatever is not thrown, for want of cells or because the manager grants less, is scheduled again
// with the same quota flag. The chain ends when nothing remains or the manager allows no more.
void SpurtGemstoneComponent::Throw(int32_t createNum, bool quota) {
  SpawnItemMgr* spawner = quota ? spawnItemMgr() : nullptr;
  if (quota) {
    if (spawner == nullptr) return;
    createNum = spawner->GetCanSpwanCount(createNum);
  }
  if (createNum <= 0) return;
  std::vector<CellGridInfo*> candidates = GetReplaceGrid();
  CellGridInfo* preferred = nullptr;
  // The default (-1, -1) means no preference, and a wish that failed the filter is ignored.
  if (targetPos.x >= 0 && targetPos.y >= 0) {
    CellGridInfo* wanted = CellAt(targetPos);
    if (std::find(candidates.begin(), candidates.end(), wanted) != candidates.end()) preferred = wanted;
  }
  int32_t can = std::min(createNum, static_cast<int32_t>(candidates.size()));
  if (can > 0) {
    if (spawner != nullptr) {
      // The manager's answer replaces can: with 3 wanted, 2 cells free and 2 granted, two pieces
      // fly and one is retried.
      can = spawner->TrySpawnItem(owner_, can);
      Log::Info(Format(T::TrySpawnLine, can, spawner->GetLeftCount()));
    }
    for (int32_t i = 0; i < can && !candidates.empty(); ++i) {
      // With the default createDelay the pieces start after 0.66, 0.693 and 0.726 s.
      const float delay = static_cast<float>(i) * kPieceInterval + createDelay;
      CellGridInfo* cell = nullptr;
      // The preferred cell stays a candidate, so a later piece of the throw may draw it as well.
      if (i == 0 && preferred != nullptr) {
        cell = preferred;
      } else {
        const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(candidates.size()));
        cell = candidates[static_cast<size_t>(index)];
        candidates.erase(candidates.begin() + index);
      }
      GeneraItem(cell, delay);
    }
  }
  if (can < createNum) {
    const int32_t rest = createNum - can;
    Later(kRetryWait, [rest, quota](SpurtGemstoneComponent& self) { self.Throw(rest, quota); });
  }
}

// Throw draws a random index into this list, so another scan order would send the same draw to
// another cell. The filter is called untested and must not be empty.
std::vector<CellGridInfo*> SpurtGemstoneComponent::GetReplaceGrid() const {
  std::vector<CellGridInfo*> cells;
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
      if (CellGridInfo* cell = CellGridManager::GetCellGrid(c, r); cell != nullptr && getCanFlyToTheTargetFunc(cell))
        cells.push_back(cell);
  return cells;
}

// With a delay, the cell is locked for the wait and the piece is made only when it ends; without
// one, the launch is immediate.
void SpurtGemstoneComponent::GeneraItem(CellGridInfo* cell, float delay) {
  if (cell == nullptr) return;
  if (lockGridAction && delay > 0.0f) lockGridAction(cell, delay);
  const platform::Vector2Int at = Where(cell);
  auto start = [at, delay](SpurtGemstoneComponent& self) {
    GemManager* manager = GemManager::Instance();
    CellGridInfo* target = CellAt(at);
    if (manager == nullptr || target == nullptr || self.owner_ == nullptr) return;
    Gemstone* piece = manager->addItem(self.owner_->ColumnIndex(), self.owner_->RowIndex(), self.mTileId);
    if (piece == nullptr) return;
    const float t = self.mFlyToTargetPos(piece, target);
    // This lock covers the flight: t = 0.4 and delay = 0.66 ask for 1.06 s.
    if (self.lockGridAction) self.lockGridAction(target, t + delay);
    if (Global::ShowGemDisplay) return;  // the flight's own end lands it
    const GemstoneRef flying(piece);
    self.LaterOnLevel(t, [flying, at](SpurtGemstoneComponent& now) {
      if (Gemstone* landed = flying.get()) now.FinishFlyTarget(landed, CellAt(at));
    });
  };
  if (delay <= 0.0f) {
    start(*this);
  } else {
    Later(delay, start);
  }
}

// ---- arrival ----

void SpurtGemstoneComponent::FinishFlyTarget(Gemstone* piece, CellGridInfo* cell) {
  // Unlock first, while the cell still holds its former gem; after the landing the default unlock
  // would reach whatever was put there.
  if (cell != nullptr && unlockGridAction) unlockGridAction(cell);
  if (mFlyToTargetFinish) mFlyToTargetFinish(piece, cell);
  const SpawnItemMgr* quota = spawnItemMgr();
  // Several pieces may each land with the left count at zero, and each then runs the callback and
  // starts its own recount.
  if (quota == nullptr || quota->GetLeftCount() != 0) return;
  if (mFinishCallback) mFinishCallback();
  Later(kRecountWait, [](SpurtGemstoneComponent& self) { self.CheckTargetCount(); });
}

void SpurtGemstoneComponent::CheckTargetCount() {
  const SpawnItemMgr* quota = spawnItemMgr();
  if (quota == nullptr) return;
  const int32_t left = quota->GetLeftCount();
  if (left <= 0) return;
  Log::Error(T::ForcedRefill);
  DoGeneralItem(quota->GetCanSpwanCount(left));
}

void SpurtGemstoneComponent::FinishSpawnItem() {
  if (SpawnItemMgr* quota = spawnItemMgr()) quota->FinishSpawnItem(owner_);
}

// Column 4, row 4 gives x = 4 * 1.22 - 4.85 = 0.03 and y = 4 * 1.22 - 5.75 = -0.87.
Vector3 SpurtGemstoneComponent::GemColRowToPosition(int32_t column, int32_t row) {
  return {static_cast<float>(column) * kCellPitch + kBoardLeft, static_cast<float>(row) * kCellPitch + kBoardBottom,
          kFlightZ};
}

// ---- the default operations ----

float SpurtGemstoneComponent::DefaultFlyTime(float distance) {
  // One cell (1.22) takes 0.1 + 0.3 = 0.4 s; from five cells (6.1) on, the cap of 0.8 holds.
  return std::min(distance * 0.1f / kCellPitch + 0.3f, kLongestFlight);
}

float SpurtGemstoneComponent::DefaultFlyGemstoneToTargetPos(Gemstone* piece, CellGridInfo* cell) {
  if (piece == nullptr || cell == nullptr || owner_ == nullptr) return 0.0f;
  piece->SetSortLayer(std::string(T::GemTop), kTopOrder);
  piece->transform().set_localScale({kFlyScale, kFlyScale, 1.0f});
  piece->SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::None));
  Vector3 start = GemColRowToPosition(owner_->ColumnIndex(), owner_->RowIndex());
  start.y += kStartRise;
  const Vector3 end = GemColRowToPosition(cell->ColumnIndex(), cell->RowIndex());
  const float t = DefaultFlyTime((end - start).magnitude());
  // Unshown flights are landed by GeneraItem's timer; a tween here as well would land the piece
  // twice.
  if (!Global::ShowGemDisplay) return t;
  const Vector3 from = start + originalOffset;
  piece->transform().set_localPosition(from);
  // From (0.03, -0.47) to (2.47, -0.87) the control point is x = 0.03 + 0.33 * 2.44 = 0.84, y =
  // -0.47 + 3.66 = 3.19, three cell pitches above the higher end.
  const Vector3 control(start.x + kControlAlong * (end.x - start.x), std::max(start.y, end.y) + kControlRise, kFlightZ);
  const GemstoneRef flying(piece);
  const platform::Vector2Int at = Where(cell);
  std::weak_ptr<SpurtGemstoneComponent*> alive = alive_;
  platform::TweenPtr move =
      TweenUtils::DoLocalBezierMoveWithControl(piece->transform(), from, end, control, t * Const::gemRunRate);
  TweenUtils::SetCompleteAction(move, [alive, flying, at] {
    auto self = alive.lock();
    Gemstone* landed = flying.get();
    if (self && landed != nullptr) (*self)->FinishFlyTarget(landed, CellAt(at));
  });
  TweenUtils::DoScale(piece->transform(), 1.0f, 1.0f, 1.0f, kGrowTime);
  return t;
}

void SpurtGemstoneComponent::DefaultFlyFinish(Gemstone* piece, CellGridInfo* cell) {
  if (piece == nullptr || cell == nullptr) return;
  piece->SetSortLayer(std::string(T::GemStone), 1);
  piece->SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::VisibleOutsideMask));
  GemManager* manager = GemManager::Instance();
  if (mCreateLevel == CreateLevel::Middle) {
    if (manager != nullptr) manager->ReplaceGemstone(cell->ColumnIndex(), cell->RowIndex(), piece);
  } else {
    CellGridManager::SetCellItem(cell->ColumnIndex(), cell->RowIndex(), piece);
    piece->SetPosition(cell->ColumnIndex(), cell->RowIndex(), false);
  }
  // Waits until no piece is in progress, so a throw of several is not matched while part of it is
  // still flying.
  const SpawnItemMgr* quota = spawnItemMgr();
  if (manager != nullptr && quota != nullptr && quota->GetCountInProgress() == 0 && !piece->isItem())
    manager->CheckBoardMatches(Const::GemstoneType::None);
}

// Without a manager or controller every cell is refused; GetReplaceGrid is then empty and Throw
// tries again later.
bool SpurtGemstoneComponent::DefaultGetCanFlyToTheTarget(CellGridInfo* cell) const {
  GemManager* manager = GemManager::Instance();
  GemController* controller = manager != nullptr ? manager->gemController() : nullptr;
  return controller != nullptr && controller->GetCanFlyToTheGrid(cell, static_cast<int32_t>(Const::TiledId::None));
}

void SpurtGemstoneComponent::DefaultLockGridFunc(CellGridInfo* cell, float seconds) {
  if (cell == nullptr) return;
  // The extra second covers a late arrival; the unlock on landing usually ends the lock sooner. A
  // wait of 0.66 locks for 1.66 s.
  const float time = seconds + 1.0f;
  if (Gemstone* main = cell->gem()) main->SetLock(time);
  CellGridManager::SetFreezeCellGrid(cell->ColumnIndex(), cell->RowIndex(), time, Const::GridFreezeType::Replace);
}

// An empty cell still loses its freeze.
void SpurtGemstoneComponent::DefaultUnlockGridFunc(CellGridInfo* cell) {
  if (cell == nullptr) return;
  if (Gemstone* main = cell->gem()) main->Unlock();
  CellGridManager::RemoveFreezeCellGrid(cell->ColumnIndex(), cell->RowIndex());
}

}  // namespace Vantor
