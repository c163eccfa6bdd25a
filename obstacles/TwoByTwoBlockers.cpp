/*
 * Runs the blockers that fill two by two cells with four separate pieces, of which one main piece
 * carries the view. Shared code sets up the hit redirection, listens to each piece's life and
 * removes the other three pieces, found from the main cell's position. Each kind adds its lives
 * and tile ids, decides which losses it reports to the gem manager, and ends through OnDispose, at
 * once or after a wait. Waits keep a Ref and resolve the piece again before touching it.
 */
#include "obstacles/TwoByTwoBlockers.h"

#include <memory>

#include "board/BoardServices.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/GemstoneEventType.h"
#include "board/IHitTargetStrategy.h"
#include "foundation/RandomUtils.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "play/GemManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
namespace T = ObstaclesTexts;

namespace {

// The others of a two-by-two machine, from its main cell: above, above right, right.
constexpr int32_t kOthersUpFirst[3][2] = {{0, 1}, {1, 1}, {1, 0}};
// The same, right first: right, above, above right.
constexpr int32_t kOthersRightFirst[3][2] = {{1, 0}, {0, 1}, {1, 1}};

// Built on first use and shared by the dolls; they are given its address, so it must stay alive as
// long as they do, which the static ensures.
const GemDamageConfig& DollDamage() {
  static const GemDamageConfig config = [] {
    GemDamageConfig made;
    made.AddTypeConfig({Const::GemDamageType::Normal, Const::GemDamageGridType::Grid, -1});
    made.AddTypeConfig({Const::GemDamageType::Item, Const::GemDamageGridType::Grid, -1});
    return made;
  }();
  return config;
}

void Count(Gemstone* piece) { BoardServices::GemManager().hitCellItem(platform::Ref<Gemstone>(piece)); }

}  // namespace

// ---- shared ----

void TwoByTwoItemModel::init(int32_t tileId) {
  BlockerItemModel::init(tileId);
  AfterInit();
}

// Every init makes a new hit strategy, but the listener is added only once; a second one would
// handle, and so count, each loss twice.
void TwoByTwoItemModel::AfterInit() {
  hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  if (!modelListening_) {
    modelListening_ = true;
    DataModel().Event().AddEventListener(
        GemstoneEventType::LifeChange, platform::Listener<void(int32_t)>(this, &TwoByTwoItemModel::OnModelLifeChange));
  }
}

// Offsets are taken from this piece, so call it on the main cell only: from (3, 2) the default
// order is (3, 3), (4, 3), (4, 2). Empty cells and parts already destroyed are passed over.
void TwoByTwoItemModel::KillOthers(bool rightFirst) const {
  const auto& offsets = rightFirst ? kOthersRightFirst : kOthersUpFirst;
  for (const auto& offset : offsets)
    if (Gemstone* part = CellGridManager::GetGemstone(ColumnIndex() + offset[0], RowIndex() + offset[1], true, false);
        part != nullptr && part != this && !part->isDestroy)
      part->NormalDelayKillSelf(0.0f);
}

Gemstone* TwoByTwoItemModel::HitTarget() {
  return hitTargetStrategy ? hitTargetStrategy->GetHitTarget(*this) : nullptr;
}

// ---- cellar ----

bool CellarItemModel::IsMainTile(int32_t tileId) const {
  return tileId == 53 || tileId == 71 || tileId == 73 || tileId == 75 || tileId == 77 || tileId == 79;
}

BlockerDef CellarItemModel::Def(int32_t tileId) const {
  const bool main = IsMainTile(tileId);
  return {GT::Cellar,
          4,
          true,
          true,
          main ? T::CellarItem : std::string_view(),
          main ? T::CellarDisplayModel : std::string_view(),
          LifeBridge::None};
}

void CellarItemModel::init(int32_t tileId) {
  // A second init must not keep old colours; tiles other than the main ones leave the list empty.
  TargetColorType.clear();
  // The colours come before the view, which draws them.
  switch (tileId) {
    case 53: TargetColorType = {{"BL", GT::Yellow}, {"BR", GT::Blue}, {"TL", GT::Red}, {"TR", GT::Green}}; break;
    case 71: TargetColorType = {{"BL", GT::Blue}, {"BR", GT::Blue}, {"TL", GT::Blue}, {"TR", GT::Blue}}; break;
    case 73: TargetColorType = {{"BL", GT::Green}, {"BR", GT::Green}, {"TL", GT::Green}, {"TR", GT::Green}}; break;
    case 75: TargetColorType = {{"BL", GT::Red}, {"BR", GT::Red}, {"TL", GT::Red}, {"TR", GT::Red}}; break;
    case 77: TargetColorType = {{"BL", GT::Yellow}, {"BR", GT::Yellow}, {"TL", GT::Yellow}, {"TR", GT::Yellow}}; break;
    case 79: TargetColorType = {{"BL", GT::Pink}, {"BR", GT::Pink}, {"TL", GT::Pink}, {"TR", GT::Pink}}; break;
    default: break;
  }
  TwoByTwoItemModel::init(tileId);
  set_MultipleCom(true);
  set_DamageConfig(&GemDamageConfig::ColorType());
}

