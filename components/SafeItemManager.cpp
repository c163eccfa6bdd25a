/*
 * Checks the safes' records against the board, ties main and slave pieces together, and sends
 * cleared gems into a safe that wants their colour. SetUpMainPiece sizes a main piece, gives it
 * its targets and registers it; BoardInit needs that registration to find the piece its slaves
 * belong to. A cleared gem goes through HandleNormalGemstoneDispose, which books it on the safe's
 * collector, and then Take, which reports the arrival at once or when a flight ends. Records count
 * columns and rows from one, the board from zero, hence the offsets of one.
 */
#include "components/SafeItemManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/Global.h"
#include "board/BoardServices.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemSpecialFlyState.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "components/CollectTargetComponent.h"
#include "platform/core/Log.h"
#include "platform/core/Format.h"
#include "play/GemController.h"
#include "play/ItemModel.h"

namespace Vantor {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using platform::Format;
using platform::Ref;

namespace {

// Logged when an instance id is handed in a second time.
constexpr const char* kDuplicateGem = "重复的珠子id:{0}";
constexpr const char* kUnevenRecord = "safe record {0}: {1} colours but {2} counts; the shorter list is used";
constexpr const char* kRecordOffBoard =
    "safe record {0}: its rectangle ({1}, {2}) size {3} x {4} leaves the {5} x {6} board; the record is dropped";
constexpr const char* kFlyHit = "FlyHit";

// Takes zero-based cells, with both far edges included: MinX 3 and width 2 cover columns 2 (3 - 1)
// and 3 (3 + 2 - 2).
bool Inside(const LevelSafeDoorData& record, int32_t column, int32_t row) {
  return column >= record.MinX() - 1 && column <= record.MinX() + record.Width() - 2 && row >= record.MinY() - 1 &&
         row <= record.MinY() + record.Height() - 2;
}

// Null for a null piece as well as for one that is not an entity.
GemstoneEntity* AsEntity(Gemstone* piece) { return dynamic_cast<GemstoneEntity*>(piece); }

CollectTargetComponent* Collector(GemstoneEntity* safe) {
  return safe != nullptr ? safe->GetEntityComponent<CollectTargetComponent>() : nullptr;
}

// Tells the safe of one gem; the count itself was added earlier by AddCollectCount. A flight can
// outlast its safe, so a null or destroyed one is passed over.
void RaiseArrival(GemstoneEntity* safe, GT type) {
  if (safe == nullptr || safe->isDestroy) return;
  safe->Event().Invoke(E::CollectGemstone, static_cast<int32_t>(type), int32_t{1});
  safe->Event().Invoke(E::DisplayEvent, std::string(kFlyHit));
}

}  // namespace

SafeItemManager::SafeItemManager(std::vector<LevelSafeDoorData> records) {
  const int32_t columns = CellGridManager::columnNum;
  const int32_t rows = CellGridManager::rowNum;
  for (LevelSafeDoorData& record : records) {
    const int32_t x0 = record.MinX() - 1, y0 = record.MinY() - 1;
    // On nine columns, width 2 with MinX 8 fits (7 + 2 = 9), while MinX 9 reaches 10 and is
    // dropped.
    if (x0 < 0 || y0 < 0 || x0 + record.Width() > columns || y0 + record.Height() > rows) {
      platform::Log::Error(Format(kRecordOffBoard, record.Id(), x0, y0, record.Width(), record.Height(), columns, rows));
      continue;
    }
    const size_t colours = record.GetColorIdArray().size(), counts = record.GetTargetArray().size();
    if (colours != counts) {
      platform::Log::Error(Format(kUnevenRecord, record.Id(), colours, counts));
      // Colours and counts pair up by index, so both are cut to the same length: three colours
      // with two counts keep the first two pairs. The new lists are copied out before the record
      // they come from is overwritten.
      const size_t n = std::min(colours, counts);
      std::vector<int32_t> colorIds(record.GetColorIdArray().begin(), record.GetColorIdArray().begin() + n);
      std::vector<int32_t> targets(record.GetTargetArray().begin(), record.GetTargetArray().begin() + n);
      record = LevelSafeDoorData(std::move(colorIds), std::move(targets), record.Id(), record.Order(), record.CellCount(),
                                 record.Width(), record.Height(), record.MinX(), record.MinY());
    }
    safeList.push_back(std::move(record));
  }
}

int32_t SafeItemManager::GetSafeId(int32_t column, int32_t row) const {
  for (const LevelSafeDoorData& record : safeList)
    if (Inside(record, column, row)) return record.Id();
  // -1 marks a cell outside the safes. Where rectangles overlap, the earlier record answers.
  return -1;
}

LevelSafeDoorData SafeItemManager::GetSafeData(int32_t id) const {
  for (const LevelSafeDoorData& record : safeList)
    if (record.Id() == id) return record;
  // An unknown id yields a default-constructed record, not an error.
  return {};
}

// True for the cell at the rectangle's lowest column and row, the same one BoardInit takes as the
// main piece's place.
bool SafeItemManager::IsMainTiled(int32_t column, int32_t row) const {
  return std::any_of(safeList.begin(), safeList.end(), [column, row](const LevelSafeDoorData& record) {
    return record.MinX() == column + 1 && record.MinY() == row + 1;
  });
}

void SafeItemManager::SetUpMainPiece(Gemstone* piece, const LevelSafeDoorData& record) {
  GemstoneEntity* safe = AsEntity(piece);
  if (safe == nullptr) return;
  // The size is written before SizeChange goes out, so listeners read the new values.
  safe->gemstoneConfig().width = record.Width();
  safe->gemstoneConfig().height = record.Height();
  safe->Broadcast(E::SizeChange);
  if (CollectTargetComponent* collector = Collector(safe))
    for (int32_t i = 0; i < record.ColorIdLength() && i < static_cast<int32_t>(record.GetTargetArray().size()); ++i)
      collector->SetTarget(static_cast<GT>(record.ColorId(i)), record.Target(i));
  // A safe without a collector is registered too; the gem handling skips it later.
  AddSafeEntity(safe);
}

void SafeItemManager::AddSafeEntity(GemstoneEntity* entity) {
  // Registration order decides which safe is offered a gem first.
  if (entity != nullptr) safeEntityList.emplace_back(entity);
}

// Built afresh on each call, leaving out safes that are gone or destroyed. The raw pointers are
// meant for use at once, not for keeping.
std::vector<GemstoneEntity*> SafeItemManager::SafeEntities() const {
  std::vector<GemstoneEntity*> out;
  for (const GemstoneRef& ref : safeEntityList)
    if (GemstoneEntity* safe = AsEntity(ref.get()); safe != nullptr && !safe->isDestroy) out.push_back(safe);
  return out;
}

void SafeItemManager::BoardInit() {
  for (const LevelSafeDoorData& record : safeList) {
    const int32_t x0 = record.MinX() - 1, y0 = record.MinY() - 1;
    GemstoneEntity* main = nullptr;
    // The main piece is recognised by standing on the record's first cell; without one the
    // record's slaves stay unattached.
    for (GemstoneEntity* safe : SafeEntities())
      if (safe->ColumnIndex() == x0 && safe->RowIndex() == y0) main = safe;
    if (main == nullptr) continue;
    for (int32_t c = x0; c < x0 + record.Width(); ++c)
      for (int32_t r = y0; r < y0 + record.Height(); ++r) {
        // Skips the main piece's own cell, which would otherwise make it its own child. A
        // two-by-two record at MinX 3, MinY 2 skips (2, 1) and looks at (2, 2), (3, 1) and (3, 2).
        if (c == x0 && r == y0) continue;
        CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
        Gemstone* slave = cell != nullptr ? cell->windupPaint.get() : nullptr;
        if (slave != nullptr && slave->gemstoneType() == GT::NewSafeItem) main->AddChildren(slave);
      }
  }
}

bool SafeItemManager::IsTarget(Gemstone* gemstone) {
  if (gemstone == nullptr || !gemstone->isNormal()) return false;
  for (GemstoneEntity* safe : SafeEntities())
    if (const CollectTargetComponent* collector = Collector(safe); collector != nullptr && collector->IsTarget(gemstone->gemstoneType()))
      return true;
  return false;
}

// Returns true when a safe has taken the gem, so the caller must not clear it in the normal way as
// well.
bool SafeItemManager::HandleNormalGemstoneDispose(ItemModel* gemstone) {
  if (gemstone == nullptr) return false;
  const int32_t id = gemstone->InstanceId();
  // The id is noted before a safe is asked, so a gem that no safe wanted is also refused on a
  // second call.
  if (!disposeItemSet.insert(id).second) {
    platform::Log::Error(Format(kDuplicateGem, id));
    return false;
  }
  const int32_t group = gemstone->matchGroupId();
  for (GemstoneEntity* safe : SafeEntities()) {
    CollectTargetComponent* collector = Collector(safe);
    const CollectTarget* current = collector != nullptr ? collector->GetCurrentTarget() : nullptr;
    if (current == nullptr) continue;
    // Group ids of zero or less mean no group, and such gems are judged by colour alone.
    const auto mapped = group > 0 ? matchGroupIds.find(group) : matchGroupIds.end();
    const bool sameGroup = mapped != matchGroupIds.end() && mapped->second == safe->InstanceId();
    const bool wanted = current->CurrentCount < current->TargetCount && current->Type == gemstone->gemstoneType();
    if (!sameGroup && !wanted) continue;
    // Every gem taken counts for the safe's current colour, a follower of its group too.
    const bool accepted = collector->AddCollectCount(current->Type, 1);
    // A refused count turns away a gem that came by colour, but a follower still goes with its
    // group, as long as the safe has a current target.
    if (!accepted && !sameGroup) continue;
    Take(*safe, *gemstone);
    return true;
  }
  return false;
}

void SafeItemManager::Take(GemstoneEntity& safe, ItemModel& gem) {
  const GT type = gem.gemstoneType();
  // A flight needs both the global display switch and the safe's own.
  const bool shown = Global::ShowGemDisplay && safe.gemstoneConfig().ShowDisplay;
  // The group follows the safe of its first gem on any board: a board without views counts as one with them.
  if (const int32_t group = gem.matchGroupId(); group > 0 && !matchGroupIds.contains(group))
    matchGroupIds[group] = safe.InstanceId();
  if (!shown) {
    RaiseArrival(&safe, type);
    // A gem being made into a special item is ended by that making; killing it here would lose the item.
    if (!gem.isInItemCompose() && !gem.isDestroy) gem.KillSelf();
    return;
  }
  Gemstone* flier = &gem;
  // The gem itself is needed for the item being made, so a second piece with the same tile id
  // flies from its cell.
  if (gem.isInItemCompose()) {
    GemController* board = GemController::Instance();
    platform::SceneObject* layer = board != nullptr ? board->CheckBoardGem() : nullptr;
    flier = GemstoneModelFactory::createModel(gem.ColumnIndex(), gem.RowIndex(), gem.tiledId(),
                                              layer != nullptr ? &layer->transform() : nullptr, true);
    // With no piece to fly, the arrival is raised at once so the safe still hears of the gem.
    if (flier == nullptr) {
      RaiseArrival(&safe, type);
      return;
    }
    flier->UpdatePosition(gem.ColumnIndex(), gem.RowIndex());
    CellGridManager::addNewGemstone(flier);
  }
  FlyParam param;
  param.Type = FlyType::Safe;
  const auto* view = safe.GetEntityComponent<SafeFlyTargetBase>();
  platform::Transform* badge = view != nullptr ? view->GetFlyTarget() : nullptr;
  // With a badge the flight gets its transform; otherwise it gets the safe's position as it is
  // now.
  if (badge != nullptr)
    param.FlyTargetTransform = Ref<platform::Transform>(badge);
  else
    param.FlyTargetPos = safe.transform().position();
  // The callback holds a Ref and a copied type, because the safe and the gem may both be gone when
  // the flight ends.
  const Ref<Gemstone> target(&safe);
  param.FinishCallback = [target, type](GemstoneDataModel*) { RaiseArrival(AsEntity(target.get()), type); };
  // The state has to be added before ChangeState can enter it.
  flier->DataModel().AddState(std::make_shared<GemSpecialFlyState>());
  if (!flier->DataModel().ChangeState(GemstoneState::SpecialFly, param)) {
    // A flight refused still counts where the gem was going.
    RaiseArrival(&safe, type);
    // Ends the second piece made for the flight; the gem itself is not touched here.
    if (flier != &gem && !flier->isDestroy) flier->KillSelf();
  }
}

}  // namespace Vantor
