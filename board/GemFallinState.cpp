#include "board/GemFallinState.h"

#include <cassert>
#include <cmath>
#include <string>

#include "assets/EventMsg.h"
#include "assets/GlobalDefine.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemRest.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEventType.h"
#include "foundation/EventMgr.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;
using Grid = CellGridManager;

namespace {
Vector3 CellPosition(Vector2Int cell) { return GemstoneDataModel::CellToLocalPosition(cell.x, cell.y); }
}  // namespace

void GemFallinState::UpdateDirection(GemstoneDataModel& model) {
  const Vector3 from = model.LocalPosition();
  const Vector3 to = CellPosition(model.fallTarget);
  Vector2 d(to.x - from.x, to.y - from.y);
  if (d.y > 0.0f) d.y = -d.y;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  model.fallDirection = length <= 1e-5f ? Vector2() : Vector2(d.x / length, d.y / length);
}

void GemFallinState::FreezeCoveredCells(const GemstoneDataModel& model, Vector2Int target) {
  const int32_t height = model.FallInHeight();
  if (height <= 1 || model.RowIndex() - target.y <= 1) return;
  for (int32_t k = 1; k < height; ++k)
    Grid::SetFreezeCellGrid(target.x, target.y - k, 1.0f, Const::GridFreezeType::Drop);
}

void GemFallinState::OnEnter(GemstoneDataModel* model, const std::any&) {
  model->fallInTargetPos = model->fallTarget;
  UpdateDirection(*model);
  FreezeCoveredCells(*model, model->fallTarget);
  Grid::GemstoneMoveTo(*model, model->fallTarget.x, model->fallTarget.y, false);
  fallInStartCache = model->LocalPosition();
  model->fallInTime = 0.0f;
  if (model->isNewFill) {
    Gemstone* leader = model->getFallTargetNextGemstone(model->fallTarget.x, model->fallTarget.y);
    if (leader != nullptr && leader->fallInTime() > 0.0f)
      model->fallInTime = leader->fallInTime() - GlobalDefine::PreviouGemFrezzeTime;
  }
  // The channel's name is made once: a fall starts hundreds of times a level.
  static const std::string startDrop(EventMsg::StartDrop);
  platform::Messenger::Default().Publish(startDrop, model);
  model->isNewFill = false;
  OnUpdate(model, 0.0f);
}

bool GemFallinState::HasSameColourNeighbour(const GemstoneDataModel& model) {
  if (!model.isNormal) return false;
  const int32_t c = model.ColumnIndex();
  const int32_t r = model.RowIndex();
  for (const Vector2Int cell : {Vector2Int(c - 1, r), Vector2Int(c + 1, r), Vector2Int(c, r - 1)}) {
    CellGridInfo* info = Grid::GetCellGrid(cell.x, cell.y);
    const Gemstone* g = info != nullptr ? info->gem() : nullptr;
    if (g != nullptr && g->gemstoneType() == model.gemstoneType) return true;
  }
  return false;
}

void GemFallinState::Land(GemstoneDataModel* model, const Vector3* position) {
  // Both tests only read: the cheap one, which mostly says no, first.
  if (HasSameColourNeighbour(*model) &&
      !Grid::checkBelowFallIn(model->ColumnIndex(), model->RowIndex(), model->owner()))
    model->CheckMatches();
  if (position != nullptr)
    model->ChangeIdle(*position);
  else
    model->ChangeIdle();
}

void GemFallinState::OnUpdate(GemstoneDataModel* model, float deltaTime) { Advance(model, deltaTime); }

void GemFallinState::WaitLocked(GemstoneDataModel* model, Vector3 targetCell) {
  // A locked piece waits at its target until it is let go.
  Gemstone* piece = model->owner();
  model->set_LocalPosition(targetCell);
  const Vector2Int target = model->fallTarget;
  if (Gemstone* occupant = Grid::GetGemstone(target.x, target.y, false, false); occupant != nullptr && occupant != piece)
    platform::Log::Error(platform::Format(BoardTexts::FillHasGemstone, target.x, target.y));
}

void GemFallinState::ReachTarget(GemstoneDataModel* model) {
  model->set_LocalPosition(fallInTargetPos);
  const Vector3 reached = fallInTargetPos;
  const int32_t id = model->InstanceId;
  model->ChangeIdle(reached);
  Event::EventMgr::Instance().SendEvent(GemstoneEventType::ReachFallInTarget, id);
}

void GemFallinState::QueueBehind(GemstoneDataModel* model, Gemstone* below, Vector3 here) {
  // Queue behind a piece close below.
  const Vector3 belowPosition = below->transform().localPosition();
  Vector3 queued = belowPosition - Step(*model) * GlobalDefine::GridSize;
  queued.z = belowPosition.z - here.z;
  // Both tests only read: the cheap one, which mostly says no, first.
  if (HasSameColourNeighbour(*model) &&
      !Grid::checkBelowFallIn(model->ColumnIndex(), model->RowIndex(), model->owner()))
    model->CheckMatches();
  model->ChangeIdle(queued);
}

