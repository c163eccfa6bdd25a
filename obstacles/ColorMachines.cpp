/*
 * Runs two machines that cover several cells and take hits by colour: a box of four cells and a
 * lamp of nine. The main cell holds the state that matters, and the other cells pass questions and
 * hits on to it. In the box, a change of life spends a colour charge, and its disposal leads
 * through a fuse to a blast and the removal of all four cells. In the lamp, a message picks the
 * next colour, a later frame applies it, and neighbour matches are judged against the applied one.
 * Both listen to their data model's LifeChange to count towards the target.
 */
#include "obstacles/ColorMachines.h"

#include <memory>

#include "assets/EventMsg.h"
#include "board/BoardServices.h"
#include "board/BoardVersion.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEventType.h"
#include "board/IHitTargetStrategy.h"
#include "board/TriggerInfo.h"
#include "foundation/RandomUtils.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/core/Listener.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/CircleDamager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Ref;
namespace T = ObstaclesTexts;

namespace {

// Equals the sum of the charges set in init, 4 colours x 2. Each change of life spends one charge,
// so the two must be changed together: with fewer charges, the last hits would find no colour left
// and count nothing.
constexpr int32_t kBoxLives = 8;
constexpr int32_t kLampLives = 6;
// Added to both x and y of the main cell's position, so the blast is not centred on the main cell
// alone.
constexpr float kBlastOffset = 0.605f;
constexpr float kBlastRadius = 1.0f;
constexpr float kBlastStep = 0.8f;

void Count(Gemstone* piece) { BoardServices::GemManager().hitCellItem(Ref<Gemstone>(piece)); }

}  // namespace

// ---- explosive box ----

BlockerDef ExplosiveBoxItemModel::Def(int32_t tileId) const {
  const bool main = tileId == 106;
  return {GT::ExplosiveBox,
          kBoxLives,
          true,
          true,
          main ? T::ExplosiveBox : std::string_view(),
          main ? T::ExplosiveBoxDisplayModel : std::string_view(),
          LifeBridge::None};
}

void ExplosiveBoxItemModel::init(int32_t tileId) {
  // Other cells keep an empty list, so Charges gives 0 for them; a repeated init refills the main
  // cell to two of each colour.
  TargetColorType.clear();
  if (tileId == 106) TargetColorType = {{GT::Yellow, 2}, {GT::Blue, 2}, {GT::Red, 2}, {GT::Green, 2}};
  BlockerItemModel::init(tileId);
  hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  set_DamageConfig(&GemDamageConfig::ColorType());
  // The flag keeps a repeated init from adding a second listener, which would spend two charges
  // and count twice for one hit.
  if (tileId == 106 && !modelListening_) {
    modelListening_ = true;
    DataModel().Event().AddEventListener(
        GemstoneEventType::LifeChange,
        platform::Listener<void(int32_t)>(this, &ExplosiveBoxItemModel::OnModelLifeChange));
  }
}

int32_t ExplosiveBoxItemModel::Charges(GT color) const {
  for (const auto& [type, count] : TargetColorType)
    if (type == color) return count;
  return 0;
}

// A side cell gives the main cell's answer, since it has no charges of its own. The main cell
// accepts a gem only while that colour has a charge: after two yellow hits a yellow match is
// refused, though blue may still pass.
bool ExplosiveBoxItemModel::CanWithNeighborMatchExplode(Gemstone* gem) {
  if (!hitTargetStrategy || gem == nullptr) return false;
  Gemstone* target = hitTargetStrategy->GetHitTarget(*this);
  if (target != nullptr && target != this) return target->CanWithNeighborMatchExplode(gem);
  return Charges(gem->gemstoneType()) > 0;
}

