/*
 * Runs birds that leave through the bottom of the board, boxes that throw birds onto it, and the
 * table of cells from which pieces can exit. A bird tests its column while idle and after a swap;
 * once free it enters dispose, waits briefly, and hands over to a copy that enters the flight
 * state. A disposed box picks landing cells layer by layer, holds each one until its bird takes
 * the place of the piece there, and tries again while cells are short. Row 0 is the bottom
 * throughout, and delayed work checks its reference first, because the piece may be gone by then.
 */
#include "obstacles/BirdItemModels.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/DataManager.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/MechanismDataConfig.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/GemDisposeFlyState.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneRef.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/RandomUtils.h"
#include "foundation/TweenUtils.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/SpurtGemstoneComponent.h"
#include "platform/core/Listener.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
using platform::Vector2Int;
using platform::Vector3;

namespace {

constexpr int32_t kBirdTile = 35;

Vector3 CellCentre(int32_t c, int32_t r) { return SpurtGemstoneComponent::GemColRowToPosition(c, r); }

// Falls back when the config, the tile's row or its resource name is missing, so the result is
// empty only if the fallback is.
std::string TemplateOf(int32_t tileId, const char* fallback) {
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  const MechanismData* data = mechanism != nullptr ? mechanism->GetData(tileId) : nullptr;
  return data != nullptr && !data->level_res.empty() ? data->level_res : std::string(fallback);
}

// Leaves the piece without a view when displays are off or the piece is flagged to have none. An
// unknown view name keeps whatever display model the piece already has.
void Bind(Gemstone& piece, const char* viewName, const std::string& templateName) {
  if (!Global::ShowGemDisplay || !piece.CreateDisplayModel()) return;
  if (auto view = ObstacleViews::Make(viewName)) piece.set_DisplayModel(std::move(view));
  piece.initDisplay(templateName, std::string(GameResourceManager::NEW_GEM_URL) + templateName + ".prefab", 0.0f);
}

}  // namespace

// ---- bird ----

void BirdItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::Bird);
  set_tiledId(tileId);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_isAttackable(false);
  Bind(*this, "BirdDisplayModel", TemplateOf(tileId, "BirdItem"));
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  // init may run again on the same piece, so the flag keeps the flight state from being added to
  // its data model a second time.
  if (!listening_) {
    listening_ = true;
    DataModel().AddState(std::make_shared<GemDisposeFlyState>());
  }
}

void BirdItemModel::UpdateFrame(float deltaTime) {
  Gemstone::UpdateFrame(deltaTime);
  // Polled each frame because the cells below can clear without the bird itself moving.
  if (!isDispose() && DataModel().IsState(GemstoneState::Idle)) CheckAndDispose();
}

void BirdItemModel::OnSwapPositionChange(int32_t fromX, int32_t fromY) {
  Gemstone::OnSwapPositionChange(fromX, fromY);
  // A swap can carry the bird over a free column, so this check does not wait for the idle state.
  CheckAndDispose();
}

bool BirdItemModel::CanLeave() const {
  const int32_t c = ColumnIndex(), r = RowIndex();
  const CellGridInfo* own = CellGridManager::GetCellGrid(c, r);
  // Tested before the row, so a locked, frozen or chained bird stays even at row 0.
  if (isLock() || CellGridManager::isFreezeCell(c, r) || (own != nullptr && own->chain.get() != nullptr)) return false;
  if (r == 0) return true;
  // Walks down until a cell decides. For a bird at row 3 with no cell at row 2 and an empty piece
  // on a fill point at row 1, row 2 is skipped and row 1 returns true. An empty piece off a fill
  // point, or a real piece on one, decides nothing and the walk goes on; a real piece off a fill
  // point blocks the bird.
  for (int32_t below = r - 1; below >= 0; --below) {
    const CellGridInfo* cell = CellGridManager::GetCellGrid(c, below);
    if (cell == nullptr) continue;
    const Gemstone* piece = cell->gem();
    const bool fill = CellGridManager::isFillIndex(c, below);
    // A cell that holds no piece object at all blocks, unlike one holding a piece of type None.
    if (piece == nullptr) return false;
    if (piece->gemstoneType() == GT::None && fill) return true;
    if (piece->gemstoneType() != GT::None && !fill) return false;
  }
  return true;
}

void BirdItemModel::CheckAndDispose() {
  if (isDispose() || !CanLeave()) return;
  BirdFlyToTop();
}