void CellarItemModel::setTargetColorType(const std::string& key, GT type) {
  for (auto& [name, color] : TargetColorType)
    if (name == key) {
      color = type;
      return;
    }
  TargetColorType.emplace_back(key, type);
}

// A part other than the main one passes the question on, so the colours are read where they are
// kept. A gem already in hitGemstone is refused, which stops one gem from counting again, and
// emptied quadrants match nothing.
bool CellarItemModel::CanWithNeighborMatchExplode(Gemstone* gem) {
  if (!hitTargetStrategy || gem == nullptr) return false;
  Gemstone* target = HitTarget();
  if (target != nullptr && target != this) return target->CanWithNeighborMatchExplode(gem);
  if (isDispose() || hitGemstone.contains(gem->InstanceId())) return false;
  for (const auto& [key, color] : TargetColorType)
    if (color != GT::None && color == gem->gemstoneType()) return true;
  return false;
}

void CellarItemModel::OnModelLifeChange(int32_t life) {
  if (!IsMain()) return;
  const TriggerInfo& trigger = DataModel().triggerInfo;
  if (trigger.TriggerType != Const::Trigger::NearMatch) {
    // Without a view nothing prunes the map, so an emptied quadrant may be drawn again (and nothing changes).
    if (!TargetColorType.empty()) {
      const int32_t k = RandomUtils::LevelRange(0, static_cast<int32_t>(TargetColorType.size()));
      TargetColorType[static_cast<size_t>(k)].second = GT::None;
    }
  } else {
    // Only the first quadrant of the colour is emptied per loss. On tile 71, all blue, the first
    // match empties BL and the next BR.
    for (auto& [key, color] : TargetColorType)
      if (color == trigger.GemstoneType) {
        color = GT::None;
        break;
      }
  }
  // The colours are changed before the event, so its listeners see the quadrant already empty.
  Count(this);
  Event().Invoke(GemstoneEventType::LifeChange, life);
}

void CellarItemModel::OnDispose() {
  if (IsMain()) KillOthers(false);
  NormalDelayKillSelf(0.0f);
}

// One machine counts as a single target although it has four pieces.
bool CellarItemModel::GetIsTarget() { return IsMain() && Gemstone::GetIsTarget(); }

// ---- safe door ----

BlockerDef SafedoorItemModel::Def(int32_t tileId) const {
  const bool main = IsMainTile(tileId);
  return {GT::Safedoor,
          5,
          true,
          true,
          main ? T::SafedoorItem : std::string_view(),
          main ? T::SafedoorDisplayModel : std::string_view(),
          LifeBridge::None};
}

// No count here: the door is reported once, in OnDispose.
void SafedoorItemModel::OnModelLifeChange(int32_t life) { Event().Invoke(GemstoneEventType::LifeChange, life); }

void SafedoorItemModel::OnDispose() {
  NormalDelayKillSelf(0.0f);
  if (!IsMain()) return;
  Count(this);
  KillOthers(true);
}

// ---- tall grass ----

BlockerDef TallGrassItemModel::Def(int32_t tileId) const {
  const bool main = IsMainTile(tileId);
  return {GT::TallGrass,
          main ? 5 : 1,
          true,
          true,
          main ? T::JamMachine : std::string_view(),
          main ? T::JamMachineDisplayModel : std::string_view(),
          LifeBridge::None};
}

// Clearing both flags lets a piece that is initialised again go through its ending anew.
void TallGrassItemModel::init(int32_t tileId) {
  createFlower = false;
  finished_ = false;
  TwoByTwoItemModel::init(tileId);
  set_MultipleCom(true);
  checkHitGemstone = true;
  set_DamageConfig(&GemDamageConfig::DefaultConfig());
}

void TallGrassItemModel::OnModelLifeChange(int32_t life) {
  Event().Invoke(GemstoneEventType::LifeChange, life);
  if (life != 1) return;
  const platform::Ref<Gemstone> self(this);
  // If the last life goes during the wait, OnDispose returns early, and this callback ends the
  // machine. Life 1 at 0 s and the last loss at 0.3 s give an end at 0.6 s; a last loss at 0.9 s
  // ends it directly.
  WaitTime(kFlowerDelay, [self] {
    auto* grass = dynamic_cast<TallGrassItemModel*>(self.get());
    if (grass == nullptr || grass->isDestroy) return;
    grass->createFlower = true;
    if (grass->isDispose()) grass->OnDispose();
  });
}