// Spends one charge for one change of life. If the trigger's colour still has a charge, it is used
// directly; otherwise a colour is drawn. For a blue match with blue at 1, the hit is counted,
// BeHit carries blue, and blue drops to 0.
void ExplosiveBoxItemModel::OnModelLifeChange(int32_t) {
  if (isLock()) Unlock();
  GT color = DataModel().triggerInfo.GemstoneType;
  if (color == GT::None || Charges(color) <= 0) {
    // A special item's or a booster's hit: any colour with a charge left, from the engine's global source.
    std::vector<GT> left;
    // Each colour enters once, not once per charge, so a colour with two charges gets no more
    // entries than one with a single charge.
    for (const auto& [type, count] : TargetColorType)
      if (count > 0) left.push_back(type);
    if (left.empty()) return;
    color = left[static_cast<size_t>(RandomUtils::Range(0, static_cast<int32_t>(left.size())))];
    if (Charges(color) <= 0) return;
  }
  Count(this);
  // Raised before the charge is taken: a listener that reads Charges during the event still sees 2
  // on a colour's first hit.
  Event().Invoke(GemstoneEventType::BeHit, color);
  for (auto& [type, count] : TargetColorType)
    if (type == color) --count;
}

// The wait holds a Ref and checks isDestroy, because the box can be removed by other means before
// the fuse ends.
void ExplosiveBoxItemModel::OnDispose() {
  const Ref<Gemstone> self(this);
  WaitTime(kFuseDelay, [self] {
    if (auto* box = dynamic_cast<ExplosiveBoxItemModel*>(self.get()); box != nullptr && !box->isDestroy)
      box->CheckLife();
  });
}

// Both waits start together, so the second delay must stay the longer one: the box has to exist at
// the blast to be its trigger. At a gemRunRate of 1 the blast comes 0.2 s after this call and the
// removal 0.3 s after it.
void ExplosiveBoxItemModel::CheckLife() {
  if (life() > 0) return;
  Event().Invoke(GemstoneEventType::ExplosiveBoxPreTrigger);
  const Ref<Gemstone> self(this);
  WaitTime(Const::gemRunRate * 0.2f, [self] {
    auto* box = dynamic_cast<ExplosiveBoxItemModel*>(self.get());
    GemController* board = GemController::Instance();
    if (box == nullptr || box->isDestroy || board == nullptr) return;
    box->Event().Invoke(GemstoneEventType::ExplosiveBoxTrigger);
    const platform::Vector3 at = box->transform().localPosition();
    CircleDamager* blast =
        board->AddCircleDamager({at.x + kBlastOffset, at.y + kBlastOffset, at.z}, kBlastRadius, kBlastStep,
                                CellGridManager::HasJelly(box->ColumnIndex(), box->RowIndex()));
    if (blast != nullptr) blast->SetTrigger(Const::Trigger::LightSphereLightSphere, box);
  });
  WaitTime(Const::gemRunRate * 0.3f, [self] {
    auto* box = dynamic_cast<ExplosiveBoxItemModel*>(self.get());
    if (box == nullptr || box->isDestroy) return;
    if (box->IsMainTile()) {
      // For a main cell at column 3, row 4, these are (4,4), (3,5) and (4,5). The box itself goes
      // last, since its own column and row locate the others.
      for (const auto& offset : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}})
        if (Gemstone* part = CellGridManager::GetGemstone(box->ColumnIndex() + offset.first,
                                                          box->RowIndex() + offset.second, true, false);
            part != nullptr && part != box && !part->isDestroy)
          part->KillSelf();
    }
    box->KillSelf();
  });
}

void ExplosiveBoxItemModel::onTouchEnd() {
  BlockerItemModel::onTouchEnd();
  Event().Invoke(GemstoneEventType::Shake);
}

// ---- drop lamp ----

DropLampItemModel::DropLampItemModel() : colors{"blue", "green", "red", "yellow"} {}

bool DropLampItemModel::IsMainTile(int32_t tileId) {
  return tileId == 126 || tileId == 127 || tileId == 136 || tileId == 137 || tileId == 138;
}

// Only main cells get the six lives; any other cell of the lamp has one and hands its hits to the
// main cell.
BlockerDef DropLampItemModel::Def(int32_t tileId) const {
  const bool main = IsMainTile(tileId);
  return {GT::DropLamp,
          main ? kLampLives : 1,
          true,
          true,
          main ? T::DropLampItem : std::string_view(),
          main ? T::DropLampDisplayModel : std::string_view(),
          LifeBridge::None};
}