void BirdItemModel::BirdFlyToTop() {
  // The dispose state is entered before the wait, so the checks made during the 0.13 seconds do
  // not start a second flight.
  DataModel().ChangeDispose();
  const Ref<Gemstone> self(this);
  WaitTime(kCopyDelay, [self] {
    auto* bird = dynamic_cast<BirdItemModel*>(self.get());
    GemManager* level = GemManager::Instance();
    if (bird == nullptr || level == nullptr) return;
    // The one that flies is a fresh bird at the cell; this one goes.
    Gemstone* copy = level->addItem(bird->ColumnIndex(), bird->RowIndex(), bird->tiledId());
    if (copy != nullptr) {
      const Vector3 at = CellCentre(bird->ColumnIndex(), bird->RowIndex());
      copy->transform().set_localPosition({at.x, at.y, 0.0f});
      level->SetDelayDisposeStone(copy, false, 5.0f);
      copy->SetSortLayer("TipsUI", 10);
      // Entering this state runs OnStateChange on the copy, which raises the flight event on the
      // copy's own bus.
      copy->DataModel().ChangeState(GemstoneState::DisposeFly, Ref<Gemstone>(copy));
    }
    bird->KillSelf();
  });
}

void BirdItemModel::OnStateChange(GemstoneState current, GemstoneState prev) {
  Gemstone::OnStateChange(current, prev);
  if (current != GemstoneState::DisposeFly) return;
  GemManager* level = GemManager::Instance();
  if (level != nullptr) level->SetDelayDisposeStone(this, false, 5.0f);
  Event().Invoke(GemstoneEventType::DisposeFly);
  // The board's flight state counts and removes the bird when it arrives (a count of its own here would
  // count the bird twice).
}

// ---- bird box ----

void BirdBoxItemModel::init(int32_t tileId) {
  Gemstone::init(tileId);
  set_gemstoneType(GT::BirdBox);
  set_tiledId(tileId);
  set_isItem(false);
  targetGemstone.clear();
  set_isUseing(false);
  set_isStaticItem(true);
  set_isUnMatch(true);
  set_isUnShuffe(true);
  set_life(5);
  set_DamageConfig(&GemDamageConfig::DefaultConfig());
  // Only the leading cell, tile 131, builds a view; the other tiles still get the same life,
  // damage and hit set-up.
  if (tileId == kMainTile) {
    Bind(*this, "BirdBoxDisplayModel", "BirdBoxItem");
  } else {
    set_CreateDisplayModel(false);  // the leading cell's view covers the whole box
  }
  hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  if (!listening_) {
    listening_ = true;
    // Repeats the data model's life changes on the piece's own bus. The flag above keeps a
    // repeated init from registering the handler again.
    DataModel().Event().AddEventListener(GemstoneEventType::LifeChange,
                                         platform::Listener<void(int32_t)>(this, &BirdBoxItemModel::handleLifeChange));
  }
}

void BirdBoxItemModel::handleLifeChange(int32_t life) { Event().Invoke(GemstoneEventType::LifeChange, life); }

// Asks for the count of birds, not boxes: the box is worth aiming at only while bird targets
// remain.
bool BirdBoxItemModel::GetIsTarget() {
  const GemManager* level = GemManager::Instance();
  return level != nullptr && level->GetTargetDataByType(GT::Bird) > 0;
}

void BirdBoxItemModel::OnDispose() { DoCreateBird(createCount); }

std::vector<std::vector<Vector2Int>> BirdBoxItemModel::GetReplaceGrid(int32_t need) {
  GemManager* level = GemManager::Instance();
  GemController* controller = level != nullptr ? level->gemController() : nullptr;
  // -1 marks a column without fill points, which the layer loop below then skips.
  std::vector<int32_t> fillRows(static_cast<size_t>(std::max(CellGridManager::columnNum, 0)), -1);
  int32_t highest = -1;
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c) {
    const std::vector<FillPoint>* fills = CellGridManager::GetFillIndex(c);
    if (fills != nullptr && !fills->empty()) fillRows[static_cast<size_t>(c)] = fills->back().Y;
    highest = std::max(highest, fillRows[static_cast<size_t>(c)]);
  }
  std::vector<std::vector<Vector2Int>> layers;
  int32_t found = 0;
  // Goes down one row per layer until enough cells are found. With last fill points at rows 8 and
  // 7, layer 0 tests rows 8 and 7, and layer 1 tests 7 and 6. A layer is always completed, so more
  // than `need` cells may come back, and empty layers are kept so that the index stays the depth.
  // Without a controller the result is empty.
  for (int32_t k = 0; k <= highest && found < need && controller != nullptr; ++k) {
    std::vector<Vector2Int> layer;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c) {
      const int32_t top = fillRows[static_cast<size_t>(c)];
      if (top < 0 || top - k < 0) continue;
      CellGridInfo* cell = CellGridManager::GetCellGrid(c, top - k);
      if (cell != nullptr && controller->GetCanFlyToTheGrid(cell, GT::Bird)) layer.emplace_back(c, top - k);
    }
    found += static_cast<int32_t>(layer.size());
    layers.push_back(std::move(layer));
  }
  return layers;
}

