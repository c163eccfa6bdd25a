// Rockets on a 9 x 9 board, frame by frame at 60 fps, without views. The cells each rocket has cleared after
// each frame were worked out by hand from the rocket's numbers: an entry starts 0.03 from the rocket's centre
// (0 for up and down), its head 0.4 ahead of it, and it moves 18.33 x 1/60 = 0.3055 a frame; cells are 1.22
// apart, so the head enters the next cell on frames 1, 5, 9 and 13, each time about 0.48 from the centre of
// the piece there (within the 0.61 that a hit at the head needs).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SpecialsFixture.h"
#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "board/IHitStrategy.h"
#include "platform/framework/Messenger.h"
#include "specials/RocketAnimation.h"
#include "specials/RocketItemModel.h"

namespace Vantor::testing {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

class RocketTest : public SpecialsTest {
 protected:
  /// The rocket of the tile at (4, 4) on the 9 x 9 board, set off as other damage would.
  RocketItemModel* FireAtCentre(int32_t tile) {
    StartBoard(NineByNine({{{4, 4}, tile}}));
    auto* rocket = dynamic_cast<RocketItemModel*>(At(4, 4));
    EXPECT_NE(nullptr, rocket);
    if (rocket == nullptr) return nullptr;
    pieces = Snapshot();
    manager->AutoUseItem(rocket);
    return rocket;
  }
  std::map<Cell, GemstoneRef> pieces;
};

struct FrameCase {
  int32_t frames;  // frames stepped since the rocket went off
  Cells cleared;   // sorted by column, then row
};

TEST_F(RocketTest, AHorizontalRocketClearsItsRowOneCellEachWayEveryFourFrames) {
  ASSERT_NE(nullptr, FireAtCentre(30));
  const std::vector<FrameCase> cases = {
      {1, {{3, 4}, {5, 4}}},
      {4, {{3, 4}, {5, 4}}},
      {5, {{2, 4}, {3, 4}, {5, 4}, {6, 4}}},
      {8, {{2, 4}, {3, 4}, {5, 4}, {6, 4}}},
      {9, {{1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}}},
      {12, {{1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}}},
      {13, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}},
  };
  int32_t stepped = 0;
  for (const FrameCase& c : cases) {
    Frames(c.frames - stepped);
    stepped = c.frames;
    EXPECT_EQ(c.cleared, Cleared(pieces, {{4, 4}})) << "after frame " << c.frames;
  }
}

TEST_F(RocketTest, AVerticalRocketClearsItsColumnOneCellEachWayEveryFourFrames) {
  ASSERT_NE(nullptr, FireAtCentre(20));
  const std::vector<FrameCase> cases = {
      {1, {{4, 3}, {4, 5}}},
      {4, {{4, 3}, {4, 5}}},
      {5, {{4, 2}, {4, 3}, {4, 5}, {4, 6}}},
      {9, {{4, 1}, {4, 2}, {4, 3}, {4, 5}, {4, 6}, {4, 7}}},
      {13, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 5}, {4, 6}, {4, 7}, {4, 8}}},
  };
  int32_t stepped = 0;
  for (const FrameCase& c : cases) {
    Frames(c.frames - stepped);
    stepped = c.frames;
    EXPECT_EQ(c.cleared, Cleared(pieces, {{4, 4}})) << "after frame " << c.frames;
  }
}

/// The trigger a piece carries when it breaks (the hit resets it afterwards).
struct SeenTrigger {
  Const::Trigger trigger = Const::Trigger::None;
  int32_t instanceId = -1;
  Const::GemstoneType type = Const::GemstoneType::None;
};

SeenTrigger* WatchBreak(Gemstone* piece, SeenTrigger& seen) {
  piece->Event().AddEventListener(
      GemstoneEventType::Dispose, platform::Listener<void()>([piece, &seen] {
        seen = {piece->trigger(), piece->TriggerInstanceId(), piece->DataModel().triggerInfo.GemstoneType};
      }));
  return &seen;
}

