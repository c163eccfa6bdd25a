/*
 * Sets off a bomb piece and picks its effect from the piece it was swapped with. OnDispose makes
 * that choice: a lone blast starts at once, while a pair's effect waits for a timed callback that
 * ends in BigSquare or onContainerAnimationEndEvent. Those later stages read the swap partner
 * again, so the bomb's own link to it must last through the build-up. expandJelly_ is settled in
 * OnDispose before a damager or rocket receives it. Callbacks that touch a piece hold a reference
 * and test it again, because the board can change during a wait.
 */
#include "specials/BombItemModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include "assets/EventMsg.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneState.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/EventMgr.h"
#include "foundation/MathUtils.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/GemstoneDamageTarget.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/RectDamager.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Ref;
using platform::Vector2Int;
using platform::Vector3;
using GT = Const::GemstoneType;

namespace {

constexpr float kInitIdleDelay = 0.1f;
// The lone blast reaches two cells each way, the pair's four, a ring a step.
constexpr Vector2Int kBombSize{2, 2};
constexpr Vector2Int kBombBombSize{4, 4};
constexpr Vector2Int kRingStep{1, 1};
// The huge cross holds falling back for this long per cell of its reach, and the bomb goes two cells' time
// after its farthest rocket.
constexpr float kCrossTimePerCell = 0.066f;
constexpr float kShakeDelay = 0.033f;
constexpr float kShakeInterval = 0.033f;

// A null piece matches no type, so a missing partner falls through to the lone-bomb branches.
bool Is(const Gemstone* piece, GT type) { return piece != nullptr && piece->gemstoneType() == type; }

Vector2Int CellOf(const Gemstone* piece) { return {piece->ColumnIndex(), piece->RowIndex()}; }

// A timer can outlast the piece it was set for, so an empty reference and a piece already marked
// destroyed both come back as null.
Gemstone* Live(const GemstoneRef& ref) {
  Gemstone* piece = ref.get();
  return piece != nullptr && !piece->isDestroy ? piece : nullptr;
}

void SendItemDispose(Gemstone* piece) {
  Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemDispose, Ref<Gemstone>(piece));
}

}  // namespace

void BombItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::Bomb);
  set_tiledId(tileId);
  set_isItem(true);
  // A pooled piece passes through here again, so the targets, the in-use flag and the rocket
  // animation of its last use must be replaced.
  targetGemstone.clear();
  set_isUseing(false);
  rocketAnimation_ = std::make_unique<RocketAnimation>(this);
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  set_DamageConfig(nullptr);
  if (Global::ShowGemDisplay && CreateDisplayModel())
    initDisplay(std::string(SpecialsTexts::BombItem),
                std::string(GameResourceManager::NEW_GEM_URL) + std::string(SpecialsTexts::BombItemTemplate) +
                    std::string(SpecialsTexts::TemplateExtension),
                0.0f);
  // The first rest of a new item is announced once, if it is standing by then.
  WaitTime(kInitIdleDelay, [self = Ref<Gemstone>(this)] {
    Gemstone* piece = self.get();
    if (piece == nullptr || piece->firstIdleStop || !piece->DataModel().IsState(GemstoneState::Idle)) return;
    // Set before the send, so a listener that looks at the piece already finds it marked as
    // announced.
    piece->firstIdleStop = true;
    Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemGemstoneInitIdle, Ref<Gemstone>(piece));
  });
}

void BombItemModel::UpdateFrame(float deltaTime) {
  if (isDestroy) return;
  Gemstone::UpdateFrame(deltaTime);
  if (rocketAnimation_) rocketAnimation_->Update(deltaTime * Const::gemRunRate);
}

// With the bomb at (3, 4) and an unchecked second bomb at (4, 4) the result is (4, 4); with a
// normal gem there, or no partner, it stays (3, 4).
Vector2Int BombItemModel::PartnerCell() const {
  const Gemstone* partner = swapGemstone();
  if (partner != nullptr && !partner->isNormal() && !partner->isChecked()) return CellOf(partner);
  return CellOf(this);
}

// The first answer wins: damage parameters decide even when they say false, then a flag set
// earlier, then jelly under a bomb that owns its cell, and last jelly under the partner.
bool BombItemModel::OwnJelly(Gemstone* partner) {
  if (HasDamageParams()) return GetDamageParams().ExpandJelly;
  if (expandJelly_) return true;
  const int32_t c = ColumnIndex(), r = RowIndex();
  if (CellGridManager::HasJelly(c, r) && CellGridManager::gridContainsOwner(this, c, r)) return true;
  return partner != nullptr && CellGridManager::HasJelly(partner->ColumnIndex(), partner->RowIndex());
}

