/*
 * Launches rockets from a layout and damages the pieces on the cells their heads cross. A static
 * table supplies the layouts and must be filled before a launch by type finds one; launching turns
 * a layout into entries, which work with or without a view. Update moves the entries, finds their
 * head cells and hands the unmarked cells crossed to HandleCell. Two records shared by the entries
 * prevent repeats: ids of pieces already hit, and cells marked on the damage target component.
 * Jelly travels as a flag on an entry, picked up on one cell and published on later ones.
 */
#include "specials/RocketAnimation.h"

#include <algorithm>
#include <string>

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/MathUtils.h"
#include "platform/framework/Messenger.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;
using GT = Const::GemstoneType;
using Direction = RocketAnimation::Direction;

namespace {

// Movement below this squared length is no movement at all.
constexpr float kMinMoveSqr = 1e-10f;
// The grid test of checkInGrid looks this far back along the direction.
constexpr float kGridCheckBack = 0.6f;
// A cosine: 0.8 accepts about 37 degrees to either side of the direction.
constexpr float kGridCheckDot = 0.8f;
// A layout's view hangs in front of the launching piece.
constexpr Vector3 kViewOffset{0.0f, 0.0f, -1.0f};
// Added to the order a renderer already has, so the parts of a view keep their order among
// themselves.
constexpr int32_t kOutPropsOrder = 50;

// One table for all animations, built on first use. Outside this file it is reachable only as
// const, through DefaultConfig.
std::map<RocketAnimation::ConfigType, RocketAnimation::RocketAnimateConfig>& Table() {
  static std::map<RocketAnimation::ConfigType, RocketAnimation::RocketAnimateConfig> table;
  return table;
}

std::string LayoutKey(std::string_view name) {
  return std::string(SpecialsTexts::RocketAnimationFolder) + std::string(name) +
         std::string(SpecialsTexts::TemplateExtension);
}

bool IsVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }

void PublishExpandJelly(Vector2Int cell) {
  platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), cell);
}

GemController* Board() { return GemController::Instance(); }

}  // namespace

void RocketAnimation::RocketAnimateConfig::AddPos(Vector3 localPosition, Direction direction, std::string_view nodePath,
                                                  Vector2Int gridOffset) {
  posList.push_back({localPosition, direction, std::string(nodePath), gridOffset});
}

// Type and source are set once here and apply to the hits that follow. The target component is not
// set yet; until it is, cells cannot be marked and only the piece flags prevent a second hit.
RocketAnimation::RocketAnimation(Gemstone* owner) : owner_(owner) {
  gemDamageProcesser.set_DamageType(Const::GemDamageType::Item);
  gemDamageProcesser.SetDamageSource(owner);
}

