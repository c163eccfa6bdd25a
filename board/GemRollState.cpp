/*
 * Moves a piece along the grid in a timed roll, clearing the cells ahead of it. OnEnter looks up
 * the entity and its component; OnUpdate waits out the prepare time and then glides the node
 * towards rollTargetPos. On each arrival NextStep either takes another cell, after CanPass has hit
 * what lies there, or lets EndRoll finish. The grid is told of a cell before the node reaches it,
 * so registration and visible position differ during a roll. expandJelly carries over from cell to
 * cell.
 */
#include "board/GemRollState.h"

#include <cmath>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/ItemAnimationEvent.h"
#include "board/SnailItemComponent.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Vector2Int;
using platform::Vector3;
using Grid = CellGridManager;
using GT = Const::GemstoneType;

namespace {
// A disposed piece may still sit in its cell, so it counts as gone too.
bool Gone(const Gemstone* g) { return g == nullptr || g->isDispose(); }
}  // namespace

// A zero x offset counts as right, the same choice OnUpdate makes for its step.
bool GemRollState::RollsLeft() const { return snailItemComponent != nullptr && snailItemComponent->rollOffset.x < 0; }

void GemRollState::OnEnter(GemstoneDataModel* model, const std::any&) {
  time = 0.0f;
  rolling = false;
  rollTargetPos = Vector3::zero();
  entity =
      platform::Ref<GemstoneEntity>(dynamic_cast<GemstoneEntity*>(Grid::GetGemstoneByInstanceId(model->InstanceId)));
  GemstoneEntity* snail = entity.get();
  snailItemComponent = snail != nullptr ? snail->GetEntityComponent<SnailItemComponent>() : nullptr;
  // Dropping the entity turns the later calls into no-ops for the piece, since each of them tests
  // it first.
  if (snailItemComponent == nullptr) {
    entity.reset();
    return;
  }
  channel = snail->PlaySound(std::string(BoardTexts::SnailRollSound), true);
  expandJelly = Grid::HasJelly(snail->ColumnIndex(), snail->RowIndex());
  snail->Broadcast(GemstoneEventType::DisplayForceEvent,
                   RollsLeft() ? ItemAnimationEvent::SnailStartRollLeft : ItemAnimationEvent::SnailStartRollRight);
}

// Not a plain query: it damages the cell, so call it once per step and only when the snail is
// ready to enter.
bool GemRollState::CanPass(Vector2Int cell) {
  CellGridInfo* info = Grid::GetCellGrid(cell.x, cell.y);
  if (info == nullptr) return false;
  if (const Gemstone* main = info->gem()) {
    const int32_t tile = main->tiledId();
    if (tile == 0 || tile == 11 || tile == 1100) return false;
  }
  DamageParams params = DamageParams::Default();
  params.DamageType = Const::GemDamageType::Item;
  params.ExpandJelly = expandJelly;
  // The tile test comes earlier, so a refused tile takes no damage. From here on the cell has been
  // hit even if the answer is false.
  const bool removed = BoardServices::GemManager().RemoveSelectGemstone(cell, params);
  if (!removed || info->Contains(GT::Dinosaur)) return false;
  // Read after the removal, so jelly found here affects the damage dealt from the next cell on.
  if (Grid::HasJelly(cell.x, cell.y)) expandJelly = true;
  return Gone(info->GetTopGemstone()) && Gone(info->gem());
}

bool GemRollState::NextStep(GemstoneDataModel* model) {
  GemstoneEntity* snail = entity.get();
  if (snail == nullptr) return false;
  const Vector2Int next = snail->DataModel().CellPosition() + snailItemComponent->rollOffset;
  CellGridInfo* cell = Grid::GetCellGrid(next.x, next.y);
  // CanPass stands last because it deals damage; a frozen cell ends the roll untouched.
  if (cell != nullptr && !cell->IsFrozen(Const::GridFreezeType::Replace) && CanPass(next)) {
    Grid::GemstoneMoveTo(snail, next.x, next.y, false, false);
    Grid::SetFreezeCellGrid(next.x, next.y, 0.1f, Const::GridFreezeType::Default);
    rollTargetPos = snail->DataModel().GetCellLocalPosition(next.x, next.y);
    return true;
  }
  EndRoll(model);
  return false;
}

