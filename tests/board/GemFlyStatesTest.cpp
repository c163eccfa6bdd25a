/*
 * Runs the states that carry a piece off its cell, the collecting flight, the safe's rebound, the
 * plane's launch and the snail's roll, and checks when and how often each one finishes. A test
 * registers the state on the piece, switches to it and then advances frames or the recorded
 * timers. What the states ask of the game and the level is recorded by FakeGame and by the
 * fixture's play object, which hold the delays, hits and effects the tests compare. The snail has
 * its own fixture, whose component logs display events and counts stops.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "board/BoardTexts.h"
#include "board/GemDisposeFlyState.h"
#include "board/GemRayDisposeState.h"
#include "board/GemRollState.h"
#include "board/GemSpecialFlyState.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/ItemAnimationEvent.h"
#include "board/PlaneBirthFlyState.h"
#include "board/SnailItemComponent.h"
#include "foundation/RandomUtils.h"
#include "tests/board/PieceFramesFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;
using platform::Vector2Int;
using platform::Vector3;

// Records each target effect, so the number of entries tells how often a collected piece has
// finished its flight. The target is the same point for every type.
class FakeGame : public IGameServices {
 public:
  std::vector<GT> effects;
  Vector3 GetGameTarget(GT) override { return Vector3(3.0f, 8.0f, 0.0f); }
  void PlayTargetEffect(GT type) override { effects.push_back(type); }
};

/// A snail that remembers its sounds and broadcasts.
class TestSnail : public GemstoneEntity {
 public:
  std::vector<std::string> sounds;
  // Plays nothing and returns an empty channel. The loop flag becomes a suffix, so one string
  // comparison covers both the clip and whether it repeats.
  AudioChannel PlaySound(const std::string& clip, bool loop) override {
    sounds.push_back(clip + (loop ? " loop" : ""));
    return {};
  }
};
class TestSnailComponent : public SnailItemComponent {
 public:
  std::vector<std::string> heard;
  int32_t stops = 0;
  void OnRollStop() override { ++stops; }
  // The roll alone is under test here: no collecting at the bottom, the fixture adds the state itself.
  void OnAttach() override {}
  void OnDetach() override {}
};

class GemFlyStatesTest : public PieceFramesTest {
 protected:
  // BoardServices keeps a pointer to a member of this fixture. The destructor body clears it
  // before the members are destroyed, so the pointer never outlives the object.
  GemFlyStatesTest() { BoardServices::SetGame(&game); }
  ~GemFlyStatesTest() override {
    BoardServices::SetGame(nullptr);
    // The display switch is global and a test here changes it; putting it back keeps the tests
    // independent of their order.
    Global::ShowGemDisplay = false;
  }
  FakeGame game;
};

TEST_F(GemFlyStatesTest, ACollectedPieceFinishesOnceThoughItsCurveAndItsTimerBothEnd) {
  // With a view both the curve and the timer reach an end, and the second must do nothing. Without
  // a view there is only the timer, so the piece lives until 1.4 s.
  for (const bool display : {true, false}) {
    Global::ShowGemDisplay = display;
    play.hitCellItems.clear();
    game.effects.clear();
    CellGridManager::initCheckerboard(1, 1);
    Gemstone* piece = MakePiece(GT::Red, 3);
    Place(0, 0, piece);
    int32_t disposeEvents = 0;
    piece->OnDisposeEvent.Add(
        Listener<void(Ref<Gemstone>, DamageParams)>("d", [&](Ref<Gemstone>, DamageParams) { ++disposeEvents; }));
    std::vector<std::string> bus;
    piece->Event().AddEventListener(GemstoneEventType::StopDisplayEventAction,
                                    Listener<void()>("s", [&] { bus.emplace_back("Stop"); }));
    piece->Event().AddEventListener(GemstoneEventType::DisplayEvent,
                                    Listener<void(std::string)>("e", [&](std::string v) { bus.push_back(v); }));
    // The raw pointer dangles once the flight has destroyed the piece; the reference turns null
    // instead and is what the checks after the frames use.
    const Ref<Gemstone> ref(piece);
    piece->DataModel().AddState(std::make_shared<GemDisposeFlyState>());
    piece->DataModel().ChangeState(GemstoneState::DisposeFly);
    EXPECT_EQ(bus, (std::vector<std::string>{"Stop", "DisposeFly"}));
    // The loop does not clear the delays, so the second pass finds its own entry behind that of
    // the first. That is why the checks look at the last one.
    ASSERT_EQ(play.delays.size(), display ? 1u : 2u);
    EXPECT_TRUE(play.delays.back().removeFromGrid);
    EXPECT_FLOAT_EQ(play.delays.back().maxDelay, 5.0f);

    Frames(80);  // 1.33 s: with a view the curve has ended (drop 0.4 s, pause 0.2 s, curve 0.6 s)
    // After 80 frames the curve, 0.4 + 0.2 + 0.6 = 1.2 s, is over, so the piece with a view is
    // gone. The one without still waits for its timer.
    EXPECT_EQ(ref.get() == nullptr, display) << display;
    EXPECT_EQ(game.effects.size(), display ? 1u : 0u);
    Frames(10);  // past the 1.4 s timer
    EXPECT_EQ(ref.get(), nullptr);
    // Exactly one effect in both passes: the timer that runs out after the curve adds no second
    // one.
    EXPECT_EQ(game.effects, (std::vector<GT>{GT::Red})) << display;
    EXPECT_EQ(play.hitCellItems.size(), 1u) << display;
    // The level took the piece off the board as the flight began, so no finish raises a dispose event.
    EXPECT_EQ(disposeEvents, 0);
  }
}

TEST_F(GemFlyStatesTest, ASafesReboundTakesTheTimeOfItsDistance) {
  // Both short distances take 0.2 s, so the time does not shrink in proportion to the way; 4.33
  // takes 0.4 s.
  for (const auto& [distance, time] : std::vector<std::pair<float, float>>{{1.0f, 0.2f}, {1.83f, 0.2f}, {4.33f, 0.4f}})
    EXPECT_NEAR(GemSpecialFlyState::ReboundTime(distance), time, 1e-5f) << distance;
  const Vector3 start(0, 0, 0), goal(4, 0, 0);
  EXPECT_NEAR(GemSpecialFlyState::ReboundPoint(start, goal, 1.0f / 3.0f).x, -2.0f, 1e-4f);  // backed off by d/2
  EXPECT_NEAR(GemSpecialFlyState::ReboundPoint(start, goal, 1.0f).x, 4.0f, 1e-5f);

  CellGridManager::initCheckerboard(1, 1);
  Gemstone* safe = MakePiece(GT::Red, 3);
  Place(0, 0, safe);
  safe->DataModel().AddState(std::make_shared<GemSpecialFlyState>());
  FlyParam param;
  // Uses the 4.33 from the table above, so the flight must last 0.4 s: 22 frames are too few, and
  // 26 frames, 0.433 s, are enough.
  param.FlyTargetPos = safe->transform().position() + Vector3(4.33f, 0.0f, 0.0f);
  int32_t finished = 0;
  param.FinishCallback = [&](GemstoneDataModel*) { ++finished; };
  const Ref<Gemstone> ref(safe);
  safe->DataModel().ChangeState(GemstoneState::SpecialFly, param);
  Frames(22);  // 0.367 s
  EXPECT_EQ(finished, 0);
  Frames(4);  // past 0.4 s
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(GemFlyStatesTest, APlaneDrawsItsFlightThenItsWaitFromTheLevelGenerator) {
  RandomUtils::InitLevelRandom(1234);
  // Draws the two values in the order the state has to draw them, then seeds again so the state
  // meets the same sequence. Another draw from the level generator between the second seeding and
  // the state change would shift both values and fail the test.
  const float flight = RandomUtils::LevelRange(0.3f, 0.4f);
  const float wait = RandomUtils::LevelRange(0.1f, 0.2f);
  RandomUtils::InitLevelRandom(1234);

  CellGridManager::initCheckerboard(1, 2);
  Gemstone* plane = MakePiece(GT::Red, 3);
  plane->set_isItem(true);
  Place(0, 0, plane);
  // Starts as true so that the expected false can only have come from the event.
  bool flyStart = true;
  plane->Event().AddEventListener(GemstoneEventType::PlaneFlyStart,
                                  Listener<void(bool)>("p", [&](bool v) { flyStart = v; }));
  auto state = std::make_shared<PlaneBirthFlyState>();
  plane->DataModel().AddState(state);
  const Vector3 from = plane->transform().localPosition();
  plane->DataModel().ChangeState(GemstoneState::PlaneBirthFly, Vector3(0.0f, 1.22f, 0.0f));
  EXPECT_FALSE(flyStart);
  EXPECT_FLOAT_EQ(state->flyTime, flight);
  EXPECT_FLOAT_EQ(state->fireDelay, wait);
  ASSERT_EQ(play.delays.size(), 1u);
  EXPECT_FALSE(play.delays[0].removeFromGrid);
  EXPECT_FLOAT_EQ(play.delays[0].maxDelay, -1.0f);

  // Milliseconds, cut to a whole number. The loss is below 1 ms and stays inside the 10 ms margin
  // kept on either side: nothing has fired at due - 10, and the plane is used at due + 10.
  const auto due = static_cast<int32_t>((flight + wait) * 1000.0f);
  play.Advance(due - 10, 1);
  EXPECT_TRUE(play.autoUsed.empty());
  play.Advance(20, 1);
  EXPECT_EQ(play.autoUsed, (std::vector<int32_t>{plane->InstanceId()}));
  EXPECT_NEAR(plane->DataModel().LocalPosition().y, from.y + 1.22f, 1e-5f);
}

// Builds the snail by hand on a single row, so what stands in the next cell is the one thing that
// decides whether it rolls on.
class SnailTest : public PieceFramesTest {
 protected:
  /// A one-row board of five cells with the snail at `column` rolling right and `ahead` in the next cell.
  TestSnail* Setup(int32_t column, Gemstone* ahead) {
    // The board is made anew on each call, so anything a test adds to a cell, such as a freeze,
    // has to come after Setup.
    CellGridManager::initCheckerboard(5, 1);
    auto* object = platform::SceneObject::Create("snail");
    auto* snail = object->AddComponent<TestSnail>();
    snail->set_InstanceId(nextInstanceId++);
    snail->set_gemstoneType(GT::Snail);
    snail->set_tiledId(1009);
    component = snail->AddEntityComponent<TestSnailComponent>();
    // One column to the right per step, with no change of row.
    component->rollOffset = Vector2Int(1, 0);
    // The entity broadcasts on its own event bus: hear the display events there.
    TestSnailComponent* heardBy = component;
    snail->AddEventListener(
        GemstoneEventType::DisplayForceEvent,
        platform::Listener<void(std::string)>(platform::ListenerKey("test display"), [heardBy](std::string value) {
          heardBy->heard.push_back(std::string(GemstoneEventType::DisplayForceEvent) + ":" + value);
        }));
    snail->AddEventListener(GemstoneEventType::StopDisplayEventAction,
                            platform::Listener<void()>(platform::ListenerKey("test stop"), [heardBy] {
                              heardBy->heard.push_back(std::string(GemstoneEventType::StopDisplayEventAction));
                            }));
    Place(column, 0, snail);
    // A null piece leaves the next cell empty or, from column 4, means the board ends there. A
    // real piece needs a column of at most 3.
    if (ahead != nullptr) Place(column + 1, 0, ahead);
    snail->DataModel().AddState(std::make_shared<GemRollState>());
    return snail;
  }
  TestSnailComponent* component = nullptr;
};

TEST_F(SnailTest, TheRollStopsInFrontOfWhatItCannotPass) {
  enum Ahead { Tile0, Tile11, Tile1100, Dinosaur, FrozenForReplace, Edge };
  // Each pass gets a new snail and component, so their sounds, events and stop count start empty;
  // only the hits recorded in play have to be cleared by hand.
  for (const Ahead ahead : {Tile0, Tile11, Tile1100, Dinosaur, FrozenForReplace, Edge}) {
    Gemstone* blocker = nullptr;
    switch (ahead) {
      case Tile0: blocker = MakePiece(GT::Red, 0); break;
      case Tile11: blocker = MakePiece(GT::Red, 11); break;
      case Tile1100: blocker = MakePiece(GT::Red, 1100); break;
      case Dinosaur: blocker = MakePiece(GT::Dinosaur, 4, 3); break;
      case FrozenForReplace: blocker = MakePiece(GT::Red, 3); break;
      case Edge: break;
    }
    // At the edge the snail starts in the last column, 4. In the other cases it starts at 1 with
    // the blocker at 2, and in all six it must end where it began.
    const int32_t column = ahead == Edge ? 4 : 1;
    TestSnail* snail = Setup(column, blocker);
    // The piece itself is an ordinary one that the snail could clear; the freeze on its cell is
    // what stops the roll. Its 5 s far outlast the 30 frames.
    if (ahead == FrozenForReplace) CellGridManager::SetFreezeCellGrid(2, 0, 5.0f, Const::GridFreezeType::Replace);
    snail->DataModel().ChangeState(GemstoneState::Roll);
    Frames(30);
    EXPECT_TRUE(snail->DataModel().IsState(GemstoneState::Idle)) << ahead;
    EXPECT_EQ(snail->ColumnIndex(), column) << ahead;
    EXPECT_EQ(component->stops, 1) << ahead;
    EXPECT_EQ(snail->sounds, (std::vector<std::string>{std::string(BoardTexts::SnailRollSound) + " loop"}));
    EXPECT_EQ(component->heard.back(), std::string(GemstoneEventType::DisplayForceEvent) + ":" +
                                           std::string(ItemAnimationEvent::SnailEndRollRight))
        << ahead;
    // Only the dinosaur's cell is hit; the tiles that stop the snail are not even touched.
    EXPECT_EQ(play.cellHits.size(), ahead == Dinosaur ? 1u : 0u) << ahead;
    play.cellHits.clear();
    CellGridManager::ClearGemstone();
  }
}

// A cell the roll clears nothing in (an empty one) stops it too: the roll passes only where it hit something.
TEST_F(SnailTest, TheRollClearsGemsUntilTheEdge) {
  // Setup puts the red at column 1 and the next lines fill 2 to 4, so there is no empty cell to
  // stop the roll before the edge.
  TestSnail* snail = Setup(0, MakePiece(GT::Red, 3));
  Place(2, 0, MakePiece(GT::Blue, 1));
  Place(3, 0, MakePiece(GT::Green, 2));
  Place(4, 0, MakePiece(GT::Yellow, 4));
  snail->DataModel().ChangeState(GemstoneState::Roll);
  // Read before any frame has run: entering the state sends the start animation at once.
  EXPECT_EQ(component->heard.front(), std::string(GemstoneEventType::DisplayForceEvent) + ":" +
                                          std::string(ItemAnimationEvent::SnailStartRollRight));
  Frames(120);
  EXPECT_TRUE(snail->DataModel().IsState(GemstoneState::Idle));
  EXPECT_EQ(snail->ColumnIndex(), 4);
  EXPECT_NEAR(snail->transform().localPosition().x, GemstoneDataModel::ColToPosition(4), 1e-4f);
  // Each cell is hit once, in rolling order, and the snail's own starting cell is not among them.
  EXPECT_EQ(play.cellHits, (std::vector<Vector2Int>{{1, 0}, {2, 0}, {3, 0}, {4, 0}}));
  EXPECT_EQ(component->stops, 1);
}

// The tile picks the base name and the flag the ending, _L for true and _R for false. A tile
// without a ray animation, such as 3, gives an empty string.
TEST_F(GemFlyStatesTest, RayAnimationNamesByTile) {
  EXPECT_EQ(GemRayDisposeState::GetSkeletonAnimationName(10, true), "Propeller_L");
  EXPECT_EQ(GemRayDisposeState::GetSkeletonAnimationName(40, false), "Tnt_R");
  EXPECT_EQ(GemRayDisposeState::GetSkeletonAnimationName(1034, true), "ltems_Feizei_icon_L");
  EXPECT_EQ(GemRayDisposeState::GetSkeletonAnimationName(3, true), "");
}

}  // namespace
}  // namespace Vantor::testing
