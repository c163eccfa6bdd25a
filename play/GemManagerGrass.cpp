// The level controller's part in the covers that spread: a broken flower pot leaves purple grass around it, tall
// grass and blueberries spread grass, and the grass under a removed gem or special item takes the hit. A cell
// that gets grass is one more grass target, so the targets are kept in step here.

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/EventMsg.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGrassCover.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Vector2Int;

namespace {

// What a new or renewed grass cover gets.
constexpr int32_t kRenewedGrassLife = 2;
constexpr float kFreshGrassImmunity = 0.1f;
// The spread look starts this long per board unit of distance from the spreading piece.
constexpr float kSpreadDelayPerUnit = 0.1f;
constexpr float kAngleFromBelow = 270.0f;
constexpr float kAngleFromLeft = 180.0f;
constexpr float kAngleFromRight = 90.0f;
// Far cells of a blueberry that may still be covered.
constexpr int32_t kBlueberryExtraCells = 4;

constexpr int32_t kPurpleGrassTile = static_cast<int32_t>(Const::TiledId::PurpleGrass);
constexpr int32_t kGrassTile = static_cast<int32_t>(Const::TiledId::Grass2);
constexpr int32_t kFillTile = static_cast<int32_t>(Const::TiledId::Fill);

enum class Spread { Flower, Grass };

// Whether a cell can take a new cover: on the board, not a spawn cell, and its main piece (when it has one)
// neither a hole, mail, a piece that cannot be covered, nor (for grass) a tall grass still standing, nor (for
// the flower) a fill placeholder.
bool Eligible(int32_t column, int32_t row, Spread spread) {
  if (!CellGridManager::isInGrid(column, row) || CellGridManager::isFillIndex(column, row)) return false;
  Gemstone* main = CellGridManager::GetGemstone(column, row, true, false);
  if (main == nullptr) return true;
  const GT type = main->gemstoneType();
  if (type == GT::None || type == GT::Mail || main->isCantInDown()) return false;
  if (spread == Spread::Grass && type == GT::TallGrass && !main->isDispose()) return false;
  if (spread == Spread::Flower && main->tiledId() == kFillTile) return false;
  return true;
}

Gemstone* GrassOf(int32_t column, int32_t row) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  return cell != nullptr ? cell->grass.get() : nullptr;
}

IGrassCover* CoverOf(Gemstone* grass) { return dynamic_cast<IGrassCover*>(grass); }

void Renew(Gemstone* grass) {
  grass->SetLife(kRenewedGrassLife);
  if (IGrassCover* cover = CoverOf(grass)) cover->set_wudiCD(kFreshGrassImmunity);
}

// The spread look of a cover at `cell` that comes from the 2 × 2 piece whose left-bottom cell is `origin`.
void PlaySpread(Gemstone* grass, Vector2Int cell, Vector2Int origin) {
  IGrassCover* cover = CoverOf(grass);
  if (cover == nullptr) return;
  const float angle = cell.y > origin.y ? kAngleFromBelow : (cell.x > origin.x ? kAngleFromLeft : kAngleFromRight);
  const bool ownCell = cell.x >= origin.x && cell.x <= origin.x + 1 && cell.y >= origin.y && cell.y <= origin.y + 1;
  float delay = 0.0f;
  if (!ownCell) {
    const float dx = static_cast<float>(cell.x - origin.x) * GlobalDefine::GridSize;
    const float dy = static_cast<float>(cell.y - origin.y) * GlobalDefine::GridSize;
    delay = kSpreadDelayPerUnit * std::sqrt(dx * dx + dy * dy);
  }
  cover->PlaySpreadAni(delay, angle);
  cover->set_wudiCD(kFreshGrassImmunity);
  cover->NotifyNeighborLifeChange();
}

}  // namespace

// ---- flower pot ----

void GemManager::HandleFlowerDestory(int32_t columnIndex, int32_t rowIndex) {
  int32_t count = 0;
  for (int32_t row = rowIndex - 1; row <= rowIndex + 1; ++row)
    for (int32_t column = columnIndex - 1; column <= columnIndex + 1; ++column)
      if (Eligible(column, row, Spread::Flower) && GrassOf(column, row) == nullptr) ++count;
  AddTargetCount(GT::PurpleGrass, count);
}

void GemManager::killFlowerAddPurpleGrass(int32_t columnIndex, int32_t rowIndex) {
  if (gemController_ == nullptr) return;
  for (int32_t row = rowIndex - 1; row <= rowIndex + 1; ++row) {
    for (int32_t column = columnIndex - 1; column <= columnIndex + 1; ++column) {
      if (!Eligible(column, row, Spread::Flower) || GrassOf(column, row) != nullptr) continue;
      if (Gemstone* grass = gemController_->addCellItem(column, row, kPurpleGrassTile))
        grass->Event().Invoke(GemstoneEventType::PositionUpdate);
    }
  }
}