void BirdBoxItemModel::DoCreateBird(int32_t need) {
  std::vector<Vector2Int> chosen;
  int32_t want = need;
  for (std::vector<Vector2Int>& layer : GetReplaceGrid(need)) {
    if (want <= 0) break;
    // Upper layers are used up before lower ones. For 3 birds and layers of 2 and 5 cells, both
    // cells of the first are taken and one is drawn at random from the second.
    if (static_cast<int32_t>(layer.size()) >= want) {
      for (; want > 0; --want) {
        const int32_t index = RandomUtils::LevelRange(0, static_cast<int32_t>(layer.size()));
        chosen.push_back(layer[static_cast<size_t>(index)]);
        // Erasing the drawn cell keeps two birds from being sent to the same place.
        layer.erase(layer.begin() + index);
      }
    } else {
      chosen.insert(chosen.end(), layer.begin(), layer.end());
      want -= static_cast<int32_t>(layer.size());
    }
  }
  float longest = 0.0f;
  for (const Vector2Int cell : chosen) longest = std::max(longest, CreateBird(cell));
  GemManager* level = GemManager::Instance();
  // Matches are checked once, 0.1 seconds after the longest flight, when the landings have been
  // made. The level keeps this timer because the box may already be gone.
  if (!chosen.empty() && level != nullptr)
    level->WaitTime(longest + 0.1f, [] {
      if (GemManager* now = GemManager::Instance()) now->CheckBoardMatches(GT::None);
    });
  // If only 1 cell was free for 3 birds, the remaining 2 are tried again after a second, and so on
  // until all have a cell. The box stays on the board meanwhile.
  const int32_t rest = need - static_cast<int32_t>(chosen.size());
  if (rest > 0) {
    const Ref<Gemstone> self(this);
    WaitTime(kRetryWait, [self, rest] {
      if (auto* box = dynamic_cast<BirdBoxItemModel*>(self.get())) box->DoCreateBird(rest);
    });
    return;
  }
  // Every bird is out: the box goes, the leading cell counting it and taking its other cells along.
  if (tiledId() == kMainTile) {
    if (level != nullptr) level->hitCellItem(this);
    // The leading cell is the bottom-left one, so these offsets reach the right, upper and
    // upper-right cells of the two-by-two box.
    for (const Vector2Int offset : {Vector2Int{1, 0}, Vector2Int{0, 1}, Vector2Int{1, 1}})
      if (Gemstone* part = CellGridManager::GetGemstone(ColumnIndex() + offset.x, RowIndex() + offset.y, true, true);
          part != nullptr && part != this)
        part->KillSelf();
  }
  KillSelf();
}

float BirdBoxItemModel::CreateBird(Vector2Int cell) {
  GemManager* level = GemManager::Instance();
  if (level == nullptr) return 0.0f;
  Gemstone* bird = level->addItem(ColumnIndex(), RowIndex(), kBirdTile);
  if (bird == nullptr) return 0.0f;
  const float t = 0.8f * Const::gemRunRate;
  // The landing cell is frozen and its piece locked for 0.3 seconds longer than the flight, so
  // that neither hold runs out before the landing callback releases it.
  CellGridManager::SetFreezeCellGrid(cell.x, cell.y, t + kLockExtra, Const::GridFreezeType::Default);
  if (Gemstone* main = CellGridManager::GetGemstone(cell.x, cell.y, true, false)) main->SetLock(t + kLockExtra);
  if (Global::ShowGemDisplay) {
    const float scale = level->CheckBordScale();
    const Vector3 from = CellCentre(ColumnIndex(), RowIndex()) + Vector3(0.6f * scale, 0.6f * scale, -0.1f);
    const Vector3 to = CellCentre(cell.x, cell.y);
    bird->transform().set_localScale({0.6f, 0.6f, 1.0f});
    // The sign of the curve height depends on direction: 3.5 for a cell left of the box, -3.5 for
    // one to the right or in the same column.
    const float height = cell.x < ColumnIndex() ? kCurveHeight : -kCurveHeight;
    TweenUtils::DoLocalBezierMove(bird->transform(), from, to, height, t, 0.4f);
    TweenUtils::DoScale(bird->transform(), 1.0f, 1.0f, 1.0f, t);
  }
  const GemstoneRef flying(bird);
  level->WaitTime(t, [flying, cell] {
    Gemstone* landed = flying.get();
    GemManager* now = GemManager::Instance();
    if (landed == nullptr || now == nullptr) return;
    // Both holds are released while the old piece is still in the cell; only then is the
    // replacement announced and the landed bird put in.
    if (Gemstone* main = CellGridManager::GetGemstone(cell.x, cell.y, true, false)) main->Unlock();
    CellGridManager::RemoveFreezeCellGrid(cell.x, cell.y);
    now->SendSpecialReplaceEvent("BirdBoxItemModel.DoCreateBird", GT::Bird, cell.x, cell.y);
    now->ReplaceGemstone(cell.x, cell.y, landed);
  });
  return t;
}

