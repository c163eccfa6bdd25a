// Moves, targets, collect counts and the end of a level: what a hit target piece takes off its target, when a
// level is over and whether it is won, and the reward the victory sequence hands out.

#include <algorithm>
#include <cassert>
#include <string>

#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemstoneSelector.h"
#include "play/IBoardTargetScanner.h"
#include "play/IGemServices.h"
#include "play/PlayTexts.h"

namespace Vantor {

using GS = Const::GameState;
using GT = Const::GemstoneType;
using platform::Format;
using platform::Log;

namespace {
constexpr float kTargetFlyTime = 1.7f;
constexpr float kFirstEndWait = 0.2f;
constexpr float kVictoryGemLock = 5.0f;
constexpr float kAddItemInterval = 0.5f;
constexpr float kAddItemSettle = 0.4f;
constexpr float kClawCraneRise = 0.9f;
constexpr int32_t kBaseCoinEasy = 10;
constexpr int32_t kBaseCoinHard = 50;
constexpr int32_t kTilePlane = 10;
constexpr int32_t kTileRocketV = 20;
constexpr int32_t kTileRocketH = 30;
constexpr int32_t kTileBomb = 40;
constexpr int32_t kTileLightSphere = 50;

int32_t Key(GT type) { return static_cast<int32_t>(type); }
}  // namespace

// ---- targets ----

bool GemManager::IsTargetFinish(GT type) const {
  // A type with no entry in the record counts as unfinished, the same as one with pieces still to
  // take. NewGrass has a second condition: its count may be at 0 while a Boxing piece is still on
  // the board, and then it stays unfinished.
  const int32_t* count = targetData.Find(Key(type));
  if (count == nullptr || *count > 0) return false;
  if (type == GT::NewGrass) return !CellGridManager::ContainGemstone(GT::Boxing);
  return true;
}

// Raises a target that is already in the record. A type without an entry is left out rather than
// added, but ChangeTarget runs in both cases.
void GemManager::AddTargetCount(GT type, int32_t count) {
  if (int32_t* value = targetData.Find(Key(type))) *value += count;
  ChangeTarget(nullptr, false);
}

// Takes one hit off the piece's target. The controller hears of the hit first, even when the type
// is no target of this level, so keep that call above the lookup that returns early.
void GemManager::hitCellItem(Gemstone* item) {
  if (item == nullptr) return;
  if (gemController_ != nullptr) gemController_->SpecialItemMgrHandleHitCell(item);
  const GT type = item->gemstoneType();
  int32_t* count = targetData.Find(Key(type));
  if (count == nullptr) return;
  if (type == GT::Grass) {
    // A grass piece counts once per instance id, however often it is hit; without this set a
    // second hit on the same piece would take another one off the target.
    if (hittedGemstone.contains(item->InstanceId())) return;
    hittedGemstone.insert(item->InstanceId());
  }
  // The unclamped value tells the hit that meets the target from later ones. With 1 stored, left
  // is 0 and the method goes on; with 0 stored, left is -1, the entry stays at 0 and the method
  // returns below.
  const int32_t left = *count - 1;
  IGemServices* services = GemServices();
  const platform::Vector3 position = item->transform().position();
  if (type == GT::Coin) {
    *count = left;  // the coin entry may go below 0: it carries the coins at the end
    if (services != nullptr) services->DoFly(Key(type), left, position, {0.0f, -0.5f, 0.0f}, 0.0f);
    return;
  }
  *count = std::max(left, 0);
  if (left < 0) return;  // already met
  auto& messenger = platform::Messenger::Default();
  // Since a hit with left below 0 has already returned, left == 0 marks the hit that meets the
  // target, and the message goes out on that hit alone.
  if (type == GT::Mail) {
    if (left == 0) messenger.Publish(std::string(EventMsg::MailTargetFinish), std::string());
    waitAniTime = kTargetFlyTime;
  }
  // The wait is set even when there are no services to show the flight, so the timing of the level
  // does not depend on them.
  auto fly = [&](platform::Vector3 from) {
    if (services != nullptr) services->DoFly(Key(type), left, from, {0.0f, 0.0f, 0.0f}, 0.0f);
    waitAniTime = kTargetFlyTime;
  };
  // These types show their progress by a flying piece and return here. The other types fall
  // through to ChangeTarget, which gets a record holding just the one changed entry with its
  // clamped count.
  switch (type) {
    case GT::Cookie:
      if (left == 0) messenger.Publish(std::string(EventMsg::KillAllCandyJar), std::string());
      fly(position);
      return;
    case GT::Package:
    case GT::Jadeite:
    case GT::Scallop:
    case GT::Biscuit: fly(position); return;
    case GT::ClawCrane: fly({position.x, position.y + kClawCraneRise, position.z}); return;
    default: break;
  }
  LevelTargetRecord one;
  one.Set(Key(type), *count);
  ChangeTarget(&one, false);
  if (services != nullptr && (item->isNormal() || type == GT::Bird)) services->PlayTargetEffect(Key(type));
  if (type == GT::Mail) waitAniTime = kTargetFlyTime;
}

// ---- collect counts ----

void GemManager::DealTheCollectEvent(GT gemType, platform::Vector3 initPos, int32_t count) {
  // Without services the method returns before the count, so neither the animation nor the entry
  // in gemResult happens. The two overloads below keep the same rule.
  IGemServices* services = GemServices();
  if (services == nullptr) return;
  const Const::GemCollectType kind = GemResult::GetCollectType(gemType);
  services->DoCollectAni(static_cast<int32_t>(kind), initPos, count);
  gemResult.AddCollectCount(kind, count);
}

void GemManager::DealTheCollectEvent(Gemstone* gemstone, int32_t count) {
  IGemServices* services = GemServices();
  if (services == nullptr || gemstone == nullptr) return;
  const Const::GemCollectType kind = GemResult::GetCollectType(gemstone);
  services->DoCollectAni(static_cast<int32_t>(kind), gemstone->transform().position(), count);
  gemResult.AddCollectCount(kind, count);
}

// Two pieces used together count as one collect of their combined kind, not as one for each piece.
void GemManager::DealTheCollectEvent(int32_t tiledIdA, int32_t tiledIdB, platform::Vector3 initPos) {
  IGemServices* services = GemServices();
  if (services == nullptr) return;
  const Const::GemCollectType kind = GemResult::GetCollectType(tiledIdA, tiledIdB);
  services->DoCollectAni(static_cast<int32_t>(kind), initPos, 1);
  gemResult.AddCollectCount(kind, 1);
}

// Counts without an animation, and so works without services, unlike DealTheCollectEvent.
void GemManager::CountActivityGemStone(Const::GemCollectType type, int32_t num) {
  gemResult.AddCollectCount(type, num);
}

// ---- moves ----

void GemManager::CheckAddRation() {
  // Compares the share of moves left with the share of targets left, the latter weighted by 1.2,
  // and turns the ration on when the moves lag behind. With 5 of 20 moves and 3 of 10 targets
  // left, 0.25 is below 0.36 and it is on; with 10 moves left, 0.5 is not and it is off.
  if (!currentLevelConfig || currentLevelConfig->difficulty_control <= 0 || gemController_ == nullptr) return;
  const int32_t left = GetNowTargetNum();
  // Both sides are cast before the division, as an integer division would give 0 for any partly
  // used move count. The zero checks here and below keep a level without moves or targets from
  // dividing by zero.
  const float moveRatio =
      gemResult.MoveNum != 0 ? static_cast<float>(moveNum) / static_cast<float>(gemResult.MoveNum) : 0.0f;
  const float targetRatio =
      allTargetNum != 0 ? static_cast<float>(left) * 1.2f / static_cast<float>(allTargetNum) : 0.0f;
  Log::Info(Format(PlayTexts::AddRationCheck, moveNum, gemResult.MoveNum, moveRatio, left, allTargetNum, targetRatio));
  gemController_->SetAddRationEnable(moveRatio < targetRatio);
}

// The last entry is the new move count and the ones before it are item codes. {3, 2, 5} places a
// bomb at once and a rocket after 0.5, then sets the moves to 5 at 2 * 0.5 + 0.4 = 1.4. An empty
// list changes nothing, so the level stays lost.
void GemManager::addMove(const std::vector<int32_t>& addItem) {
  if (addItem.empty()) return;
  const int32_t newMoves = addItem.back();
  size_t picked = 0;
  if (addItem.size() >= 2) {
    const std::vector<Gemstone*> gems = GemstoneSelector::GetGemstoneList(
        static_cast<int32_t>(addItem.size() - 1), true, GemstoneSelector::ExcludeItemMatchFilter);
    platform::Ref<GemManager> self(this);
    for (size_t i = 0; i < gems.size(); ++i) {
      Gemstone* gem = gems[i];
      // Counted before the code is looked at, so an unknown code places nothing but still takes up
      // its half second.
      ++picked;
      const platform::Vector2Int cell{gem->ColumnIndex(), gem->RowIndex()};
      int32_t tile = 0;
      switch (addItem[i]) {
        case 4: tile = kTileLightSphere; break;
        case 3: tile = kTileBomb; break;
        case 2:
          ScanBoard();
          tile = RocketTileFor(cell);
          break;
        default: break;
      }
      if (tile == 0) continue;
      // The cell is captured instead of the gem pointer, since the replacement happens later and
      // needs only the place. The state check drops the item if the level has left IsLost by then.
      // The last item is due 0.9 before the callback that resumes the game, so that callback does
      // not cut it off.
      WaitTime(static_cast<float>(i) * kAddItemInterval, [self, cell, tile] {
        GemManager* manager = self.get();
        if (manager == nullptr || manager->gameState != GS::IsLost) return;
        if (Gemstone* made = manager->CreateAndReplace(cell, tile, true)) made->showScaleTweenAnimate();
      });
    }
  }
  const float delay = picked > 0 ? static_cast<float>(picked) * kAddItemInterval + kAddItemSettle : 0.0f;
  platform::Ref<GemManager> self(this);
  WaitTime(delay, [self, newMoves] {
    GemManager* manager = self.get();
    if (manager == nullptr) return;
    manager->moveNum = newMoves;
    manager->OnMoveNumChange();
    ++manager->gemResult.AddMoveCount;
    manager->gameState = GS::IsGameing;
  });
}

// ---- the end of a level ----

bool GemManager::IsWin() const { return GetNowTargetNum() <= 0; }

bool GemManager::IsOver() const { return IsOverWith(GetNowTargetNum()); }

// Met targets end the level only once the item manager agrees. Until then the check falls through
// to the moves, so a level with its targets met and no moves left is over as well, and
// canEnterResult then holds back the result.
bool GemManager::IsOverWith(int32_t targetsLeft) const {
  if (targetsLeft <= 0 && (gemController_ == nullptr || gemController_->IsItemManagerCanEnterResult())) return true;
  // Replays and pass runs count their moves up from where they start (a replay from 0), so their moves never
  // run out.
  if (gameRunType == Const::GameRunType::Replay || gameRunType == Const::GameRunType::PassLevel) return false;
  return moveNum < 1;
}

// Holds the result back while the board is still busy. During play it first asks for 0.2 of
// endTime, which CheckLevelEnd adds up from the passes refused here; with a dt of 0.05 that is
// about four passes.
bool GemManager::canEnterResult() const {
  if (gameState == GS::IsGameing && endTime < kFirstEndWait) return false;
  if (!IsFinishMove()) return false;
  if (GetNowTargetNum() <= 0) return gemController_ == nullptr || gemController_->IsItemManagerCanEnterResult();
  return true;
}

void GemManager::CheckLevelEnd(float dt) {
  // The targets are counted once: nothing below changes them before the second look.
  const int32_t targets = GetNowTargetNum();
  const bool over = IsOverWith(targets);
  // Touch follows the end check, except in the two booster states, where it is left as it stands.
  // The setter is called only when the value has to change.
  if (gameState != GS::AddBoosterItem && gameState != GS::AddBulterItem) {
    if (over && IsTouchEnable())
      SetTouchEnable(false);
    else if (!over && !IsTouchEnable())
      SetTouchEnable(true);
  }
  assert(targets == GetNowTargetNum());
  const bool targetsLeft = targets > 0;
  // targetFinish makes this message go out once. It does not wait for the level to be over, so
  // listeners may hear it while the item manager still holds back the result.
  if (!targetsLeft && !targetFinish) {
    targetFinish = true;
    platform::Messenger::Default().Publish(std::string(EventMsg::LevelTargetFinish),
                                           std::string(EventMsg::LevelTargetFinish));
  }
  if (!over) return;
  if (!canEnterResult()) {
    endTime += dt;
    return;
  }
  // The targets decide, not the moves: a last move that meets them wins with moveNum at 0.
  if (!targetsLeft) {
    gameState = GS::IsWin;
    // Draws the reward gems with the plane flag as it stands now. victoryResult refreshes the flag
    // and draws again, replacing these lists.
    if (currentLevel > 0 && gameRunType != Const::GameRunType::Replay) getVictoryResultData();
    GameOver(Const::OverState::VictoryResult);
  } else {
    gameState = GS::IsLost;
    GameOver(Const::OverState::Lost);
  }
  limitGameIsStart = false;
}

void GemManager::GameOver(Const::OverState state) {
  // Stamped only while it is 0, so a second GameOver keeps the first end time. GemResult::Reset
  // sets it back to 0.
  if (gemResult.EndTime == 0) gemResult.EndTime = TimeManager::GetCurrentClientTimestamp() / 1000;
  if (state == Const::OverState::Win) Log::Info(std::string(PlayTexts::GameIsWin));
  if (IGemServices* services = GemServices()) services->GameOver(state);
  // Without a login the login request starts here once the server connection exists.
  platform::Messenger::Default().Publish(std::string(PlayTexts::GameOverChannel), state);
  if (state == Const::OverState::VictoryResult && !silentMode) SendGameOverEvent(true);
}

void GemManager::SendGameOverEvent(bool isVictory) {
  // The level result goes to the analytics once they exist.
  (void)isVictory;
}

void GemManager::ChangeToResult(Const::OverState state) {
  if (gameState != GS::IsAutoRun && gameState != GS::IsGameing) return;
  // Set before GameOver, so that its listeners already find IsReward and a repeated call fails the
  // check above.
  gameState = GS::IsReward;
  GameOver(state);
}

void GemManager::DoGameFail() {
  if (gameState == GS::IsLost) SendGameOverEvent(false);
}

// Turns leftover moves into pieces, one gem for each move as far as the gems reach: 7 moves and 5
// normal gems give 5. Both lists are filled in step, so the item at an index belongs to the gem at
// the same index. moveNum itself is not spent here.
void GemManager::getVictoryResultData() {
  resultReplaceGemList.clear();
  resultItemList.clear();
  std::vector<Gemstone*> gems = CellGridManager::GetNormalGemstones(false, false, false);
  int32_t n = std::min(moveNum, static_cast<int32_t>(gems.size()));
  // A gem drawn twice is drawn again: with n at most the gem count, the draws end.
  while (n > 0 && !gems.empty()) {
    const auto index = static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(gems.size())));
    Gemstone* gem = gems[index];
    const bool taken = std::any_of(resultReplaceGemList.begin(), resultReplaceGemList.end(),
                                   [gem](const GemstoneRef& g) { return g.get() == gem; });
    if (taken) continue;
    gem->SetLock(kVictoryGemLock);
    resultReplaceGemList.emplace_back(gem);
    resultItemList.push_back(isPlaneActivity ? kTilePlane
                                             : (RandomUtils::LevelRange(0, 2) == 0 ? kTileRocketH : kTileRocketV));
    --n;
  }
}

