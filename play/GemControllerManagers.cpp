// The board controller's timed board effects and the level's special-item managers: which managers a board
// gets, and the hooks through which the level tells them what happens on the board.

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "assets/LevelManager.h"
#include "assets/LevelRecords.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IBoardTargetScanner.h"
#include "play/IBoardTimeEffect.h"
#include "play/PlayTexts.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Vector2Int;

namespace {

// The group tiles of the dinosaur, in the order the group disposal manager takes them.
constexpr int32_t kDinosaurTiles[] = {1093, 1094, 1095, 1096};
// The piece types that birds aim at.
constexpr GT kBirdTargetTypes[] = {GT::Snail, GT::Wizard};
// The spawner managers a level gets for its targets, in this order.
constexpr GT kSpawnerTypes[] = {GT::Bell, GT::Pink, GT::Grass};

std::unique_ptr<BaseSpecialItemMgr> Make(std::string_view kind, GT type = GT::None) {
  SpecialItemMgrArgs args;
  args.gemstoneType = type;
  return SpecialItemMgrMakers::Make(kind, args);
}

}  // namespace

// ---- timed board effects ----

void GemController::AddBoardTimeEffect(std::unique_ptr<IBoardTimeEffect> effect) {
  if (!effect) return;
  timeEffects.push_back(std::move(effect));
  timeEffects.back()->Start();
}

void GemController::StepBoardTimeEffects(float dt) {
  // Only the effects running at the call take a step; one started meanwhile is appended and waits a frame.
  const size_t running = timeEffects.size();
  for (size_t i = 0; i < running && i < timeEffects.size(); ++i) timeEffects[i]->UpdateFrame(dt);
  for (size_t i = timeEffects.size(); i-- > 0;)
    if (timeEffects[i]->IsFinish()) timeEffects.erase(timeEffects.begin() + static_cast<std::ptrdiff_t>(i));
}

bool GemController::HasUnfinishBoardTimeEffect() const {
  return std::any_of(timeEffects.begin(), timeEffects.end(),
                     [](const std::unique_ptr<IBoardTimeEffect>& e) { return !e->IsFinish(); });
}

// ---- which managers a level gets ----

void GemController::InitSpawnItemMgr() {
  spawnItemMgrDict.clear();
  GemManager* manager = GemManager::Instance();
  if (manager == nullptr) return;
  for (GT type : kSpawnerTypes)
    if (manager->GetTargetData().Contains(static_cast<int32_t>(type)))
      spawnItemMgrDict[type] = SpecialItemMgrMakers::MakeSpawner(type);
}

ISpawnItemMgr* GemController::GetSpawnItemMgr(GT type) const {
  const auto it = spawnItemMgrDict.find(type);
  return it != spawnItemMgrDict.end() ? it->second.get() : nullptr;
}