// ---- exit points ----

PlaneBirdTargetMgr& PlaneBirdTargetMgr::GetInstance() {
  static PlaneBirdTargetMgr instance;
  return instance;
}

bool PlaneBirdTargetMgr::ContainGemstoneType(GT type) {
  return std::find(gemstoneTypes.begin(), gemstoneTypes.end(), type) != gemstoneTypes.end();
}

// Passing true makes the next query rebuild the points; passing false cancels a waiting rebuild
// but keeps the points already found.
void PlaneBirdTargetMgr::SetIsHasBird(bool value) {
  isHasBird = value;
  pending_ = value;
}

void PlaneBirdTargetMgr::Reset() {
  isHasBird = false;
  pending_ = false;
  endPoint.clear();
}

void PlaneBirdTargetMgr::EnsurePoints() {
  if (!pending_) return;
  // Cleared before the work, so one request gives one rebuild and later queries reuse the table.
  pending_ = false;
  InitBirdFillData();
}

const std::vector<Vector2Int>& PlaneBirdTargetMgr::EndPoints() {
  EnsurePoints();
  return endPoint;
}

// Scans each column from the top for real pieces with no other real piece between them and the
// next fill point or the bottom. With a piece at row 5, an empty row 4 and a fill point at row 3,
// (c, 5) becomes a point and the scan resumes at row 2, so one column can give several points.
void PlaneBirdTargetMgr::InitBirdFillData() {
  endPoint.clear();
  const auto real = [](const Gemstone* piece) { return piece != nullptr && piece->gemstoneType() != GT::None; };
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c) {
    int32_t a = CellGridManager::rowNum - 1;
    while (a >= 0) {
      if (!real(CellGridManager::GetGemstone(c, a, true, false))) {
        --a;
        continue;
      }
      if (a == 0) {
        endPoint.emplace_back(c, 0);
        break;
      }
      int32_t resumeAt = a - 1;
      bool blocked = false;
      for (int32_t below = a - 1; below >= 0; --below) {
        if (CellGridManager::GetCellGrid(c, below) == nullptr) continue;
        // Tested before the piece in the same cell, so a fill point ends the search even when it
        // is occupied.
        if (CellGridManager::isFillIndex(c, below)) {
          endPoint.emplace_back(c, a);
          resumeAt = below - 1;
          blocked = true;  // the point is taken; no second one for this piece
          break;
        }
        if (real(CellGridManager::GetGemstone(c, below, true, false))) {
          blocked = true;
          break;
        }
      }
      // Nothing real and no fill point was met down to row 0, so the piece can drop out at the
      // bottom.
      if (!blocked) endPoint.emplace_back(c, a);
      a = resumeAt;
    }
  }
}

bool PlaneBirdTargetMgr::IsFlyPoint(int32_t column, int32_t row) {
  EnsurePoints();
  return std::find(endPoint.begin(), endPoint.end(), Vector2Int(column, row)) != endPoint.end();
}

bool PlaneBirdTargetMgr::Contain(int32_t column, int32_t row) {
  // Looks at the neighbouring piece only for exit points, and the query itself triggers a waiting
  // rebuild.
  if (!IsFlyPoint(column, row)) return false;
  const Gemstone* above = CellGridManager::GetBelowGemstone(column, row);
  return above != nullptr && ContainGemstoneType(above->gemstoneType());
}

}  // namespace Vantor
