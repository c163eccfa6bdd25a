#include "obstacles/GrassItemModels.h"

#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "play/GemController.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Vector2Int;
namespace T = ObstaclesTexts;

namespace {

constexpr int32_t kGrassTwoLives = 32;

// The eight neighbours in the order the blueberry grass tells them (column, row offsets): left, right, above,
// below, then below-left, below-right, above-left, above-right.
constexpr int32_t kGrassNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// The purple grass tells its four edge neighbours: left, right, above, below.
constexpr int32_t kEdgeNeighbours[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

Gemstone* GrassOfType(int32_t column, int32_t row, GT type) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  Gemstone* grass = cell != nullptr ? cell->grass.get() : nullptr;
  return grass != nullptr && grass->gemstoneType() == type ? grass : nullptr;
}

bool BoardBuilt() {
  const GemController* controller = GemController::Instance();
  return controller != nullptr && controller->BoardInitFinish();
}

}  // namespace

// ---- the shared grass ----

void GrassCoverItemModel::Dispose() {
  // Freshly grown grass survives the very removal that grew it.
  if (wudiCD_ > 0.0f) return;
  Gemstone::Dispose();
}

void GrassCoverItemModel::UpdateFrame(float deltaTime) {
  Gemstone::UpdateFrame(deltaTime);
  if (wudiCD_ > 0.0f) {
    wudiCD_ -= deltaTime;
    // The board is not still while a grass counts down: its next frames must reach the grass.
    CellGridManager::NoteBusy();
  }
}

void GrassCoverItemModel::PlaySpreadAni(float delayTime, float rotateAngle) {
  Event().Invoke(GemstoneEventType::GrassPlaySpreadAni, delayTime, rotateAngle);
}

template <size_t N>
void GrassCoverItemModel::TellNeighborsDispose(const int32_t (&offsets)[N][2], GT type) {
  const Vector2Int at(ColumnIndex(), RowIndex());
  for (const auto& offset : offsets)
    if (Gemstone* grass = GrassOfType(at.x + offset[0], at.y + offset[1], type); grass != nullptr && grass != this)
      grass->Event().Invoke(GemstoneEventType::NeighborDispose, at);
}

// ---- blueberry grass ----

BlockerDef GrassItemModel::Def(int32_t tileId) const {
  return {GT::Grass,    tileId == kGrassTwoLives ? 2 : 1, true,           true,
          T::Blueberry, T::BlueBerryDisplayModel,         LifeBridge::All};
}

void GrassItemModel::init(int32_t tileId) {
  if (madeAt_) SetPosition(madeColumn_, madeRow_, false);
  CoverItemModel::init(tileId);
  SetWudiCD(0.0f);
  ListenBoardInit();
  if (!neighbourListening_) {
    neighbourListening_ = true;
    // After the bridge's own listener: the piece's bus hears the life before the neighbours are told.
    DataModel().Event().AddEventListener(GemstoneEventType::LifeChange,
                                         platform::Listener<void(int32_t)>(this, &GrassItemModel::OnDataLifeChange));
  }
  // Grass grown during play joins its neighbours at once.
  if (BoardBuilt()) NotifyNeighborLifeChange();
}

void GrassItemModel::OnDataLifeChange(int32_t life) {
  (void)life;
  NotifyNeighborLifeChange();
}

void GrassItemModel::NotifyNeighborLifeChange() {
  const Vector2Int at(ColumnIndex(), RowIndex());
  const int32_t lives = life();
  for (const auto& offset : kGrassNeighbours)
    if (Gemstone* grass = GrassOfType(at.x + offset[0], at.y + offset[1], GT::Grass); grass != nullptr && grass != this)
      grass->Event().Invoke(GemstoneEventType::NeighborLifeChange, at, lives);
}

bool GrassItemModel::GetIsTarget() {
  if (!Gemstone::GetIsTarget()) return false;
  CellGridInfo* cell = CellGridManager::GetCellGrid(ColumnIndex(), RowIndex());
  if (cell == nullptr || cell->GetTopGemstone() != nullptr) return false;
  return !cell->Contains(GT::Snail) && !cell->Contains(GT::Wizard);
}

void GrassItemModel::SwitchFlyBall(const std::string& state) {
  Event().Invoke(GemstoneEventType::GrassSwitchToBall, state);
}

void GrassItemModel::PlaySingleSpreadAni() {
  Event().Invoke(GemstoneEventType::GrassPlaySingleSpreadAni);
  NotifyNeighborLifeChange();
}

void GrassItemModel::OnDispose() {
  // Counted (a grass at most once, the level keeps track), gone at once, then the neighbours redraw.
  BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(this));
  KillSelf();
  TellNeighborsDispose(kGrassNeighbours, GT::Grass);
}

// ---- purple grass ----

BlockerDef PurpleGrassItemModel::Def(int32_t) const {
  return {GT::PurpleGrass, 1, true, true, T::PurpleGrassItem, T::GrassDisplayModel, LifeBridge::All};
}

void PurpleGrassItemModel::OnDispose() {
  // The edges go first, while this grass is still in its cell.
  TellNeighborsDispose(kEdgeNeighbours, GT::PurpleGrass);
  BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(this));
  KillSelf();
}

}  // namespace Vantor