void RocketAnimation::InitDefaultConfig() {
  namespace T = SpecialsTexts;
  auto& table = Table();
  // Clearing first makes a repeated call rebuild the table, but it also destroys the old layouts,
  // so a reference to one must not be kept across this call.
  table.clear();
  RocketAnimateConfig vertical{LayoutKey(T::RocketItemBombVAni), {}};
  vertical.AddPos({0.0f, 0.0f, 0.0f}, Direction::Up, T::UpRocket);
  vertical.AddPos({0.0f, 0.0f, 0.0f}, Direction::Down, T::DownRocket);
  table[ConfigType::Vertical] = std::move(vertical);

  RocketAnimateConfig horizontal{LayoutKey(T::RocketItemBombHAni), {}};
  horizontal.AddPos({0.03f, 0.0f, 0.0f}, Direction::Right, T::RightRocket);
  horizontal.AddPos({-0.03f, 0.0f, 0.0f}, Direction::Left, T::LeftRocket);
  table[ConfigType::Horizontal] = std::move(horizontal);

  RocketAnimateConfig cross{LayoutKey(T::RocketRocketBombAni), {}};
  cross.AddPos({0.03f, 0.0f, 0.0f}, Direction::Right, T::RightRocket);
  cross.AddPos({-0.03f, 0.0f, 0.0f}, Direction::Left, T::LeftRocket);
  cross.AddPos({0.0f, 0.0f, 0.0f}, Direction::Up, T::UpRocket);
  cross.AddPos({0.0f, 0.0f, 0.0f}, Direction::Down, T::DownRocket);
  table[ConfigType::Cross] = std::move(cross);

  // Three rows and three columns: the centre sends one rocket each way, the cells left and right of it one up
  // and one down their columns, the cells above and below it one left and one right along their rows.
  RocketAnimateConfig huge{LayoutKey(T::RocketBombBombAni), {}};
  huge.AddPos({0.0f, 0.21f, 0.0f}, Direction::Up, T::MT_Rocket);
  huge.AddPos({0.0f, -0.21f, 0.0f}, Direction::Down, T::MB_Rocket);
  huge.AddPos({0.21f, 0.0f, 0.0f}, Direction::Right, T::MR_Rocket);
  huge.AddPos({-0.21f, 0.0f, 0.0f}, Direction::Left, T::ML_Rocket);
  // The grid offset fixes the line an entry flies along, apart from where its view is drawn:
  // launched from cell (4, 4), this entry starts at (3, 4) and stays in column 3.
  huge.AddPos({-1.2f, 0.21f, 0.0f}, Direction::Up, T::LT_Rocket, {-1, 0});
  huge.AddPos({-1.2f, -0.21f, 0.0f}, Direction::Down, T::LB_Rocket, {-1, 0});
  huge.AddPos({0.21f, 1.2f, 0.0f}, Direction::Right, T::TR_Rocket, {0, 1});
  huge.AddPos({-0.21f, 1.2f, 0.0f}, Direction::Left, T::TL_Rocket, {0, 1});
  huge.AddPos({1.2f, 0.21f, 0.0f}, Direction::Up, T::RT_Rocket, {1, 0});
  huge.AddPos({1.2f, -0.21f, 0.0f}, Direction::Down, T::RB_Rocket, {1, 0});
  huge.AddPos({0.21f, -1.2f, 0.0f}, Direction::Right, T::BR_Rocket, {0, -1});
  huge.AddPos({-0.21f, -1.2f, 0.0f}, Direction::Left, T::BL_Rocket, {0, -1});
  table[ConfigType::HugeCross] = std::move(huge);
}

const std::map<RocketAnimation::ConfigType, RocketAnimation::RocketAnimateConfig>& RocketAnimation::DefaultConfig() {
  return Table();
}

// ---- launching ----

void RocketAnimation::AddRocket(platform::Transform* parent, ConfigType type, Vector2Int sourceCell) {
  const auto found = Table().find(type);
  if (found == Table().end()) return;
  // The piece on the launch cell goes first.
  GemController* board = Board();
  // This hit skips CanRemoveGemstone, so neither distance nor an earlier flag is checked. With no
  // piece here the cell stays unmarked, and the entries that start on it handle it as an empty
  // cell.
  if (Gemstone* target = board != nullptr ? board->GetTargetGemstone(sourceCell.x, sourceCell.y) : nullptr) {
    const int32_t ownerId = owner_ != nullptr ? owner_->InstanceId() : 0;
    target->SetSkillTriggerInfo(Const::Trigger::Rocket, ownerId, GT::Rocket);
    // Flagged before the damage, so the piece is not read again after a call that may dispose of
    // it.
    AddFlag(target->InstanceId());
    gemDamageProcesser.ApplyDamage(target, false, false);
    // The entries' first step includes their launch cell; the mark makes those starting here skip
    // it.
    MarkHit(sourceCell);
  }
  AddRocket(parent, found->second, sourceCell);
}

