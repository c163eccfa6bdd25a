/*
 * Runs a small three-by-four level through the level manager: starting it, letting the board
 * enter, stepping it, and leaving it. Each test first has the level document added and then
 * selects the level, since the manager builds the grid, the move count and the targets from that
 * document. Level steps take effect only once the board has entered, so most tests begin with
 * StartLevel, while those that check the start itself call selectGame directly. Tests that need
 * exact timing call DoUpdate with 0.02 s and compare counted steps with the expected delays.
 * Results are read back from the manager, from the static grid state, and from the fakes that
 * record what the services were told.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeTaskManager.h"
#include "platform/core/Clock.h"
#include "play/IBoardTimeEffect.h"
#include "play/IComboItemContainer.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
using GT = Const::GemstoneType;

// Three columns, four rows of plain gems that hold no line of three.
const std::vector<std::vector<int32_t>> kSmallBoard = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {1, 2, 3}};

// Registers level 7 before each test, so a test only has to select it. The level gives 12 moves
// and asks for 5 of type 1 and 3 of type 4.
class GemManagerTest : public PlayTest {
 protected:
  void SetUp() override { AddLevel(7, LevelDoc(kSmallBoard, 12, {{1, 5}, {4, 3}})); }
};

TEST_F(GemManagerTest, StartsANumberedLevelFromItsFileAndSeed) {
  // The last argument carries the level parameters as JSON text; an empty text starts the level
  // without them.
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, "");

  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  EXPECT_EQ(7, manager->CurrentLv());
  EXPECT_EQ(12, manager->MoveNum());
  // The sum over both targets: 5 + 3.
  EXPECT_EQ(8, manager->AllTargetNum());
  EXPECT_EQ(5, manager->GetTargetDataByType(GT::Blue));
  EXPECT_EQ(3, controller().ColumnNum());
  EXPECT_EQ(4, controller().RowNum());
  EXPECT_EQ(3, CellGridManager::columnNum);
  EXPECT_EQ(4, CellGridManager::rowNum);
  // The pieces stand in the grid where the file puts them (row 0 at the bottom).
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 3; ++c) {
      Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false);
      ASSERT_NE(nullptr, piece) << c << "," << r;
      // The document lists its rows from the top, so the index is flipped. Cell (1, 0) reads
      // kSmallBoard[3][1], which is 2.
      EXPECT_EQ(kSmallBoard[static_cast<size_t>(3 - r)][static_cast<size_t>(c)], piece->tiledId());
      EXPECT_EQ(c, piece->ColumnIndex());
      EXPECT_EQ(r, piece->RowIndex());
    }
  EXPECT_EQ(12u, CellGridManager::availBoardData.size());
  // Fill points on the top row, their masks on the spawn cells above.
  ASSERT_NE(nullptr, CellGridManager::GetFillIndex(1));
  // The board's own rows are 0 to 3, so row 4 is the first one above it.
  EXPECT_TRUE(CellGridManager::isFillIndex(1, 4));
  EXPECT_NE(nullptr, controller().GetMask(1, 4));

  // The seed is the client time in whole seconds, kept in the result record.
  const auto seed = static_cast<int32_t>(platform::Clock::NowUtcMs() / 1000);
  // The equality holds only while the clock stays within the same whole second as the call to
  // selectGame.
  EXPECT_EQ(seed, manager->GetGemResult().RandomSeed);
  EXPECT_EQ(7, manager->GetGemResult().Level);
  EXPECT_EQ(12, manager->GetGemResult().MoveNum);
  std::vector<int32_t> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(RandomUtils::LevelRange(0, 1000));
  // The five draws above continue from wherever the level start left the generator. Seeding again
  // and getting the same five shows both that this seed was used and that the start itself took no
  // draws of its own; a single draw would shift the two runs against each other.
  RandomUtils::InitLevelRandom(seed);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(draws[static_cast<size_t>(i)], RandomUtils::LevelRange(0, 1000));

  // The scripts hear the start, the moves and the targets.
  EXPECT_EQ(std::vector<int32_t>{1}, services.gameStates);
  EXPECT_EQ(std::vector<int32_t>{12}, services.movesSeen);
  EXPECT_TRUE(log_.Contains("select Game int"));
  EXPECT_TRUE(log_.Contains("start game"));
  // The state is already IsGameing here although the board has not entered, so the state alone
  // does not tell whether level steps run.
  EXPECT_FALSE(controller().BoardInitFinish());
}

// Level 99 was never added. The failure reaches the services as game state -1, and the manager
// stays in the menu with its move count untouched.
TEST_F(GemManagerTest, ALevelThatCannotBeLoadedIsReportedAndChangesNothing) {
  manager->selectGame(99, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  EXPECT_EQ(std::vector<int32_t>{-1}, services.gameStates);
  EXPECT_EQ(GS::InMenu, manager->NowGameState());
  EXPECT_EQ(30, manager->MoveNum());
}

TEST_F(GemManagerTest, LevelParametersAndAutomaticRunsSetTheEnvironment) {
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, R"({"excessive_fill": 1})");
  EXPECT_TRUE(manager->LevelEnv().ExcessiveFill);
  EXPECT_TRUE(manager->LevelEnv().ButlerGiftState);
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, R"({"excessive_fill": 0})");
  EXPECT_FALSE(manager->LevelEnv().ExcessiveFill);
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, "not json");
  EXPECT_FALSE(manager->LevelEnv().ExcessiveFill);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "level parameters are not a JSON object: not json"));

  // The state has to be set before selectGame, which reads it to switch gifts and boosters off and
  // then moves on to IsGameing.
  manager->set_NowGameState(GS::IsAutoRun);
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  EXPECT_FALSE(manager->LevelEnv().ButlerGiftState);
  EXPECT_FALSE(manager->LevelEnv().BoosterState);
  // Both flags are set without a single step: with gifts and boosters off there is no placement to
  // wait for.
  EXPECT_TRUE(manager->BoostersInitFinish());
  EXPECT_TRUE(manager->ButlersGitInitFinish());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
}

TEST_F(GemManagerTest, NoLevelStepRunsUntilTheBoardHasEntered) {
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  bool fired = false;
  // A task with no delay runs on the first level step, which makes it a probe for whether any
  // level step has run.
  manager->WaitTime(0.0f, [&] { fired = true; });
  Step(0.1f, 5);
  EXPECT_FALSE(fired);
  EXPECT_FLOAT_EQ(0.0f, manager->newGameRunTime());

  // The board slides in for 0.5 s, then counts as ready 0.5 s later.
  manager->CheckEnterScene();
  EXPECT_FALSE(manager->IsTouchEnable());
  // 0.9 s in total, still short of the 0.5 s + 0.5 s the entry takes.
  Step(0.1f, 9);
  EXPECT_FALSE(controller().BoardInitFinish());
  // Now 1.2 s, past the full second.
  Step(0.1f, 3);
  EXPECT_TRUE(controller().BoardInitFinish());
  // For this board of three columns the rest position comes to x = 3.6.
  EXPECT_NEAR((9 - 3) * 0.6f, controller().CheckBoard()->transform().localPosition().x, 1e-4f);
  Step(0.1f);
  EXPECT_TRUE(fired);
  EXPECT_GT(manager->newGameRunTime(), 0.0f);
  EXPECT_TRUE(manager->IsTouchEnable());

  // A second entry after one build moves nothing.
  const platform::Vector3 rest = controller().CheckBoard()->transform().localPosition();
  manager->CheckEnterScene();
  Step(0.1f);
  // Compared exactly, not within a tolerance, because the second call must not touch the position
  // at all.
  EXPECT_EQ(rest.x, controller().CheckBoard()->transform().localPosition().x);
}

// Records the order in which the level step reaches its parts.
struct TraceMgr : BaseSpecialItemMgr {
  // Borrowed from the test, as in the other trace types, so the vector must outlive every object
  // that writes to it.
  std::vector<std::string>* trace;
  explicit TraceMgr(std::vector<std::string>* t) : trace(t) {}
  void PreUpdate(float) override { trace->push_back("pre"); }
  void AfterUpdate(float) override { trace->push_back("after"); }
};
// The controller is given only the address of this one, so the test that declares it must also
// remove it.
struct TraceCombo : IComboItemContainer {
  std::vector<std::string>* trace;
  explicit TraceCombo(std::vector<std::string>* t) : trace(t) {}
  void UpdateFrame(float) override { trace->push_back("combo"); }
};
struct TraceEffect : IBoardTimeEffect {
  std::vector<std::string>* trace;
  explicit TraceEffect(std::vector<std::string>* t) : trace(t) {}
  void Start() override {}
  void UpdateFrame(float) override { trace->push_back("effect"); }
  // Never finished, so the effect is not done after its first frame.
  bool IsFinish() const override { return false; }
};
// Stands in for the automatic player; only its update leaves a mark.
struct TraceAutoRun : IGameAutoRun {
  std::vector<std::string>* trace;
  explicit TraceAutoRun(std::vector<std::string>* t) : trace(t) {}
  void Init(GemManager&) override {}
  void AutoRunUpdate(float) override { trace->push_back("auto"); }
  void finish() override {}
};

TEST_F(GemManagerTest, TheLevelStepRunsItsPartsInOrder) {
  StartLevel(7);
  std::vector<std::string> trace;
  // Ownership of the manager and of the effect passes to the controller, while the combo container
  // and the automatic player stay on the test's stack.
  controller().AddSpecialItemMgr(std::make_unique<TraceMgr>(&trace));
  TraceCombo combo(&trace);
  controller().addComboItemContainer(&combo);
  controller().AddBoardTimeEffect(std::make_unique<TraceEffect>(&trace));
  TraceAutoRun autoRun(&trace);
  IGameAutoRun::Set(&autoRun);
  manager->WaitTime(0.0f, [&] { trace.push_back("task"); });

  manager->DoUpdate(0.02f);
  // The order is part of the contract: the special item hooks enclose everything else, and due
  // tasks run before combos and board effects.
  EXPECT_EQ((std::vector<std::string>{"pre", "task", "combo", "effect", "after"}), trace);

  // The automatic player updates the pieces itself.
  trace.clear();
  manager->set_NowGameState(GS::IsAutoRun);
  manager->DoUpdate(0.02f);
  // In an automatic run the player's update takes the place of tasks, combos and effects, but the
  // two hooks still enclose it.
  EXPECT_EQ((std::vector<std::string>{"pre", "auto", "after"}), trace);

  // Paused, in the menu, or in a frozen state: nothing, or only the hooks.
  trace.clear();
  manager->set_PauseState(true);
  manager->DoUpdate(0.02f);
  // A pause stops even the hooks, unlike the result state below.
  EXPECT_TRUE(trace.empty());
  manager->set_PauseState(false);
  manager->set_NowGameState(GS::IsResult);
  const float runTime = manager->newGameRunTime();
  manager->DoUpdate(0.02f);
  EXPECT_EQ((std::vector<std::string>{"pre", "after"}), trace);
  // The run time goes on in the result state although only the hooks are called.
  EXPECT_FLOAT_EQ(runTime + 0.02f, manager->newGameRunTime());
  // The container lives on this stack frame, so it is taken out before the frame ends.
  controller().removeComboItemContainer(&combo);
}

TEST_F(GemManagerTest, IdleAfterAMoveAnnouncesTheEndOfTheMove) {
  StartLevel(7);
  std::vector<std::string> heard;
  Event::EventMgr::Instance().ListenEvent(std::string(EventMsg::MoveStepFinish),
                                          platform::Listener<void()>("finish", [&] { heard.push_back("finish"); }));
  Event::EventMgr::Instance().ListenEvent(std::string(EventMsg::MoveChangeIdle),
                                          platform::Listener<void()>("idle", [&] { heard.push_back("idle"); }));
  EXPECT_TRUE(manager->isAllGemIdle());
  EXPECT_TRUE(manager->IsFinishMove());

  // Arming allows one round of announcements; the last check shows that idling on does not repeat
  // them.
  manager->ArmMoveStep();
  // A busy board (a piece flying to its counter) holds both back.
  manager->set_WaitAniTime(0.25f);
  EXPECT_FALSE(manager->isAllGemIdle());
  // 12 steps make 0.24 s, just under the 0.25 s the board is held busy.
  for (int i = 0; i < 12; ++i) manager->DoUpdate(0.02f);
  EXPECT_TRUE(heard.empty());
  // Once idle: "MoveStepFinish" after 0.1 s, "MoveChangeIdle" after 0.3 s of idle steps.
  for (int i = 0; i < 8; ++i) manager->DoUpdate(0.02f);
  EXPECT_EQ(std::vector<std::string>{"finish"}, heard);
  // 0.60 s in all, so about 0.35 s of idling: the second announcement is now due.
  for (int i = 0; i < 10; ++i) manager->DoUpdate(0.02f);
  EXPECT_EQ((std::vector<std::string>{"finish", "idle"}), heard);
  for (int i = 0; i < 30; ++i) manager->DoUpdate(0.02f);
  EXPECT_EQ(2u, heard.size());
}

TEST_F(GemManagerTest, AnyPieceInUseKeepsTheBoardBusy) {
  StartLevel(7);
  Gemstone* gem = CellGridManager::GetGemstone(0, 0, true, false);
  controller().addUsingGemstone(gem);
  EXPECT_FALSE(manager->isAllGemIdle());
  EXPECT_FALSE(manager->isAllItemUseFinish());
  controller().removeUsingGemstone(gem);
  EXPECT_TRUE(manager->isAllGemIdle());
  manager->AddDelayDisposeStone(gem);
  EXPECT_TRUE(manager->isAllGemIdle());  // a delayed normal gem is no special item
  // IsFinishMove is the stricter test: a piece waiting for its disposal keeps the move open even
  // when the gems count as idle.
  EXPECT_FALSE(manager->IsFinishMove());
}

TEST_F(GemManagerTest, StandStillShowsTheHintOnTheThirdTick) {
  StartLevel(7);
  Step(0.1f, 2);  // the level-start placements finish
  ASSERT_TRUE(manager->ButlersGitInitFinish());
  ASSERT_NE(nullptr, hints);
  // A count above zero means a move exists. With zero the board would be shuffled instead of
  // hinted at.
  hints->hintCount = 2;
  // Wait for a tick, then each further tick takes a little more than one second of stand-still.
  ASSERT_GT(StepsUntil([&] { return manager->LastSwapMark() == 1; }), 0);
  EXPECT_FALSE(hints->showing);
  // Read right at a tick, so the difference below covers exactly one interval.
  const int32_t searches = hints->searches;
  EXPECT_EQ(51, StepsUntil([&] { return manager->LastSwapMark() == 2; }));
  EXPECT_EQ(searches + 1, hints->searches);
  EXPECT_FALSE(hints->showing);
  EXPECT_EQ(51, StepsUntil([&] { return manager->LastSwapMark() == 3; }));
  EXPECT_TRUE(hints->showing);
  EXPECT_EQ(1, hints->shows);

  // A drop start takes the hint away and starts the count again.
  platform::Messenger::Default().Publish(std::string(EventMsg::StartDrop), 0);
  EXPECT_FALSE(hints->showing);
  EXPECT_EQ(0, manager->LastSwapMark());
}

// The board has a guide but is otherwise an ordinary still one: ticks go on being counted, and
// only the showing of the hint is held back.
TEST_F(GemManagerTest, ATutorialGuideKeepsTheHintHidden) {
  StartLevel(7);
  Step(0.1f, 2);
  FakeGuide guide;
  guide.hasGuide = true;
  PlayServices::Container().Register<IGuideService>(&guide);
  // Runs to the fourth tick, one past the third, where the hint would otherwise show.
  for (int tick = 1; tick <= 4; ++tick) StepsUntil([&] { return manager->LastSwapMark() == tick; });
  EXPECT_EQ(4, manager->LastSwapMark());
  EXPECT_EQ(0, hints->shows);
  // The container was given the address of a local object, so the entry must go before the test
  // returns.
  PlayServices::Container().Unregister<IGuideService>();
}

TEST_F(GemManagerTest, ADeadBoardIsShuffledAfterASecondOfStandStill) {
  // At most two gems of a colour: no shuffle can line up a match that would empty cells.
  AddLevel(8, LevelDoc({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}}, 12, {{1, 5}}));
  StartLevel(8);
  Step(0.1f, 2);
  hints->hintCount = 0;
  ASSERT_GT(StepsUntil([] { return CellGridManager::isShuffle; }), 0);
  // The shuffle starts the stand-still count over.
  EXPECT_EQ(0, manager->LastSwapMark());
  // The shuffled pieces move to their new cells; the shuffle ends 0.6 s later.
  for (int s = 0; s < 60; ++s) Step(0.02f);
  EXPECT_FALSE(CellGridManager::isShuffle);
  ASSERT_TRUE(CellGridManager::isAllStandStill());
  EXPECT_GT(StepsUntil([] { return CellGridManager::isShuffle; }), 0);  // again at the next tick
  for (int s = 0; s < 60; ++s) Step(0.02f);

  // A special item the player can still reach keeps the board alive; one on a blocked cell does not.
  hints->items = {GemstoneRef(CellGridManager::GetGemstone(0, 0, true, false))};
  // 0 means that no shuffle began within 120 steps.
  EXPECT_EQ(0, StepsUntil([] { return CellGridManager::isShuffle; }, 120));
  EXPECT_GE(manager->LastSwapMark(), 1);
  // The listed item stays the same piece in the same cell; only its type changes, and that is
  // enough to make it unreachable.
  hints->items.front()->set_gemstoneType(GT::WizardLock);
  EXPECT_GT(StepsUntil([] { return CellGridManager::isShuffle; }, 120), 0);
}

TEST_F(GemManagerTest, StandStillWaitsWhileAnythingMoves) {
  StartLevel(7);
  Step(0.1f, 2);
  Gemstone* gem = CellGridManager::GetGemstone(1, 1, true, false);
  // 0.8 s of stand-still, enough to pass 0.5 s but not to reach the tick at about one second.
  for (int i = 0; i < 40; ++i) manager->DoUpdate(0.02f);
  EXPECT_GT(manager->DetectionTime(), 0.5f);
  gem->set_isMoveing(true);
  manager->DoUpdate(0.02f);
  EXPECT_EQ(0.0f, manager->DetectionTime());
  // 2 s would be time enough for a tick, yet one moving piece keeps the count at zero.
  for (int i = 0; i < 100; ++i) manager->DoUpdate(0.02f);
  EXPECT_EQ(0, manager->LastSwapMark());
  gem->set_isMoveing(false);
}

TEST_F(GemManagerTest, ExitReportsAManualExitOrHandsOutTheReward) {
  StartLevel(7);
  manager->exitGame(true);
  EXPECT_EQ(GS::InMenu, manager->NowGameState());
  EXPECT_EQ((std::vector<int32_t>{1, 2}), services.gameStates);
  EXPECT_EQ(std::vector<Const::OverState>{Const::OverState::ManulExit}, services.overs);
  EXPECT_EQ(nullptr, CellGridManager::GetGemstone(0, 0, true, false));
  // Tasks still waiting are dropped on exit, so none can run against the cleared board.
  EXPECT_EQ(0u, manager->TimeTaskMgr()->Count());
  manager->exitGame(true);  // nothing more in the menu
  EXPECT_EQ(1u, services.overs.size());

  StartLevel(7);
  // Sets the win directly instead of playing for it, so no result has been reported to the
  // services for this level.
  manager->set_NowGameState(GS::IsWin);
  manager->exitGame(false);
  EXPECT_EQ(1u, services.overs.size());
  // The reward is not handed out within the call but during the steps that follow.
  EXPECT_EQ(0, services.rewards);
  Step(0.1f, 3);
  EXPECT_EQ(1, services.rewards);
}

TEST_F(GemManagerTest, ASilentRunStepsOnlyWhileTheAutomaticPlayerPlays) {
  manager->StartAutoRun(7, Const::GameRunType::LimitMove, true);
  EXPECT_FALSE(Global::ShowGemDisplay);
  EXPECT_TRUE(controller().BoardInitFinish());  // a silent board enters at once
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  const int32_t frames = manager->frameCount;
  Step(1.0f / 60.0f);
  // A silent run in the ordinary playing state makes no level steps, since there is nobody to
  // move.
  EXPECT_EQ(frames, manager->frameCount);

  manager->set_NowGameState(GS::IsAutoRun);
  Step(1.0f / 60.0f);
  // One engine frame now carries 100 level steps of 0.0333 s each, about 3.33 s of level time.
  EXPECT_EQ(frames + 100, manager->frameCount);
  EXPECT_NEAR(100 * 0.0333f, manager->newGameRunTime(), 1e-3f);

  manager->exitGame(true);  // leaving from the interface shows the pieces again
  EXPECT_TRUE(Global::ShowGemDisplay);
}

TEST_F(GemManagerTest, TwoLevelsInARowSeedAnewAndKeepTheirScale) {
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  const int32_t first = manager->GetGemResult().RandomSeed;
  // 5000 ms moves the whole-second seed on by exactly 5.
  clock_.Advance(5000);
  manager->selectGame(7, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  EXPECT_EQ(first + 5, manager->GetGemResult().RandomSeed);
  EXPECT_FLOAT_EQ(1.0f, manager->CheckBordScale());
}

}  // namespace
}  // namespace Vantor::testing
