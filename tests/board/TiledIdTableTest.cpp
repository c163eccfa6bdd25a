/*
 * Checks how a tile id becomes a gemstone type: from the built-in table, from a mechanism table
 * passed in, and from the one loaded into DataManager. A mechanism table's nonzero type wins;
 * otherwise the built-in answer stands, and -999 is the answer for a tile that neither knows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/DataManager.h"
#include "assets/MechanismDataConfig.h"
#include "board/TiledIdTable.h"

namespace Vantor {
namespace {

// Turns the enum into a number so that it compares directly with the rows.
int32_t Type(int32_t tiledId, const MechanismDataConfig* mechanism = nullptr) {
  return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(tiledId, mechanism));
}

struct TileRow {
  int32_t tiledId;
  int32_t type;
};

// Many rows sit on both sides of a change: 207 gives 41 while its neighbours 206 and 208 give
// -999.
const std::vector<TileRow> kBuiltInRows = {
    {0, 0},       {1, 1},       {3, 4},       {4, 6},       {6, 6},       {7, -999},    {11, -999},   {12, -999},
    {13, 55},     {16, 61},     {20, 7},      {30, 7},      {49, 26},     {80, 19},     {89, -999},   {125, -999},
    {135, 39},    {157, 50},    {158, -999},  {176, 51},    {177, -999},  {196, -999},  {197, -999},  {206, -999},
    {207, 41},    {208, -999},  {221, -999},  {222, 64},    {237, 65},    {238, -999},  {1000, -999}, {1001, 1002},
    {1018, 1002}, {1021, -999}, {1033, 8},    {1040, -999}, {1081, 1016}, {1082, -999}, {9000, 1000}, {9001, 1001},
    {9002, -999}, {-1, -999},   {-999, -999},
};

TEST(TiledIdTableTest, BuiltInTable) {
  for (const TileRow& row : kBuiltInRows) EXPECT_EQ(Type(row.tiledId), row.type) << "tile " << row.tiledId;
  EXPECT_EQ(TiledIdTable::TiledIdToGemstoneType(Const::TiledId::Bell), Const::GemstoneType::Bell);
  EXPECT_EQ(TiledIdTable::TiledIdToGemstoneType(Const::TiledId::Orange), Const::GemstoneType::Yellow);
}

// Tile 9000 shows the override, 8 instead of the built-in 1000. Tile 207 is mapped to 0 and so
// falls back to 41, as does the unmapped tile 3 to its 4.
TEST(TiledIdTableTest, MechanismTableAnswersFirstWhenItGivesAType) {
  MechanismDataConfig mechanism;
  mechanism.AddTiledIdMapping(6, 3);     // the orange tile made Orange by the table
  mechanism.AddTiledIdMapping(238, 65);  // a tile the built-in table does not know
  mechanism.AddTiledIdMapping(207, 0);   // 0 means the table has no answer
  mechanism.AddTiledIdMapping(9000, 8);
  const std::vector<TileRow> rows = {{6, 3}, {238, 65}, {207, 41}, {9000, 8}, {3, 4}, {197, -999}, {1082, -999}};
  for (const TileRow& row : rows) EXPECT_EQ(Type(row.tiledId, &mechanism), row.type) << "tile " << row.tiledId;
}

TEST(TiledIdTableTest, ReadsTheLoadedMechanismTable) {
  const std::string table =
      R"({"mechanism": [{"id": 1, "tiledId": 1082, "gemstoneType": 1016, "connect": "", "size": 1}]})";
  // Only the mechanism table gets text; every other name is answered with no content.
  DataManager::Instance().Init([&](const std::string& name) -> std::optional<std::string> {
    if (name == "mechanism.json") return table;
    return std::nullopt;
  });
  // The built-in answer for 1082 is -999, so 1016 can come only from the loaded table.
  EXPECT_EQ(static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(1082)), 1016);
  EXPECT_EQ(static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(207)), 41);

  // Tables loaded again without the tile: back to the built-in answer.
  DataManager::Instance().Init([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
  // DataManager is shared by the whole process, so this second load also keeps the 1082 mapping
  // from reaching later tests.
  EXPECT_EQ(static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(1082)), -999);
}

}  // namespace
}  // namespace Vantor