void RocketAnimation::AddRocket(platform::Transform* parent, const RocketAnimateConfig& config, Vector2Int sourceCell) {
  // Returns before the list is cleared, so a refused launch leaves the current entries flying.
  if (parent == nullptr || config.posList.empty()) return;
  sourceGrid = sourceCell;
  platform::SceneObject* view = nullptr;
  if (showGemstoneDisplay && Global::ShowGemDisplay) {
    if (const platform::Template* source = GemstoneModelFactory::LoadTemplate(config.assetsKey)) {
      view = source->Instantiate(parent, false);
      view->transform().set_localPosition(kViewOffset);
    }
  }
  // Only the entries are replaced. Flagged pieces, marked cells and watched ids carry over, so a
  // second launch does not hit the same pieces again.
  rocketTransformList.clear();
  // Looked up after the piece on the source cell was hit. When it holds, all entries of the layout
  // carry jelly from the start, even those that begin on a neighbouring cell.
  const bool startsOnJelly = gridHasJelly(sourceCell.x, sourceCell.y) && gridContainsOwner(sourceCell.x, sourceCell.y);
  for (const RocketPosConfig& pos : config.posList) {
    RocketEntry entry;
    entry.parent = parent;
    entry.direction = pos.direction;
    entry.localPosition = pos.localPosition;
    entry.set_ExpandJelly(expandJelly || startsOnJelly);
    entry.originalGridPos = sourceCell + pos.gridOffset;
    // Starting at its own launch cell rather than the next one makes the first walk include that
    // cell.
    entry.gridPos = entry.originalGridPos;
    if (view != nullptr) {
      if (platform::Transform* node = view->transform().Find(pos.nodePath)) {
        entry.transform = node;
        node->set_localPosition(entry.localPosition);
        if (const auto* renderer = node->GetComponent<platform::SpriteRenderer>();
            renderer != nullptr && renderer->sprite() != nullptr) {
          const Vector3 bounds = renderer->sprite()->bounds().size();
          const Vector3 scale = node->localScale();
          // The size only decides how far the head lies ahead of the entry's centre. Without a
          // node or sprite the default 0.8 stays, which puts the head 0.4 ahead.
          entry.size = {bounds.x * scale.x, bounds.y * scale.y};
        }
        SetSortLayer(node, SpecialsTexts::OutPropsLayer, kOutPropsOrder);
      }
    }
    rocketTransformList.push_back(entry);
  }
}

// Unlike the layout launch, this appends to the current entries. A node without a parent gives an
// entry that UpdateEntry skips.
void RocketAnimation::AddRocket(platform::Transform* node, Direction direction, Vector2 size) {
  if (node == nullptr) return;
  RocketEntry entry;
  entry.transform = node;
  entry.parent = node->parent();
  entry.direction = direction;
  entry.size = size;
  SetSortLayer(node, SpecialsTexts::OutPropsLayer, kOutPropsOrder);
  rocketTransformList.push_back(entry);
}

void RocketAnimation::SetSortLayer(platform::Transform* transform, std::string_view layerName, int32_t order) {
  if (transform == nullptr) return;
  for (platform::Renderer* renderer : transform->sceneObject().GetComponentsInChildren<platform::Renderer>(true)) {
    renderer->set_sortingLayerName(layerName);
    // The order is added, not set, so calling this twice with 50 raises a renderer by 100.
    if (order != -1) renderer->set_sortingOrder(renderer->sortingOrder() + order);
  }
}

// ---- queries ----

bool RocketAnimation::gridHasJelly(int32_t column, int32_t row) { return CellGridManager::HasJelly(column, row); }

bool RocketAnimation::gridContainsOwner(int32_t column, int32_t row) const {
  return CellGridManager::gridContainsOwner(owner_, column, row);
}

// Takes the leading edge, half the size ahead of the centre, into board space and then to a cell.
// It must run before CanRemoveGemstone is asked about this entry, since that measures from the
// board position stored here.
Vector2Int RocketAnimation::getCurrentPos(RocketEntry& entry) const {
  const Vector2 dir = getDirectionNormalVector(entry.direction);
  const float half = IsVertical(entry.direction) ? entry.size.y * 0.5f : entry.size.x * 0.5f;
  const Vector3 head = entry.localPosition + Vector3(dir.x * half, dir.y * half, 0.0f);
  platform::Transform* parent = entry.parent.get();
  entry.boardPosition = parent != nullptr ? MathUtils::LocalPositionToBoardPosition(*parent, head) : head;
  Vector2Int cell = MathUtils::PositionToGridPos(entry.boardPosition);
  // The coordinate across the flight comes from the launch cell, so a small sideways offset or
  // rounding cannot move the rocket into the neighbouring line.
  if (IsVertical(entry.direction))
    cell.x = entry.originalGridPos.x;
  else
    cell.y = entry.originalGridPos.y;
  return cell;
}

bool RocketAnimation::HasFlag(int32_t instanceId) const {
  return std::find(flagGem.begin(), flagGem.end(), instanceId) != flagGem.end();
}

