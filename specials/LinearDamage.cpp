/*
 * Carries straight lines of damage across the board, driven by Update from the owner. For an entry
 * with a direction, a step moves its centre, turns the front edge into a grid cell, walks the
 * cells in between and hands those not yet marked to HandleCell. The entries share one memory: the
 * ids of pieces already struck and the marked cells of the target component, so two lines launched
 * together do not strike the same piece twice. Jelly is kept per entry, since one line may pick it
 * up on its way while another has none.
 */
#include "specials/LinearDamage.h"

#include <algorithm>
#include <string>

#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/MathUtils.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;
using GT = Const::GemstoneType;
using Direction = LinearDamage::Direction;

namespace {

bool IsVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }

void PublishExpandJelly(Vector2Int cell) {
  platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), cell);
}

Gemstone* TargetAt(int32_t column, int32_t row) {
  GemController* board = GemController::Instance();
  return board != nullptr ? board->GetTargetGemstone(column, row) : nullptr;
}

}  // namespace

LinearDamage::LinearDamage(Gemstone* ownerStone) : owner_(ownerStone) {
  gemDamageProcesser.set_DamageType(Const::GemDamageType::Item);
  gemDamageProcesser.SetDamageSource(ownerStone);
}

bool LinearDamage::StartsOnJelly(Vector2Int cell) const {
  return CellGridManager::HasJelly(cell.x, cell.y) && CellGridManager::gridContainsOwner(owner_, cell.x, cell.y);
}

void LinearDamage::AddRocket(Direction direction, Vector2 size, Vector2Int sourcePos) {
  LinearDamageEntry entry;
  entry.direction = direction;
  entry.size = size;
  entry.localPosition = MathUtils::GridPosToPosition(sourcePos);
  entry.originalGridPos = sourcePos;
  entry.gridPos = sourcePos;
  // Decided at launch; after that the entry changes its own flag as it crosses jelly.
  entry.set_ExpandJelly(expandJelly || StartsOnJelly(sourcePos));
  entryList.push_back(entry);
}

void LinearDamage::AddRocket(const LinearDamageConfig* config, Vector2Int sourcePos) {
  // A null or empty configuration leaves the entries as they were; the clearing below is reached
  // when there are new ones to put in their place.
  if (config == nullptr || config->posList.empty()) return;
  sourceGrid = sourcePos;
  entryList.clear();
  // Read once at the source cell and given to all the entries, whatever cell their offsets start
  // them from.
  const bool jelly = expandJelly || StartsOnJelly(sourcePos);
  for (const LinearDamagePosConfig& pos : config->posList) {
    LinearDamageEntry entry;
    entry.direction = pos.direction;
    entry.localPosition = pos.localPosition;
    entry.set_ExpandJelly(jelly);
    entry.originalGridPos = sourcePos + pos.gridOffset;
    entry.gridPos = entry.originalGridPos;
    entryList.push_back(entry);
  }
}

bool LinearDamage::HasFlag(int32_t instanceId) const {
  return std::find(flagGem.begin(), flagGem.end(), instanceId) != flagGem.end();
}

void LinearDamage::AddFlag(int32_t instanceId) {
  if (!HasFlag(instanceId)) flagGem.push_back(instanceId);
}

// Without a target component no cell reads as hit and MarkHit does nothing; the piece flags alone
// then prevent a second strike.
bool LinearDamage::IsHit(Vector2Int cell) const {
  const GemstoneDamageTargetComponent* component = targetComponent.get();
  return component != nullptr && component->ContainsPos(cell.x, cell.y);
}

void LinearDamage::MarkHit(Vector2Int cell) {
  if (GemstoneDamageTargetComponent* component = targetComponent.get()) component->SetCellHit(cell.x, cell.y);
}

bool LinearDamage::CanHit(Gemstone* piece) const {
  return piece != nullptr && piece->isAttackable() && !HasFlag(piece->InstanceId()) && !piece->isUseing() &&
         !piece->isDispose();
}

