/*
 * Loads levels into one reader and follows the shared grid it hands out: null before the first
 * load, the same pointer on repeated calls, unchanged after a failed load, and a new one after the
 * next good load. A holder of the earlier pointer still reads the earlier tiles afterwards.
 */
#include <gtest/gtest.h>

#include "LevelTestData.h"
#include "platform/core/Log.h"

namespace Vantor::test {
namespace {

std::vector<uint8_t> RowLevel(std::initializer_list<int32_t> items) {
  auto table = nlohmann::json::object();
  // One row only: the items 2, 5, 0 give a size of 3 by 1, so the tiles read back in the order
  // given.
  table["size"] = {static_cast<int32_t>(items.size()), 1};
  table["items"] = nlohmann::json::array();
  for (int32_t item : items) table["items"].push_back(item);
  return Pack(table);
}

std::vector<int32_t> Tiles(const LevelGridRecord& grid) {
  std::vector<int32_t> tiles;
  for (const LevelCellRecord& cell : grid) tiles.push_back(cell.Get(LevelKey::tiledId));
  return tiles;
}

TEST(SharedGridData, OneReadPerLoadedFileKeptByItsHoldersPastTheNextLoad) {
  LevelDataReader reader;
  EXPECT_EQ(nullptr, reader.sharedGridData());

  ASSERT_TRUE(reader.loadLevelData(RowLevel({2, 5, 0})));
  const auto first = reader.sharedGridData();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ((std::vector<int32_t>{2, 5, 0}), Tiles(*first));
  EXPECT_EQ(reader.getGridData(), *first);
  EXPECT_EQ(first, reader.sharedGridData());

  // A refused file keeps the level, and so its grid.
  {
    platform::LogCapture log;
    EXPECT_FALSE(reader.loadLevelData({1, 2, 3}));
    EXPECT_EQ(1u, log.Count(platform::LogType::Error));
  }
  EXPECT_EQ(first, reader.sharedGridData());

  ASSERT_TRUE(reader.loadLevelData(RowLevel({3, 1})));
  const auto second = reader.sharedGridData();
  ASSERT_NE(nullptr, second);
  // Both pointers are held at this point, so different addresses mean a new grid, not the old one
  // refilled in place.
  EXPECT_NE(first, second);
  EXPECT_EQ((std::vector<int32_t>{3, 1}), Tiles(*second));
  EXPECT_EQ((std::vector<int32_t>{2, 5, 0}), Tiles(*first));
}

}  // namespace
}  // namespace Vantor::test
