/*
 * Checks how a single board piece behaves from its first hit to its removal: forwarding to its
 * data model, hits taken directly or through a main piece, delayed removal, landing on a cell and
 * reporting to the level. The hit tests set the trigger first and call a Dispose method next,
 * because the piece decides from that trigger whether the hit counts. Removal runs on two clocks:
 * level.Advance makes scheduled tasks fall due, and Step ends the frame, when destroyed scene
 * objects really go. The board, the level and the controller are shared through the fixture, so
 * several tests read the result there instead of on the piece.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/GlobalDefine.h"
#include "board/GemDamageConfig.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "platform/framework/Messenger.h"
#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;
using platform::LogType;
using Trigger = Const::Trigger;

class GemstoneTest : public BoardTest {
 protected:
  /// Counts the piece's dispose events (the callback and the bus event Destroy).
  struct DisposeCount {
    int32_t callbacks = 0;
    int32_t destroyEvents = 0;
  };
  // Each count has its own heap allocation, so the returned reference and the pointer held by both
  // listeners stay valid when counts_ grows for a second watched piece.
  DisposeCount& Watch(Gemstone* piece) {
    auto& count = counts_.emplace_back(std::make_unique<DisposeCount>());
    DisposeCount* raw = count.get();
    piece->OnDisposeEvent.Add(
        Listener<void(Ref<Gemstone>, DamageParams)>("watch", [raw](Ref<Gemstone>, DamageParams) { ++raw->callbacks; }));
    piece->Event().AddEventListener(GemstoneEventType::Destroy,
                                    Listener<void()>("watch", [raw] { ++raw->destroyEvents; }));
    return *raw;
  }
  std::vector<std::unique_ptr<DisposeCount>> counts_;
};

TEST_F(GemstoneTest, ForwardsReadAndWriteTheDataModel) {
  Gemstone* piece = MakePiece(GT::Red, 3);
  piece->set_isLock(true);
  piece->set_OpType(OperationType::Click);
  piece->set_life(4);  // a plain write raises nothing
  int32_t lifeEvents = 0;
  piece->Event().AddEventListener(GemstoneEventType::LifeChange,
                                  Listener<void(int32_t)>("life", [&](int32_t) { ++lifeEvents; }));
  EXPECT_TRUE(piece->DataModel().isLock);
  EXPECT_EQ(piece->DataModel().OpType, OperationType::Click);
  EXPECT_EQ(piece->DataModel().life(), 4);
  // SetLife raises LifeChange just for a real change: 4 to 4 stays silent, 4 to 2 raises it once.
  // The plain setter above is for setting up a life without telling listeners.
  piece->SetLife(4);
  EXPECT_EQ(lifeEvents, 0);
  piece->SetLife(2);
  EXPECT_EQ(lifeEvents, 1);

  Gemstone* partner = MakePiece(GT::Blue, 1);
  piece->set_swapGemstone(partner);
  // The setter takes a piece, but the link is kept between the two data models, so the comparison
  // is with the partner's model and not with the partner.
  EXPECT_EQ(piece->DataModel().swapGemstone(), &partner->DataModel());
  piece->set_swapGemstone(nullptr);
  EXPECT_EQ(piece->DataModel().swapGemstone(), nullptr);
}

TEST_F(GemstoneTest, EveryPartOfAPieceFallsWithItsMainPiece) {
  Gemstone* main = MakePiece(GT::RusDoll, 51);
  Gemstone* part = MakePiece(GT::RusDoll, 41);
  part->DataModel().mainGemstone = main;
  EXPECT_FALSE(part->isFallIn());
  main->DataModel().ChangeFallin({0, 0});
  EXPECT_TRUE(part->isFallIn());
  // The part's own state never becomes Fallin; isFallIn gets its answer from the main piece. Code
  // that tests the state directly gets a different answer for a part.
  EXPECT_FALSE(part->DataModel().IsState(GemstoneState::Fallin));
}

TEST_F(GemstoneTest, UpdateFrameCopiesTheModelPositionWhenAsked) {
  Gemstone* piece = MakePiece(GT::Red, 3);
  piece->DataModel().set_LocalPosition({1.0f, 1.0f, 0.0f});
  piece->UpdateFrame(0.1f);
  EXPECT_FLOAT_EQ(piece->transform().localPosition().x, 0.0f);  // resting, no flag: the transform stays
  piece->set_LocalPosFlag(true);
  piece->UpdateFrame(0.1f);
  EXPECT_FLOAT_EQ(piece->transform().localPosition().x, 1.0f);
  // The copy uses up the flag, so it has to be set again for the next one.
  EXPECT_FALSE(piece->LocalPosFlag());
  // Both frames count towards the live time, including the one that copied nothing: 0.1 + 0.1 =
  // 0.2.
  EXPECT_FLOAT_EQ(piece->LiveTime(), 0.2f);
}

TEST_F(GemstoneTest, ARepeatedTriggerIdHitsACheckedPieceOnce) {
  Layout({"R"});
  Gemstone* piece = CellGridManager::GetGemstone(0, 0, true, false);
  piece->set_life(3);
  // With this on, the piece remembers the trigger ids that have hit it. The life then goes 3 to 2
  // for the rocket, stays 2 for the same rocket, and goes to 1 for id 9999.
  piece->checkHitGemstone = true;
  Gemstone* rocket = MakePiece(GT::Rocket, 20);

  piece->SetGemstoneTriggerInfo(Trigger::Rocket, rocket);
  piece->Dispose();
  EXPECT_EQ(piece->life(), 2);
  piece->SetGemstoneTriggerInfo(Trigger::Rocket, rocket);
  piece->Dispose();  // the same trigger id again: ignored, the trigger is reset
  EXPECT_EQ(piece->life(), 2);
  EXPECT_EQ(piece->trigger(), Trigger::Unknown);
  piece->SetSkillTriggerInfo(Trigger::Hammer, 9999, GT::None);
  piece->Dispose(DamageParams::Default());
  EXPECT_EQ(piece->life(), 1);
  EXPECT_TRUE(piece->HasDamageParams());
  EXPECT_EQ(piece->trigger(), Trigger::Unknown);  // the parameter form resets the trigger afterwards
  // Id 9999 has already hit, so this call takes no life although the hit comes through the
  // parameter form.
  piece->SetSkillTriggerInfo(Trigger::Hammer, 9999, GT::None);
  piece->Dispose(DamageParams::Default());
  EXPECT_EQ(piece->life(), 1);

  // Without checking, every hit counts.
  piece->checkHitGemstone = false;
  // The id is still 9999, which was refused a moment ago. Now it takes the last life, 1 to 0, and
  // the piece enters its disposed state.
  piece->SetSkillTriggerInfo(Trigger::Hammer, 9999, GT::None);
  piece->Dispose();
  EXPECT_EQ(piece->life(), 0);
  EXPECT_TRUE(piece->isDispose());
}

TEST_F(GemstoneTest, HitsWithoutAStrategyOrTargetAreLogged) {
  Gemstone* piece = MakePiece(GT::Red, 3);
  // Without a strategy nothing says which piece should take the hit, so both kinds of hit log an
  // error and leave the life at 1.
  piece->hitTargetStrategy.reset();
  piece->Dispose();
  EXPECT_TRUE(log_.Contains(LogType::Error, "Dispose缺少hitTargetStrategy!!!!"));
  EXPECT_FALSE(piece->DisposeByNeighbor(MakePiece(GT::Red, 3)));
  EXPECT_TRUE(log_.Contains(LogType::Error, "DisposeByNeighbor缺少hitTargetStrategy!!!!"));
  EXPECT_EQ(piece->life(), 1);

  // Not attackable, or a refill still entering: not even a log.
  log_.Clear();
  // The strategy is still missing here, so the empty log shows that attackability is tested before
  // the strategy is looked at.
  piece->set_isAttackable(false);
  piece->Dispose();
  EXPECT_TRUE(log_.entries().empty());
}

TEST_F(GemstoneTest, AHitOnAPartGoesToTheMainPiece) {
  Layout({"..", ".."});
  Gemstone* main = MakePiece(GT::RusDoll, 51, 2);
  Gemstone* part = MakePiece(GT::RusDoll, 52, 2);
  Place(0, 0, main);
  Place(1, 0, part);
  part->DataModel().mainGemstone = main;
  // This strategy sends the part's hits to mainGemstone. Both pieces start with life 2, which
  // makes it visible which one paid.
  part->hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  main->set_CanNeighborMatch(true);
  part->set_CanNeighborMatch(true);
  Gemstone* rocket = MakePiece(GT::Rocket, 20);

  part->SetGemstoneTriggerInfo(Trigger::Rocket, rocket);
  part->Dispose();
  EXPECT_EQ(part->life(), 2);
  EXPECT_EQ(main->life(), 1);
  // The trigger and its id travel with the forwarded hit, so the main piece sees the rocket as the
  // source and not its own part.
  EXPECT_EQ(main->TriggerInstanceId(), rocket->InstanceId());
  EXPECT_EQ(main->trigger(), Trigger::Rocket);

  // A neighbour's match on the part: the main piece takes it, and the part answers false.
  Gemstone* neighbor = MakePiece(GT::Red, 3);
  // False here does not mean that nothing was hit: the main piece loses its last life, 1 to 0. The
  // return value speaks for the part alone.
  EXPECT_FALSE(part->DisposeByNeighbor(neighbor));
  EXPECT_EQ(main->life(), 0);
  EXPECT_EQ(part->life(), 2);
}

TEST_F(GemstoneTest, NeighbourHitsFollowTheFlagsAndDamageRules) {
  Gemstone* neighbor = MakePiece(GT::Red, 3);
  Gemstone* box = MakePiece(GT::Box, 21, 3);
  EXPECT_FALSE(box->DisposeByNeighbor(neighbor));  // no neighbour matches on a piece without the flag
  EXPECT_EQ(box->life(), 3);

  box->set_CanNeighborMatch(true);
  box->checkHitGemstone = true;
  // The first match takes one life, 3 to 2. The neighbour's id is then remembered, so the second
  // call with the same piece is refused.
  EXPECT_TRUE(box->DisposeByNeighbor(neighbor));
  EXPECT_EQ(box->trigger(), Trigger::Unknown);
  EXPECT_FALSE(box->DisposeByNeighbor(neighbor));  // the same neighbour again
  EXPECT_EQ(box->life(), 2);
  EXPECT_FALSE(box->DisposeByNeighbor(nullptr));

  box->set_DamageConfig(&GemDamageConfig::ItemOnly());  // immune to matches next to it
  // A new neighbour is made for each call from here on. With the old one, a refusal could come
  // from the remembered id instead of the damage rule.
  EXPECT_FALSE(box->DisposeByNeighbor(MakePiece(GT::Red, 3)));
  EXPECT_EQ(box->life(), 2);
  box->set_DamageConfig(&GemDamageConfig::NormalOnly());
  EXPECT_TRUE(box->DisposeByNeighbor(MakePiece(GT::Red, 3)));
  EXPECT_EQ(box->life(), 1);
}

// One trigger and the seconds a piece hit by it stays on the board before any extra delay is
// added.
struct KillRow {
  Trigger trigger;
  float baseDelay;
};

TEST_F(GemstoneTest, DelayedKillWaitsByTrigger) {
  // The triggers fall into two groups, 0.15 and 0.1 seconds. Similar names do not imply the same
  // wait: Plane has 0.15 but PlaneAround has 0.1.
  const std::vector<KillRow> rows = {
      {Trigger::Rocket, 0.15f},
      {Trigger::RocketRocket, 0.15f},
      {Trigger::Plane, 0.15f},
      {Trigger::VerticalPlaneRocket, 0.15f},
      {Trigger::HorizontalPlaneRocket, 0.15f},
      {Trigger::BombRocket, 0.15f},
      {Trigger::BombPlane, 0.15f},
      {Trigger::Bomb, 0.15f},
      {Trigger::Hammer, 0.15f},
      {Trigger::Arrow, 0.15f},
      {Trigger::Cannon, 0.15f},
      {Trigger::PlaneAround, 0.1f},
      {Trigger::LightSphere, 0.1f},
      {Trigger::BallBall, 0.1f},
      {Trigger::AdminHammer, 0.1f},
      {Trigger::NearMatch, 0.1f},
      {Trigger::Unknown, 0.1f},
  };
  for (const KillRow& row : rows) {
    SCOPED_TRACE(EnumToString(row.trigger));
    Layout({"R"});
    Gemstone* piece = CellGridManager::GetGemstone(0, 0, true, false);
    // The reference tests false once the piece is destroyed. The raw pointer cannot tell, so after
    // Step only the reference may be asked.
    const Ref<Gemstone> ref(piece);
    DisposeCount& count = Watch(piece);
    piece->set_trigger(row.trigger);

    // The argument is added to the trigger's own wait, for example 0.15 + 0.05 = 0.2 seconds for a
    // rocket.
    const float delay = piece->NormalDelayKillSelf(0.05f);
    EXPECT_FLOAT_EQ(delay, row.baseDelay + 0.05f);
    EXPECT_TRUE(piece->isDispose());
    EXPECT_EQ(level.hitCellItems.back(), piece->InstanceId());  // entering Disposed hit the cell's layers

    // Entering Disposed scheduled the removal at the plain delay too; that one takes the piece off.
    const int32_t baseMs = static_cast<int32_t>(row.baseDelay * 1000.0f + 0.5f);
    // For a rocket this looks at 140 ms, when the piece must still be there, and then at 150 ms,
    // when it must be gone.
    level.Advance(baseMs - 10);
    EXPECT_EQ(CellGridManager::GetGemstone(0, 0, true, false), piece);
    level.Advance(10);
    EXPECT_EQ(CellGridManager::GetGemstone(0, 0, true, false), nullptr);
    // Reading the id through the raw pointer still works here: the piece has left the board, but
    // its scene object lives until Step.
    EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(piece->InstanceId()), nullptr);
    EXPECT_EQ(count.callbacks, 1);
    EXPECT_EQ(count.destroyEvents, 1);

    Step();  // the scene object goes at the end of the frame, and with it the piece's other task
    EXPECT_FALSE(ref);
    // This runs past the later removal, due 50 ms after the first. An empty task list shows that
    // it did not outlive the piece.
    level.Advance(100);
    EXPECT_EQ(level.tasks.Count(), 0u);
    // The board is shared by the rows, so it is emptied before the next Layout.
    CellGridManager::ClearGemstone();
  }
}

TEST_F(GemstoneTest, AKillScheduledTwiceRemovesOnceAndNeverTouchesAFreedPiece) {
  Layout({"RB"});
  Gemstone* red = CellGridManager::GetGemstone(0, 0, true, false);
  Gemstone* blue = CellGridManager::GetGemstone(1, 0, true, false);
  const Ref<Gemstone> redRef(red);
  const Ref<Gemstone> blueRef(blue);
  DisposeCount& redCount = Watch(red);
  DisposeCount& blueCount = Watch(blue);

  // Both removals of the red gem fall due in the same update: the second finds it off the board.
  red->NormalDelayKillSelf(0.0f);
  level.Advance(100);
  EXPECT_EQ(redCount.callbacks, 1);
  EXPECT_EQ(redCount.destroyEvents, 1);
  Step();
  EXPECT_FALSE(redRef);

  // The blue gem is destroyed by something else while its removals are gathered for this update: the
  // gathered tasks still run and must find it gone.
  blue->NormalDelayKillSelf(0.0f);
  // The destroy is due at 0.05 s and the removals at 0.1 s. Advance(40) stops short of both, and
  // the following 0.06 s step takes the clock from 0.04 to 0.1, passing them in one update.
  level.tasks.WaitTime("other", 0.05f, [&] { platform::DestroyImmediate(&blue->sceneObject()); });
  level.Advance(40);
  level.tasks.UpdateTimeTask(0.06f);  // the destroy and both removals are due in this one update
  EXPECT_FALSE(blueRef);
  // Destroying the scene object from outside is not a dispose, so the callback stays silent.
  EXPECT_EQ(blueCount.callbacks, 0);
  Step();
  level.Advance(500);
  EXPECT_EQ(level.tasks.Count(), 0u);
}

TEST_F(GemstoneTest, DestroyingAPieceTakesItOffTheBoard) {
  Layout({"RB"});
  Gemstone* red = CellGridManager::GetGemstone(0, 0, true, false);
  Gemstone* blue = CellGridManager::GetGemstone(1, 0, true, false);
  // The link is set in both directions because the survivor's side is the one that could be left
  // pointing at a destroyed piece.
  red->set_swapGemstone(blue);
  blue->set_swapGemstone(red);
  red->WaitTime(1.0f, [] { FAIL() << "a destroyed piece's task ran"; });
  controller.usingItems.emplace_back(red);
  // The id is read now, since the piece may not be touched after Step, while the lookups below
  // still need it.
  const int32_t id = red->InstanceId();

  // Destroy waits for the end of the frame, so Step has to follow before the board is checked.
  // DestroyImmediate would need no Step.
  platform::Destroy(&red->sceneObject());
  Step();
  EXPECT_EQ(CellGridManager::GetGemstone(0, 0, true, false), nullptr);
  EXPECT_EQ(CellGridManager::GetGemstoneByInstanceId(id), nullptr);
  EXPECT_TRUE(controller.usingItems.empty());
  EXPECT_EQ(blue->DataModel().swapGemstone(), nullptr);  // the partner's link reads null
  EXPECT_EQ(level.delayDropped.back(), id);
  // The clock passes the 1.0 s at which the piece's own task was due; if that task had survived,
  // it would fail the test.
  level.Advance(1200, 100);
}

TEST_F(GemstoneTest, OnlyTilesBelowSixReportThemselvesAsDealtSpecialItems) {
  std::vector<int32_t> heard;
  // A null piece is recorded as -1, so it would show up as a wrong entry instead of crashing the
  // handler.
  platform::Subscription subscription = platform::Messenger::Default().Subscribe<Ref<Gemstone>>(
      "DealSpecialItem", [&](const Ref<Gemstone>& piece) { heard.push_back(piece ? piece->tiledId() : -1); });
  const std::vector<std::pair<int32_t, bool>> cases = {{1, true}, {2, true}, {3, true},
                                                       {4, true}, {5, true}, {6, false}};
  for (const auto& [tile, reported] : cases) {
    SCOPED_TRACE(tile);
    heard.clear();
    MakePiece(GT::Blue, tile)->CountGemStone();
    EXPECT_EQ(heard, reported ? std::vector<int32_t>{tile} : std::vector<int32_t>{});
  }
  // The handler writes to a local vector and the messenger is shared, so the subscription ends
  // before the vector does.
  subscription.Dispose();
}

TEST_F(GemstoneTest, AStoppedFallingPieceTakesTheCellItStandsIn) {
  CellGridManager::initCheckerboard(9, 9);
  // Cell (2, 3) has its centre at x = 2 x 1.22 - 4.85 = -2.41, y = 3 x 1.22 - 5.75 = -2.09.
  struct Case {
    const char* name;
    float x, y;
    int32_t column, row;
  };
  // Columns go by the nearest centre: cells are 1.22 wide, so 0.5 to the right stays and 0.7,
  // beyond the half of 0.61, moves on. Rows do not: the switch to the row above lies between 0.1
  // and 0.22 above a centre. Positions outside the 9 x 9 board are clamped to 0 and 8.
  const std::vector<Case> cases = {
      {"at the centre", -2.41f, -2.09f, 2, 3},
      {"0.1 above the centre", -2.41f, -1.99f, 2, 3},
      {"0.3 above the centre: the row above", -2.41f, -1.79f, 2, 4},
      {"1.0 below: 0.22 above row 2's centre, still row 3", -2.41f, -3.09f, 2, 3},
      {"0.5 right of the centre", -1.91f, -2.09f, 2, 3},
      {"0.7 right of the centre: the next column", -1.71f, -2.09f, 3, 3},
      {"left of and below the board", -9.0f, -9.0f, 0, 0},
      {"right of and above the board", 9.0f, 9.0f, 8, 8},
  };
  Gemstone* piece = MakePiece(GT::Red, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Column 5, row 5 is the expected answer of no case, so an update that did nothing could not
    // pass on values left by the case before.
    piece->SetPosition(5, 5, false);
    piece->DataModel().set_LocalPosition(platform::Vector3(c.x, c.y, 0.0f));
    piece->UpdateRowAndColByPosition();
    EXPECT_EQ(piece->ColumnIndex(), c.column);
    EXPECT_EQ(piece->RowIndex(), c.row);
    EXPECT_FLOAT_EQ(piece->DataModel().LocalPosition().y, c.y);  // the piece is not moved
  }
}

TEST_F(GemstoneTest, RemovingAnotherPieceAsksTheLevelForItemDamageFromThisPiece) {
  Gemstone* sphere = MakePiece(GT::LightSphere, 50);
  Gemstone* partner = MakePiece(GT::Red, 3);
  EXPECT_TRUE(sphere->RemoveSelectGemstone(partner, true));
  EXPECT_TRUE(sphere->RemoveSelectGemstone(partner, false));
  EXPECT_FALSE(sphere->RemoveSelectGemstone(nullptr, true));  // nothing to remove: the level is not asked
  // The loop below indexes both entries, so a wrong size must stop the test here.
  ASSERT_EQ(level.pieceHits.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const DamageParams& params = level.pieceHits[i].params;
    EXPECT_EQ(level.pieceHits[i].instanceId, partner->InstanceId());
    EXPECT_EQ(params.SourceGemstone.get(), sphere);
    EXPECT_EQ(params.DamageType, Const::GemDamageType::Item);
    // The second argument of RemoveSelectGemstone arrives as KillNeighbors: true in the first
    // call, false in the second.
    EXPECT_EQ(params.KillNeighbors, i == 0);
    EXPECT_EQ(params.SourceId, -1);  // the rest stays at the defaults
    EXPECT_FALSE(params.ExpandJelly);
    EXPECT_EQ(params.TriggerType, Trigger::None);
  }
}

TEST_F(GemstoneTest, APieceIsATargetWhileTheLevelStillAsksForItsType) {
  // The hook is shared by the whole program. It answers 2 for red and 0 for other types, and a
  // count above zero makes a piece of that type a target.
  GemstoneHelper::levelTargetCount = [](GT type) { return type == GT::Red ? 2 : 0; };
  Gemstone* red = MakePiece(GT::Red, 3);
  Gemstone* blue = MakePiece(GT::Blue, 1);
  Gemstone* refill = MakePiece(GT::Red, 3);
  refill->set_isNewFill(true);
  EXPECT_TRUE(red->GetIsTarget());
  EXPECT_FALSE(blue->GetIsTarget());
  EXPECT_FALSE(refill->GetIsTarget());  // still entering the board
  // Clearing the hook covers the case without a level and also keeps the lambda from reaching
  // later tests.
  GemstoneHelper::levelTargetCount = nullptr;
  EXPECT_FALSE(red->GetIsTarget());  // no level running
}

}  // namespace
}  // namespace Vantor::testing