// Ids are kept instead of pointers, so a flag stays valid after its piece is gone.
void RocketAnimation::AddFlag(int32_t instanceId) {
  if (!HasFlag(instanceId)) flagGem.push_back(instanceId);
}

void RocketAnimation::MarkHit(Vector2Int cell) {
  if (GemstoneDamageTargetComponent* component = targetComponent.get()) component->SetCellHit(cell.x, cell.y);
}

bool RocketAnimation::IsHit(Vector2Int cell) const {
  const GemstoneDamageTargetComponent* component = targetComponent.get();
  return component != nullptr && component->ContainsPos(cell.x, cell.y);
}

bool RocketAnimation::CanRemoveGemstone(Gemstone* piece, const RocketEntry* entry) const {
  if (piece == nullptr || !piece->isAttackable() || HasFlag(piece->InstanceId()) || piece->isUseing() ||
      piece->isDispose())
    return false;
  if (entry == nullptr) return true;
  // The comparison is strict: a piece 0.60 from the head is hit, one exactly 0.61 away is not.
  return Vector3::Distance(piece->DataModel().LocalPosition(), entry->boardPosition) < kHitDistance;
}

void RocketAnimation::RemoveGemstoneAndMakeFlag(Gemstone* piece, bool jelly) {
  if (piece == nullptr) return;
  // The id is read first because the piece may be gone once the damage is applied. Unlike
  // HandleCell, this marks no cell.
  const int32_t id = piece->InstanceId();
  piece->set_TriggerInstanceId(owner_ != nullptr ? owner_->InstanceId() : 0);
  gemDamageProcesser.ApplyDamage(piece, false, jelly);
  AddFlag(id);
}

Gemstone* RocketAnimation::GetOffsetGemstone(int32_t column, int32_t row, int32_t dx, int32_t dy) {
  GemController* board = Board();
  return board != nullptr ? board->GetTargetGemstone(column + dx, row + dy) : nullptr;
}

Vector2 RocketAnimation::getDirectionNormalVector(Direction direction) {
  switch (direction) {
    case Direction::Up: return {0.0f, 1.0f};
    case Direction::Down: return {0.0f, -1.0f};
    case Direction::Left: return {-1.0f, 0.0f};
    case Direction::Right: return {1.0f, 0.0f};
    // A zero vector, so an entry without direction stays where it is.
    default: return {0.0f, 0.0f};
  }
}

Vector2 RocketAnimation::getGirdCheckOffset(Direction direction) {
  const Vector2 unit = getDirectionNormalVector(direction);
  return {unit.x * -kGridCheckBack, unit.y * -kGridCheckBack};
}

// Tests whether the position lies in a cone that opens along the direction from a point 0.6 behind
// the cell centre. For Up, a position 0.3 below and 0.2 beside the centre gives (0.2, 0.3), whose
// dot is about 0.83, and passes; 0.3 beside gives 0.71 and fails.
bool RocketAnimation::checkInGrid(Vector3 position, Vector3 cellCentre, Direction direction) {
  const Vector2 unit = getDirectionNormalVector(direction);
  Vector2 v(position.x - cellCentre.x + unit.x * kGridCheckBack, position.y - cellCentre.y + unit.y * kGridCheckBack);
  const float length = v.magnitude();
  // A position right on the cone's tip has no direction; the zero vector avoids a division by zero
  // and fails the test.
  v = length > 0.00001f ? Vector2(v.x / length, v.y / length) : Vector2(0.0f, 0.0f);
  return Vector2::Dot(v, unit) >= kGridCheckDot;
}

// ---- the frame ----

void RocketAnimation::Update(float dt) {
  // Without entries the first-update flag stays true, so it drops on the first step that has
  // something to move.
  if (rocketTransformList.empty()) return;
  initUpdate = false;
  // At 60 frames a second this is about 0.31 units, so a head usually stays in the same cell for
  // several steps.
  const float step = moveSpeed * dt;
  for (RocketEntry& entry : rocketTransformList) UpdateEntry(entry, step);
}