void GemManager::victoryResult(platform::Vector3 startPos) {
  if (gameState != GS::IsWin) return;
  // The crash report's victory tag goes through the phone SDK once it reports crashes.
  moveTextPos = startPos;
  IGemServices* services = GemServices();
  // Has to be read before the draw below, which picks plane tiles when the flag is set and a
  // random rocket direction otherwise.
  isPlaneActivity = services != nullptr && services->GetPlaneActivityStatues();
  getVictoryResultData();
  gameState = GS::IsReward;
  resultCoin = GetLevelBaseCoin() + moveNum;
  if (currentLevel > 0) resultStar = 1;
  // The level's targets are dropped and the coins become the only entry. Later coin pieces passed
  // to hitCellItem count down from this number, which is the base coins plus one for each move
  // left, such as 50 + 6 = 56.
  targetData = LevelTargetRecord{};
  targetData.Set(Key(GT::Coin), resultCoin);
}

void GemManager::quickGetResult() {
  if (gameState != GS::IsResult && gameState != GS::IsWin) return;
  Log::Info(std::string(PlayTexts::QuickGetResult));
  if (!Global::newVersion && currentLevel > 0) resultStar = 1;
  // The leftover moves go into the coins before moveNum is cleared; the other way round they would
  // be lost.
  targetData.Set(Key(GT::Coin), GetLevelBaseCoin() + moveNum);
  moveNum = 0;
  gameState = GS::IsReward;
}

int32_t GemManager::GetLevelBaseCoin() const {
  const ConstDataConfig* config = DataManager::Instance().ConstDataConfig();
  const CommonLevelConfig* row = config != nullptr ? config->GetLevelConfig(currentLevel, true) : nullptr;
  // A level without a config row is logged and paid at the easy rate, so the reward goes on.
  if (row == nullptr) {
    Log::Error(Format(PlayTexts::NoLevelConfig, currentLevel));
    return kBaseCoinEasy;
  }
  return row->difficulty_level <= 0 ? kBaseCoinEasy : kBaseCoinHard;
}

}  // namespace Vantor
