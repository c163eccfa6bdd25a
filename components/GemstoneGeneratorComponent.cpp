/*
 * Counts hits and, at the limit, sends new pieces flying from the owner's cell to random free
 * regions of the board. Control runs from OnHit through GenerateGemStore and Output to StartPiece,
 * then through the replaceable flight function to Land, with events telling the owner's other
 * components how far it has come. From choice to landing a region stays locked and frozen. With
 * checkLeftCount on, the quota manager limits each output, and Land reports each piece back to it.
 * SetGeneralInfo has to come before the first hit.
 */
#include "components/GemstoneGeneratorComponent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneConfig.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneRef.h"
#include "foundation/RandomUtils.h"
#include "foundation/TweenUtils.h"
#include "obstacles/SpawnItemMgr.h"
#include "obstacles/SpurtGemstoneComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using platform::Vector2Int;
using platform::Vector3;

namespace {

constexpr float kCellPitch = 1.22f;
constexpr float kControlAlong = 0.33f;
constexpr float kControlRise = 3.66f;
constexpr float kFlyScale = 0.3f;
constexpr float kGrowTime = 0.15f;

/// The centre of a region of `size` cells whose bottom-left cell is `at`, z -0.1.
Vector3 RegionCentre(Vector2Int at, Vector2Int size) {
  Vector3 centre = SpurtGemstoneComponent::GemColRowToPosition(at.x, at.y);
  // Half a pitch for each cell beyond the first: a region two wide has its centre 1.22 * 0.5 =
  // 0.61 to the right of its bottom-left cell, and a single cell is not shifted.
  centre.x += static_cast<float>(size.x - 1) * kCellPitch * 0.5f;
  centre.y += static_cast<float>(size.y - 1) * kCellPitch * 0.5f;
  return centre;
}

// Both regions have the same size and are given by their bottom-left cells. Touching edges do not
// count: at width 2, columns 0 and 2 are apart, while 0 and 1 overlap if the rows do too.
bool Overlaps(Vector2Int a, Vector2Int b, Vector2Int size) {
  return a.x < b.x + size.x && b.x < a.x + size.x && a.y < b.y + size.y && b.y < a.y + size.y;
}

}  // namespace

// Delayed callbacks hold weak copies of alive_. It goes away with the component, so a late
// callback finds it expired and does nothing.
GemstoneGeneratorComponent::GemstoneGeneratorComponent()
    : GemstoneComponent("GemstoneGeneratorComponent"), alive_(std::make_shared<GemstoneGeneratorComponent*>(this)) {
  mFlyToTargetPos = [this](Gemstone* piece, CellGridInfo* cell, Vector2Int size) {
    return DefaultFlyGemstoneToTargetPos(piece, cell, size);
  };
}

GemstoneGeneratorComponent::~GemstoneGeneratorComponent() = default;

// Starts over: the hit count returns to 0 and GeneralFinish may be sent again. The size is at
// least 1 by 1, so region loops always cover a cell.
void GemstoneGeneratorComponent::SetGeneralInfo(int32_t createTileId, int32_t outputCount, int32_t hitCount) {
  createTileId_ = createTileId;
  outputCount_ = outputCount;
  maxHitCount = hitCount;
  nowHitCount = 0;
  finished_ = false;
  const GemstoneConfig config = GemstoneConfigManager::GetConfigByTiledId(createTileId);
  size_ = {std::max(config.width, 1), std::max(config.height, 1)};
}

SpawnItemMgr* GemstoneGeneratorComponent::spawnItemMgr() const {
  // Looked up afresh by the created tile's type on each call; callers must be ready for null.
  return SpawnItemMgr::Of(CellGridManager::TiledIdToGemstoneType(createTileId_));
}

