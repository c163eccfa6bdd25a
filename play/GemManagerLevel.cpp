// The level controller's level start, selection and exit.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/Global.h"
#include "assets/LevelDataChecker.h"
#include "assets/LevelManager.h"
#include "assets/NetEventDefine.h"
#include "board/Gemstone.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/RandomUtils.h"
#include "foundation/StringUtils.h"
#include "foundation/TimeManager.h"
#include "foundation/TimeTaskManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/LogReads.h"
#include "platform/data/Json.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"
#include "play/BoardRecord.h"
#include "play/BoardRecordPlayer.h"
#include "play/BoardScreen.h"
#include "play/BuildHintSearch.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IBoardTargetScanner.h"
#include "play/IEstimateBoard.h"
#include "play/IGameMessagePost.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IHintManager.h"
#include "play/IShareDataService.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"

namespace Vantor {

using platform::Format;
using platform::Log;
using GS = Const::GameState;

namespace {
constexpr int32_t kCoinType = 21;
constexpr int32_t kStarResource = 1001;
constexpr float kExitGuideDelay = 0.5f;
constexpr float kRewardDelay = 0.2f;
constexpr int32_t kNamedLevelType = 1;

#ifndef NDEBUG
// Test builds: the build's search of the board, run again, finds the same hints in the same order.
void CheckBuildHintsHold(IHintManager& hints) {
  HintManager& search = static_cast<HintManagerAdapter&>(hints).Hints();
  using Group = std::tuple<Const::PatternType, Const::DirectionType, Const::SwipeType, const Gemstone*,
                           std::vector<const Gemstone*>>;
  const auto found = [&search] {
    std::vector<Group> groups;
    for (const MatchGroupPtr& group : search.getMatches()) {
      std::vector<const Gemstone*> cells;
      for (const GemstoneRef& cell : group->cells) cells.push_back(cell.get());
      groups.emplace_back(group->PatternType, group->Direction, group->SwipeType, group->SwipeTarget.get(),
                          std::move(cells));
    }
    std::vector<const Gemstone*> items;
    for (const GemstoneRef& item : search.getItems()) items.push_back(item.get());
    return std::make_tuple(groups, items, search.GetComboItemGroups().size(), search.hintIndex);
  };
  const auto before = found();
  hints.ManualUpdate(true);
  assert(before == found());
}
#endif
}  // namespace

void GemManager::ApplyLevelParams(const std::string& lvParamJsonStr) {
  if (lvParamJsonStr.empty()) return;
  const nlohmann::json params = platform::JsonUtils::TryParse(lvParamJsonStr).value_or(nullptr);
  if (!params.is_object()) {
    Log::Error(Format(PlayTexts::BadLevelParams, lvParamJsonStr));
    return;
  }
  auto it = params.find(std::string(PlayTexts::ExcessiveFillKey));
  if (it == params.end()) return;
  gemLevelEnv.ExcessiveFill = it->is_number_integer() && it->get<int64_t>() == 1;
}

void GemManager::selectGame(int32_t Level, Const::GameType gameType, Const::GameRunType runType,
                            const std::string& lvParamJsonStr) {
  (void)gameType;
  Log::Info(std::string(PlayTexts::SelectGameInt));
  if (!initFinish) Init();
  gemController_->removerAllStone();
  if (auto* userData = PlayServices::Resolve<IUserDataService>(); userData != nullptr && userData->GetLife() < 0)
    return;
  LevelManager* levels = LevelManager::Instance();
  if (levels == nullptr || !levels->loadLevelData(Level)) {
    if (IGemServices* services = GemServices()) services->GameState(-1);
    return;
  }
  currentLevel = Level;
  gameRunType = runType;
  if (IGuideService* guide = GuideService()) guide->InitCurLvGuide(Level);
  gameLevelType = Const::GameType::Normal;
  curLevelStr.clear();
  // Automatic runs give no butler gifts and place no boosters.
  const bool player = gameState != GS::IsAutoRun;
  gemLevelEnv.ButlerGiftState = gemLevelEnv.BoosterState = gemLevelEnv.SuperBallState = player;
  ApplyLevelParams(lvParamJsonStr);
  StartGame();
  gameState = GS::IsGameing;
}

void GemManager::selectGame(const std::string& Level, Const::GameType gameType, Const::GameRunType runType,
                            const std::string& lvParamJsonStr) {
  Log::Info(std::string(PlayTexts::SelectGameString));
  if (!initFinish) Init();
  gemController_->removerAllStone();
  if (auto* userData = PlayServices::Resolve<IUserDataService>(); userData != nullptr && userData->GetLife() < 0)
    return;
  LevelManager* levels = LevelManager::Instance();
  if (levels == nullptr || !levels->loadLevelData(std::string_view(Level))) {
    if (IGemServices* services = GemServices()) services->GameState(-1);
    return;
  }
  currentLevel = 0;
  curLevelStr = Level;
  gameLevelType = gameType;
  const bool player = gameState != GS::IsAutoRun;
  gemLevelEnv.ButlerGiftState = gemLevelEnv.BoosterState = gemLevelEnv.SuperBallState = player;
  ApplyLevelParams(lvParamJsonStr);
  gameRunType = runType;
  StartGame();
  gameState = GS::IsGameing;
}

void GemManager::quickGame() {
  if (!initFinish) Init();
  if (auto* userData = PlayServices::Resolve<IUserDataService>()) currentLevel = userData->GetLevel();
  LevelManager* levels = LevelManager::Instance();
  if (levels == nullptr || !levels->loadLevelData(currentLevel)) {
    if (IGemServices* services = GemServices()) services->GameState(-1);
    return;
  }
  gameLevelType = Const::GameType::Normal;
  StartGame();
  gameState = GS::IsGameing;
}

void GemManager::resetGame() {
  if (!initFinish) Init();
  gemController_->removerAllStone();
  StartGame();
}

void GemManager::StartGame() {
  Log::Info(std::string(PlayTexts::StartGame));
  if (!initFinish) Init();
  LevelManager* levels = LevelManager::Instance();
  auto* userData = PlayServices::Resolve<IUserDataService>();
  IGemServices* services = GemServices();
  // Per-level state: touch on, counters and the run rate back to their starts.
  SetTouchEnable(true);
  composeMatchGroupIndex = 1;
  matchGroupList.clear();
  pendingMatchGroups = 0;
  boosterDelayTime = 0.0f;
  Const::gemRunRate = 1.0f;
  resultCoin = 0;
  resultStar = 0;
  GameRunTime = 0.0f;
  moveNum = levels != nullptr ? levels->getMoveNum() : 0;
  ButlerGiftTarget.clear();
  targetFinish = false;
  endTime = 0.0f;
  waitAniTime = 0.0f;
  hittedGemstone.clear();
  resultReplaceGemList.clear();
  resultItemList.clear();
  // The result record of this level.
  gemResult.Reset();
  gemResult.BuyEndItem.clear();
  gemResult.Level = currentLevel;
  gemResult.gameLevelType = gameLevelType;
  gemResult.kingdomLevel = curLevelStr;
  gemResult.MoveNum = std::abs(moveNum);
  gemResult.ButlerLevel = userData != nullptr ? userData->GetButlersGitLv() : 0;
  gemResult.StartTime = TimeManager::GetCurrentClientTimestamp() / 1000;
  if (userData != nullptr) gemResult.lightingEventStartTime = userData->GetLightingEventStartTime();
  // The seed: every later board decision of the level follows from it. A replay takes its record's seed; a
  // fixed seed (headless runs and tools) stands in for the client time.
  // A record file that breaks its format is refused whole and the level starts on a fresh seed; an empty one
  // leaves the record as the reset made it (seed 0, no steps).
  movesCounted = 0;
  std::optional<int32_t> replaySeed;
  if (gameRunType == Const::GameRunType::Replay) {
    recordPlayer->Reset();
    const std::filesystem::path file =
        std::filesystem::path(platform::Application::dataPath()) / Format(PlayTexts::RecordFile, currentLevel);
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
      const GridPoint size = levels != nullptr ? levels->getGridSize() : GridPoint{};
      if (gemResult.boardRecord.ReadFromFile(file, size.x * size.y) != RecordReadResult::Refused)
        replaySeed = gemResult.boardRecord.Seed();
    }
  }
  if (replaySeed) {
    RandomUtils::InitLevelRandom(*replaySeed);
    gemResult.RandomSeed = *replaySeed;
    gemResult.MoveNum = 0;
    moveNum = 0;  // a replay counts its moves up
    SetSilentMode(false);
  } else {
    const auto seed = fixedSeed ? *fixedSeed : static_cast<int32_t>(TimeManager::GetCurrentClientTimestamp() / 1000);
    RandomUtils::InitLevelRandom(seed);
    gemResult.boardRecord.set_Seed(seed);
    gemResult.boardRecord.set_Level(currentLevel);
    gemResult.RandomSeed = seed;
  }
  // Targets; the pieces ask the same counts when they decide whether they are an open target.
  targetData = levels != nullptr ? levels->getTargetData() : LevelTargetRecord{};
  allTargetNum = 0;
  for (const auto& [type, count] : targetData)
    if (count > 0) allTargetNum += count;
  GemstoneHelper::levelTargetCount = [](Const::GemstoneType type) {
    const GemManager* manager = Instance();
    return manager != nullptr ? manager->GetTargetDataByType(type) : 0;
  };
  // What the level gives besides its board: butler gifts and boosters, unless the environment says no.
  if (platform::LogReads(platform::LogType::Log))
    Log::Info(Format(PlayTexts::LevelEnvState, gemLevelEnv.ButlerGiftState, gemLevelEnv.BoosterState,
                     gemLevelEnv.SuperBallState));
  butlersGitInitFinish = !gemLevelEnv.ButlerGiftState;
  boostersInitFinish = !gemLevelEnv.BoosterState;
  if (gemLevelEnv.ButlerGiftState && userData != nullptr) userData->TempResetButlersGitLv();
  // The board, then the level's configuration row and the scripts' target anchors.
  gemController_->initMap();
  CheckAddRationState();
  if (services != nullptr) services->ClearGameTarget();
  lastSwapMark = 0;
  // The board fits the screen; the scripts hear the moves, the targets and the start.
  FitBoardToScreen();
  // The board build searched this board already (mostly nothing changed it since): then its hints stand.
  if (hintManager_) {
    if (!BuildHintSearch::Holds(hintManager_.get())) hintManager_->ManualUpdate(true);
#ifndef NDEBUG
    else
      CheckBuildHintsHold(*hintManager_);
#endif
  }
  BuildHintSearch::Forget();
  OnMoveNumChange();
  ChangeTarget(nullptr, true);
  if (services != nullptr) services->GameState(1);
  // The flight cameras between board and interface are set here once the item views exist. The running level
  // check forgets what it reported during the last level.
  if (LevelDataChecker* checker = LevelDataChecker::Instance()) checker->OnLevelStart();
  isUsingSkill = false;
}