void GemFallinState::LandOnTarget(GemstoneDataModel* model, Vector3 next) {
  // Landing on the target row. The fall mostly put the piece in the target cell already: the move then only
  // puts its place right (GemstoneMoveTo's path for a piece that stands in the cell it moves to).
  const Vector2Int target = model->fallTarget;
  Gemstone* piece = model->owner();
  if (const CellGridInfo* cell = Grid::GetCellGrid(target.x, target.y);
      piece != nullptr && cell != nullptr && model->CellPosition() == target && cell->gem() == piece) {
    assert(&piece->DataModel() == model);
    piece->UpdatePosition(target.x, target.y);
  } else {
    Grid::GemstoneMoveTo(*model, target.x, target.y, true);
  }
  if (model->LightHitCallBack && model->lightMaxFallTime <= 0.0f) {
    model->ChangeIdle();
    return;
  }
  const Vector2Int further = model->GetFallinPos();
  if (further == model->CellPosition() || Grid::GetCellGrid(further.x, further.y) == nullptr) {
    Land(model, nullptr);
    return;
  }
  // Carry on into the next cell with what is left of this frame's step.
  const Vector3 landing = model->LocalPosition();
  const float overshoot = Vector3::Distance(next, landing);
  model->fallTarget = further;
  model->fallInTargetPos = further;
  FreezeCoveredCells(*model, further);
  UpdateDirection(*model);
  Grid::GemstoneMoveTo(*model, further.x, further.y, false);
  const Vector3 carried = landing + Step(*model) * overshoot;
  Gemstone* blocker = model->CheckOverlayGemstone(carried, 1.2f);
  if (blocker == nullptr) {
    model->set_LocalPosition(carried);
    return;
  }
  Vector3 behind = blocker->transform().localPosition() - Step(*model) * GlobalDefine::GridSize;
  behind.z = 0.0f;
  const Vector3 stand = behind.y < landing.y ? behind : landing;
  model->set_LocalPosition(stand);
  Land(model, &stand);
}

Gemstone::FallOutcome Gemstone::FallStep(float deltaTime) {
  // First every test of BaseFrame, UpdateStep and Advance that could lead anywhere but the plain step of a
  // piece falling on its own (FallFrame asked all but the explicit target, which no touch marks); any of them
  // leaves the frame to BaseFrame, with nothing done yet.
  GemstoneDataModel& model = *dataModel;
  assert(sleep.dormantIn == nullptr && !isDestroy && !displayModel && model.FallsOnItsOwn() && model.FallsFree() &&
         model.FallInWidth() == 1);
  // The fall state's own mark is read only once some piece was given an explicit target.
  assert(GemFallinState::AnyExplicitTarget() || !model.FallState()->hasFallTarget);
  if (GemFallinState::AnyExplicitTarget() && model.FallState()->hasFallTarget) return FallOutcome::Declined;
  assert(model.BoundSleep() == &sleep && !sleep.asleep);
  // What they would do then, in their order.
  liveTime += deltaTime;
#ifndef NDEBUG
  eagerAge = liveTime;
#endif
  assert(!RestsThisFrame());
  CellGridManager::NoteBusy();
  const platform::Vector3 here = model.LocalPosition();
  // GemFallinState::StepFrom, with its point's depth worked out only where a tail reads it.
  const float before = model.fallInLength();
  model.fallInTime += deltaTime;
  const float length = model.fallInLength() - before;
  const platform::Vector2 step = model.fallDirection;
  const float x = here.x + step.x * length;
  const float y = here.y + step.y * length;
  // The piece below, as OverlayBelowNarrow finds it: one clearly apart from this one in height, or in
  // another column, is no overlap (the height first: the piece below mostly stands in the same column). The
  // rest of the test goes on out of line, where it may be one.
  if (const CellGridInfo* cell = CellGridManager::GetCellGrid(model.ColumnIndex(), model.RowIndex() - 1))
    if (Gemstone* below = cell->gem()) {
      const platform::Vector3 p = below->FrameTransform().localPosition();
      if (!(std::fabs(p.y - here.y) > 1.2f * 1.02f) && std::fabs(p.x - here.x) < 0.1f) return FallRest(length);
    }
  assert(model.OverlayBelowNarrow(here, 1.2f) == nullptr);
  if (!(y > GemstoneDataModel::RowToPosition(model.fallTarget.y)) || !model.childGemstones.empty())
    return FallRest(length);
  return MoveInMidAir(platform::Vector3(x, y, 0.0f));
}

Gemstone::FallOutcome Gemstone::FallRest(float length) {
  // FallStep past the step of `length` along the fall: the overlap test in full, then the tail or the move
  // (nothing was written since the step but the fall time, so the same point comes out).
  GemstoneDataModel& model = *dataModel;
  const platform::Vector3 here = model.LocalPosition();
  const platform::Vector2 step = model.fallDirection;
  const platform::Vector3 next(here.x + step.x * length, here.y + step.y * length, here.z + 0.0f * length);
  Gemstone* below = model.OverlayBelowNarrow(here, 1.2f);
  if (below != nullptr || !(next.y > GemstoneDataModel::RowToPosition(model.fallTarget.y)) ||
      !model.childGemstones.empty()) {
    FallTail(below, next);
    return FallOutcome::Tail;
  }
  return MoveInMidAir(platform::Vector3(next.x, next.y, 0.0f));
}

void GemFallinState::OnLeave(GemstoneDataModel* model) {
  model->prevFallInTime = model->fallInTime;
  model->fallInTime = 0.0f;
  if (Gemstone* piece = model->owner()) piece->transform().set_localPosition(model->LocalPosition());
  fallInStartCache = Vector3::zero();
}

}  // namespace Vantor