class RocketTriggerTest : public RocketTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(RocketTriggerTest, SidewaysRocketsHitAsRocketsUpAndDownOnesAsPlainHitsOfTheRocket) {
  // Left and right: the skill trigger (Rocket, the rocket's id, type Rocket). Up and down: trigger Unknown with
  // the rocket's id, the type left as it was.
  const int32_t tile = GetParam();
  RocketItemModel* rocket = FireAtCentre(tile);
  ASSERT_NE(nullptr, rocket);
  // The piece the first frame hits: left of the rocket, or below it.
  const Cell first = tile == 30 ? Cell{3, 4} : Cell{4, 3};
  SeenTrigger seen;
  WatchBreak(pieces[first].get(), seen);
  const Const::GemstoneType before = pieces[first]->DataModel().triggerInfo.GemstoneType;
  Frames(1);
  EXPECT_EQ(tile == 30 ? Const::Trigger::Rocket : Const::Trigger::Unknown, seen.trigger);
  EXPECT_EQ(rocket->InstanceId(), seen.instanceId);
  EXPECT_EQ(tile == 30 ? Const::GemstoneType::Rocket : before, seen.type);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RocketTriggerTest, ::testing::Values(30, 20));

TEST_F(RocketTest, AHorizontalRocketAloneFreezesItsRowForItsLongerSideAVerticalOneNothing) {
  // The rocket at column 4 of nine: the longer side is 4 cells, 4 x 0.066 s = 0.264 s.
  ASSERT_NE(nullptr, FireAtCentre(30));
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r) {
      const float expected = r == 4 ? 0.264f : 0.0f;
      EXPECT_FLOAT_EQ(expected, CellGridManager::GetCellGrid(c, r)->FreezeTime()) << c << "," << r;
    }
  // 15 frames leave 0.014 s; the 16th ends the freeze.
  Frames(15);
  EXPECT_TRUE(CellGridManager::isFreezeCell(0, 4));
  Frames(1);
  EXPECT_FALSE(CellGridManager::isFreezeCell(0, 4));
}

TEST_F(RocketTest, AVerticalRocketAloneFreezesNoCell) {
  ASSERT_NE(nullptr, FireAtCentre(20));
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r) EXPECT_FALSE(CellGridManager::isFreezeCell(c, r)) << c << "," << r;
}

TEST_F(RocketTest, TheRocketGoesOffOnceAndIsKilledAfterItsFlight) {
  StartBoard(NineByNine({{{4, 4}, 30}}));
  auto* rocket = dynamic_cast<RocketItemModel*>(At(4, 4));
  ASSERT_NE(nullptr, rocket);
  GemstoneRef held(rocket);
  int32_t launches = 0;
  rocket->Event().AddEventListener(GemstoneEventType::RocketTrigger,
                                   platform::Listener<void()>([&launches] { ++launches; }));
  manager->AutoUseItem(rocket);
  EXPECT_EQ(1, launches);  // the view starts its launch
  // Off the board at once, kept as a delayed piece that is in use while its rockets fly.
  EXPECT_EQ(nullptr, At(4, 4));
  EXPECT_TRUE(rocket->isUseing());
  EXPECT_TRUE(manager->IsDelayGemstone(rocket->InstanceId()));
  ASSERT_EQ(2u, rocket->rocketAnimation()->Entries().size());
  // A second hit does not set it off again.
  manager->AutoUseItem(rocket);
  EXPECT_EQ(2u, rocket->rocketAnimation()->Entries().size());
  EXPECT_EQ(1, launches);
  int32_t disposeEvents = 0;
  rocket->OnDisposeEvent.Add([&disposeEvents](platform::Ref<Gemstone>, DamageParams) { ++disposeEvents; });
  // The level's delays count whole milliseconds, 16 a frame at 60 fps: the dispose event after 0.256 s comes
  // with frame 16, the kill after 0.833 s with frame 53.
  Frames(15);
  EXPECT_EQ(0, disposeEvents);
  Frames(1);
  EXPECT_EQ(1, disposeEvents);
  Frames(36);
  EXPECT_FALSE(held->isDestroying());
  Frames(1);
  EXPECT_TRUE(held.get() == nullptr || held->isDestroying());
  EXPECT_FALSE(manager->IsDelayGemstone(held.get() != nullptr ? held->InstanceId() : -1));
}

