/*
 * Drops pieces on small boards and checks when, where and in what order they land. A test builds
 * its grid through the fixture or CellGridManager, then starts a fall by leaving open cells under
 * a piece, by calling ChangeFallin or by handing in a refill, and steps frames where the landing
 * itself matters. Timing is held against the fall formula, spacing against GlobalDefine, and
 * events against listeners on the piece's own bus and on the shared EventMgr. Listeners on
 * EventMgr capture locals of the test, so they have to be removed at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/GlobalDefine.h"
#include "board/GemFallinState.h"
#include "board/GemSwapState.h"
#include "board/GemstoneEventType.h"
#include "foundation/EventMgr.h"
#include "tests/board/PieceFramesFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;
using platform::Vector3;

// Distance covered after t seconds, quadratic in t and 0 at t = 0. It restates the formula here so
// that the landing time is checked independently of the state's own code.
float FallLength(float t) { return GlobalDefine::DropParam1 * t * t + GlobalDefine::DropParam2 * t; }

class GemFallinStateTest : public PieceFramesTest {};

TEST_F(GemFallinStateTest, AGemFallsAndLandsAtItsRowInTheFormulasTime) {
  auto pieces = Layout({"R", ".", ".", ".", "."});
  Gemstone* gem = pieces[{0, 4}];
  // Rows count from the bottom and Layout lists the top row first, so the R starts at row 4 and
  // has four cells to fall to row 0.
  const float distance = 4.0f * GlobalDefine::GridSize;
  const float dt = 1.0f / 60.0f;

  Frame(dt);  // the resting gem sees the open cells and starts falling (no time passes on its entry)
  ASSERT_TRUE(gem->DataModel().IsState(GemstoneState::Fallin));
  int32_t fallFrames = 0;
  // The cap of 120 frames, 2 s at this dt, ends the loop for a piece that never lands; the
  // assertion after it then fails instead of the test hanging.
  while (gem->DataModel().IsState(GemstoneState::Fallin) && fallFrames < 120) {
    Frame(dt);
    ++fallFrames;
  }
  ASSERT_TRUE(gem->DataModel().IsState(GemstoneState::Idle));
  // It lands on the first frame whose fall length reaches the distance, not earlier and not later.
  const float fell = gem->DataModel().prevFallInTime;
  // The fall time that remains after landing must equal the counted frames times dt. The frame
  // that started the fall is not counted, because it adds no time.
  EXPECT_NEAR(fell, static_cast<float>(fallFrames) * dt, 1e-4f);
  EXPECT_GE(FallLength(fell) + 1e-4f, distance);
  // One frame less must still fall short. With n fall frames this and the check before it bracket
  // the landing: the length at n * dt reaches four cells, the length at (n - 1) * dt does not.
  EXPECT_LT(FallLength(fell - dt), distance);
  EXPECT_EQ(gem->DataModel().CellPosition(), platform::Vector2Int(0, 0));
  EXPECT_EQ(CellGridManager::GetGemstone(0, 0, false, false), gem);
  EXPECT_EQ(CellGridManager::GetGemstone(0, 4, false, false), nullptr);
  EXPECT_NEAR(gem->transform().localPosition().y, CellAt(0, 0).y, 1e-5f);
}

TEST_F(GemFallinStateTest, ARefillBehindAFallingLeaderStartsTwoHundredthsBehindIt) {
  CellGridManager::initCheckerboard(1, 6);
  CellGridManager::SetFillIndex(0, 5, 1);
  Gemstone* leader = MakePiece(GT::Red, 3);
  Place(0, 4, leader);
  // The leader is already on its way from row 4 to row 3 with 0.3 s on its clock when the refill
  // enters above it.
  leader->DataModel().ChangeFallin({0, 3});
  leader->set_fallInTime(0.3f);

  Gemstone* refill = MakePiece(GT::Blue, 1);
  refill->SetPosition(0, 5, true);
  refill->transform().set_localPosition(refill->DataModel().LocalPosition());
  CellGridManager::setNewFillGemstone(refill);
  ASSERT_TRUE(refill->DataModel().IsState(GemstoneState::Fallin));
  // The refill's clock is derived from the leader's: 0.3 - 0.02 = 0.28. Running the same formula
  // slightly later in time is what keeps the two apart.
  EXPECT_NEAR(refill->fallInTime(), 0.28f, 1e-6f);
  EXPECT_FALSE(refill->isNewFill());
}

TEST_F(GemFallinStateTest, ARefillTrainKeepsItsSpacingAndStacksInOrder) {
  CellGridManager::initCheckerboard(1, 6);
  CellGridManager::SetFillIndex(0, 5, 1);
  std::vector<Gemstone*> train;
  const std::vector<GT> colours = {GT::Red, GT::Blue, GT::Green, GT::Yellow, GT::Pink};
  // Starts above any gap this board can give, so the first measured pair replaces it.
  float closest = 100.0f;
  for (int32_t frame = 0; frame < 240; ++frame) {
    // The refill stand-in: a new piece enters as soon as the top board cell is free.
    CellGridInfo* top = CellGridManager::GetCellGrid(0, 4);
    // At most one piece enters per frame, and only while row 4 is free, so the index in the train
    // is also the order of entry.
    if (train.size() < colours.size() && top->gem() == nullptr) {
      Gemstone* piece = MakePiece(colours[train.size()], static_cast<int32_t>(train.size()) + 1);
      piece->SetPosition(0, 5, true);
      piece->transform().set_localPosition(piece->DataModel().LocalPosition());
      CellGridManager::setNewFillGemstone(piece);
      // The lag is only checked while the piece ahead has a running fall clock; with a clock at 0
      // there is nothing to lag behind.
      if (!train.empty() && train.back()->fallInTime() > 0.0f) {
        EXPECT_NEAR(piece->fallInTime(), train.back()->fallInTime() - GlobalDefine::PreviouGemFrezzeTime, 1e-6f);
      }
      train.push_back(piece);
    }
    Frame();
    // Neighbours are compared after each frame, not just at the end, so a short overlap in
    // mid-fall is caught too. The earlier piece is the lower one, which makes a proper gap
    // positive.
    for (size_t i = 1; i < train.size(); ++i)
      closest =
          std::fmin(closest, train[i]->transform().localPosition().y - train[i - 1]->transform().localPosition().y);
  }
  ASSERT_EQ(train.size(), colours.size());
  EXPECT_GE(closest, GlobalDefine::GridSize - 1e-3f);  // never closer than one cell
  for (size_t i = 0; i < train.size(); ++i) {
    EXPECT_TRUE(train[i]->DataModel().IsState(GemstoneState::Idle)) << i;
    // First in, lowest down: piece 0 rests on row 0 and piece 4 on row 4.
    EXPECT_EQ(train[i]->RowIndex(), static_cast<int32_t>(i)) << i;
    EXPECT_NEAR(train[i]->transform().localPosition().y, CellAt(0, static_cast<int32_t>(i)).y, 1e-4f) << i;
  }
}

TEST_F(GemFallinStateTest, APieceCloseAboveAFallingPieceQueuesOneCellBehindIt) {
  CellGridManager::initCheckerboard(1, 6);
  Gemstone* lower = MakePiece(GT::Red, 3);
  Place(0, 3, lower);
  Gemstone* upper = MakePiece(GT::Blue, 1);
  Place(0, 4, upper);
  lower->DataModel().ChangeFallin({0, 2});
  // The lower piece is 1.1 below the upper one's position when the upper one starts falling.
  lower->DataModel().set_LocalPosition(upper->DataModel().LocalPosition() - Vector3(0.0f, 1.1f, 0.0f));
  lower->transform().set_localPosition(lower->DataModel().LocalPosition());
  // The lower piece is too close for the fall to begin, so the call leaves the upper one Idle and
  // changes its gap from 1.1 to exactly one GridSize.
  upper->DataModel().ChangeFallin({0, 3});
  EXPECT_TRUE(upper->DataModel().IsState(GemstoneState::Idle));
  EXPECT_NEAR(upper->DataModel().LocalPosition().y, lower->transform().localPosition().y + GlobalDefine::GridSize,
              1e-5f);
}

TEST_F(GemFallinStateTest, LandingEventsOfANormalGemAndOfAnItem) {
  std::vector<std::string> sent;
  auto& manager = Event::EventMgr::Instance();
  const Listener<void(Ref<Gemstone>)> initIdle("init", [&](Ref<Gemstone>) { sent.emplace_back("InitIdle"); });
  const Listener<void(Ref<Gemstone>)> idle("idle", [&](Ref<Gemstone>) { sent.emplace_back("Idle"); });
  manager.ListenEvent(GemstoneEventType::ItemGemstoneInitIdle, initIdle);
  manager.ListenEvent(GemstoneEventType::ItemGemstoneIdle, idle);

  auto pieces = Layout({"RB", "..", ".."});
  Gemstone* gem = pieces[{0, 2}];
  Gemstone* item = pieces[{1, 2}];
  // The flags are set before the first frame, so the very first landing already counts as that of
  // an item.
  item->set_isNormal(false);
  item->set_isItem(true);
  std::vector<std::string> gemEvents, itemEvents;
  // Registered after Layout and before any frame, so the lists start with the first fall. The name
  // is captured by value because the loop variable is gone by the time the listeners run.
  for (auto name : {GemstoneEventType::StartFall, GemstoneEventType::StopFall, GemstoneEventType::EnterIdle}) {
    gem->Event().AddEventListener(name, Listener<void()>("g", [&gemEvents, name] { gemEvents.emplace_back(name); }));
    item->Event().AddEventListener(name, Listener<void()>("i", [&, name] {
                                     itemEvents.emplace_back(name);
                                     // Notes which announcement had gone out when StopFall
                                     // arrived. The first landing gives "-" and the second still
                                     // "InitIdle", which proves that each announcement follows its
                                     // own StopFall.
                                     if (name == GemstoneEventType::StopFall)
                                       itemEvents.emplace_back(sent.empty() ? "-" : sent.back());
                                   }));
  }
  Frames(60);
  EXPECT_EQ(gemEvents, (std::vector<std::string>{"StartFall", "StopFall"}));
  ASSERT_EQ(sent, (std::vector<std::string>{"InitIdle"}));

  // Lift the item and let it land again: the later landing is announced as a plain idle.
  CellGridManager::RemoverGemstone(item);
  // Row 2 with rows 0 and 1 open beneath it gives the item a second fall of the same height.
  CellGridManager::SetGemstone(1, 2, item);
  item->UpdatePosition(1, 2);
  Frames(60);
  EXPECT_EQ(sent, (std::vector<std::string>{"InitIdle", "Idle"}));
  // StopFall comes first; the item announcement follows it.
  EXPECT_EQ(itemEvents, (std::vector<std::string>{"StartFall", "StopFall", "-", "StartFall", "StopFall", "InitIdle"}));

  // Any other change raises EnterIdle.
  gem->DataModel().AddState(std::make_shared<GemSwapState>());
  gem->DataModel().ChangeState(GemstoneState::Swaping);
  EXPECT_EQ(gemEvents.back(), "EnterIdle");
  // EventMgr outlives the test while the listeners refer to the local vector, so leaving them
  // registered would let a later event write to a dead object.
  manager.UnListenEvent(GemstoneEventType::ItemGemstoneInitIdle, initIdle);
  manager.UnListenEvent(GemstoneEventType::ItemGemstoneIdle, idle);
}

TEST_F(GemFallinStateTest, ALandingGemChecksMatchesOnlyWithAColourNeighbourAndNothingFallingBelow) {
  // The R in column 0 drops one cell, from row 2 to row 1, where the B stops it and the red in
  // column 1 is its neighbour.
  auto pieces = Layout({"R.", ".R", "BR"});
  Gemstone* gem = pieces[{0, 2}];
  Frames(40);
  ASSERT_EQ(gem->RowIndex(), 1);
  // Landed on row 1 next to a red: checked once, as the normal gem it is.
  EXPECT_EQ(play.matchChecks, (std::vector<int32_t>{-1}));
}

TEST_F(GemFallinStateTest, ALockedPieceWaitsAtItsTargetAndTheExplicitTargetEndsAFall) {
  auto pieces = Layout({"R", ".", "."});
  Gemstone* gem = pieces[{0, 2}];
  gem->DataModel().ChangeFallin({0, 1});
  // The lock holds through all 30 frames below although its argument is 0; only Unlock ends it.
  gem->DataModel().SetLock(0.0f);
  // Held at its target (a swap put it there): it waits, still falling, until it is let go.
  gem->DataModel().set_LocalPosition(CellAt(0, 1));
  Frames(30);
  EXPECT_TRUE(gem->DataModel().IsState(GemstoneState::Fallin));
  EXPECT_NEAR(gem->DataModel().LocalPosition().y, CellAt(0, 1).y, 1e-5f);
  gem->Unlock();

  std::vector<int32_t> reached;
  const Listener<void(int32_t)> onReach("reach", [&](int32_t id) { reached.push_back(id); });
  Event::EventMgr::Instance().ListenEvent(GemstoneEventType::ReachFallInTarget, onReach);
  auto* fallin = dynamic_cast<GemFallinState*>(gem->DataModel().StateMachine().GetState(GemstoneState::Fallin));
  // Half a unit below the cell's centre, so the final position shows that the explicit target, not
  // the cell, decided where the fall ended.
  fallin->SetFallInTarget(Vector3(CellAt(0, 1).x, CellAt(0, 1).y - 0.5f, 0.0f));
  for (int32_t i = 0; i < 10 && reached.empty(); ++i) Frame();
  EXPECT_TRUE(gem->DataModel().IsState(GemstoneState::Idle));
  EXPECT_EQ(reached, (std::vector<int32_t>{gem->InstanceId()}));
  EXPECT_NEAR(gem->DataModel().LocalPosition().y, CellAt(0, 1).y - 0.5f, 1e-5f);
  Event::EventMgr::Instance().UnListenEvent(GemstoneEventType::ReachFallInTarget, onReach);
}

}  // namespace
}  // namespace Vantor::testing