void RocketAnimation::WalkLine(Direction direction, Vector2Int from, Vector2Int head, CellTest onBoard,
                               CellTest watched, std::vector<PassedCell>& passed, std::vector<Vector2Int>& watch) {
  passed.clear();
  watch.clear();
  auto pass = [&passed, head, onBoard](int32_t column, int32_t row) {
    // Cells off the board are left out but do not end the walk, so a line continues across a gap.
    if (!onBoard(column, row)) return;
    passed.push_back({{column, row}, column == head.x && row == head.y});
  };
  switch (direction) {
    case Direction::Up:
      // Both ends are included. From row 2 to head row 4 this passes 2, 3 and 4, with only 4
      // marked as head; a head that has not moved passes its own cell again.
      for (int32_t row = from.y; row <= head.y; ++row) pass(head.x, row);
      for (int32_t row = from.y; row < CellGridManager::rowNum; ++row)
        if (watched(head.x, row)) watch.emplace_back(head.x, row);
      break;
    case Direction::Down:
      for (int32_t row = from.y; row >= head.y; --row) pass(head.x, row);
      break;
    case Direction::Left:
      for (int32_t column = from.x; column >= head.x; --column) pass(column, head.y);
      break;
    case Direction::Right:
      for (int32_t column = from.x; column <= head.x; ++column) pass(column, head.y);
      break;
    default: break;
  }
}

void RocketAnimation::WatchAbove(const std::vector<Vector2Int>& watch, const GemstoneDamageTargetComponent* hits,
                                 std::vector<int32_t>& watched) {
  GemController* board = Board();
  if (board == nullptr) return;
  for (const Vector2Int& cell : watch) {
    if (hits != nullptr && hits->ContainsPos(cell.x, cell.y)) continue;
    Gemstone* piece = board->GetTargetGemstone(cell.x, cell.y);
    if (piece == nullptr) continue;
    const int32_t id = piece->InstanceId();
    // The same piece can be seen on many steps and in different cells as it falls, so its id is
    // checked before it is added.
    if (std::find(watched.begin(), watched.end(), id) == watched.end()) watched.push_back(id);
  }
}

void RocketAnimation::UpdateEntry(RocketEntry& entry, float step) {
  if (!entry.parent) return;  // the launching piece is gone
  const Vector2 dir = getDirectionNormalVector(entry.direction);
  const Vector3 move(dir.x * step, dir.y * step, 0.0f);
  // A step too small to count skips only the movement; the cells are still handled, since pieces
  // may have moved meanwhile.
  if (move.sqrMagnitude() >= kMinMoveSqr) {
    entry.localPosition = entry.localPosition + move;
    // The node gets the same move as the entry, whose own position is what hits are computed from,
    // so a missing view changes nothing in play.
    if (platform::Transform* node = entry.transform.get()) node->set_localPosition(node->localPosition() + move);
  }
  const Vector2Int head = getCurrentPos(entry);
  // The cells from the last one handled to the head, along the entry's line, on the board only.
  const CellTest hasCell = [](int32_t column, int32_t row) {
    return CellGridManager::GetCellGrid(column, row) != nullptr;
  };
  WalkLine(entry.direction, entry.gridPos, head, hasCell, hasCell, passed_, watch_);
  // The head cell is walked again next step. If a piece in row 4 was too far away while row 4 was
  // the head, it is passed without the distance test once the head reaches row 5, so it is not
  // missed.
  entry.gridPos = head;
  if (entry.direction == Direction::Up) {
    // A watched piece that has come below the head fell through it.
    for (size_t i = 0; i < upGemInstanceList.size(); ++i) {
      // Looked up afresh each step, since a watched piece may have been removed. With the head in
      // row 5, a piece now in row 4 is hit, while one still in row 5 is left to the cell walk.
      Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(upGemInstanceList[i]);
      if (piece == nullptr || piece->RowIndex() >= head.y || piece->isUseing() || piece->isDispose() ||
          HasFlag(piece->InstanceId()))
        continue;
      RemoveGemstoneAndMakeFlag(piece, entry.ExpandJelly());
    }
  }
  // A hit may set off other items; their launches run their own animations, never this one, so the lists
  // of this step stay as they are.
  bool hitThisFrame = false;
  // Marks are shared, so a cell finished by one entry is skipped by the others too.
  for (const PassedCell& cell : passed_)
    if (!IsHit(cell.cell)) HandleCell(entry, cell, hitThisFrame);
  if (entry.direction == Direction::Up && !hitThisFrame) WatchAbove(watch_, targetComponent.get(), upGemInstanceList);
}

