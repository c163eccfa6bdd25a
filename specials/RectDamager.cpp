#include "specials/RectDamager.h"

#include <algorithm>
#include <cmath>

#include "assets/GlobalDefine.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/MathUtils.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using platform::Vector2Int;
using GT = Const::GemstoneType;

namespace {

// Growth is paid for in these units of gathered time, whatever the interval that gates a step.
constexpr float kStepTime = 0.033f;

int32_t Rings(float gathered, int32_t step) {
  return std::max(0, static_cast<int32_t>(std::floor(gathered * static_cast<float>(step) / kStepTime)));
}

}  // namespace

RectDamager::RectDamager() { gemDamageProcesser.set_DamageType(Const::GemDamageType::Item); }

void RectDamager::SetGridDamageData(Vector2Int pos, Vector2Int size, Vector2Int step) {
  const int32_t c = std::max(0, pos.x), r = std::max(0, pos.y);
  SetArea({c, r, c, r}, size, step);
}

void RectDamager::SetRectDamageData(platform::RectInt rect, Vector2Int size, Vector2Int step) {
  const int32_t c = std::max(0, rect.x), r = std::max(0, rect.y);
  SetArea({c, r, c + std::max(0, rect.width), r + std::max(0, rect.height)}, size, step);
}

void RectDamager::SetArea(Bounds origin, Vector2Int size, Vector2Int step) {
  originalRect = origin;
  const int32_t lastColumn = CellGridManager::columnNum - 1, lastRow = CellGridManager::rowNum - 1;
  if (size.x == -1 && size.y == -1) {
    damageRect = {0, 0, lastColumn, lastRow};
  } else {
    damageRect = {std::max(0, origin.left - size.x), std::max(0, origin.bottom - size.y),
                  std::min(lastColumn, origin.right + size.x), std::min(lastRow, origin.top + size.y)};
  }
  damageStep = step;
}

void RectDamager::SetTrigger(Gemstone* gemstone, int32_t instanceId) {
  if (gemstone == nullptr || gemstone->isDestroy) return;
  const Vector2Int cell(gemstone->ColumnIndex(), gemstone->RowIndex());
  if (gemstone->gemstoneType() == GT::Bomb) {
    triggerType = Const::Trigger::Bomb;
    triggerInstanceId = gemstone->InstanceId();
    const Gemstone* partner = gemstone->swapGemstone();
    triggerPosition = partner != nullptr && partner->gemstoneType() == GT::Plane
                          ? Vector2Int(partner->ColumnIndex(), partner->RowIndex())
                          : cell;
  }
  gemDamageProcesser.SetDamageSource(instanceId == -1 ? gemstone->InstanceId() : instanceId, cell);
}

void RectDamager::SetTrigger(Const::Trigger type, int32_t instanceId) {
  triggerType = type;
  triggerInstanceId = instanceId;
}

bool RectDamager::IsFinish() const {
  // Running stops only once a step finds nothing left to add (or nothing of the board to cover), so the blast
  // is over once it has started and stopped.
  return !running && !currentRect.empty();
}

void RectDamager::UpdateFrame(float deltaTime) {
  if (!running) return;
  // Time gathers until it exceeds the interval; the frame that finds it exceeded takes the step.
  if (lastTimestamp >= 0.0f && lastTimestamp <= damageInterval) {
    lastTimestamp += deltaTime;
    return;
  }
  int32_t gx = Rings(lastTimestamp, damageStep.x), gy = Rings(lastTimestamp, damageStep.y);
  lastTimestamp = 0.0f;
  redNum = 0;
  if (currentRect.empty()) {
    for (int32_t c = originalRect.left; c <= originalRect.right; ++c)
      for (int32_t r = originalRect.bottom; r <= originalRect.top; ++r) RemoveGemstone(c, r);
    currentRect = {originalRect.left, originalRect.bottom, originalRect.left, originalRect.bottom};
    gx = gy = 0;
  }
  const Bounds grown{
      std::max(damageRect.left, currentRect.left - gx), std::max(damageRect.bottom, currentRect.bottom - gy),
      std::min(damageRect.right, currentRect.right + gx), std::min(damageRect.top, currentRect.top + gy)};
  // An origin off the board covers nothing of it: the blast is over.
  if (grown.empty()) {
    running = false;
    return;
  }
  if ((gx > 0 || gy > 0) && grown == currentRect) {
    CheckRedNum();
    running = false;
    return;
  }
  DamageRing(currentRect, grown);
  currentRect = grown;
  CheckRedNum();
}

void RectDamager::DamageRing(const Bounds& from, const Bounds& to) {
  // Every cell of the new bounds outside the old ones, once: where the board's edge stops the ring on one
  // side, the corner cells of the rows that did grow still belong to those rows.
  for (int32_t r = to.bottom; r < from.bottom; ++r)
    for (int32_t c = to.left; c <= to.right; ++c) RemoveGemstone(c, r);
  for (int32_t r = from.top + 1; r <= to.top; ++r)
    for (int32_t c = to.left; c <= to.right; ++c) RemoveGemstone(c, r);
  const int32_t low = std::max(to.bottom, from.bottom), high = std::min(to.top, from.top);
  for (int32_t c = to.left; c < from.left; ++c)
    for (int32_t r = low; r <= high; ++r) RemoveGemstone(c, r);
  for (int32_t c = from.right + 1; c <= to.right; ++c)
    for (int32_t r = low; r <= high; ++r) RemoveGemstone(c, r);
}

void RectDamager::RemoveGemstone(int32_t x, int32_t y) {
  if (targetComponent.ContainsPos(x, y)) return;
  GemController* board = GemController::Instance();
  Gemstone* piece = board != nullptr ? board->GetTargetGemstone(x, y) : nullptr;
  if (piece != nullptr) {
    piece->SetSkillTriggerInfo(triggerType, triggerInstanceId, GT::None);
    if (piece->gemstoneType() == GT::Red) ++redNum;
    gemDamageProcesser.ApplyDamage(piece, false, expandJelly);
    targetComponent.SetCellHit(x, y);
  } else if (expandJelly && board != nullptr) {
    board->SpecialItemMgrOnEmptyGridDispose({x, y}, triggerType, triggerPosition);
  }
  CellGridManager::SetFreezeCellGrid(x, y, GlobalDefine::DamageFreezeTime, Const::GridFreezeType::Drop);
}

void RectDamager::CheckRedNum() {
  if (redNum <= 0) return;
  const Vector2Int centre((originalRect.left + originalRect.right) / 2, (originalRect.bottom + originalRect.top) / 2);
  platform::Vector3 position = MathUtils::GridPosToPosition(centre);
  if (GemController* board = GemController::Instance(); board != nullptr && board->CheckBoardGem() != nullptr)
    position = board->CheckBoardGem()->transform().TransformPoint(position);
  if (GemManager* manager = GemManager::Instance()) manager->DealTheCollectEvent(GT::Red, position, redNum);
  redNum = 0;
}

}  // namespace Vantor