TEST_F(RocketTest, APieceIsHitOnceThoughItMovesAheadIntoTheRocketsPath) {
  // The piece right of the rocket counts every hit it takes and never breaks.
  RocketItemModel* rocket = FireAtCentre(30);
  ASSERT_NE(nullptr, rocket);
  Gemstone* tough = pieces[{5, 4}].get();
  auto counting = std::make_unique<LoopHitStrategt>();
  LoopHitStrategt* hits = counting.get();
  tough->DataModel().set_HitStrategy(std::move(counting));
  Frames(1);
  ASSERT_EQ(1, hits->hitCount);
  // It moves two cells on, into the cell the rocket reaches on frame 9 (that cell's own gem goes first).
  Clear(7, 4);
  CellGridManager::GemstoneMoveTo(tough, 7, 4, true, true);
  ASSERT_EQ(tough, At(7, 4));
  Frames(12);
  EXPECT_EQ(1, hits->hitCount);
  EXPECT_FALSE(tough->isDispose());
}

TEST_F(RocketTest, AGemThatFallsPastAnUpwardRocketIsStillHit) {
  // The upward rocket hits (4, 5) on frame 1 and then watches the pieces above its head.
  ASSERT_NE(nullptr, FireAtCentre(20));
  Frames(2);
  Gemstone* top = pieces[{4, 8}].get();
  ASSERT_NE(nullptr, top);
  ASSERT_FALSE(top->isDispose());
  // The top gem drops through the head into the rocket's own cell, which the rocket has already handled.
  CellGridManager::GemstoneMoveTo(top, 4, 4, true, true);
  ASSERT_EQ(top, At(4, 4));
  Frames(1);
  EXPECT_TRUE(top->isDispose());
}

struct JellyCase {
  const char* name;
  std::vector<std::pair<int32_t, int32_t>> jelly;  // cells with a jelly layer
  Cells expandJelly;                               // cells published, in order of publication
};

class RocketJellyTest : public RocketTest, public ::testing::WithParamInterface<JellyCase> {};

TEST_P(RocketJellyTest, AnEntryCarryingJellySpreadsItOnTheCellsItEmpties) {
  // A horizontal rocket on the top row (nothing falls in from above, and there are no refills), with two
  // empty cells in its row: (1, 8) and (7, 8).
  StartBoard(NineByNine({{{4, 8}, 30}}));
  Clear(1, 8);
  Clear(7, 8);
  for (const auto& [c, r] : GetParam().jelly)
    CellGridManager::SetCellItem(c, r, MakePiece(c, r, Const::GemstoneType::Marble));
  Cells published;
  platform::ScopedSubscription heard = platform::Messenger::Default().Subscribe<platform::Vector2Int>(
      std::string(EventMsg::ExpandJelly),
      [&published](platform::Vector2Int cell) { published.emplace_back(cell.x, cell.y); });
  manager->AutoUseItem(At(4, 8));
  Frames(16);
  std::sort(published.begin(), published.end());
  EXPECT_EQ(GetParam().expandJelly, published);
}

INSTANTIATE_TEST_SUITE_P(
    Jelly, RocketJellyTest,
    ::testing::Values(
        // No jelly anywhere: nothing spreads.
        JellyCase{"none", {}, {}},
        // Jelly under the rocket: both entries carry it from the start; every cell they empty or pass empty
        // gets it, the rocket's own cell has it already.
        JellyCase{"underTheRocket", {{4, 8}}, {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8}}},
        // Jelly under the gem at (6, 8): the right entry takes it up when that gem breaks.
        JellyCase{"underAGem", {{6, 8}}, {{7, 8}, {8, 8}}}),
    [](const ::testing::TestParamInfo<JellyCase>& info) { return std::string(info.param.name); });