// Marks the cell only when it is finished, either empty or with a piece hit. Otherwise it stays
// open for a later step.
void RocketAnimation::HandleCell(RocketEntry& entry, const PassedCell& passed, bool& hitThisFrame) {
  const Vector2Int at = passed.cell;
  CellGridInfo* cell = CellGridManager::GetCellGrid(at.x, at.y);
  if (cell == nullptr) return;
  const Gemstone* main = cell->gem();
  if (cell->isEmpty() || cell->IsTopAndGemAllDispose() || cell->containsOnlyJelly() ||
      (main != nullptr && main->isDispose())) {
    // Nothing left to hit: the entry picks jelly up here, or spreads the jelly it carries.
    if (gridHasJelly(at.x, at.y))
      entry.set_ExpandJelly(true);
    else if (entry.ExpandJelly())
      PublishExpandJelly(at);
    if (Gemstone* grass = cell->grass.get()) gemDamageProcesser.ApplyDamage(grass, false, false);
    // An empty cell counts as handled but not as a hit, so an upward entry can still start
    // watching the pieces above in this step.
    MarkHit(at);
    return;
  }
  GemController* board = Board();
  Gemstone* target = board != nullptr ? board->GetTargetGemstone(at.x, at.y) : nullptr;
  Gemstone* piece = nullptr;
  if (passed.head) {
    // At the head a piece must be close enough; the pieces just above and below the head cell may be too.
    for (Gemstone* candidate : {target, GetOffsetGemstone(at.x, at.y, 0, 1), GetOffsetGemstone(at.x, at.y, 0, -1)})
      if (CanRemoveGemstone(candidate, &entry)) {
        piece = candidate;
        break;
      }
  } else if (CanRemoveGemstone(target, nullptr)) {
    piece = target;
  }
  if (piece == nullptr) {
    // The cell is left unmarked, so a piece still out of reach gets another try. Jelly is
    // published only where no piece is targeted and none lies yet.
    if (target == nullptr && entry.ExpandJelly() && !gridHasJelly(at.x, at.y)) PublishExpandJelly(at);
    return;
  }
  const int32_t ownerId = owner_ != nullptr ? owner_->InstanceId() : 0;
  // Reported before the damage, while the piece still has a position to read.
  if (piece->gemstoneType() == GT::Red)
    if (GemManager* manager = GemManager::Instance())
      manager->DealTheCollectEvent(GT::Red, piece->transform().position(), 1);
  if (IsVertical(entry.direction)) {
    piece->set_trigger(Const::Trigger::Unknown);
    piece->set_TriggerInstanceId(ownerId);
  } else {
    piece->SetSkillTriggerInfo(Const::Trigger::Rocket, ownerId, GT::Rocket);
  }
  // Jelly, type, id and cell are all read before the damage, because they are needed afterwards,
  // when the piece may no longer exist.
  const bool onJelly = gridHasJelly(piece->ColumnIndex(), piece->RowIndex());
  const bool isChain = piece->gemstoneType() == GT::Chain;
  const int32_t id = piece->InstanceId();
  const Vector2Int pieceCell(piece->ColumnIndex(), piece->RowIndex());
  // The reference shows after the damage whether the piece is still there, which the raw pointer
  // could not.
  GemstoneRef held(piece);
  gemDamageProcesser.ApplyDamage(piece, false, entry.ExpandJelly());
  // Flagged even if it survives, so a piece that needs several hits takes just one from this
  // animation.
  AddFlag(id);
  // Jelly is picked up only if the piece stood on it and is now gone; a survivor leaves the entry
  // as it was. The hit itself used the earlier state.
  if (Gemstone* still = held.get(); onJelly && (still == nullptr || still->isDispose())) entry.set_ExpandJelly(true);
  // A chain holds the piece of its cell: the chain's hit is that piece's too, for this animation.
  if (isChain)
    if (Gemstone* chained = CellGridManager::GetUnDisposeGemstone(pieceCell.x, pieceCell.y, true, false))
      AddFlag(chained->InstanceId());
  // Marks the handled cell, not the piece's. If the head in row 5 hits a piece in row 6, row 5 is
  // marked and row 6 stays open, while the flag keeps that piece from a second hit.
  MarkHit(at);
  hitThisFrame = true;
}

}  // namespace Vantor