// Runs on the owner's timer and hands the callback the living component, so callbacks need not
// capture `this`. Without an owner nothing is scheduled.
void GemstoneGeneratorComponent::Later(float seconds, std::function<void(GemstoneGeneratorComponent&)> callback) {
  if (gemstoneEntity == nullptr) return;
  std::weak_ptr<GemstoneGeneratorComponent*> alive = alive_;
  gemstoneEntity->WaitTime(seconds, [alive, callback = std::move(callback)] {
    if (auto self = alive.lock()) callback(**self);
  });
}

void GemstoneGeneratorComponent::LaterOnLevel(float seconds,
                                              std::function<void(GemstoneGeneratorComponent&)> callback) {
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  std::weak_ptr<GemstoneGeneratorComponent*> alive = alive_;
  // Same guard as in Later, but on the level's timer, so the wait does not hang on the owner
  // piece's own timers.
  manager->WaitTime(seconds, [alive, callback = std::move(callback)] {
    if (auto self = alive.lock()) callback(**self);
  });
}

void GemstoneGeneratorComponent::OnHit() {
  // With a limit of 3, two hits return here and the third resets the count and generates. A limit
  // of 1 or less generates on every hit.
  if (++nowHitCount < maxHitCount) return;
  nowHitCount = 0;
  GenerateGemStore();
}

void GemstoneGeneratorComponent::GenerateGemStore() {
  int32_t count = outputCount_;
  if (checkLeftCount) {
    const SpawnItemMgr* quota = spawnItemMgr();
    // When the quota is checked but has no manager, the count is 0 and the output ends without an
    // event.
    count = quota != nullptr ? quota->GetCanSpwanCount(count) : 0;
  }
  if (count <= 0) return;
  // Sent once per full hit count; retries enter at Output and do not repeat it.
  OnGeneratorEvent.Invoke(GeneratorEvent::GeneralFirst);
  Output(count);
}

void GemstoneGeneratorComponent::Output(int32_t count) {
  // Asked again although GenerateGemStore has just done so, because retries also start here and
  // the quota may have shrunk during the wait.
  if (checkLeftCount) {
    const SpawnItemMgr* quota = spawnItemMgr();
    count = quota != nullptr ? quota->GetCanSpwanCount(count) : 0;
  }
  if (count <= 0 || gemstoneEntity == nullptr) return;
  std::vector<Vector2Int> regions = GetFreeRegions();
  std::vector<Vector2Int> chosen;
  // Ends early when the regions run out, so fewer places than wanted may be chosen.
  while (static_cast<int32_t>(chosen.size()) < count && !regions.empty()) {
    const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(regions.size()));
    const Vector2Int at = regions[static_cast<size_t>(index)];
    chosen.push_back(at);
    // Two pieces of one output never share a cell.
    std::erase_if(regions, [this, at](Vector2Int other) { return Overlaps(at, other, size_); });
  }
  int32_t can = static_cast<int32_t>(chosen.size());
  // The quota can grant fewer pieces than there are places; the granted number then decides how
  // many start.
  if (can > 0 && checkLeftCount)
    if (SpawnItemMgr* quota = spawnItemMgr()) can = quota->TrySpawnItem(gemstoneEntity, can);
  // Starts are spaced out: with createDelay 0.2 and generalInterval 0.1, three pieces start at
  // 0.2, 0.3 and 0.4 s. The last one carries the flag for GeneralRound.
  for (int32_t i = 0; i < can; ++i)
    StartPiece(chosen[static_cast<size_t>(i)], static_cast<float>(i) * generalInterval + createDelay, i == can - 1);
  // If 3 were wanted and 1 started, the other 2 are tried again after kRetryWait, and so on until
  // all have started or the quota gives none.
  if (can < count) {
    const int32_t rest = count - can;
    Later(kRetryWait, [rest](GemstoneGeneratorComponent& self) { self.Output(rest); });
  }
}

std::vector<Vector2Int> GemstoneGeneratorComponent::GetFreeRegions() const {
  std::vector<Vector2Int> regions;
  // The bound keeps the whole region on the board: with 9 columns and width 2 the last start
  // column is 7.
  for (int32_t c = 0; c + size_.x <= CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r + size_.y <= CellGridManager::rowNum; ++r)
      if (RegionFree({c, r})) regions.emplace_back(c, r);
  return regions;
}