void BombItemModel::OnDispose() {
  if (!rocketAnimation_) rocketAnimation_ = std::make_unique<RocketAnimation>(this);
  // A falling bomb may have left its recorded cell, and everything below works from column and
  // row, so they are refreshed from the position first.
  if (isFallIn()) UpdateRowAndColByPosition();
  SendItemDispose(this);
  Gemstone* partner = swapGemstone();
  // The partner's own combination uses this bomb; the bomb only goes away.
  if (partner != nullptr && partner->isUseing() && !Is(partner, GT::Plane)) {
    KillSelf();
    return;
  }
  expandJelly_ = OwnJelly(partner);
  GemManager* manager = GemManager::Instance();
  GemController* board = GemController::Instance();
  const bool byLightSphere = trigger() == Const::Trigger::LightSphere;
  // A partner that is not a normal gem skips this one-piece report; if it is an item, the pair is
  // reported further down instead.
  if (!byLightSphere && (partner == nullptr || partner->isNormal()) && manager != nullptr)
    manager->DealTheCollectEvent(this, 1);
  const Ref<Gemstone> self(this);
  float wait = 0.0f;
  if (Is(partner, GT::Rocket)) {
    // Only the depth is used later, when the bomb is put on the centre cell after its build-up
    // animation.
    cachePosition_ = transform().localPosition();
    if (IDisplayModel* view = DisplayModel()) view->onBombRocketStart();
    if (board != nullptr) board->addUsingGemstone(this);
    WaitTime(kBombRocketDelay, [self] {
      if (auto* bomb = dynamic_cast<BombItemModel*>(self.get())) bomb->onContainerAnimationEndEvent();
    });
    Event().Invoke(GemstoneEventType::BombRocketTrigger);
    wait = kBombRocketDelay;
  } else if (Is(partner, GT::Bomb)) {
    Event().Invoke(GemstoneEventType::BombBombPreTrigger, int32_t{2});
    if (board != nullptr) board->addUsingGemstone(this);
    WaitTime(kBombBombDelay, [self] {
      if (auto* bomb = dynamic_cast<BombItemModel*>(self.get()); bomb != nullptr && !bomb->isDestroy) bomb->BigSquare();
    });
    wait = kBombBombDelay;
  } else {
    // Under a light sphere neither the damager nor the trigger event starts, but the kill below is
    // still scheduled, so the bomb does not stay on the board.
    if (!byLightSphere && board != nullptr) {
      if (RectDamager* blast = board->AddRectDamager(CellOf(this), kBombSize, kRingStep, expandJelly_))
        blast->SetTrigger(this, -1);
      Event().Invoke(GemstoneEventType::BombTrigger);
    }
    WaitTime(kKillDelay, [self] {
      if (Gemstone* piece = self.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
    });
  }
  if (partner != nullptr) {
    if (partner->isItem() && manager != nullptr)
      manager->DealTheCollectEvent(tiledId(), partner->tiledId(), transform().position());
    // A second bomb keeps its link. For other partners only the partner's link back is cleared;
    // this bomb's own link stays, and the rocket cross still needs it.
    if (!Is(partner, GT::Bomb)) {
      partner->set_swapGemstone(nullptr);
      // Only the bomb and rocket branches raise wait, so it is still 0 for the partners that get
      // here. A rocket is left out because onContainerAnimationEndEvent removes it from the grid
      // and kills it.
      if (!Is(partner, GT::Rocket)) {
        // The cell items under both go once the blast has started.
        WaitTime(wait, [self, held = GemstoneRef(partner)] {
          GemManager* level = GemManager::Instance();
          if (level == nullptr) return;
          if (Gemstone* other = Live(held)) level->RemoverCellItem(other);
          if (Gemstone* bomb = self.get(); bomb != nullptr && !bomb->isDestroy) level->RemoverCellItem(bomb);
        });
      }
    }
  }
  if (expandJelly_) platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), CellOf(this));
}

