#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assets/Const.h"
#include "assets/GemLevelEnv.h"
#include "assets/LevelRecords.h"
#include "board/DamageParams.h"
#include "board/GemstoneRef.h"
#include "foundation/TimerFlag.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/framework/Messenger.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "play/GemResult.h"
#include "play/ItemManager.h"
#include "play/IShareDataService.h"
#include "play/MatchGroup.h"

namespace Vantor {

class GemBoardServices;
class GemController;
class Gemstone;
class BoardRecordPlayer;
class IBoardTargetScanner;
class IGemDamageProcesser;
class IGemServices;
class IGuideService;
class IHintManager;
class IMatchFinder;
class LevelResultController;
class IUserDataService;
class LevelManager;
class TimeTaskManager;

namespace platform {
class GestureRecognizer;
class Template;
}  // namespace platform

/// The level controller: a component on the level scene's board object and the only place from which the
/// board is updated during a level. It owns the board controller, the match finder, the hint manager, the
/// level's time-task list, the board target scanner, the move-record player and the result record, and it
/// holds the level's state: the moves left, the targets with their counts, the pending match groups of the
/// running cascade and the pieces whose disposal waits for an animation.
///
/// Each engine frame (the fixed step during replays and recordings; packed steps in silent automatic runs) it
/// runs the level step DoUpdate: the special-item managers' hooks, the time tasks, the stand-still detection
/// with hints and the dead-board shuffle, the refill, every piece's frame update, the resolution of landed
/// match groups, the end-of-level test, the replay and the automatic player. Swaps (GemManagerSwap.cpp), match
/// bookkeeping and removal (GemManagerMatch.cpp, GemManagerRemoval.cpp), moves, targets and the end of a level
/// (GemManagerTargets.cpp) and the level start and exit (GemManagerLevel.cpp) each have their own file.
///
/// The scene owns the controller; the newest one is Instance(). Delays of the level run on its time tasks
/// (WaitTime), so leaving a level drops them all. While it lives it stands behind the board's BoardServices.
/// Every shared service (IGemServices, IGuideService, IUserDataService, ISdkServices, IShareDataService) is
/// optional: a level runs without any of them.
class GemManager : public platform::Component {
 public:
  GemManager();
  ~GemManager() override;

  /// The newest level controller, or null once it is destroyed.
  static GemManager* Instance();

  /// The scene's hint marker template; instantiated once by Init when set. Not owned.
  const platform::Template* hintItem = nullptr;
  /// The scene's cell background and gem templates, set by the city before the board is used. Not owned.
  const platform::Template* bgObj = nullptr;
  const platform::Template* gemstone = nullptr;
  /// The gesture recogniser whose global switch SetTouchEnable drives; null for none. Not owned.
  static inline platform::GestureRecognizer* touchInput = nullptr;

