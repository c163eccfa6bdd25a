/*
 * Starts levels and checks the board each opens with, before any move is played. Level data goes
 * in through AddLevel, StartLevel runs the board's entry, and the tests read the result back from
 * the static CellGridManager grid. Rebuild repeats the build under a chosen seed, so one level can
 * be checked against several draws. Later tests use tiny hand-written boards where a single
 * placeholder or move decides the outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "play/IMatchFinder.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

class OpeningBoardTest : public PlayTest {
 protected:
  // Drops the FakeHints factory set by the base constructor; its scripted count of 1 would satisfy
  // the hint checks whatever the board holds.
  OpeningBoardTest() { IHintManager::SetFactory({}); }
  Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  // Goes column by column, bottom to top. An empty cell gives -1, so a hole fails the allowed-id
  // check too.
  std::vector<int32_t> Tiles() {
    std::vector<int32_t> tiles;
    for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
      for (int32_t r = 0; r < CellGridManager::rowNum; ++r) tiles.push_back(At(c, r) ? At(c, r)->tiledId() : -1);
    return tiles;
  }
  /// Builds the loaded level's board again from the seed.
  void Rebuild(int32_t seed) {
    controller().removerAllStone();
    Step();
    // Seeded after the removal and the step, so no draw made there can shift the sequence initMap
    // starts from.
    RandomUtils::InitLevelRandom(seed);
    controller().initMap();
  }
  bool HasReadyMatch() {
    // Searches from the middle cell with the longer side as reach, which covers the board out to
    // its corners.
    return manager->matchManager()->HasMatch({CellGridManager::columnNum / 2, CellGridManager::rowNum / 2},
                                             std::max(CellGridManager::columnNum, CellGridManager::rowNum), false,
                                             GT::None);
  }
};

TEST_F(OpeningBoardTest, BuiltInLevelsOpenWithoutReadyMatchesAndWithAMove) {
  for (int level : {1, 2, 6}) {
    std::ifstream file(SourceRoot() / "content" / "levels" / (std::to_string(level) + ".json"));
    ASSERT_TRUE(file.good());
    AddLevel(level, nlohmann::json::parse(file));
  }
  for (int level : {1, 2, 6}) {
    SCOPED_TRACE(level);
    StartLevel(level);
    std::set<int32_t> allowed;
    for (const auto& [name, set] : controller().SetData())
      for (int32_t id : set.Get(LevelKey::ids)) allowed.insert(id);
    for (int32_t seed : {1, 42, 2024, 77777}) {
      SCOPED_TRACE(seed);
      Rebuild(seed);
      EXPECT_TRUE(CellGridManager::GetGemstonesByType(GT::Set, false, true).empty());
      for (int32_t tile : Tiles()) EXPECT_TRUE(allowed.contains(tile)) << tile;
      EXPECT_FALSE(HasReadyMatch());
      manager->hintManager()->ManualUpdate(true);
      EXPECT_GE(manager->hintManager()->GetHintcount(), 1);
    }
    manager->exitGame(false);
  }
}

TEST_F(OpeningBoardTest, APlaceholderTakesNoColourThatCompletesALineOrSquare) {
  // A search that always knows a move, so the opening-move step leaves these tiny boards alone.
  IHintManager::SetFactory([](platform::SceneObject*) { return std::make_unique<FakeHints>(); });
  // r counts from the bottom although rows is written top first: in the third case (2, 1) is the
  // 14 in the upper row.
  struct Case {
    std::vector<std::vector<int32_t>> rows;  // top row first
    int32_t c, r;
    int32_t expected;
  };
  const Case cases[] = {
      {{{1, 14, 1}}, 1, 0, 2},             // between two of a colour in its row
      {{{2, 2, 3}, {2, 14, 3}}, 1, 0, 1},  // the 2 would close a square; the 1 is left
      {{{1, 1, 14}, {3, 3, 2}}, 2, 1, 2},  // two in a row to its left
  };
  int level = 1;
  for (const Case& k : cases) {
    SCOPED_TRACE(level);
    auto doc = LevelDoc(k.rows, 10, {}, 0);
    // With two colours and one ruled out, the answer is the same for every seed. Clearing cols
    // lifts LevelDoc's tie to the first column, since the placeholders stand further right.
    doc["SetData"][0]["items"] = {1, 2};
    doc["SetData"][0]["cols"] = nlohmann::json::array();
    AddLevel(level, doc);
    for (int32_t seed : {1, 2, 3, 4, 5}) {
      StartLevel(level);
      Rebuild(seed);
      ASSERT_NE(nullptr, At(k.c, k.r));
      EXPECT_EQ(k.expected, At(k.c, k.r)->tiledId()) << "seed " << seed;
      EXPECT_NE(GT::Set, At(k.c, k.r)->gemstoneType());
    }
    ++level;
  }
}

TEST_F(OpeningBoardTest, APlaceholderWithNoColourLeftIsColouredAnyway) {
  // Colour 1 is the set's only one and makes 1 1 1 of the top row, so avoiding a line is
  // impossible here.
  auto doc = LevelDoc({{1, 14, 1}, {3, 1, 3}}, 10, {}, 0);
  doc["SetData"][0]["items"] = {1};
  doc["SetData"][0]["cols"] = nlohmann::json::array();
  AddLevel(1, doc);
  StartLevel(1);
  EXPECT_EQ(1, At(1, 1)->tiledId());  // the third pass draws from the full list
}

TEST_F(OpeningBoardTest, ABoardWithoutAMoveGetsOnePrepared) {
  // No swipe lines up three here; the build recolours one gem so that one does.
  const std::vector<std::vector<int32_t>> rows = {{1, 2, 3, 4}, {3, 4, 1, 2}, {1, 2, 3, 4}};
  AddLevel(1, LevelDoc(rows, 10, {}, 0));
  StartLevel(1);
  manager->hintManager()->ManualUpdate(true);
  EXPECT_GE(manager->hintManager()->GetHintcount(), 1);
  int changed = 0;
  // Row 0 is the bottom one, hence rows[2 - r].
  for (int32_t c = 0; c < 4; ++c)
    for (int32_t r = 0; r < 3; ++r) changed += At(c, r)->tiledId() != rows[2 - r][c] ? 1 : 0;
  EXPECT_GE(changed, 1);
  EXPECT_LE(changed, 3);
}

TEST_F(OpeningBoardTest, ABoardWithAMoveStaysAsTheLevelNamesIt) {
  // Swapping the 2 and the 1 in the second column turns the top row into 1 1 1 3, so a move exists
  // and no gem may be recoloured.
  const std::vector<std::vector<int32_t>> rows = {{1, 2, 1, 3}, {2, 1, 3, 2}, {3, 3, 2, 1}};
  AddLevel(1, LevelDoc(rows, 10, {}, 0));
  StartLevel(1);
  for (int32_t c = 0; c < 4; ++c)
    for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(rows[2 - r][c], At(c, r)->tiledId());
}

}  // namespace
}  // namespace Vantor::testing
