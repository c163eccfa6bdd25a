// The butler's gifts at a level's start (special items the scripts fly in onto chosen gems), and the cells
// and items the scripts place on the board for their own flights.

#include <string>

#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemstoneSelector.h"
#include "play/IBoardTargetScanner.h"
#include "play/IGemServices.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"

namespace Vantor {

using GS = Const::GameState;
using GT = Const::GemstoneType;
using platform::Format;
using platform::Log;

namespace {
constexpr int32_t kGiftCount = 5;
constexpr float kGiftHold = 2.5f;
constexpr float kReserveHold = 3.0f;
constexpr float kVibrateDelay = 0.15f;
// With no config, or no value in it, the gifts open only from level 999.
constexpr int32_t kDefaultOpenLevel = 999;
constexpr int32_t kTilePlane = 10;
constexpr int32_t kTileGoldPlane = 1033;
constexpr int32_t kTilePlatinumPlane = 1034;
constexpr int32_t kTileRocketV = 20;
constexpr int32_t kTileRocketH = 30;
constexpr int32_t kTileBomb = 40;
constexpr int32_t kTileLightSphere = 50;

bool InsideBoard(const GemController& controller, int32_t column, int32_t row) {
  return column >= 0 && column < controller.ColumnNum() && row >= 0 && row < controller.RowNum();
}

bool LevelEnded(GS state) {
  return state == GS::IsWin || state == GS::IsLost || state == GS::IsResult || state == GS::IsReward;
}
}  // namespace

// Starts the gift round: picks and holds the cells, then hands their positions and the tiles to
// the services. The tiles are placed later, one for each addButlersGit call. The early returns
// that leave butlersGitInitFinish unset mean "try again at a later step"; FinishButlerGit ends the
// round for good.
void GemManager::intButlersGit() {
  if (butlersGitInitFinish || gameState == GS::IsAutoRun || CellGridManager::isShuffle || isUsingSkill) return;
  IUserDataService* userData = PlayServices::Resolve<IUserDataService>();
  // A fixed butler level wins over the user's stored one; with neither, the level is 0.
  const int32_t lv = fixedButlerLevel ? *fixedButlerLevel : userData != nullptr ? userData->GetButlersGitLv() : 0;
  const ConstDataConfig* config = DataManager::Instance().ConstDataConfig();
  const int32_t openLevel = config != nullptr
                                ? config->GetK2Value(std::string(PlayTexts::ButlerGiftOpenLevel), kDefaultOpenLevel)
                                : kDefaultOpenLevel;
  if (lv < openLevel) {
    FinishButlerGit();
    return;
  }
  const std::vector<Gemstone*> candidates =
      GemstoneSelector::GetGemstoneList(kGiftCount, true, GemstoneSelector::ExcludeItemMatchFilter);
  // Targets still queued belong to a round under way, and a second round must not mix its cells
  // with them.
  if (static_cast<int32_t>(candidates.size()) < kGiftCount || !ButlerGiftTarget.empty()) return;
  // The cells are counted before anything changes: a butler level above them would leave the level waiting
  // for gifts that never come, so the gifts end there instead.
  int32_t inside = 0;
  for (Gemstone* gem : candidates)
    if (InsideBoard(*gemController_, gem->ColumnIndex(), gem->RowIndex())) ++inside;
  // With 4 cells inside the board, butler level 4 goes on and level 5 ends the gifts.
  if (inside == 0 || inside < lv) {
    Log::Warning(Format(PlayTexts::ButlerGiftShortLog, inside, lv));
    FinishButlerGit();
    return;
  }
  // While this state holds, CheckerboardReadyToFinish returns at once, so the placements are not
  // started twice. FinishButlerGit sets the state back to IsGameing.
  gameState = GS::AddBulterItem;
  SetTouchEnable(false);
  std::vector<platform::Vector3> positions;
  for (Gemstone* gem : candidates) {
    const int32_t column = gem->ColumnIndex(), row = gem->RowIndex();
    if (!InsideBoard(*gemController_, column, row)) continue;
    // The queue and the positions are filled in the same order, and addButlersGit takes cells from
    // the front, so gifts are expected to land in the order of the positions.
    ButlerGiftTarget.push_back({column, row});
    positions.push_back(gem->transform().position());
    gem->SetLock(kGiftHold);
    CellGridManager::SetFreezeCellGrid(column, row, kGiftHold, Const::GridFreezeType::Default);
  }
  // Only the first gift is of the higher kind: one 1034 and four 1033 with super planes enabled,
  // otherwise one 1033 and four 10.
  const std::vector<int32_t> tiles =
      GemController::SuperPlaneEnable
          ? std::vector<int32_t>{kTilePlatinumPlane, kTileGoldPlane, kTileGoldPlane, kTileGoldPlane, kTileGoldPlane}
          : std::vector<int32_t>{kTileGoldPlane, kTilePlane, kTilePlane, kTilePlane, kTilePlane};
  Log::Info(Format(PlayTexts::UseButlersGitLog, candidates[0]->ColumnIndex(), candidates[0]->RowIndex()));
  if (IGemServices* services = GemServices()) services->UseButlersGit(positions, tiles);
}

// Places one gift on the front cell of the queue and removes that cell, so each call uses up one
// target even when nothing is made. The call that empties the queue ends the round and gives play
// back.
void GemManager::addButlersGit(int32_t tiledId) {
  Log::Info(Format(PlayTexts::ButlerGiftTileLog, tiledId));
  // Refreshes the target counts, when a plane needs them, before RocketTileFor reads them below.
  ScanBoard();
  // A call that comes after FinishButlerGit has cleared the queue changes nothing on the board.
  if (ButlerGiftTarget.empty()) return;
  const platform::Vector2Int cell = ButlerGiftTarget.front();
  int32_t tile = tiledId;
  // The rocket direction passed in is only a placeholder: tile 30 may become 20 if the cell's
  // column holds more targets than its row.
  if (tile == kTileRocketH || tile == kTileRocketV) tile = RocketTileFor(cell);
  Gemstone* made = nullptr;
  if (Gemstone* piece = CellGridManager::GetGemstone(cell.x, cell.y, false, false)) {
    // The old piece is reported as collected before the replacement, while it is still the piece
    // on the cell.
    DealTheCollectEvent(piece, 1);
    if (tile > 0) made = CreateAndReplace(piece, tile, true);
  } else if (tile > 0) {
    // On an empty cell there is nothing to replace, so the new item has to be entered into the
    // grid by hand.
    made = addItem(cell.x, cell.y, tile);
    if (made != nullptr) CellGridManager::SetGemstone(cell.x, cell.y, made);
  }
  // The hold is lifted whether or not an item was made; otherwise the cell would stay frozen until
  // the hold ran out.
  CellGridManager::RemoveFreezeCellGrid(cell.x, cell.y);
  if (made != nullptr && CellGridManager::TiledIdToGemstoneType(tile) == GT::Plane) DealTheCollectEvent(made, 1);
  if (tile == kTileGoldPlane) SoundFxManager::Instance().PlaySound(PlayTexts::GiftGoldPlaneSound);
  if (tile == kTilePlane) SoundFxManager::Instance().PlaySound(PlayTexts::GiftPlaneSound);
  WaitTime(kVibrateDelay, [] { GameVibration::VibratePop(GlobalDefine::ShockBaseValue); });
  if (made != nullptr) made->Event().Invoke(PlayTexts::BuletGiftAdd);
  ButlerGiftTarget.erase(ButlerGiftTarget.begin());
  if (ButlerGiftTarget.empty()) FinishButlerGit();
}

// Ends the gift round on every path: level too low, too few cells, or last gift placed. The flag
// is set even when the level has ended, so no new round starts.
void GemManager::FinishButlerGit() {
  butlersGitInitFinish = true;
  // The cells still held for gifts that will not come are let go.
  for (const platform::Vector2Int& cell : ButlerGiftTarget) CellGridManager::RemoveFreezeCellGrid(cell.x, cell.y);
  ButlerGiftTarget.clear();
  // A win, loss, result or reward state must not be overwritten with IsGameing, nor touch switched
  // on again.
  if (LevelEnded(gameState)) return;
  gameState = GS::IsGameing;
  SetTouchEnable(true);
}

// Reserves random cells for a scripted flight and returns either exactly count cells or none. A
// count of zero or less gives an empty list.
std::vector<platform::Vector2Int> GemManager::GetNormalGemsPos(int32_t count) {
  std::vector<Gemstone*> candidates =
      GemstoneSelector::GetGemstoneList(count, true, GemstoneSelector::ExcludeItemMatchFilter);
  if (count <= 0 || static_cast<int32_t>(candidates.size()) < count) return {};
  // The cells are chosen before any is held, so a short answer reserves nothing.
  std::vector<Gemstone*> chosen;
  while (static_cast<int32_t>(chosen.size()) < count && !candidates.empty()) {
    const auto index = static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(candidates.size())));
    Gemstone* gem = candidates[index];
    if (InsideBoard(*gemController_, gem->ColumnIndex(), gem->RowIndex())) chosen.push_back(gem);
    // A drawn gem leaves the pool even when it lies outside the board, so no cell is chosen twice
    // and the loop ends once the pool is empty.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
  }
  if (static_cast<int32_t>(chosen.size()) < count) return {};
  std::vector<platform::Vector2Int> cells;
  for (Gemstone* gem : chosen) {
    // Both the gem and its cell are held until the item arrives; AddItemToCheckBord lifts the
    // cell's freeze.
    gem->SetLock(kReserveHold);
    CellGridManager::SetFreezeCellGrid(gem->ColumnIndex(), gem->RowIndex(), kReserveHold,
                                       Const::GridFreezeType::Default);
    cells.push_back({gem->ColumnIndex(), gem->RowIndex()});
  }
  return cells;
}