  // ---- properties ----
  bool PauseState() const { return pauseState; }
  void set_PauseState(bool value) { pauseState = value; }
  Const::GameState NowGameState() const { return gameState; }
  void set_NowGameState(Const::GameState value) { gameState = value; }
  Const::GameType NowGameType() const { return gameLevelType; }
  void set_NowGameType(Const::GameType value) { gameLevelType = value; }
  Const::GameRunType GameRunType() const { return gameRunType; }
  void set_GameRunType(Const::GameRunType value) { gameRunType = value; }
  bool LimitGameIsStart() const { return limitGameIsStart; }
  TimeTaskManager* TimeTaskMgr() const { return timeTaskManager.get(); }
  int32_t CurrentLv() const { return currentLevel; }
  const std::string& CurLevelStr() const { return curLevelStr; }
  GemResult& GetGemResult() { return gemResult; }
  IBoardTargetScanner& TargetScanner() const { return *boardTargetScanner; }
  /// The damage processor of the match removal (damage type Normal), reset for every removed group.
  IGemDamageProcesser& MatchDamageProcesser() const { return *matchDamageProcesser; }
  int32_t MoveNum() const { return moveNum; }
  void set_MoveNum(int32_t value) { moveNum = value; }
  float MoveTime() const { return moveTime; }
  float CheckBordScale() const { return checkBordScale; }
  int32_t AllTargetNum() const { return allTargetNum; }
  float newGameRunTime() const { return GameRunTime; }
  bool SilentMode() const { return silentMode; }
  BoardRecordPlayer& RecordPlayer() const { return *recordPlayer; }
  /// Moves counted in this level so far, whichever way the run type counts them.
  int32_t MovesCounted() const { return movesCounted; }
  GemLevelEnv& LevelEnv() { return gemLevelEnv; }
  GemController* gemController() const { return gemController_.get(); }
  IHintManager* hintManager() const { return hintManager_.get(); }
  /// Which piece fires when a special item is used (made by Init).
  ItemManager* itemManager() const { return itemManager_.get(); }
  /// The coins special items are worth, made by Init.
  std::unique_ptr<LevelResultController> levelResultController;
  IMatchFinder* matchManager() const { return matchManager_.get(); }
  bool InitFinish() const { return initFinish; }
  int32_t LastSwapMark() const { return lastSwapMark; }
  float DetectionTime() const { return detectionTime; }
  float WaitAniTime() const { return waitAniTime; }
  void set_WaitAniTime(float value) { waitAniTime = value; }
  bool BoostersInitFinish() const { return boostersInitFinish; }
  bool ButlersGitInitFinish() const { return butlersGitInitFinish; }
  const std::optional<LevelConfig>& CurrentLevelConfig() const { return currentLevelConfig; }
  TimerFlag* MoveStepFlag() const { return moveStepFlag.get(); }
  /// Level steps run since the controller was made.
  int32_t frameCount = 0;

  // ---- the level step and its predicates ----
  void WaitTime(float time, std::function<void()> callback);
  bool isAllGemIdle() const;
  bool isAllItemUseFinish() const;
  bool IsFinishMove() const;
  bool hasDelayDisposeStones() const { return !delayDisposeStones.empty(); }
  bool hasDelayDisposePlane() const { return !delayDisposeStones.empty() && HasDelayPlane(); }
  void DoUpdateGemstones(float dt);
  void ScanBoard();
  void CheckerboardReadyToFinish();
  void Shuffle();
  void SetTouchEnable(bool value);
  bool IsTouchEnable() const;
  int32_t RandomRange(int32_t min, int32_t max) const;
  std::optional<std::string> getGemstoneConfig(const std::string& key);
  /// One level step.
  void DoUpdate(float dt);
  /// Arms the move-idle timer and the end-of-move announcement (a move has been made).
  void ArmMoveStep();

  // ---- level start, selection and exit ----
  void selectGame(int32_t Level, Const::GameType gameType, Const::GameRunType runType,
                  const std::string& lvParamJsonStr);
  void selectGame(const std::string& Level, Const::GameType gameType, Const::GameRunType runType,
                  const std::string& lvParamJsonStr);
  void quickGame();
  void resetGame();
  void CheckEnterScene();
  void StartAutoRun(int32_t level, Const::GameRunType runType, bool silent);
  void StartAutoRun(const std::string& level, Const::GameRunType runType, bool silent);
  void SetSilentMode(bool value);
  void exitGame(bool isUIExit);
  bool checkFileExists(const std::string& level);
  /// Posts the player's progress (level, butler gift level, kingdom level) to the game server.
  void SyncUserData();
  /// Posts the player's bag and time-limited items to the game server.
  void SyncItemData();
  /// A fixed seed for the next level starts instead of the client time (headless runs and tools); none goes
  /// back to the clock. A replay still takes its record's seed.
  void SetFixedSeed(std::optional<int32_t> seed) { fixedSeed = seed; }
  /// A fixed butler gift level instead of the player's (the level window and tools); none goes back to the
  /// player's data.
  void SetFixedButlerLevel(std::optional<int32_t> level) { fixedButlerLevel = level; }
  /// The one-time set-up; run by the first level start.
  void Init();

