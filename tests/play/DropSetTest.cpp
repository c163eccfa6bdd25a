#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayFixture.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"

namespace Vantor::testing {
namespace {

// Which drop sets serve a column. A set whose first colour's target is spent (its pieces are on the board) serves
// no column; when no set serves the column, the sets without columns are given every column and "set1" the one
// asked for, and the sets are asked again; when that adds no column, "set1" serves as it stands.
class DropSetTest : public PlayTest {
 protected:
  std::vector<int32_t> Cols(const char* set) { return controller().SetData().Find(set)->Get(LevelKey::cols); }
  // A 3 x 2 board with two pieces of tile 1, and a target of one tile-1 piece: the target is spent.
  void Start(nlohmann::json sets) {
    const auto red = static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(1));
    auto doc = LevelDoc({{1, 2, 3}, {2, 3, 1}}, 20, {{red, 1}});
    doc["SetData"] = std::move(sets);
    AddLevel(1, doc);
    StartLevel(1);
  }
};

TEST_F(DropSetTest, SpentTargetsAndSetsGivenTheColumnTheyLack) {
  Start(nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2}}, {"cols", {2, 3}}, {"CreateRatio", 100}},
                               {{"name", "set2"}, {"items", {3}}, {"cols", {2}}, {"CreateRatio", 100}}}));
  ASSERT_EQ(Cols("set1"), (std::vector<int32_t>{2, 3}));
  // The second column: "set1" is spent, "set2" serves it; nothing is added.
  EXPECT_EQ(controller().getSetData(1), (std::vector<std::string>{"set2"}));
  EXPECT_EQ(Cols("set1"), (std::vector<int32_t>{2, 3}));
  // The first column: no set serves it; "set1" takes it, is still spent, and serves as the last resort.
  EXPECT_EQ(controller().getSetData(0), (std::vector<std::string>{"set1"}));
  EXPECT_EQ(Cols("set1"), (std::vector<int32_t>{2, 3, 1}));
  // Asked again, nothing more is added and the answer holds.
  EXPECT_EQ(controller().getSetData(0), (std::vector<std::string>{"set1"}));
  EXPECT_EQ(Cols("set1"), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(Cols("set2"), (std::vector<int32_t>{2}));
}

TEST_F(DropSetTest, ASetWithoutColumnsServesEveryColumnOnceTheRefillAsks) {
  Start(nlohmann::json::array(
      {{{"name", "set1"}, {"items", {1, 2}}, {"cols", {2, 3}}, {"CreateRatio", 100}},
       {{"name", "set3"}, {"items", {4}}, {"cols", nlohmann::json::array()}, {"CreateRatio", 100}}}));
  ASSERT_TRUE(Cols("set3").empty());
  // The first column: the second look finds "set3", now given every column (and "set1" the first one).
  EXPECT_EQ(controller().getSetData(0), (std::vector<std::string>{"set3"}));
  EXPECT_EQ(Cols("set3"), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Cols("set1"), (std::vector<int32_t>{2, 3, 1}));
  // The third column finds it at the first look.
  EXPECT_EQ(controller().getSetData(2), (std::vector<std::string>{"set3"}));
  EXPECT_EQ(Cols("set1"), (std::vector<int32_t>{2, 3, 1}));
}

}  // namespace
}  // namespace Vantor::testing