void BombItemModel::BigSquare() {
  // Read before either bomb is removed, since the centre depends on the partner's state and cell.
  const Vector2Int centre = PartnerCell();
  GemController* board = GemController::Instance();
  if (board != nullptr)
    if (RectDamager* blast = board->AddRectDamager(centre, kBombBombSize, kRingStep, expandJelly_))
      blast->SetTrigger(this, -1);
  Event().Invoke(GemstoneEventType::BombBombTrigger);
  const Vector2Int own = CellOf(this);
  // Taken before the bomb's own kill is requested, so the steps for the partner no longer depend
  // on the swap link.
  GemstoneRef partner(swapGemstone());
  NormalDelayKillSelf(0.0f);
  if (Gemstone* other = Live(partner)) {
    // The cell is noted before the partner leaves the grid, because the freeze below still needs
    // it.
    const Vector2Int at = CellOf(other);
    CellGridManager::RemoverGemstone(other);
    SendItemDispose(other);
    other->NormalDelayKillSelf(0.0f);
    CellGridManager::SetFreezeCellGrid(at.x, at.y, GlobalDefine::DamageFreezeTime, Const::GridFreezeType::Default);
  }
  CellGridManager::SetFreezeCellGrid(own.x, own.y, GlobalDefine::DamageFreezeTime, Const::GridFreezeType::Default);
}

// Turns the bomb into the unseen carrier of the cross: it moves to the centre, is hidden and stays
// alive until the rockets have had time to cross the board, while the partner rocket is removed at
// once.
void BombItemModel::onContainerAnimationEndEvent() {
  if (isDestroy) return;
  const Vector2Int centre = PartnerCell();
  const int32_t c = centre.x, r = centre.y;
  // Cells lie 1.22 units apart, so column 3 is 3.66 units right of the board origin.
  transform().set_localPosition({static_cast<float>(c) * 1.22f + MathUtils::kBoardOriginX,
                                 static_cast<float>(r) * 1.22f + MathUtils::kBoardOriginY, cachePosition_.z});
  transform().set_localScale(Vector3::one());
  // Hidden and not killed, because the rocket animation belongs to this piece and is stepped by
  // its UpdateFrame, which stops once the piece is destroyed.
  HideGemstoneObjActive();
  GemstoneRef partner(swapGemstone());
  if (Gemstone* other = Live(partner)) {
    CellGridManager::RemoverGemstone(other);
    SendItemDispose(other);
    other->KillSelf();
  }
  // The reach of the cross: the farthest occupied cell of the centre's row and column.
  const std::array<float, 4> side = CellGridManager::GetCurrentPointSide(c, r);
  const float fc = static_cast<float>(c), fr = static_cast<float>(r);
  // The longer of the two arms counts. With the centre in row 3 and side limits 0 and 8 this is
  // max(3, 5) = 5, and the columns are held for 5 * 0.066 = 0.33 s times gemRunRate.
  const int32_t dv = static_cast<int32_t>(std::trunc(std::max(fr - side[2], side[3] - fr)));
  const int32_t dh = static_cast<int32_t>(std::trunc(std::max(fc - side[0], side[1] - fc)));
  const float verticalFreeze = static_cast<float>(dv) * kCrossTimePerCell * Const::gemRunRate;
  const float horizontalFreeze = static_cast<float>(dh) * kCrossTimePerCell * Const::gemRunRate;
  // Columns go in first, then rows, so the cells where they cross are listed twice and take their
  // second freeze call with the horizontal time.
  std::vector<Vector2Int> cells;
  for (int32_t column = c - 1; column <= c + 1; ++column) {
    // At the board's edge the cross gets narrower: with the centre in column 0 only columns 0 and
    // 1 are used.
    if (column < 0 || column >= CellGridManager::columnNum) continue;
    for (int32_t row = 0; row < CellGridManager::rowNum; ++row) {
      CellGridManager::SetFreezeCellGrid(column, row, verticalFreeze, Const::GridFreezeType::Default);
      cells.emplace_back(column, row);
    }
  }
  for (int32_t row = r - 1; row <= r + 1; ++row) {
    if (row < 0 || row >= CellGridManager::rowNum) continue;
    for (int32_t column = 0; column < CellGridManager::columnNum; ++column) {
      CellGridManager::SetFreezeCellGrid(column, row, horizontalFreeze, Const::GridFreezeType::Default);
      cells.emplace_back(column, row);
    }
  }
  // The component has its priority and cells before the animation gets it, and the rockets are
  // added last, when target and jelly flag are in place.
  targetComponent_ = sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  targetComponent_->set_PriorityValue(GemstoneDamageTarget::PRIORITY_MULTIPLE);
  targetComponent_->SetTargetCell(cells);
  rocketAnimation_->set_TargetComponent(targetComponent_.get());
  // Joined with the animation's own flag, so a jelly spread already set there is not switched off.
  rocketAnimation_->set_ExpandJelly(rocketAnimation_->ExpandJelly() || expandJelly_);
  rocketAnimation_->AddRocket(&transform(), RocketAnimation::ConfigType::HugeCross, centre);
  const Ref<Gemstone> self(this);
  WaitTime(Const::gemRunRate * kShakeDelay, [] {
    if (GemController* board = GemController::Instance()) board->ShakeScreen(1.0f, -1, kShakeInterval);
  });
  // With arms of 5 and 3 cells the wait is (5 + 2) * 0.066 = 0.462 s times gemRunRate, which
  // outlasts both freezes.
  WaitTime(static_cast<float>(std::max(dv, dh) + 2) * kCrossTimePerCell * Const::gemRunRate, [self, partner] {
    if (Gemstone* bomb = self.get(); bomb != nullptr && !bomb->isDestroy) bomb->KillSelf();
    if (Gemstone* other = Live(partner)) other->KillSelf();
  });
}