  // ---- targets ----
  const LevelTargetRecord& GetTargetData() const { return targetData; }
  int32_t GetTargetDataByType(Const::GemstoneType type) const;
  /// The type is a target with a count above 0.
  bool TargetDataIsContains(Const::GemstoneType type) const;
  int32_t GetNowTargetNum() const {
    int32_t sum = 0;
    for (const auto& [type, count] : targetData)
      if (count > 0) sum += count;
    return sum;
  }
  void OnMoveNumChange();
  /// Hands `temp`, or the whole target map, to the scripts' target view.
  void ChangeTarget(const LevelTargetRecord* temp, bool mustRest);

  // ---- swaps (GemManagerSwap.cpp) ----
  /// Swaps the piece with the target cell's piece (or moves it into an empty cell); resolves the swap after
  /// the swap time: a special item is used, a match is kept, or both swap back without costing a move.
  void DoSwap(Gemstone* gem1, int32_t swapColumnIndex, int32_t swapRowIndex);
  /// Whether a swap would do something (the automatic player's test); matches it finds stay pending.
  bool IsCanSwap(Gemstone* gem1, int32_t swapColumnIndex, int32_t swapRowIndex);
  /// The target cell of a swipe blocks it.
  bool IsSwipeBlock(int32_t columnIndex, int32_t rowIndex) const;
  /// The piece may not be swiped towards (toX, toY).
  bool IsSwipeBlock(Gemstone* gemstone, int32_t toX, int32_t toY) const;
  /// The cell takes no player operation and matches nothing: missing, a wizard lock, or an aimed camera lock.
  bool FindBlockOperaInGrid(int32_t x, int32_t y) const;
  /// The player uses a special item: counts the move, then sets it off.
  void ManualUseItem(Gemstone* item);
  /// Sets a special item off without counting a move.
  void AutoUseItem(Gemstone* gem);
  /// Sets an item off that other damage reached, with that damage's parameters; no move is counted.
  void AutoUseItem(Gemstone* item, const DamageParams& damageParams);
  /// Whether swapping the two pieces lines up a match for either of them.
  bool IsSwapMatch(Gemstone* A, Gemstone* B) const;
  /// Whether the normal gem A, moved to `swapPos` (a neighbouring cell or its own), completes a line of three
  /// or a square there.
  bool IsSwapMatch(Gemstone* A, platform::Vector2Int swapPos) const;
  /// Counts one move (up in pass and replay levels, down otherwise) and arms the end-of-move timers.
  void ChangeMoveNum();
  /// Adds a swap (or an item use) at `step` to the move record while recording is on.
  void RecordSwap(Gemstone* gemstoneA, Gemstone* gemstoneB, int32_t step);
  void RecordUseItem(Gemstone* gemstone, int32_t step);

  // ---- match bookkeeping and removal (GemManagerMatch.cpp) ----
  /// A match search around a cell; the groups found join the pending list. True when one was found (or a
  /// pending group already holds the cell).
  bool CheckMatches(platform::Vector2Int center, int32_t radius, bool excludeFallingItem,
                    Const::GemstoneType gemstoneType);
  /// A whole-board match check for one colour (None: all).
  bool CheckBoardMatches(Const::GemstoneType type);
  /// A match search around a landed gem.
  void GetCheckMatches(Gemstone* gem, int32_t radius);
  /// Resolves the match groups whose gems have landed.
  void ComposeReadyMatch();
  /// The pending groups, in insertion order.
  const std::vector<MatchGroupPtr>& MatchGroupList() const { return matchGroupList; }
  /// The pending groups that wait for a falling gem of their colour.
  std::vector<MatchGroupPtr> GetWaitMatchGroup() const;
  /// Whether the piece belongs to a pending valid group that will leave a special item.
  bool checkIsInPropsGroup(Gemstone* gem) const;
  int32_t ComposeMatchGroupIndex() const { return composeMatchGroupIndex; }