// ---- tall grass and blueberry ----

void GemManager::killTallGrassAddGlass(int32_t columnIndex, int32_t rowIndex) {
  if (gemController_ == nullptr) return;
  const Vector2Int origin(columnIndex, rowIndex);
  int32_t count = 0;
  for (int32_t row = rowIndex - 1; row <= rowIndex + 2; ++row) {
    for (int32_t column = columnIndex - 1; column <= columnIndex + 2; ++column) {
      if (!Eligible(column, row, Spread::Grass)) continue;
      Gemstone* grass = GrassOf(column, row);
      if (grass != nullptr && grass->gemstoneType() != GT::PurpleGrass) {
        Renew(grass);
        continue;
      }
      if (grass != nullptr) {
        RemoveSelectGemstoneBySkill(grass, Const::Trigger::Unknown);
        if (CellGridInfo* cell = CellGridManager::GetCellGrid(column, row)) cell->grass = GemstoneRef();
      }
      if (Gemstone* fresh = gemController_->addCellItem(column, row, kGrassTile)) {
        PlaySpread(fresh, {column, row}, origin);
        ++count;
      }
    }
  }
  AddTargetCount(GT::Grass, count);
}

void GemManager::spreadBlueBerry(int32_t columnIndex, int32_t rowIndex) {
  if (gemController_ == nullptr) return;
  const Vector2Int origin(columnIndex, rowIndex);
  const int32_t lastColumn = CellGridManager::columnNum - 1;
  const int32_t lastRow = CellGridManager::rowNum - 1;
  // The 4 × 4 box around the blueberry without its corners is near; the rest of the 6 × 6 box is far.
  const auto isNear = [columnIndex, rowIndex](int32_t c, int32_t r) {
    if (c < columnIndex - 1 || c > columnIndex + 2 || r < rowIndex - 1 || r > rowIndex + 2) return false;
    const bool cornerColumn = c == columnIndex - 1 || c == columnIndex + 2;
    const bool cornerRow = r == rowIndex - 1 || r == rowIndex + 2;
    return !(cornerColumn && cornerRow);
  };
  std::vector<Vector2Int> nearCells, farCells;
  for (int32_t c = std::max(0, columnIndex - 2); c <= std::min(lastColumn, columnIndex + 3); ++c) {
    for (int32_t r = std::max(0, rowIndex - 2); r <= std::min(lastRow, rowIndex + 3); ++r) {
      if (!Eligible(c, r, Spread::Grass)) continue;
      (isNear(c, r) ? nearCells : farCells).emplace_back(c, r);
    }
  }
  const int32_t extra = std::min(kBlueberryExtraCells, static_cast<int32_t>(farCells.size()));
  for (int32_t i = 0; i < extra; ++i) {
    const int32_t pick = RandomUtils::LevelRange(0, static_cast<int32_t>(farCells.size()));
    nearCells.push_back(farCells[static_cast<size_t>(pick)]);
    farCells.erase(farCells.begin() + pick);
  }
  int32_t count = 0;
  for (const Vector2Int& cell : nearCells) {
    if (Gemstone* grass = GrassOf(cell.x, cell.y)) {
      Renew(grass);
      continue;
    }
    if (Gemstone* fresh = gemController_->addCellItem(cell.x, cell.y, kGrassTile)) {
      PlaySpread(fresh, cell, origin);
      ++count;
    }
  }
  AddTargetCount(GT::Grass, count);
}

// ---- the grass under a removed piece ----

void GemManager::RemoverCellItem(Gemstone* targetGem) {
  if (targetGem == nullptr || !(targetGem->isNormal() || targetGem->isItem())) return;
  const int32_t column = targetGem->ColumnIndex(), row = targetGem->RowIndex();
  Gemstone* grass = GrassOf(column, row);
  if (grass == nullptr || grass == targetGem) return;
  // Grass immune to match damage only reacts to special items.
  if (const GemDamageConfig* config = grass->DamageConfig();
      config != nullptr && config->GetTypeConfig(Const::GemDamageType::Normal) == nullptr && !targetGem->isItem())
    return;
  GemstoneRef hit(grass);
  grass->Dispose();
  Gemstone* still = hit.get();
  if (still == nullptr || still->life() > 0) return;
  CellGridManager::RemoverCellItem(column, row, still->gemstoneType());
  platform::Messenger::Default().Publish(std::string(EventMsg::GemstoneRemoveFromBoard), platform::Ref<Gemstone>(still));
}

}  // namespace Vantor