struct CrossCase {
  const char* name;
  int32_t moved;   // tile of the rocket at (4, 4), swiped onto (5, 4)
  int32_t target;  // tile of the rocket at (5, 4), the one that goes off
  std::vector<std::pair<int32_t, int32_t>> frozen;
};

class RocketCrossTest : public RocketTest, public ::testing::WithParamInterface<CrossCase> {};

TEST_P(RocketCrossTest, TwoSwappedRocketsLaunchACrossFromTheTargetCell) {
  StartBoard(NineByNine({{{4, 4}, GetParam().moved}, {{5, 4}, GetParam().target}}));
  auto* moved = dynamic_cast<RocketItemModel*>(At(4, 4));
  auto* target = dynamic_cast<RocketItemModel*>(At(5, 4));
  ASSERT_NE(nullptr, moved);
  ASSERT_NE(nullptr, target);
  pieces = Snapshot();
  GemstoneRef other(moved);
  manager->DoSwap(moved, 5, 4);
  // The swap resolves after 0.11 s (7 frames): the target rocket goes off with the cross.
  Frames(7);
  ASSERT_TRUE(target->isUseing());
  ASSERT_EQ(4u, target->rocketAnimation()->Entries().size());
  EXPECT_EQ(platform::Vector2Int(5, 4), target->rocketAnimation()->SourceGrid());
  // The moved rocket is disposed at once, without rockets of its own.
  EXPECT_TRUE(other.get() == nullptr || other->isDestroying() || other->isDispose());
  if (auto* m = dynamic_cast<RocketItemModel*>(other.get()); m != nullptr && m->rocketAnimation() != nullptr) {
    EXPECT_TRUE(m->rocketAnimation()->Entries().empty());
  }
  // The freezes: a used horizontal rocket holds its column and its row, a vertical one its row; the
  // partner's column is 4, the board's sides 0 and 8, so each side is 4 cells long: 0.264 s.
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r) {
      bool frozen = false;
      for (const auto& cell : GetParam().frozen) frozen = frozen || (cell.first == c && cell.second == r);
      // The rockets went off in frame 7, whose board step took one frame off the freeze; the swap's own
      // freezes are over.
      const float left = CellGridManager::GetCellGrid(c, r)->FreezeTime();
      if (frozen)
        EXPECT_NEAR(0.264f - 1.0f / 60.0f, left, 1e-4f) << c << "," << r;
      else
        EXPECT_FALSE(CellGridManager::isFreezeCell(c, r)) << c << "," << r;
    }
  // After 20 more frames the row and the column are cleared (the head reaches the board's edge on frame 13).
  Frames(20);
  Cells cleared = Cleared(pieces, {{4, 4}, {5, 4}});
  Cells expected;
  for (int32_t c = 0; c < 9; ++c)
    if (c != 4 && c != 5) expected.emplace_back(c, 4);
  for (int32_t r = 0; r < 9; ++r)
    if (r != 4) expected.emplace_back(5, r);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, cleared);
}

Cells RowAndColumn(int32_t row, int32_t column) {
  Cells cells;
  for (int32_t c = 0; c < 9; ++c) cells.emplace_back(c, row);
  for (int32_t r = 0; r < 9; ++r)
    if (r != row) cells.emplace_back(column, r);
  return cells;
}

Cells Row(int32_t row) {
  Cells cells;
  for (int32_t c = 0; c < 9; ++c) cells.emplace_back(c, row);
  return cells;
}

INSTANTIATE_TEST_SUITE_P(Cross, RocketCrossTest,
                         ::testing::Values(CrossCase{"horizontalGoesOff", 20, 30, RowAndColumn(4, 5)},
                                           CrossCase{"verticalGoesOff", 30, 20, Row(4)}),
                         [](const ::testing::TestParamInfo<CrossCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantor::testing