  // ---- removal of single pieces, delayed disposal and forwards (GemManagerRemoval.cpp) ----
  /// Damages or removes one piece; false when the board refused it.
  bool RemoveSelectGemstone(Gemstone* gem, const DamageParams& damageParams);
  /// The same for the first undisposed piece of a cell; an empty cell only tells the special-item managers.
  bool RemoveSelectGemstone(platform::Vector2Int gemPos, const DamageParams& damageParams);
  bool RemoveSelectGemstone(Gemstone* gem, Const::GemDamageType damageType, bool isKillNeighbors,
                            Gemstone* triggerGemstone);
  bool RemoveSelectGemstone(platform::Vector2Int gemPos, Const::GemDamageType damageType, bool isKillNeighbors,
                            Gemstone* triggerGemstone);
  /// A hit from a source known by its instance id and cell (the piece takes that id as its trigger).
  bool RemoveSelectGemstone(Gemstone* gem, Const::GemDamageType damageType, bool isKillNeighbors,
                            int32_t triggerInstanceId, platform::Vector2Int fromPos);
  /// Hits every piece of the list with one trigger; the hammer, arrow and cannon spread jelly.
  void RemoveSelectAllGemstone(const std::vector<Gemstone*>& arrayGem, Const::GemDamageType damageType,
                               bool isKillNeighbors, Const::Trigger triggerType, int32_t triggerInstanceId,
                               Gemstone* triggerGemstone);
  /// Hits the main piece of every cell of the list; an empty cell tells the special-item managers.
  void RemoveGridGemstones(const std::vector<platform::Vector2Int>& posList, Const::GemDamageType damageType,
                           bool isKillNeighbors, Const::Trigger triggerType, int32_t triggerInstanceId,
                           Gemstone* triggerGemstone);
  /// Removes a piece as the damage of a tool or a board effect (no source piece, spreads jelly).
  bool RemoveSelectGemstoneBySkill(Gemstone* gem, Const::Trigger trigger);
  /// Tells the special-item managers that a piece was removed by `triggerGemstone`.
  void OnGemstoneRemove(Gemstone* gem, Gemstone* triggerGemstone);
  /// Holds a piece as being removed later (optionally taking it off the board first), at most
  /// `maxDelayTime` seconds on the piece's clock when above 0.
  void SetDelayDisposeStone(Gemstone* gemstone, bool removeFromGrid, float maxDelayTime);
  int32_t GetCountInDelayDisposeGemstone(Const::GemstoneType type) const;
  // Forwards to the board controller.
  Gemstone* CreateAndReplace(Gemstone* gem, int32_t tiledId, bool destory);
  /// The same for the cell's main piece (null when the cell has none).
  Gemstone* CreateAndReplace(platform::Vector2Int pos, int32_t tiledId, bool destory);
  void ReplaceGemstone(int32_t column, int32_t row, Gemstone* gem);
  void DestroyGemstone(Gemstone* gem);
  Gemstone* addItem(int32_t column, int32_t row, int32_t tiledId);