void GemRollState::EndRoll(GemstoneDataModel* model) {
  GemstoneEntity* snail = entity.get();
  if (snail == nullptr) return;
  const Vector2Int own = snail->DataModel().CellPosition();
  Grid::SetFreezeCellGrid(own.x, own.y, 0.1f, Const::GridFreezeType::Default);
  Grid::GemstoneMoveTo(snail, own.x, own.y, true, false);
  snail->Broadcast(GemstoneEventType::StopDisplayEventAction);
  snail->Broadcast(GemstoneEventType::DisplayForceEvent,
                   RollsLeft() ? ItemAnimationEvent::SnailEndRollLeft : ItemAnimationEvent::SnailEndRollRight);
  // The end animation above has already read the direction from this component.
  snailItemComponent->OnRollStop();
  rolling = false;
  model->ChangeIdle();
  BoardServices::GemController().removeUsingGemstone(platform::Ref<Gemstone>(snail));
}

void GemRollState::OnUpdate(GemstoneDataModel* model, float deltaTime) {
  GemstoneEntity* snail = entity.get();
  if (snail == nullptr || snailItemComponent == nullptr) return;
  time += deltaTime;
  if (!rolling) {
    // With a prepare time of 0.5 and frames of 0.2, the waits end at 0.6, and that frame still
    // moves by its full deltaTime.
    if (time <= snailItemComponent->GetRollPrepareTime()) return;
    rolling = true;
    // On false EndRoll has already run, so the node must not be moved any more.
    if (!NextStep(model)) return;
  }
  platform::Transform& node = snail->transform();
  const Vector3 position = node.localPosition();
  const Vector3 toTarget = rollTargetPos - position;
  const float distance = toTarget.magnitude();
  const float maxStep = SnailItemComponent::rollSpeed * deltaTime;
  // The threshold avoids dividing by zero when the node already stands on its target.
  const Vector3 direction = distance > 1e-6f ? toTarget / distance : Vector3::zero();
  const float moved = std::fmin(maxStep, distance);
  Vector3 now = position + direction * moved;
  node.set_localPosition(now);
  if ((rollTargetPos - now).magnitude() < 0.1f) {
    if (NextStep(model)) {
      // Spends the rest of the frame's step so speed stays even across cells: with maxStep 0.5 and
      // distance 0.3, the remaining 0.2 goes on in the same direction.
      now = now + direction * (maxStep - moved);
      node.set_localPosition(now);
    }
    return;
  }
  // Crossing into the next column ahead of the registration: the grid follows the snail.
  const int32_t step = snailItemComponent->rollOffset.x < 0 ? -1 : 1;
  const int32_t column = snail->ColumnIndex();
  // The border lies 0.61 from the registered column's centre, on the side the snail rolls to.
  const float boundary = GemstoneDataModel::ColToPosition(column) + static_cast<float>(step) * 0.5f * 1.22f;
  const bool crossed = step > 0 ? now.x > boundary : now.x < boundary;
  if (crossed && Grid::GetCellGrid(column + step, snail->RowIndex()) != nullptr) {
    Grid::GemstoneMoveTo(snail, column + step, snail->RowIndex(), false, false);
    if (Grid::HasJelly(column + step, snail->RowIndex())) expandJelly = true;
  }
}

void GemRollState::OnLeave(GemstoneDataModel*) {
  if (GemstoneEntity* snail = entity.get()) {
    BoardServices::GemManager().RemoveDelayDisposeStone(platform::Ref<Gemstone>(snail));
    Grid::RemoveFreezeCellGrid(snail->ColumnIndex(), snail->RowIndex());
  }
  // Cleared here because OnEnter sets it only when it finds the component.
  expandJelly = false;
  channel.stop();
  channel = AudioChannel();
}

}  // namespace Vantor