// Starts no damager, so the cells around the bomb are not hit from here.
void BombItemModel::RemoveSelfWithEffect() {
  Event().Invoke(GemstoneEventType::BombTrigger);
  WaitTime(kKillDelay, [self = Ref<Gemstone>(this)] {
    if (Gemstone* piece = self.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
  });
}

// Mirrors the three shapes OnDispose can start, without changing the board. The ranges are not
// clipped for the square shapes, so GetGemstone has to answer null for cells off the board.
std::vector<Vector2Int> BombItemModel::FindTarget() const {
  std::vector<Vector2Int> cells;
  const Vector2Int centre = PartnerCell();
  const Gemstone* partner = swapGemstone();
  auto live = [](int32_t c, int32_t r) {
    const Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false);
    return piece != nullptr && !piece->isDispose() ? piece : nullptr;
  };
  if (Is(partner, GT::Bomb)) {
    for (int32_t c = centre.x - 4; c <= centre.x + 4; ++c)
      for (int32_t r = centre.y - 4; r <= centre.y + 4; ++r)
        if (live(c, r) != nullptr) cells.emplace_back(c, r);
  } else if (Is(partner, GT::Rocket)) {
    // Each pass adds one column and one row, so a live piece where they cross appears twice in the
    // result.
    for (int32_t i = 0; i < 3; ++i) {
      for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
        if (live(centre.x - 1 + i, r) != nullptr) cells.emplace_back(centre.x - 1 + i, r);
      for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
        if (live(c, centre.y - 1 + i) != nullptr) cells.emplace_back(c, centre.y - 1 + i);
    }
  } else {
    // Only the lone blast leaves out pieces already in use; both pair shapes keep them.
    for (int32_t c = centre.x - 2; c <= centre.x + 2; ++c)
      for (int32_t r = centre.y - 2; r <= centre.y + 2; ++r)
        if (const Gemstone* piece = live(c, r); piece != nullptr && !piece->isUseing()) cells.emplace_back(c, r);
  }
  return cells;
}

std::vector<BombGrid> BombItemModel::GetBombTotalDamageGrid(const std::vector<Gemstone*>& targetGemstone) {
  std::vector<BombGrid> grids;
  std::unordered_map<int32_t, size_t> byKey;
  const int32_t columns = CellGridManager::columnNum, rows = CellGridManager::rowNum;
  for (const Gemstone* bomb : targetGemstone) {
    if (bomb == nullptr || bomb->isDestroy) continue;
    const int32_t bc = bomb->ColumnIndex(), br = bomb->RowIndex();
    const bool jelly = CellGridManager::HasJelly(bc, br);
    for (int32_t c = bc - 2; c <= bc + 2; ++c)
      for (int32_t r = br - 2; r <= br + 2; ++r) {
        // Only this bomb's own cell is skipped. With bombs at (3, 3) and (4, 3), each cell still
        // enters the result through the other bomb's area.
        if ((c == bc && r == br) || c < 0 || r < 0 || c >= columns || r >= rows) continue;
        // Unique for cells on the board: with 9 columns, cell (2, 3) becomes 2 + 3 * 9 = 29.
        const int32_t key = c + r * columns;
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
          // The map keeps an index, which stays valid when the vector grows; a pointer to the
          // entry would not.
          byKey.emplace(key, grids.size());
          grids.push_back({{c, r}, jelly});
        } else if (jelly) {
          // The flag is only ever raised, so the order of the bombs does not change it.
          grids[found->second].ExpandJelly = true;
        }
      }
  }
  return grids;
}

}  // namespace Vantor