void GemManager::FitBoardToScreen() {
  const platform::Vector2 screen = BoardScreen::Size();
  const float width = screen.x, height = screen.y;
  if (width <= 0.0f || height <= 0.0f) return;
  const float s = std::max(1920.0f / height, 1080.0f / width);
  const platform::Rect safe = BoardScreen::SafeArea();
  const float top = 63.0f / s;
  const float available = safe.height - 579.0f / s - top;
  const int32_t rows = LevelManager::Instance() != nullptr ? LevelManager::Instance()->getGridSize().y : 0;
  const float needed = static_cast<float>(rows) * 1.22f * 100.0f / s;
  // The two lines are made only when the log's info lines go somewhere.
  if (platform::LogReads(platform::LogType::Log)) {
    const std::string area =
        Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", safe.x, safe.y, safe.width, safe.height);
    Log::Info(std::string(PlayTexts::CurrentSafeArea) + area);
    Log::Info(Format(PlayTexts::ScaleLine, available / (needed + top), available, needed, top, area, s, width));
  }
  // A screen too small to leave any room keeps the scale rather than turning the board over.
  if (available < needed && available > 0.0f) {
    checkBordScale = available / (needed + top);
    transform().set_localScale({checkBordScale, checkBordScale, 1.0f});
  }
}