void DropLampItemModel::init(int32_t tileId) {
  colors = {"blue", "green", "red", "yellow"};
  if (tileId == 138) colors.emplace_back("pink");
  // Must be filled, like colors, before InitColorType, which looks names up in both. Pink can
  // always be resolved here, but only tile 138 has it in its cycle.
  TargetColorType = {
      {"yellow", GT::Yellow}, {"blue", GT::Blue}, {"red", GT::Red}, {"green", GT::Green}, {"pink", GT::Pink}};
  isCanCheck = true;
  targetColor = GT::None;
  prevMatchGroupIndex = -1;
  mainGemstone = nullptr;
  InitColorType(tileId);
  BlockerItemModel::init(tileId);
  hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  checkHitGemstone = true;
  set_MultipleCom(true);
  set_DamageConfig(&GemDamageConfig::DefaultConfig());
  // These two flags outlive a repeated init, so the hit is not counted twice and the message is
  // not subscribed twice.
  if (!modelListening_) {
    modelListening_ = true;
    DataModel().Event().AddEventListener(
        GemstoneEventType::LifeChange, platform::Listener<void(int32_t)>(this, &DropLampItemModel::OnModelLifeChange));
  }
  if (!subscribed_) {
    subscribed_ = true;
    subcrieEvents.push_back(platform::Messenger::Default().Subscribe<int32_t>(
        std::string(EventMsg::OneDamageStart), Ref<platform::Object>(this),
        [this](const int32_t&) { MessageToChangeColor(""); }));
  }
}

// Tile 136 gives red: currentColor becomes Red and colorIndex 2, so the first step leads to index
// 3, yellow. Tiles that are not main cells return early and leave both fields as they were.
void DropLampItemModel::InitColorType(int32_t tileId) {
  std::string name;
  switch (tileId) {
    case 126: name = "blue"; break;
    case 127: name = "green"; break;
    case 136: name = "red"; break;
    case 137: name = "yellow"; break;
    case 138: name = "pink"; break;
    default: return;
  }
  currentColor = TypeOf(name);
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i] == name) colorIndex = static_cast<int32_t>(i);
}

GT DropLampItemModel::TypeOf(const std::string& name) const {
  for (const auto& [key, type] : TargetColorType)
    if (key == name) return type;
  return GT::None;
}

// Each side tile knows its offset to the main cell: tile 120 at column 5, row 6 looks at column 3,
// row 4. A tile not listed is its own main cell. If the cell found holds no lamp, the result is
// null and later callers search again.
DropLampItemModel* DropLampItemModel::findMainGemstone() {
  mainGemstone = this;
  int32_t dc = 0, dr = 0;
  switch (tiledId()) {
    case 118: dr = -2; break;
    case 119: dc = -1, dr = -2; break;
    case 120: dc = -2, dr = -2; break;
    case 128: dr = -1; break;
    case 129: dc = -1, dr = -1; break;
    case 130: dc = -2, dr = -1; break;
    case 139: dc = -1; break;
    case 140: dc = -2; break;
    default: return mainGemstone;
  }
  mainGemstone =
      dynamic_cast<DropLampItemModel*>(CellGridManager::GetGemstone(ColumnIndex() + dc, RowIndex() + dr, true, false));
  return mainGemstone;
}

Gemstone* DropLampItemModel::GetMainGemstone() {
  if (mainGemstone == nullptr) findMainGemstone();
  return mainGemstone;
}

// The text passed in is ignored; the step depends only on colorIndex. Closing isCanCheck first
// means further messages within the window change nothing, so many damages in one move give one
// step.
void DropLampItemModel::MessageToChangeColor(const std::string&) {
  if (mainGemstone == nullptr) findMainGemstone();
  if (!IsMainTile() || !isCanCheck) return;
  isCanCheck = false;
  const Ref<Gemstone> self(this);
  BoardServices::GemManager().WaitTime(kChangeWindow, [self] {
    if (auto* lamp = dynamic_cast<DropLampItemModel*>(self.get())) lamp->isCanCheck = true;
  });
  if (colors.empty() || isDispose()) return;
  // Wraps at the end of the list: yellow at index 3 of four gives 4 % 4 = 0, blue, while a pink
  // lamp goes on to index 4 first.
  const size_t next = static_cast<size_t>(colorIndex + 1) % colors.size();
  const std::string& name = colors[next];
  const GT type = TypeOf(name);
  if (type == GT::None) {
    platform::Log::Warning(std::string(T::UnsupportColor) + name);
    return;
  }
  colorIndex = static_cast<int32_t>(next);
  // Only a pending colour. Until UpdateFrame moves it to currentColor, matches are still judged by
  // the old one, although the event below already names the new one.
  targetColor = type;
  // The board may rest now; the lamp's next frame must come.
  BoardVersion::Touch();
  Event().Invoke(GemstoneEventType::DropLampChangeColor, name);
}