bool GemstoneGeneratorComponent::RegionFree(Vector2Int at) const {
  GemManager* manager = GemManager::Instance();
  GemController* controller = manager != nullptr ? manager->gemController() : nullptr;
  if (controller == nullptr) return false;
  for (int32_t dx = 0; dx < size_.x; ++dx)
    for (int32_t dy = 0; dy < size_.y; ++dy) {
      CellGridInfo* cell = CellGridManager::GetCellGrid(at.x + dx, at.y + dy);
      // One missing or refusing cell rules out the whole region.
      if (cell == nullptr || !controller->GetCanFlyToTheGrid(cell, createTileId_)) return false;
    }
  return true;
}

// Locks the pieces standing there and freezes the cells, both for a limited time, so a flight that
// never lands does not hold the region for good.
void GemstoneGeneratorComponent::LockRegion(Vector2Int at, float seconds) const {
  for (int32_t dx = 0; dx < size_.x; ++dx)
    for (int32_t dy = 0; dy < size_.y; ++dy) {
      if (Gemstone* main = CellGridManager::GetGemstone(at.x + dx, at.y + dy, true, true)) main->SetLock(seconds);
      CellGridManager::SetFreezeCellGrid(at.x + dx, at.y + dy, seconds, Const::GridFreezeType::Replace);
    }
}

void GemstoneGeneratorComponent::UnlockRegion(Vector2Int at) const {
  for (int32_t dx = 0; dx < size_.x; ++dx)
    for (int32_t dy = 0; dy < size_.y; ++dy) {
      if (Gemstone* main = CellGridManager::GetGemstone(at.x + dx, at.y + dy, true, true)) main->Unlock();
      CellGridManager::RemoveFreezeCellGrid(at.x + dx, at.y + dy);
    }
}

void GemstoneGeneratorComponent::StartPiece(Vector2Int at, float delay, bool last) {
  // Locked now, even if the start is delayed, so that no other output picks the region meanwhile.
  // The extra second is a margin over the wait.
  LockRegion(at, delay + 1.0f);
  auto start = [at, delay, last](GemstoneGeneratorComponent& self) {
    GemManager* manager = GemManager::Instance();
    GemstoneEntity* owner = self.gemstoneEntity;
    CellGridInfo* target = CellGridManager::GetCellGrid(at.x, at.y);
    if (manager == nullptr || owner == nullptr || target == nullptr) return;
    // The new piece is made at the owner's present cell, which is also where its flight begins.
    Gemstone* piece = manager->addItem(owner->ColumnIndex(), owner->RowIndex(), self.createTileId_);
    if (piece == nullptr) return;
    self.OnGeneratorEvent.Invoke(GeneratorEvent::GeneralOne);
    // Marks the start of the last piece, not its landing; the fish tanks finish on this event
    // while the pieces are still on their way.
    if (last) self.OnGeneratorEvent.Invoke(GeneratorEvent::GeneralRound);
    const float t = self.mFlyToTargetPos(piece, target, self.size_);
    // Now that the flight time is known, the lock is renewed to cover it, again with a second to
    // spare.
    self.LockRegion(at, t + 1.0f);
    if (Global::ShowGemDisplay) return;  // the flight's end lands it
    const GemstoneRef flying(piece);
    // Without display no tween ends the flight, so a level timer lands the piece after the same
    // time.
    self.LaterOnLevel(t, [flying, at](GemstoneGeneratorComponent& now) {
      if (Gemstone* landed = flying.get()) now.Land(landed, at);
    });
  };
  if (delay <= 0.0f) {
    start(*this);
  } else {
    Later(delay, start);
  }
}