void GemManager::CheckAddRationState() {
  auto* share = PlayServices::Resolve<IShareDataService>();
  currentLevelConfig.reset();
  if (share != nullptr)
    currentLevelConfig = currentLevel > 0 ? share->GetLevelConfig(currentLevel) : share->GetSpecialConfig(curLevelStr);
  IEstimateBoard* estimate = gemController_->GetEstimateBoard();
  if (currentLevelConfig) {
    if (currentLevelConfig->step_fix.empty()) {
      if (estimate != nullptr) estimate->set_InGameEnable(false);
    } else {
      const auto range = StringUtils::splitToInt(currentLevelConfig->step_fix, StringUtils::SEP_comma);
      if (estimate != nullptr) estimate->set_InGameEnable(range.size() == 2);
      if (range.size() == 2 && estimate != nullptr)
        estimate->SetStepFixRange(std::min(range[0], range[1]), std::max(range[0], range[1]));
      const auto rangeB = StringUtils::splitToInt(currentLevelConfig->step_fix_b, StringUtils::SEP_comma);
      if (rangeB.size() == 2 && estimate != nullptr)
        estimate->SetStepFixRangeB(std::min(rangeB[0], rangeB[1]), std::max(rangeB[0], rangeB[1]));
    }
  }
  if (gameState == GS::IsAutoRun) {
    if (Global::AutoVideoMode) gemController_->SetAddRationEnable(true);
  } else if (!(currentLevel > 0 && currentLevelConfig)) {
    gemController_->SetAddRationEnable(false);
  }
}

