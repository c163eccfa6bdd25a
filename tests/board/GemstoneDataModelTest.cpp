/*
 * Exercises the rules a piece's data model keeps for state, life, locks, timed tasks and position,
 * always through a piece made by the shared fixture. Several tests attach a recording listener and
 * then compare the whole record, so a wrong order or an extra event fails as surely as a missing
 * one. Time moves only by explicit calls: model.Update counts down cool-downs and locks, while
 * level.Advance runs the tasks queued in level.tasks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardTexts.h"
#include "board/GemstoneConfig.h"
#include "board/GemstoneEventType.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;
using platform::LogType;

class GemstoneDataModelTest : public BoardTest {};

TEST_F(GemstoneDataModelTest, ChangeStateGuardsTheCurrentAndUnknownStates) {
  Gemstone* piece = MakePiece(GT::Red, 3);
  GemstoneDataModel& model = piece->DataModel();
  std::vector<std::pair<GemstoneState, GemstoneState>> changes;
  // Each pair holds the new state first and the old one second, which is how the expected list at
  // the end must be read.
  model.OnStateChangeEvent.Add(Listener<void(GemstoneState, GemstoneState)>(
      "record", [&](GemstoneState now, GemstoneState before) { changes.emplace_back(now, before); }));

  EXPECT_TRUE(model.IsState(GemstoneState::Idle));
  EXPECT_FALSE(model.ChangeState(GemstoneState::Idle));  // the current state: no change, nothing raised
  EXPECT_TRUE(changes.empty());

  // A refused state has to leave both the current state and the listener record untouched; the
  // error line is its only trace.
  EXPECT_FALSE(model.ChangeState(GemstoneState::Swaping));  // never registered on a plain piece
  EXPECT_TRUE(log_.Contains(LogType::Error, "ChangeState fail:Swaping"));
  EXPECT_TRUE(model.IsState(GemstoneState::Idle));

  // The first call stores the target along with the state. The second finds the piece already in
  // Fallin and is refused, so it adds no entry to the record.
  EXPECT_TRUE(model.ChangeFallin({2, 0}));
  EXPECT_EQ(model.fallInTargetPos, platform::Vector2Int(2, 0));
  EXPECT_FALSE(model.ChangeFallin({2, 0}));
  EXPECT_TRUE(model.ChangeIdle());
  // Five changes were tried and two succeeded, so exactly two entries are expected: Idle to
  // Fallin, then Fallin back to Idle.
  EXPECT_EQ(changes, (std::vector<std::pair<GemstoneState, GemstoneState>>{
                         {GemstoneState::Fallin, GemstoneState::Idle}, {GemstoneState::Idle, GemstoneState::Fallin}}));
}

TEST_F(GemstoneDataModelTest, ResetGivesFreshFlagsOffTheBoardInIdle) {
  Gemstone* piece = MakePiece(GT::Red, 3, 2);
  GemstoneDataModel& model = piece->DataModel();
  // The values set here differ from those expected after the reset, so a field that Reset skipped
  // would show up.
  model.cellPosition = {3, 4};
  model.isLock = model.isSwaping = model.isNewFill = true;
  model.set_isAttackable(false);
  model.matchGroupId = 7;
  // This runs before the listener is added; otherwise its own event would set raised and spoil the
  // check that Reset is silent.
  model.ChangeFallin({3, 3});
  bool raised = false;
  model.OnStateChangeEvent.Add(
      Listener<void(GemstoneState, GemstoneState)>("raised", [&](GemstoneState, GemstoneState) { raised = true; }));

  model.Reset();
  EXPECT_EQ(model.CellPosition(), platform::Vector2Int(-1, -1));
  EXPECT_TRUE(model.IsState(GemstoneState::Idle));
  EXPECT_FALSE(raised);
  EXPECT_FALSE(model.isLock || model.isSwaping || model.isNewFill);
  EXPECT_TRUE(model.isAttackable());
  EXPECT_EQ(model.matchGroupId, -1);
  EXPECT_EQ(model.OpType, OperationType::AllOp);
  // Type, tile and life stay for the next configuration.
  EXPECT_EQ(model.gemstoneType, GT::Red);
  // The 2 was given to MakePiece as the third argument, and Reset must not fall back to a default
  // life.
  EXPECT_EQ(model.life(), 2);
}

TEST_F(GemstoneDataModelTest, SetGemstoneConfigCopiesFlagsAndPicksTheHitStrategy) {
  Gemstone* piece = MakePiece(GT::None, 0);
  GemstoneDataModel& model = piece->DataModel();
  GemstoneConfig config = GemstoneConfig::GetDefaultConfig();
  config.tiledId = 1008;
  config.gemstoneType = GT::Snail;
  config.life = 3;
  config.isStaticItem = true;
  config.isUnShuffe = true;
  config.hitStrategyType = HitStrategyType::LoopHit;
  model.SetGemstoneConfig(config);
  EXPECT_EQ(model.tiledId, 1008);
  EXPECT_EQ(model.gemstoneType, GT::Snail);
  EXPECT_EQ(model.life(), 3);
  EXPECT_TRUE(model.isStaticItem && model.isUnShuffe);
  // The cast yields null both for a missing strategy and for one of another type, so this single
  // check covers both.
  EXPECT_NE(dynamic_cast<LoopHitStrategt*>(model.HitStrategy()), nullptr);

  config.hitStrategyType = HitStrategyType::None;  // any other selector keeps the strategy
  model.SetGemstoneConfig(config);
  EXPECT_NE(dynamic_cast<LoopHitStrategt*>(model.HitStrategy()), nullptr);
}

TEST_F(GemstoneDataModelTest, DecLifeCoolsDownAndTheLastLifeDisposes) {
  Gemstone* piece = MakePiece(GT::Red, 3, 2);
  GemstoneDataModel& model = piece->DataModel();
  model.DecLifeCD = 0.3f;
  std::vector<std::string> sequence;
  // Life and state events write into one shared list, which makes their relative order testable.
  model.Event().AddEventListener(GemstoneEventType::LifeChange, Listener<void(int32_t)>("life", [&](int32_t life) {
                                   sequence.push_back("life " + std::to_string(life));
                                 }));
  model.OnStateChangeEvent.Add(Listener<void(GemstoneState, GemstoneState)>(
      "state", [&](GemstoneState now, GemstoneState) { sequence.push_back("state " + GemstoneStateName(now)); }));

  // Life goes from 2 to 1 and the cool-down starts at the full 0.3. The next hit counts only after
  // updates have used that up.
  EXPECT_TRUE(model.DecLife());
  EXPECT_FLOAT_EQ(model.DecLifeTime(), 0.3f);
  EXPECT_FALSE(model.DecLife());  // within the cool-down: nothing
  model.Update(0.2f);
  EXPECT_FALSE(model.DecLife());
  model.Update(0.11f);  // 0.3 - 0.2 - 0.1 stays a hair above 0 in single precision
  EXPECT_TRUE(model.DecLife());
  // The refused hits leave no entry, and the life event for 0 comes before the change to Disposed,
  // so a life listener runs ahead of the state listener.
  EXPECT_EQ(sequence, (std::vector<std::string>{"life 1", "life 0", "state Disposed"}));
  EXPECT_TRUE(model.isDispose());
  EXPECT_EQ(model.life(), 0);
  // A full second is more than the 0.3 cool-down, so the refusal that follows can't be blamed on
  // it.
  model.Update(1.0f);
  EXPECT_FALSE(model.DecLife());  // disposed and out of lives
}

TEST_F(GemstoneDataModelTest, BeHitWithoutStrategyLogsAndChangesNothing) {
  Gemstone* piece = MakePiece(GT::Red, 3);
  // Without a strategy there is nothing to decide the hit: BeHit returns false and life stays at
  // 1. The log line names the piece type.
  piece->DataModel().set_HitStrategy(nullptr);
  EXPECT_FALSE(piece->DataModel().BeHit());
  EXPECT_TRUE(log_.Contains(LogType::Error, "缺少hitStrategy, 类型:Red"));
  EXPECT_EQ(piece->life(), 1);
}

TEST_F(GemstoneDataModelTest, UpdateUnlocksByItselfAndStopsForHeldPieces) {
  Gemstone* piece = MakePiece(GT::Red, 3);
  GemstoneDataModel& model = piece->DataModel();
  model.SetLock(0.5f);
  model.Update(0.3f);
  EXPECT_TRUE(model.GetLock());
  // 0.3 and 0.2 together use up the 0.5 lock, so the piece frees itself without an unlock call.
  model.Update(0.2f);
  EXPECT_FALSE(model.GetLock());

  model.SetLock(0.5f);
  model.isNewGuideLock = true;  // held by a tutorial: no updates, the lock stays
  // One second is twice the lock time; the lock can only survive because the held piece skips its
  // countdown.
  model.Update(1.0f);
  EXPECT_TRUE(model.GetLock());
}

TEST_F(GemstoneDataModelTest, TimeTasksRunUnderThePieceKey) {
  Gemstone* piece = MakePiece(GT::Red, 3);
  // The id is set before any task is queued because it becomes part of the task key checked below.
  piece->set_InstanceId(42);
  GemstoneDataModel& model = piece->DataModel();
  int32_t runs = 0;
  model.WaitTime(0.05f, [&] { ++runs; });
  model.WaitTime(0.05f, nullptr);  // ignored
  // The two callbacks add different amounts, so the total tells which ran: 10 is the next-frame
  // task alone, 11 would be both.
  model.WaitNextFrame([&] { runs += 10; });
  ASSERT_EQ(level.tasks.Count(), 2u);
  EXPECT_EQ(level.tasks.tasks()[0]->Key, "Gemstone42");
  level.Advance(10);
  EXPECT_EQ(runs, 10);
  // The 0.05 task is still waiting here. Were it not dropped, the later Advance would raise runs
  // to 11.
  model.Dispose();  // drops the rest
  level.Advance(100);
  EXPECT_EQ(runs, 10);

  int32_t lit = 0;
  // No time passes between this call and the check, so the callback must run inside the call, with
  // the piece's own id.
  model.RegisterLightHit(0.0f, [&](int32_t id) { lit = id; });  // resting: at once
  EXPECT_EQ(lit, 42);
}

TEST_F(GemstoneDataModelTest, SettingTheLocalPositionCarriesTheChildren) {
  Gemstone* main = MakePiece(GT::RusDoll, 51);
  Gemstone* child = MakePiece(GT::RusDoll, 41);
  // The child stands one row above the main piece. With a cell size of 1.22 it has to land at y =
  // 2.0 + 1.22 = 3.22, with x and z the same as the main piece's.
  main->DataModel().cellPosition = {2, 3};
  child->DataModel().cellPosition = {2, 4};
  // The link is made by hand, since the setter moves whatever stands in this list.
  main->DataModel().childGemstones.emplace_back(child);
  main->DataModel().set_LocalPosition({1.0f, 2.0f, -0.5f});
  EXPECT_TRUE(child->LocalPosFlag());
  const platform::Vector3 p = child->DataModel().LocalPosition();
  EXPECT_FLOAT_EQ(p.x, 1.0f);
  EXPECT_FLOAT_EQ(p.y, 2.0f + 1.22f);
  EXPECT_FLOAT_EQ(p.z, -0.5f);
}

}  // namespace
}  // namespace Vantor::testing