  // ---- targets, collect counts and the end of a level (GemManagerTargets.cpp) ----
  /// Whether the level is over: targets met (and the special-item managers agree), or no moves left in a run
  /// type that counts its moves down.
  bool IsOver() const;
  /// Whether an over level may show its result: the move has settled, and the first end waited 0.2 s.
  bool canEnterResult() const;
  /// No targets left.
  bool IsWin() const;
  /// The type's target is met (a grass target also needs every boxing piece gone).
  bool IsTargetFinish(Const::GemstoneType type) const;
  /// Adds to a target's count when the type is a target, then refreshes the scripts' view.
  void AddTargetCount(Const::GemstoneType type, int32_t count);
  /// A piece of a target type lost a life or was collected: counts it towards its target.
  void hitCellItem(Gemstone* item);
  void DealTheCollectEvent(Const::GemstoneType gemType, platform::Vector3 initPos, int32_t count);
  void DealTheCollectEvent(Gemstone* gemstone, int32_t count);
  /// The collect count of a combination of two special items.
  void DealTheCollectEvent(int32_t tiledIdA, int32_t tiledIdB, platform::Vector3 initPos);
  void CountActivityGemStone(Const::GemCollectType type, int32_t num);
  /// Extra moves after a lost level: item kinds (4 light sphere, 3 bomb, 2 rocket) and the new move count last.
  void addMove(const std::vector<int32_t>& addItem);
  /// From IsAutoRun or IsGameing: IsReward and the end of the level with `state`.
  void ChangeToResult(Const::OverState state);
  /// In IsLost: reports the lost level.
  void DoGameFail();
  /// The scripts' victory sequence starts at `startPos`: the reward is worked out and the state is IsReward.
  void victoryResult(platform::Vector3 startPos);
  /// Skips the victory sequence: the reward goes straight to the target map's coin entry.
  void quickGetResult();
  int32_t ResultCoin() const { return resultCoin; }
  int32_t ResultStar() const { return resultStar; }
  /// The victory data: gems that turn into reward items, and the tile each becomes.
  const std::vector<GemstoneRef>& ResultReplaceGemList() const { return resultReplaceGemList; }
  const std::vector<int32_t>& ResultItemList() const { return resultItemList; }
  const platform::Vector3& MoveTextPos() const { return moveTextPos; }

  // ---- pre-level boosters (GemManagerBoosters.cpp) ----
  /// The boosters the player brings into this level (2 rocket, 3 bomb, 4 light sphere; others are ignored).
  void setBoosters(const std::vector<int32_t>& boosters);
  /// Places the pending boosters on picked gems, one every 0.5 s; the seconds the placement takes, 0 when
  /// nothing was placed (none to place, or not now: they stay pending and a later stand-still tries again).
  float addBoosters();
  /// Gives the boosters not yet placed back to the player's bag, once.
  void returnBoosters();
  const std::vector<int32_t>& Boosters() const { return boosters_; }

  // ---- in-level tools (GemManagerTools.cpp) ----
  /// Arms tool `type` (1 hammer, 2 arrow, 3 cannon, 4 jester) for the next tap; its button is at the screen
  /// point `startPos`.
  void readySkill(int32_t type, platform::Vector2 startPos, bool isFreen);
  void CancelSkill() { skillType = 0; }
  int32_t SkillType() const { return skillType; }
  bool IsUsingSkill() const { return isUsingSkill; }
  const platform::Vector3& MoveSkillPos() const { return moveSkillPos; }
  /// A tapped piece: takes the armed tool, else the tapped special item is used.
  void SelectGemstone(Gemstone* item);
  /// Applies the armed tool to the tapped piece; false when none is armed.
  bool useSkill(Gemstone* item);

  // ---- butler gifts and items placed for the scripts (GemManagerGifts.cpp) ----
  /// Chooses five gems for the butler's gifts and hands their positions to the scripts.
  void intButlersGit();
  /// The next gift arrived: it goes onto the first chosen cell still waiting.
  void addButlersGit(int32_t tiledId);
  /// `count` reserved cells for items the scripts fly in, or none when the board cannot supply them all.
  std::vector<platform::Vector2Int> GetNormalGemsPos(int32_t count);
  /// Puts one special item of the piece type on the cell.
  void AddItemToCheckBord(Const::GemstoneType gemType, platform::Vector2Int gemPos);
  const std::vector<platform::Vector2Int>& ButlerGiftTargets() const { return ButlerGiftTarget; }