void GemManager::CheckEnterScene() {
  if (gemController_ == nullptr) return;
  gemController_->CheckEnterScene();
  ChangeTarget(nullptr, true);
}

void GemManager::StartAutoRun(int32_t level, Const::GameRunType runType, bool silent) {
  gameState = GS::IsAutoRun;
  SetSilentMode(silent);
  selectGame(level, Const::GameType::Normal, runType, "");
  CheckEnterScene();
}

void GemManager::StartAutoRun(const std::string& level, Const::GameRunType runType, bool silent) {
  gameState = GS::IsAutoRun;
  SetSilentMode(silent);
  selectGame(level, static_cast<Const::GameType>(kNamedLevelType), runType, "");
  CheckEnterScene();
}

void GemManager::SetSilentMode(bool value) {
  silentMode = value;
  Global::ShowGemDisplay = !value;
  platform::Time::set_targetFrameRate(value ? 120 : 30);
}

bool GemManager::checkFileExists(const std::string& level) {
  LevelManager* levels = LevelManager::Instance();
  return levels != nullptr && levels->checkFileExists(level);
}

void GemManager::exitGame(bool isUIExit) {
  if (gameState == GS::InMenu) return;
  if (gameState == GS::IsAutoRun) platform::Time::set_timeScale(1.0f);
  if (isUIExit) {
    if (!Global::ShowGemDisplay) SetSilentMode(false);
    gemResult.SetLevelPassType(2);
    resultCoin = 0;
    resultStar = 0;
  }
  const GS previous = gameState;
  gameState = GS::InMenu;
  IGemServices* services = GemServices();
  if (services != nullptr) services->GameState(2);
  // Release the level's registry of light-sphere colours and paint chains, its board and the pieces still
  // waiting for their disposal.
  if (gemController_) {
    gemController_->GetSpecialItemMgr().Dispose();
    gemController_->removerAllStone();
  }
  delayDisposeStones.clear();
  if (hintManager_ && hintManager_->IsHintEnabled()) hintManager_->DisableShouldShown();
  // The tutorial hears of the exit on the application clock, which outlives the level's tasks.
  const std::string levelText = std::to_string(gemResult.Level);
  TimeManager::Instance();
  TimeManager::delayCall(kExitGuideDelay, TimeManager::CallBack([levelText](const TimerDatas&) {
                           if (auto* guide = PlayServices::Resolve<IGuideService>())
                             guide->GamePostEventToGuid(std::string(PlayTexts::GuideExitLevel), levelText, "", "");
                         }));
  if (const int32_t* coins = targetData.Find(kCoinType)) resultCoin = *coins;
  // A level left from any other state ends as a manual exit, through the same end as a won or lost one.
  if (previous == GS::IsWin || previous == GS::IsResult || previous == GS::IsReward)
    ReceiveLevelReward();
  else
    GameOver(Const::OverState::ManulExit);
  if (gemController_) gemController_->DisposeSpecialItemMgr();
  resultReplaceGemList.clear();
  resultItemList.clear();
  // Groups are shared with the hint lists: each pending one is emptied, not only dropped from the list.
  for (const MatchGroupPtr& group : matchGroupList)
    if (group) group->Reset();
  matchGroupList.clear();
  pendingMatchGroups = 0;
  timeTaskManager->Clear();
  boardTargetScanner->Reset();
  GemstoneModelFactory::Release();
}

