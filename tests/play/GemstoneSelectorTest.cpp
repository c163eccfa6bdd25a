// Gem picks on a small board: candidates in board order, excluded and locked gems, the last-resort reserve of
// GetGemstoneList, its short shuffle, and picks that repeat with the level seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "play/GemstoneSelector.h"
#include "tests/play/PlayFixture.h"

namespace Vantor::testing {
namespace {

using Type = Const::GemstoneType;

// Two rows of four, top row first: pinks (5) on a checkerboard, so nothing lines up, and one red, one blue,
// one green and one yellow gem between them.
const std::vector<std::vector<int32_t>> kBoard = {
    {3, 5, 4, 5},
    {5, 1, 5, 2},
};

class GemstoneSelectorTest : public PlayTest {
 protected:
  void SetUp() override {
    AddLevel(3, LevelDoc(kBoard, 20, {{1, 50}}, 0));
    StartLevel(3);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  static bool IsPink(const Gemstone* gem) { return gem->gemstoneType() == Type::Pink; }
};

TEST_F(GemstoneSelectorTest, CandidatesComeInBoardOrderWithoutExcludedOrLockedGems) {
  // Pinks stand at (0, 0), (2, 0), (1, 1), (3, 1): column by column.
  EXPECT_EQ((std::vector<Gemstone*>{At(0, 0), At(1, 1), At(2, 0), At(3, 1)}),
            GemstoneSelector::SelectListByType(Type::Pink, true, static_cast<const std::vector<int32_t>*>(nullptr)));

  At(1, 1)->set_isLock(true);
  const std::vector<int32_t> ids{At(2, 0)->InstanceId(), 999999};
  // The unknown id changes nothing; the locked pink is never a candidate.
  EXPECT_EQ((std::vector<Gemstone*>{At(0, 0), At(3, 1)}), GemstoneSelector::SelectListByType(Type::Pink, true, &ids));
  EXPECT_EQ((std::vector<Gemstone*>{At(0, 0), At(3, 1)}), GemstoneSelector::SelectListByType(Type::Pink, false, &ids));

  const std::vector<int32_t> allReds{At(0, 1)->InstanceId()};
  EXPECT_EQ(nullptr, GemstoneSelector::SelectOneByType(Type::Red, true, &allReds));
  EXPECT_EQ(At(0, 1),
            GemstoneSelector::SelectOneByType(Type::Red, true, static_cast<const std::vector<int32_t>*>(nullptr)));
}

TEST_F(GemstoneSelectorTest, MarkedGemsComeOnlyAfterAllOthers) {
  // Red locked: out of the pool and not marked, so it is never picked. Three plain gems, then two of the
  // four pinks; five gems are too few to shuffle.
  At(0, 1)->set_isLock(true);
  RandomUtils::InitLevelRandom(11);
  const std::vector<Gemstone*> picks =
      GemstoneSelector::GetGemstoneList(5, true, GemstoneSelector::ExcludeItemMatchFilter);
  ASSERT_EQ(5u, picks.size());
  std::vector<Gemstone*> plain(picks.begin(), picks.begin() + 3);
  std::sort(plain.begin(), plain.end());
  std::vector<Gemstone*> expected{At(1, 0), At(3, 0), At(2, 1)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, plain);
  EXPECT_TRUE(IsPink(picks[3]));
  EXPECT_TRUE(IsPink(picks[4]));
  EXPECT_NE(picks[3], picks[4]);

  RandomUtils::InitLevelRandom(11);
  EXPECT_EQ(picks, GemstoneSelector::GetGemstoneList(5, false, GemstoneSelector::ExcludeItemMatchFilter));
}

TEST_F(GemstoneSelectorTest, ALockedGemTheFilterMarksStillServesAsReserve) {
  At(1, 1)->set_isLock(true);
  RandomUtils::InitLevelRandom(5);
  const std::vector<Gemstone*> picks =
      GemstoneSelector::GetGemstoneList(8, false, GemstoneSelector::ExcludeItemMatchFilter);
  // Four plain gems, then all four pinks, the locked one among them.
  ASSERT_EQ(8u, picks.size());
  EXPECT_EQ(0, std::count_if(picks.begin(), picks.begin() + 4, IsPink));
  EXPECT_NE(picks.end(), std::find(picks.begin() + 4, picks.end(), At(1, 1)));
}

TEST_F(GemstoneSelectorTest, SixGemsOrMoreHaveTheirFirstTwoSwapped) {
  // Two leading entries are visited in either order, each swapped with the first: they always trade places.
  for (int32_t seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    RandomUtils::InitLevelRandom(seed);
    const std::vector<Gemstone*> plain =
        GemstoneSelector::GetGemstoneList(6, false, GemstoneSelector::ExcludeItemMatchFilter);
    RandomUtils::InitLevelRandom(seed);
    std::vector<Gemstone*> shuffled =
        GemstoneSelector::GetGemstoneList(6, true, GemstoneSelector::ExcludeItemMatchFilter);
    ASSERT_EQ(6u, shuffled.size());
    std::swap(shuffled[0], shuffled[1]);
    EXPECT_EQ(plain, shuffled);
  }
}

TEST_F(GemstoneSelectorTest, LockedGemsAreLeftOutWithoutFilter) {
  for (auto [c, r] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}})
    At(c, r)->set_isLock(true);
  std::vector<Gemstone*> picks = GemstoneSelector::GetGemstoneList(4, false, {});
  std::sort(picks.begin(), picks.end());
  std::vector<Gemstone*> expected{At(1, 1), At(2, 1), At(3, 1)};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, picks);
  EXPECT_TRUE(GemstoneSelector::GetGemstoneList(0, true, {}).empty());
}

}  // namespace
}  // namespace Vantor::testing