  // ---- grass, flower and blueberry spreading (GemManagerGrass.cpp) ----
  /// A flower pot breaks: the purple grass target grows by the cells around it that it will cover.
  void HandleFlowerDestory(int32_t columnIndex, int32_t rowIndex);
  /// Covers the cells around a broken flower pot that have no grass with purple grass.
  void killFlowerAddPurpleGrass(int32_t columnIndex, int32_t rowIndex);
  /// Spreads grass around the tall grass whose left-bottom cell this is; ordinary grass there is renewed.
  void killTallGrassAddGlass(int32_t columnIndex, int32_t rowIndex);
  /// Spreads grass around the blueberry whose left-bottom cell this is, a few far cells drawn at random.
  void spreadBlueBerry(int32_t columnIndex, int32_t rowIndex);
  /// The grass under a removed normal gem or special item takes a hit; grass that has no life left leaves.
  void RemoverCellItem(Gemstone* targetGem);

  // ---- calls whose rules come with other parts of the board ----
  void SendSpecialReplaceEvent(const std::string& logId, Const::GemstoneType newGemType, int32_t col, int32_t row) {
    (void)logId, (void)newGemType, (void)col, (void)row;
  }
  /// Asked for every falling piece: mostly no piece waits for its delayed disposal.
  bool IsDelayGemstone(int32_t instanceId) const { return !delayDisposeStones.empty() && HasDelayGemstone(instanceId); }
  void RemoveDelayDisposeStone(Gemstone* gem);
  /// Delayed disposal: the level keeps stepping the piece until it is done.
  void AddDelayDisposeStone(Gemstone* gem);
  /// A pending match group (its own type comes with the match rules): counts for IsFinishMove.
  size_t PendingMatchGroups() const { return pendingMatchGroups; }
  void set_PendingMatchGroups(size_t count) { pendingMatchGroups = count; }

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void StepFrames(float dt, int32_t maxSilentSteps);
  void detection();
  void StartGame();
  void CheckAddRationState();
  void FitBoardToScreen();
  void ApplyLevelParams(const std::string& lvParamJsonStr);
  void ReceiveLevelReward();
  void FinishButlerGit();
  /// The rocket tile for a cell: vertical when its row holds fewer target lives than its column.
  int32_t RocketTileFor(platform::Vector2Int cell) const;
  /// Places one booster when its turn comes.
  void PlaceBooster(int32_t instanceId, platform::Vector2Int cell, int32_t tile);
  /// The tool's view: its child `name` shown, `clip` played on its animator when there is one.
  void ShowSkillView(std::string_view name, std::string_view clip);
  void EndSkill(std::string_view name);
  /// Hands a game message to the network client, or logs that there is none.
  void PostGameMessage(std::string_view messageId, const nlohmann::ordered_json& params);
  /// The player data a sync reads, or null (logged: the message `messageId` is not sent).
  IUserDataService* PlayerDataFor(std::string_view messageId) const;
  // End of a level.
  void GameOver(Const::OverState state);
  void SendGameOverEvent(bool isVictory);
  void getVictoryResultData();
  int32_t GetLevelBaseCoin() const;
  void CheckAddRation();
  /// The frame step's end-of-level test (targets finished, won or lost).
  void CheckLevelEnd(float dt);
  /// IsOver with the count of targets left (GetNowTargetNum) given.
  bool IsOverWith(int32_t targetsLeft) const;
  bool HasDelayGemstone(int32_t instanceId) const;
  bool HasDelayPlane() const;
  bool MoveStepTimerOn() const;
  IGemServices* GemServices() const;
  IGuideService* GuideService() const;
  // The two services asked for in the level step, looked up again only when the services change.
  mutable platform::ServiceContainer::Kept<IGemServices> gemServices_;
  mutable platform::ServiceContainer::Kept<IGuideService> guideService_;
  // Swaps and matches.
  struct SwapContext;
  void ResolveSwap(const SwapContext& swap);
  bool CanSwap(Gemstone* gemstone) const;
  /// Sets the item (or its combination) off: disposed with `damageParams` when given, else with none.
  void useItem(Gemstone* item, const DamageParams* damageParams);
  // The item manager says a light sphere would find no colour to strike.
  bool NoLightSphereTarget() const;
  void RefreshMatchGroupList(std::vector<MatchGroupPtr> groupList);
  /// Whether the cell's visible piece is another piece of A's type.
  bool IsSameType(Gemstone* gem, platform::Vector2Int pos) const;
  void RemoveMatchGroup(const MatchGroupPtr& matchGroup);
  /// Keeps the pending count that IsFinishMove reads in step with the pending list.
  void SyncPendingMatchGroups() { pendingMatchGroups = matchGroupList.size(); }