void GemManager::ReceiveLevelReward() {
  if (resultStar > 0) gemResult.AddResource(kStarResource, resultStar);
  gemResult.AddResource(kCoinType, resultCoin);
  platform::Ref<GemManager> self(this);
  TimeManager::Instance();
  TimeManager::delayCall(kRewardDelay, TimeManager::CallBack([self](const TimerDatas&) {
                           GemManager* manager = self.get();
                           if (manager == nullptr) return;
                           if (IGemServices* services = manager->GemServices())
                             services->ReceiveCoinReward(manager->gemResult);
                         }));
}

// ---- the player's data to the game server ----

IUserDataService* GemManager::PlayerDataFor(std::string_view messageId) const {
  auto* userData = PlayServices::Resolve<IUserDataService>();
  if (userData == nullptr) Log::Warning(Format(PlayTexts::SyncWithoutPlayerData, messageId));
  return userData;
}

void GemManager::SyncUserData() {
  IUserDataService* userData = PlayerDataFor(NetEventDefine::SaveUserData);
  if (userData == nullptr) return;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  params[std::string(PlayTexts::SyncLevelKey)] = userData->GetLevel();
  params[std::string(PlayTexts::SyncButlerGiftLevelKey)] = userData->GetBulterGiftLevel();
  params[std::string(PlayTexts::SyncKingsLevelKey)] = userData->GetKingsLevel();
  PostGameMessage(NetEventDefine::SaveUserData, params);
}

void GemManager::SyncItemData() {
  IUserDataService* userData = PlayerDataFor(NetEventDefine::SaveItemData);
  if (userData == nullptr) return;
  auto entry = [](int32_t id, std::string_view key, int64_t value) {
    nlohmann::ordered_json item = nlohmann::ordered_json::object();
    item[std::string(PlayTexts::SyncIdKey)] = id;
    item[std::string(key)] = value;
    return item;
  };
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const auto& [id, count] : userData->GetBagItems()) items.push_back(entry(id, PlayTexts::SyncCountKey, count));
  nlohmann::ordered_json limited = nlohmann::ordered_json::array();
  for (const auto& [id, endMs] : userData->GetUnlimitedItems())
    limited.push_back(entry(id, PlayTexts::SyncTimestampKey, endMs));
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  params[std::string(PlayTexts::SyncItemsKey)] = std::move(items);
  params[std::string(PlayTexts::SyncLimitItemsKey)] = std::move(limited);
  PostGameMessage(NetEventDefine::SaveItemData, params);
}

void GemManager::PostGameMessage(std::string_view messageId, const nlohmann::ordered_json& params) {
  if (auto* client = PlayServices::Resolve<IGameMessagePost>()) {
    client->HttpPost(messageId, params);
    return;
  }
  Log::Warning(Format(PlayTexts::SyncWithoutClient, messageId));
}

}  // namespace Vantor
