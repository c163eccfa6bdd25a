#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/MechanismDataConfig.h"

namespace Vantor {
namespace {

// A tile's type is the first one given to it, whether by a row, by a connect entry or by hand; a tile never
// given one reads 0. Small and large ids, ids given after others were asked, and ids off both ends of the
// table answer alike.
TEST(TileTypeMapping, FirstTypeGivenWinsForEveryTileId) {
  MechanismDataConfig config;
  EXPECT_EQ(config.GetGemstoneTypeByTiledId(3), 0);  // nothing loaded
  config.SetText(R"({"mechanism": [
      {"tiledId": 3, "gemstoneType": 1016, "connect": "4|40001", "size": 2},
      {"tiledId": 4, "gemstoneType": 7},
      {"tiledId": 40000, "gemstoneType": 9},
      {"tiledId": 12, "gemstoneType": 0}]})");
  EXPECT_EQ(config.GetGemstoneTypeByTiledId(900), 0);
  config.AddTiledIdMapping(900, 55);
  config.AddTiledIdMapping(3, 2);   // 3 has its type already
  config.AddTiledIdMapping(12, 8);  // so has 12, though its type is 0
  config.AddTiledIdMapping(32767, 61);
  config.AddTiledIdMapping(32768, 62);
  config.AddTiledIdMapping(-5, 64);
  config.SetText(R"({"mechanism": [{"tiledId": 900, "gemstoneType": 1}, {"tiledId": 0, "gemstoneType": 41}]})");
  struct Case {
    int32_t tile;
    int32_t type;
  };
  const std::vector<Case> cases = {
      {3, 1016},  {4, 1016}, {40001, 1016},   {40000, 9},           {12, 0},     {900, 55},  {0, 41},  {5, 0},
      {899, 0},   {901, 0},  {32767, 61},     {32766, 0},           {32768, 62}, {32769, 0}, {-5, 64}, {-1, 0},
      {39999, 0}, {1, 0},    {2147483647, 0}, {-2147483647 - 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(config.GetGemstoneTypeByTiledId(c.tile), c.type) << "tile " << c.tile;
}

}  // namespace
}  // namespace Vantor