// The leading edge lies half a box ahead of the centre, so 0.4 with the default 0.8 box. The
// coordinate across the line comes from the launch cell, so an off-centre start position cannot
// shift the line into the next row or column.
Vector2Int LinearDamage::getCurrentPos(const LinearDamageEntry& entry) const {
  Vector3 head = entry.localPosition;
  switch (entry.direction) {
    case Direction::Up: head.y += entry.size.y * 0.5f; break;
    case Direction::Down: head.y -= entry.size.y * 0.5f; break;
    case Direction::Left: head.x -= entry.size.x * 0.5f; break;
    case Direction::Right: head.x += entry.size.x * 0.5f; break;
    default: break;
  }
  Vector2Int cell = MathUtils::PositionToGridPos(head);
  if (IsVertical(entry.direction))
    cell.x = entry.originalGridPos.x;
  else
    cell.y = entry.originalGridPos.y;
  return cell;
}

void LinearDamage::Update(float dt) {
  if (entryList.empty()) return;
  // At the default speed and a 60 Hz frame this is 18.33 / 60, about 0.31 units.
  const float step = moveSpeed * dt;
  for (LinearDamageEntry& entry : entryList) UpdateEntry(entry, step);
}

void LinearDamage::UpdateEntry(LinearDamageEntry& entry, float step) {
  switch (entry.direction) {
    case Direction::Up: entry.localPosition.y += step; break;
    case Direction::Down: entry.localPosition.y -= step; break;
    case Direction::Left: entry.localPosition.x -= step; break;
    case Direction::Right: entry.localPosition.x += step; break;
    default: return;
  }
  const Vector2Int head = getCurrentPos(entry);
  // Cells inside the grid's bounds.
  RocketAnimation::WalkLine(entry.direction, entry.gridPos, head, &CellGridManager::isInGrid,
                            &CellGridManager::isInGrid, passed_, watch_);
  // Set before the cells are handled, so the hooks see an entry whose gridPos is already the new
  // head.
  entry.gridPos = head;
  if (entry.direction == Direction::Up) {
    // A watched piece that has come below the head fell through the line.
    for (size_t i = 0; i < upGemInstanceList.size(); ++i) {
      // Watched pieces are kept as ids and looked up again here, because they may have left the
      // board since they were listed.
      Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(upGemInstanceList[i]);
      if (piece == nullptr || piece->RowIndex() >= head.y || piece->isUseing() || piece->isDispose() ||
          HasFlag(piece->InstanceId()))
        continue;
      RemoveGemstoneAndMakeFlag(entry, piece);
    }
  }
  bool hitThisStep = false;
  // Cells marked by an earlier step or by another entry are passed over, and OnMove is not raised
  // for them.
  for (const PassedCell& cell : passed_)
    if (!IsHit(cell.cell)) HandleCell(entry, cell, hitThisStep);
  // After a step with a hit the watch list stays as it was and is refreshed on a later step that
  // strikes nothing.
  if (entry.direction == Direction::Up && !hitThisStep)
    RocketAnimation::WatchAbove(watch_, targetComponent.get(), upGemInstanceList);
}

