/*
 * Spreads damage over the board as a growing circle. UpdateFrame gathers time, widens the radius,
 * and compares the square around the circle with the one covered before; Take then sorts each new
 * cell into hit or waiting. A cell goes into hitedGrid before its damage is applied and never
 * leaves it, which keeps hits single. The centre, radii and trigger should be set before the first
 * running frame, because that frame already hits cells.
 */
#include "specials/CircleDamager.h"

#include <algorithm>
#include <vector>

#include "assets/GlobalDefine.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/MathUtils.h"
#include "play/GemController.h"

namespace Vantor {

using platform::Vector2Int;
using platform::Vector3;

namespace {

// Growth is paid for in these units of gathered time, whatever the interval that gates a step.
constexpr float kStepTime = 0.033f;

}  // namespace

CircleDamager::CircleDamager() { gemDamageProcesser.set_DamageType(Const::GemDamageType::Item); }

// Leaves the covered square and both cell sets alone, so cells already hit stay hit.
void CircleDamager::SetDamageData(Vector3 center, float initRadius, float stepRadius) {
  damageCenter = center;
  currentRadius = initRadius;
  damageStepRadius = stepRadius;
}

// A null piece leaves the earlier trigger in place.
void CircleDamager::SetTrigger(Const::Trigger type, Gemstone* gemstone) {
  if (gemstone == nullptr) return;
  SetTrigger(type, gemstone->InstanceId(), {gemstone->ColumnIndex(), gemstone->RowIndex()});
}

void CircleDamager::SetTrigger(Const::Trigger type, int32_t instanceId, Vector2Int pos) {
  triggerType = type;
  triggerInstanceId = instanceId;
  triggerPos = pos;
  gemDamageProcesser.SetDamageSource(instanceId, pos);
}

// A blast that has not been started is not finished: its square is still empty.
bool CircleDamager::IsFinish() const { return !currentRect.empty() && !running; }

bool CircleDamager::Reaches(int32_t c, int32_t r, float radius) const {
  return Vector3::Distance(MathUtils::GridPosToPosition({c, r}), damageCenter) <= radius;
}

void CircleDamager::UpdateFrame(float deltaTime) {
  if (!running) return;
  // The initial -1 lets the first frame through at once. Later, with frames of 0.02 s, time
  // gathers to 0.02 and 0.04, and the third frame makes the step.
  if (lastTimestamp >= 0.0f && lastTimestamp <= damageStepInterval) {
    lastTimestamp += deltaTime;
    return;
  }
  // The starting -1 would give a negative step, so it is cut to 0 and the first step uses the
  // initial radius. A gathered 0.04 s adds 0.04 / 0.033, about 1.21 times damageStepRadius.
  const float step = std::max(0.0f, lastTimestamp * damageStepRadius / kStepTime);
  lastTimestamp = 0.0f;
  const float radius = currentRadius + step;
  const int32_t columns = CellGridManager::columnNum, rows = CellGridManager::rowNum;
  const Bounds grown{std::max(0, MathUtils::LocalXToGridPosX(damageCenter.x - radius)),
                     std::max(0, MathUtils::LocalYToGridPosY(damageCenter.y - radius)),
                     std::min(columns - 1, MathUtils::LocalXToGridPosX(damageCenter.x + radius)),
                     std::min(rows - 1, MathUtils::LocalYToGridPosY(damageCenter.y + radius))};
  // Waiting cells the circle has now reached, in cell order.
  std::vector<Cell> reached;
  for (const Cell& cell : waitGrid)
    if (Reaches(cell.first, cell.second, radius)) reached.push_back(cell);
  // Done in a second pass, since erasing from waitGrid while looping over it would invalidate the
  // loop's iterator.
  for (const Cell& cell : reached) {
    waitGrid.erase(cell);
    hitedGrid.insert(cell);
    RemoveGemstone(cell.first, cell.second);
  }
  currentRadius = radius;
  // Clamping leaves the bounds empty while the circle lies wholly off the board; nothing is
  // covered then.
  if (!grown.empty() && !(grown == currentRect)) {
    if (currentRect.empty()) {
      for (int32_t c = grown.left; c <= grown.right; ++c)
        for (int32_t r = grown.bottom; r <= grown.top; ++r) Take(c, r, radius);
    } else {
      // A reference, so currentRect may change only after these loops. Growing from 3..5 to 2..6
      // both ways, the bands give 12 cells and the corners 4, which is 25 - 9.
      const Bounds& old = currentRect;
      // The bands above, below, right and left of the covered square, then its four corners.
      for (int32_t r = old.top + 1; r <= grown.top; ++r)
        for (int32_t c = old.left; c <= old.right; ++c) Take(c, r, radius);
      for (int32_t r = grown.bottom; r < old.bottom; ++r)
        for (int32_t c = old.left; c <= old.right; ++c) Take(c, r, radius);
      for (int32_t c = old.right + 1; c <= grown.right; ++c)
        for (int32_t r = old.bottom; r <= old.top; ++r) Take(c, r, radius);
      for (int32_t c = grown.left; c < old.left; ++c)
        for (int32_t r = old.bottom; r <= old.top; ++r) Take(c, r, radius);
      for (int32_t c = grown.left; c <= grown.right; ++c)
        for (int32_t r = grown.bottom; r <= grown.top; ++r)
          if ((c < old.left || c > old.right) && (r < old.bottom || r > old.top)) Take(c, r, radius);
    }
    currentRect = grown;
  }
  // A covered square is not enough: at radius 5 its corners are about 7.07 away and may still be
  // waiting.
  if (currentRect == Bounds{0, 0, columns - 1, rows - 1} && waitGrid.empty()) running = false;
}

void CircleDamager::Take(int32_t c, int32_t r, float radius) {
  const Cell cell{c, r};
  if (hitedGrid.contains(cell) || waitGrid.contains(cell)) return;
  if (Reaches(c, r, radius)) {
    hitedGrid.insert(cell);
    RemoveGemstone(c, r);
  } else {
    waitGrid.insert(cell);
  }
}

// The freeze at the end applies to empty cells too, whether or not jelly spreads.
void CircleDamager::RemoveGemstone(int32_t x, int32_t y) {
  GemController* board = GemController::Instance();
  Gemstone* piece = board != nullptr ? board->GetTargetGemstone(x, y) : nullptr;
  if (piece != nullptr) {
    piece->SetSkillTriggerInfo(triggerType, triggerInstanceId, Const::GemstoneType::None);
    gemDamageProcesser.ApplyDamage(piece, false, expandJelly);
  } else if (expandJelly && board != nullptr) {
    board->SpecialItemMgrOnEmptyGridDispose({x, y}, triggerType, triggerPos);
  }
  CellGridManager::SetFreezeCellGrid(x, y, GlobalDefine::DamageFreezeTime, Const::GridFreezeType::Default);
}

}  // namespace Vantor