void GemController::CreateSpecialItemMgr() {
  // What the board holds: every tile of every cell entry, whatever its layer.
  // The tiles mostly repeat from cell to cell: a tile's type is looked up once per run of it.
  std::map<GT, int32_t> onBoard;
  int32_t lastTile = 0;
  int32_t* lastCount = nullptr;
  const LevelGridRecord& grid = GetGridData();
  for (int32_t r = 0; r < rowNum; ++r) {
    for (int32_t c = 0; c < columnNum; ++c) {
      const size_t index = static_cast<size_t>(r) * static_cast<size_t>(columnNum) + static_cast<size_t>(c);
      if (index >= grid.size()) break;
      for (const auto& [key, value] : grid[index]) {
        if (value == 0) continue;
        if (lastCount == nullptr || value != lastTile) {
          lastCount = &onBoard[CellGridManager::TiledIdToGemstoneType(value)];
          lastTile = value;
        }
        ++*lastCount;
      }
    }
  }
  // What the drop sets may bring.
  std::map<GT, bool> inSets;
  for (const auto& [name, set] : setData)
    if (const std::vector<int32_t>* ids = set.Find(std::string(LevelKey::ids)))
      for (int32_t id : *ids) inSets[CellGridManager::TiledIdToGemstoneType(id)] = true;
  const auto board = [&onBoard](GT type) { return onBoard.contains(type); };
  const auto sets = [&inSets](GT type) { return inSets.contains(type); };
  const auto drops = [this](GT type) { return FillInHasGemstone(type); };

  DisposeSpecialItemMgr();
  SpecialItemMgrMakers::RunLevelSetUps();
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr) manager->TargetScanner().Reset();

  using namespace PlayTexts;
  if (board(GT::Package) || sets(GT::Package) || drops(GT::Package)) AddSpecialItemMgr(Make(PackgeItemMgr, GT::Package));
  if (board(GT::Shrewmouse) || sets(GT::Shrewmouse) || drops(GT::Shrewmouse))
    AddSpecialItemMgr(Make(PackgeItemMgr, GT::Shrewmouse));
  if (board(GT::DropLamp) || drops(GT::DropLamp)) AddSpecialItemMgr(Make(PackgeItemMgr, GT::DropLamp));
  if (board(GT::Mail)) AddSpecialItemMgr(Make(MailBoxItemMgr));
  if (board(GT::Marble) || sets(GT::Marble) || drops(GT::Marble) || board(GT::Cola)) {
    AddSpecialItemMgr(Make(JellyItemManager));
    if (manager != nullptr) manager->TargetScanner().AddTargetScanner(JellyItemTargetScanner);
  }
  if (board(GT::PokerBig)) AddSpecialItemMgr(Make(PokerItemMgr));
  // The seed box keeps no manager: its grass bookkeeping starts afresh.
  if (board(GT::SeedBox)) (void)Make(SeedBoxGrassMgr);
  if (board(GT::Totem)) AddSpecialItemMgr(Make(TotemItemManager));
  if (board(GT::Boxing)) AddSpecialItemMgr(Make(BoxingItemManager));
  if (board(GT::DiamondCabinet)) AddSpecialItemMgr(Make(DiamondCabinetItemManager));
  if (board(GT::Camera)) AddSpecialItemMgr(Make(CameraItemManager));
  if (board(GT::Dinosaur)) {
    AddSpecialItemMgr(Make(DinosaurItemManager));
    SpecialItemMgrArgs group;
    group.groupTiles.assign(std::begin(kDinosaurTiles), std::end(kDinosaurTiles));
    AddSpecialItemMgr(SpecialItemMgrMakers::Make(GroupDisposeItemManager, group));
  }
  if (board(GT::GreenDiamond)) AddSpecialItemMgr(Make(GreenDiamondItemManager));
  // Birds keep no manager either: the bird target bookkeeping learns that the level has birds, once.
  if (std::any_of(std::begin(kBirdTargetTypes), std::end(kBirdTargetTypes), board)) (void)Make(PlaneBirdTargetMgr);
  const LevelManager* levels = LevelManager::Instance();
  if (const auto safes = levels != nullptr ? levels->GetSafeDataList() : std::nullopt; safes && !safes->empty()) {
    SpecialItemMgrArgs args;
    args.safeRecords = &*safes;
    if (auto made = SpecialItemMgrMakers::Make(SafeItemManager, args)) specialItemMgrs.push_back(std::move(made));
  }
  // Blinds are laid from the level's wind-up paint records by their own manager, before the board reports done.
  if (const auto paints = levels != nullptr ? levels->getWindupPaintData() : std::nullopt; paints && !paints->empty())
    AddSpecialItemMgr(SpecialItemMgrMakers::Make("MainWindupPaintMgr", {}));
  if (board(GT::EnergyStone)) {
    AddSpecialItemMgr(Make(EnergyStoneItemManager));
    if (!spawnItemMgrDict.contains(GT::Pink)) spawnItemMgrDict[GT::Pink] = SpecialItemMgrMakers::MakeSpawner(GT::Pink);
  }
}

void GemController::AddSpecialItemMgr(std::unique_ptr<BaseSpecialItemMgr> manager) {
  // The list owns its managers, so one that is registered already cannot be handed in again.
  if (manager) specialItemMgrs.push_back(std::move(manager));
}

// ---- the hooks; every one walks the managers in registration order ----

void GemController::InitSpecialItemMgr() {
  BoardInitSpecialItemMgr();
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr && manager->NowGameState() == Const::GameState::IsAutoRun)
    manager->TargetScanner().AddTargetScanner(PlayTexts::ItemOnlyTargetScanner);
}

void GemController::BoardInitSpecialItemMgr() {
  for (size_t i = 0; i < specialItemMgrs.size(); ++i) specialItemMgrs[i]->BoardInit();
}

void GemController::SpecialItemMgrOnGemstoneDispose(Gemstone* gem, const DamageParams& from) {
  for (size_t i = 0; i < specialItemMgrs.size(); ++i) specialItemMgrs[i]->OnGemstoneDispose(gem, from);
}

void GemController::SpecialItemMgrOnLightsphereSelectTarget(Gemstone* lightsphere, Gemstone* target) {
  for (size_t i = 0; i < specialItemMgrs.size(); ++i) specialItemMgrs[i]->OnLightSphereSelectGemstone(lightsphere, target);
}

void GemController::SpecialItemMgrOnEmptyGridDispose(Vector2Int pos, Const::Trigger trigger, Vector2Int source) {
  for (size_t i = 0; i < specialItemMgrs.size(); ++i) specialItemMgrs[i]->OnEmptyGridDispose(pos, trigger, source);
}

bool GemController::SpecialItemMgrHandleNormalGemstoneDispose(ItemModel* gem) {
  for (size_t i = 0; i < specialItemMgrs.size(); ++i)
    if (specialItemMgrs[i]->HandleNormalGemstoneDispose(gem)) return true;
  return false;
}

void GemController::SpecialItemMgrHandleHitCell(Gemstone* gem) {
  for (size_t i = 0; i < specialItemMgrs.size(); ++i) specialItemMgrs[i]->HandleHitCellItem(gem);
}

bool GemController::IsItemManagerCanEnterResult() const {
  for (size_t i = 0; i < specialItemMgrs.size(); ++i)
    if (!specialItemMgrs[i]->CanFinishLevel()) return false;
  return true;
}

void GemController::DisposeSpecialItemMgr() {
  // The list is taken over first, so a manager that asks for the list while it is told sees it empty.
  std::vector<std::unique_ptr<BaseSpecialItemMgr>> dropped = std::move(specialItemMgrs);
  specialItemMgrs.clear();
  for (auto& manager : dropped) manager->Dispose();
}

}  // namespace Vantor