void DropLampItemModel::UpdateFrame(float deltaTime) {
  BlockerItemModel::UpdateFrame(deltaTime);
  if (targetColor != GT::None && !isCanCheck && targetColor != currentColor) {
    currentColor = targetColor;
    targetColor = GT::None;
  }
  // Reached with a colour still pending, this keeps the board from counting as still before the
  // change is applied.
  if (targetColor != GT::None) CellGridManager::NoteBusy();
}

bool DropLampItemModel::CanWithNeighborMatchExplode(Gemstone* gem) {
  if (gem == nullptr) return false;
  if (mainGemstone == nullptr) findMainGemstone();
  if (mainGemstone == nullptr) return false;
  if (mainGemstone != this) return mainGemstone->CanWithNeighborMatchExplode(gem);
  // One match group can touch several cells of the lamp, and all of them ask the main cell; the
  // remembered index lets the group hit once. Indexes of 0 or less name no group here and are not
  // compared.
  if (prevMatchGroupIndex > 0 && gem->matchGroupIndex() > 0 && prevMatchGroupIndex == gem->matchGroupIndex())
    return false;
  return gem->gemstoneType() == currentColor;
}

bool DropLampItemModel::DisposeByNeighbor(Gemstone* neighbor) {
  if (neighbor == nullptr || isNewFill()) return false;
  if (!hitTargetStrategy) {
    platform::Log::Error(std::string(T::LampNoHitStrategy));
    return false;
  }
  if (isLock()) Unlock();
  Gemstone* target = hitTargetStrategy->GetHitTarget(*this);
  if (target != this) {
    if (target == nullptr) {
      platform::Log::Error(std::string(T::LampNoTarget));
      return false;
    }
    return target->DisposeByNeighbor(neighbor);
  }
  // Must come before prevMatchGroupIndex is overwritten: the other way round, every group with a
  // positive index would equal itself and be refused. The index is stored even when the match is
  // refused.
  const bool can = CanWithNeighborMatchExplode(neighbor);
  prevMatchGroupIndex = neighbor->matchGroupIndex();
  if (!can) return false;
  // A second guard, by gem: a neighbour that has already hit this lamp cannot hit it again,
  // whatever its group.
  if (hitGemstone.contains(neighbor->InstanceId())) return false;
  hitGemstone.insert(neighbor->InstanceId());
  // Set before BeHit, so whoever reacts to the change of life can already read the neighbour as
  // its trigger.
  DataModel().setTriggerInfo(neighbor, Const::Trigger::NearMatch);
  if (!DataModel().BeHit()) return false;
  onHit();
  return true;
}

void DropLampItemModel::OnModelLifeChange(int32_t life) {
  if (IsMainTile()) {
    // Life 0 is left out because OnDispose counts the last hit. Six single hits give five counts
    // here and one there.
    if (life != 0) Count(this);
    Event().Invoke(GemstoneEventType::LifeChange, life);
    return;
  }
  // A side cell's lost life becomes a hit on the main cell, which alone counts and reports.
  if (Gemstone* main = GetMainGemstone(); main != nullptr && main != this) main->Dispose();
}

void DropLampItemModel::OnDispose() {
  if (IsMainTile()) {
    // Walks the 3 x 3 block from the main cell at its lowest column and row, and sends off the
    // eight others. Cells already destroyed are skipped.
    for (int32_t dc = 0; dc <= 2; ++dc)
      for (int32_t dr = 0; dr <= 2; ++dr) {
        if (dc == 0 && dr == 0) continue;
        if (Gemstone* part = CellGridManager::GetGemstone(ColumnIndex() + dc, RowIndex() + dr, true, false);
            part != nullptr && part != this && !part->isDestroy)
          part->NormalDelayKillSelf(0.0f);
      }
    Count(this);
  }
  NormalDelayKillSelf(0.0f);
}

// Only the main cell may answer yes, so one lamp is not taken for nine targets.
bool DropLampItemModel::GetIsTarget() { return IsMainTile() && Gemstone::GetIsTarget(); }

}  // namespace Vantor