void TallGrassItemModel::OnDispose() {
  // Until its last life has stood 0.6 s the machine waits in its broken state.
  if (!createFlower || finished_) return;
  // Set before the removals so that a repeated call cannot spread the grass or count a second
  // time.
  finished_ = true;
  NormalDelayKillSelf(0.0f);
  if (IsMain()) {
    Count(this);
    KillOthers(true);
  }
  if (GemManager* manager = GemManager::Instance()) manager->killTallGrassAddGlass(ColumnIndex(), RowIndex());
  Event().Invoke(GemstoneEventType::JamMacheineDispose);
}

// ---- pillow ----

BlockerDef PillowItemModel::Def(int32_t tileId) const {
  const bool main = IsMainTile(tileId);
  return {GT::Pillow,
          7,
          true,
          true,
          main ? T::PillowItem : std::string_view(),
          main ? T::PillowDisplayModel : std::string_view(),
          LifeBridge::None};
}

// Steps from the tile's place in the square to the main cell: 162 sits above right, so from (5, 4)
// it looks at (4, 3). The lookup is done once, and its result is kept even when it is null.
PillowItemModel* PillowItemModel::findMainGemstone() {
  if (mainFound_) return mainGemstone_;
  mainFound_ = true;
  mainGemstone_ = this;
  int32_t dc = 0, dr = 0;
  switch (tiledId()) {
    case 161: dr = -1; break;
    case 162: dc = -1, dr = -1; break;
    case 172: dc = -1; break;
    default: return mainGemstone_;
  }
  mainGemstone_ =
      dynamic_cast<PillowItemModel*>(CellGridManager::GetGemstone(ColumnIndex() + dc, RowIndex() + dr, true, false));
  return mainGemstone_;
}

// At the full 7 lives a match does nothing, so the first loss has to come from another kind of
// hit.
bool PillowItemModel::CanWithNeighborMatchExplode(Gemstone*) {
  const PillowItemModel* main = findMainGemstone();
  return main != nullptr && main->life() < 7;
}

void PillowItemModel::OnModelLifeChange(int32_t life) {
  Event().Invoke(GemstoneEventType::LifeChange, life);
  // Falling from 7 one at a time, the loss to 6 is skipped and those to 5, 4, 3, 2, 1 and 0 are
  // counted, six in all.
  if (life != 6) Count(this);
}

void PillowItemModel::OnDispose() {
  const platform::Ref<Gemstone> self(this);
  WaitTime(Const::gemRunRate * 0.1f, [self] {
    auto* pillow = dynamic_cast<PillowItemModel*>(self.get());
    if (pillow == nullptr || pillow->isDestroy) return;
    pillow->NormalDelayKillSelf(0.0f);
    if (pillow->IsMain()) pillow->KillOthers(true);
  });
}

// ---- nesting doll ----

BlockerDef RusDollItemModel::Def(int32_t tileId) const {
  const bool main = IsMainTile(tileId);
  return {GT::RusDoll,
          main ? 11 : 1,
          true,
          true,
          main ? T::RusDollItem : std::string_view(),
          main ? T::RusDollDisplayModel : std::string_view(),
          LifeBridge::None};
}

void RusDollItemModel::init(int32_t tileId) {
  disposeFlag_ = false;
  TwoByTwoItemModel::init(tileId);
  set_MultipleCom(true);
  set_DamageConfig(&DollDamage());
}

// On the main cell the loss from 11 to 10 starts the guard and is not counted; the ten from 9 down
// to 0 are.
void RusDollItemModel::OnModelLifeChange(int32_t life) {
  if (life == 10) {
    disposeFlag_ = true;
    const platform::Ref<Gemstone> self(this);
    WaitTime(kGuardTime, [self] {
      if (auto* doll = dynamic_cast<RusDollItemModel*>(self.get())) doll->disposeFlag_ = false;
    });
  } else if (IsMain()) {
    Count(this);
  }
  Event().Invoke(GemstoneEventType::LifeChange, life);
}

// Returning early drops the hit; it is not kept for after the guard.
void RusDollItemModel::Dispose() {
  // The plain hit rests for a moment after the first loss; the damage processor's hit does not.
  if (disposeFlag_) return;
  Gemstone::Dispose();
}

void RusDollItemModel::OnDispose() {
  // The parts go before the main piece, upward first; a piece that is not main takes away only
  // itself.
  if (IsMain()) KillOthers(false);
  NormalDelayKillSelf(0.0f);
}

}  // namespace Vantor