// Places one scripted item on a given cell, in the same steps as addButlersGit but without the
// gift queue or the game state. The rocket direction comes from the target counts as last scanned.
void GemManager::AddItemToCheckBord(Const::GemstoneType gemType, platform::Vector2Int gemPos) {
  int32_t tile = 0;
  switch (gemType) {
    case GT::Rocket: tile = RocketTileFor(gemPos); break;
    case GT::Plane: tile = kTilePlane; break;
    case GT::Bomb: tile = kTileBomb; break;
    case GT::LightSphere: tile = kTileLightSphere; break;
    // Other types keep tile 0: no item is made, but the cell's freeze is still lifted.
    default: break;
  }
  Gemstone* made = nullptr;
  if (Gemstone* piece = CellGridManager::GetGemstone(gemPos.x, gemPos.y, false, false)) {
    DealTheCollectEvent(piece, 1);
    if (tile > 0) made = CreateAndReplace(piece, tile, true);
  } else if (tile > 0) {
    made = addItem(gemPos.x, gemPos.y, tile);
    if (made != nullptr) CellGridManager::SetGemstone(gemPos.x, gemPos.y, made);
  }
  CellGridManager::RemoveFreezeCellGrid(gemPos.x, gemPos.y);
  // A new plane is reported as well, after the report for the piece it replaced.
  if (gemType == GT::Plane && made != nullptr) DealTheCollectEvent(made, 1);
  WaitTime(kVibrateDelay, [] { GameVibration::VibratePop(GlobalDefine::ShockBaseValue); });
  if (made != nullptr) made->Event().Invoke(PlayTexts::BuletGiftAdd);
}

}  // namespace Vantor