void LinearDamage::HandleCell(LinearDamageEntry& entry, const PassedCell& passed, bool& hitThisStep) {
  const Vector2Int at = passed.cell;
  // Everything needed after the damage is read up front, since a hit may empty this cell.
  CellGridInfo* cell = CellGridManager::GetCellGrid(at.x, at.y);
  if (cell == nullptr) return;
  const Gemstone* main = cell->gem();
  // The move hook hears of the cell as it was when the line came.
  const GT mainType = main != nullptr ? main->gemstoneType() : GT::None;
  const bool hasJelly = CellGridManager::HasJelly(at.x, at.y);
  if (cell->isEmpty() || cell->containsOnlyJelly() || (main != nullptr && main->isItem() && main->isDispose())) {
    // Nothing to hit: the entry picks jelly up here, or spreads the jelly it carries.
    if (hasJelly && !entry.ExpandJelly())
      entry.set_ExpandJelly(true);
    else if (!hasJelly && entry.ExpandJelly())
      PublishExpandJelly(at);
    MarkHit(at);
  } else {
    Gemstone* target = TargetAt(at.x, at.y);
    Gemstone* piece = nullptr;
    // The neighbours are tried for the head cell alone; in the cells behind it, the piece standing
    // there is struck or nothing is.
    if (passed.head) {
      for (Gemstone* candidate : {target, TargetAt(at.x, at.y + 1), TargetAt(at.x, at.y - 1)})
        if (CanHit(candidate)) {
          piece = candidate;
          break;
        }
    } else if (CanHit(target)) {
      piece = target;
    }
    if (piece != nullptr) {
      const int32_t ownerId = owner_ != nullptr ? owner_->InstanceId() : 0;
      // Red gems are counted before the damage, while the piece and its position are certain to be
      // there.
      if (piece->gemstoneType() == GT::Red)
        if (GemManager* manager = GemManager::Instance())
          manager->DealTheCollectEvent(GT::Red, piece->transform().position(), 1);
      if (IsVertical(entry.direction)) {
        piece->set_trigger(Const::Trigger::Unknown);
        piece->set_TriggerInstanceId(ownerId);
      } else {
        piece->SetSkillTriggerInfo(Const::Trigger::Rocket, ownerId, GT::Rocket);
      }
      // The cell, jelly, chain and id are taken now because ApplyDamage may destroy the piece; the
      // held reference then tells whether it still stands.
      const Vector2Int pieceCell(piece->ColumnIndex(), piece->RowIndex());
      const bool onJelly = CellGridManager::HasJelly(pieceCell.x, pieceCell.y);
      const bool isChain = piece->gemstoneType() == GT::Chain;
      const int32_t id = piece->InstanceId();
      GemstoneRef held(piece);
      const bool applied = gemDamageProcesser.ApplyDamage(piece, false, entry.ExpandJelly());
      Gemstone* still = held.get();
      const bool breaking = still == nullptr || still->isDispose();
      if (applied && breaking && OnDamage) OnDamage(entry, pieceCell);
      AddFlag(id);
      // Jelly picked up here counts from the next cell on; the hit just dealt used the earlier
      // flag.
      if (onJelly && breaking) entry.set_ExpandJelly(true);
      // A chain holds the piece of its cell: the chain's hit is that piece's too, for this line.
      if (isChain)
        if (Gemstone* chained = CellGridManager::GetUnDisposeGemstone(pieceCell.x, pieceCell.y, true, false))
          AddFlag(chained->InstanceId());
      // Marks the cell the line passed, which may differ from the struck piece's cell when the hit
      // went to a neighbour. A cell whose piece could not be hit stays unmarked.
      MarkHit(at);
      hitThisStep = true;
    } else if (target == nullptr && entry.ExpandJelly() && !hasJelly) {
      PublishExpandJelly(at);
    }
  }
  if (OnMove && mainType != GT::None) OnMove(entry, at);
}

// Strikes a watched piece that fell through an upward line. Its cell is not marked and the step
// does not count as having hit, so the cells just passed are handled as usual. The id is flagged
// even if the damage was not applied, which keeps the next step from trying again.
void LinearDamage::RemoveGemstoneAndMakeFlag(LinearDamageEntry& entry, Gemstone* piece) {
  const int32_t id = piece->InstanceId();
  const Vector2Int pieceCell(piece->ColumnIndex(), piece->RowIndex());
  piece->set_TriggerInstanceId(owner_ != nullptr ? owner_->InstanceId() : 0);
  if (gemDamageProcesser.ApplyDamage(piece, false, entry.ExpandJelly()) && OnDamage) OnDamage(entry, pieceCell);
  AddFlag(id);
}

}  // namespace Vantor