float GemstoneGeneratorComponent::DefaultFlyGemstoneToTargetPos(Gemstone* newItem, CellGridInfo* targetCell,
                                                                Vector2Int size) {
  if (newItem == nullptr || targetCell == nullptr || gemstoneEntity == nullptr) return 0.0f;
  const Vector2Int at(targetCell->ColumnIndex(), targetCell->RowIndex());
  const Vector3 start = SpurtGemstoneComponent::GemColRowToPosition(gemstoneEntity->ColumnIndex(),
                                                                    gemstoneEntity->RowIndex());
  const Vector3 end = RegionCentre(at, size);
  const float t = SpurtGemstoneComponent::DefaultFlyTime((end - start).magnitude());
  // The time depends on distance alone and is returned unscaled, with or without display; only the
  // tween's length is multiplied by gemRunRate.
  if (!Global::ShowGemDisplay) return t;
  newItem->SetSortLayer("GemTop", 100);
  newItem->SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::None));
  newItem->transform().set_localScale({kFlyScale, kFlyScale, 1.0f});
  newItem->transform().set_localPosition(start);
  // The arc bends a third of the way along and 3.66 above the higher end: from (0, 0) to (6, 2)
  // the control point is (1.98, 5.66).
  const Vector3 control(start.x + kControlAlong * (end.x - start.x), std::max(start.y, end.y) + kControlRise, start.z);
  platform::TweenPtr move =
      TweenUtils::DoLocalBezierMoveWithControl(newItem->transform(), start, end, control, t * Const::gemRunRate);
  const GemstoneRef flying(newItem);
  std::weak_ptr<GemstoneGeneratorComponent*> alive = alive_;
  TweenUtils::SetCompleteAction(move, [alive, flying, at] {
    auto self = alive.lock();
    Gemstone* landed = flying.get();
    if (self && landed != nullptr) (*self)->Land(landed, at);
  });
  TweenUtils::DoScale(newItem->transform(), 1.0f, 1.0f, 1.0f, kGrowTime);
  return t;
}

void GemstoneGeneratorComponent::Land(Gemstone* piece, Vector2Int at) {
  // Must come before the replacement, while the lookup still finds the old pieces that were
  // locked.
  UnlockRegion(at);
  piece->SetSortLayer("GemStone", 1);
  piece->SetSpriteMask(static_cast<int32_t>(platform::SpriteMaskInteraction::VisibleOutsideMask));
  GemManager* manager = GemManager::Instance();
  // A piece of several cells takes the whole region: the other cells' pieces make way for its parts.
  for (int32_t dx = 0; dx < size_.x; ++dx)
    for (int32_t dy = 0; dy < size_.y; ++dy)
      if (dx != 0 || dy != 0)
        if (Gemstone* old = CellGridManager::GetGemstone(at.x + dx, at.y + dy, true, true); old != nullptr && old != piece)
          old->justDestroy();
  // The bottom-left cell's old piece was left out of the loop above, because this call replaces
  // it. The connected parts are created only afterwards, once the piece has its place.
  if (manager != nullptr) manager->ReplaceGemstone(at.x, at.y, piece);
  if (size_.x > 1 || size_.y > 1) GemstoneHelper::CreateConnectChildren(piece);
  SpawnItemMgr* quota = spawnItemMgr();
  if (quota != nullptr && gemstoneEntity != nullptr) quota->FinishSpawnItem(gemstoneEntity);
  // Matches are checked only when no piece of this quota is still in flight, so FinishSpawnItem
  // has to take this one off the count first. Pieces that are items do not start a check.
  if (manager != nullptr && !piece->isItem() && (quota == nullptr || quota->GetCountInProgress() == 0))
    manager->CheckBoardMatches(Const::GemstoneType::None);
  // Sent once per SetGeneralInfo, at the first landing that finds the quota used up. Owners that
  // switch the quota check off never get it.
  if (checkLeftCount && !finished_ && quota != nullptr && quota->GetLeftCount() == 0) {
    finished_ = true;
    OnGeneratorEvent.Invoke(GeneratorEvent::GeneralFinish);
  }
}

}  // namespace Vantor