  bool pauseState = false;
  std::vector<GemstoneRef> delayDisposeStones;
  std::vector<MatchGroupPtr> matchGroupList;
  int32_t composeMatchGroupIndex = 1;
  float boosterDelayTime = 0.0f;
  Const::GameState gameState = Const::GameState::InMenu;
  Const::GameType gameLevelType = Const::GameType::Normal;
  Const::GameRunType gameRunType = Const::GameRunType::LimitMove;
  bool limitGameIsStart = false;
  float waitAniTime = 0.0f;
  float checkTime = 0.3f;
  float addPropsCheckTime = 0.3f;
  std::unique_ptr<IMatchFinder> matchManager_;
  std::unique_ptr<GemController> gemController_;
  std::unique_ptr<TimeTaskManager> timeTaskManager;
  std::unique_ptr<IHintManager> hintManager_;
  std::unique_ptr<ItemManager> itemManager_;
  platform::Ref<platform::SceneObject> hintObject;
  int32_t lastSwapMark = 0;
  int32_t currentLevel = 1;
  std::string curLevelStr;
  std::optional<LevelConfig> currentLevelConfig;
  int32_t resultCoin = 0;
  int32_t resultStar = 0;
  GemResult gemResult;
  std::unique_ptr<IBoardTargetScanner> boardTargetScanner;
  std::unique_ptr<IGemDamageProcesser> matchDamageProcesser;
  int32_t moveNum = 30;
  float moveTime = 0.0f;
  LevelTargetRecord targetData;
  float detectionTime = 0.0f;
  float swapDeltatime = 0.11f;
  platform::Ref<platform::SceneObject> skillItem;
  float checkBordScale = 1.0f;
  float endTime = 0.0f;
  int32_t allTargetNum = 0;
  bool targetFinish = false;
  bool boostersInitFinish = false;
  bool butlersGitInitFinish = false;
  std::vector<platform::Vector2Int> ButlerGiftTarget;
  float GameRunTime = 0.0f;
  std::map<std::string, std::string> gemConfig;
  bool silentMode = false;
  std::unique_ptr<BoardRecordPlayer> recordPlayer;
  int32_t movesCounted = 0;
  bool initFinish = false;
  GemLevelEnv gemLevelEnv;
  std::optional<platform::ScopedSubscription> subscription;
  bool isUsingSkill = false;
  std::vector<int32_t> boosters_;
  int32_t skillType = 0;
  platform::Vector3 moveSkillPos;
  bool skillIsFree = false;
  bool moveStepFinishCheck = false;
  float moveStepFinishTime = 0.0f;
  std::unique_ptr<TimerFlag> moveStepFlag;
  std::set<int32_t> hittedGemstone;
  bool isPlaneActivity = false;
  platform::Vector3 moveTextPos;
  std::vector<GemstoneRef> resultReplaceGemList;
  std::vector<int32_t> resultItemList;
  size_t pendingMatchGroups = 0;
  std::unique_ptr<LevelManager> ownLevelManager;
  std::optional<int32_t> fixedSeed;
  std::optional<int32_t> fixedButlerLevel;
  std::unique_ptr<GemBoardServices> boardServices;
  static inline bool touchEnable_ = true;
};

/// The newest level controller, set by each one made; GemManager::Instance reads it many times a level step.
struct NewestGemManager {
  static inline platform::Ref<GemManager> ref;
};

inline GemManager* GemManager::Instance() { return NewestGemManager::ref.get(); }

}  // namespace Vantor
