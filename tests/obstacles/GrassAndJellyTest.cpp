#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/DataManager.h"
#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEventType.h"
#include "obstacles/CoverItemModels.h"
#include "obstacles/GrassItemModels.h"
#include "obstacles/JellyItemModel.h"
#include "obstacles/ObstaclesFixture.h"
#include "platform/core/Listener.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using platform::Vector2Int;

// Boards of the obstacle fixture (colour (c + 2r) mod 5 + 1, no line standing, no refill) with grass, jelly
// and chains in the cells' layers.
class GrassAndJellyTest : public ObstaclesTest {
 protected:
  void Start(const std::map<Cell, int32_t>& tiles, const std::map<Cell, std::map<std::string, int32_t>>& layers,
             const std::vector<std::pair<int32_t, int32_t>>& targets = {{1, 50}}) {
    nlohmann::json doc = LevelDoc(NineByNine(tiles), 20, targets, 0);
    for (const auto& [cell, entries] : layers)
      for (const auto& [key, tile] : entries)
        doc["cellData"][static_cast<size_t>(cell.second * 9 + cell.first)][key] = tile;
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static CellGridInfo& CellAt(int32_t c, int32_t r) { return CellGridManager::GetCellItem(c, r); }
  static Gemstone* GrassAt(int32_t c, int32_t r) { return CellAt(c, r).grass.get(); }
  static bool Jellied(int32_t c, int32_t r) { return CellAt(c, r).jelly.get() != nullptr; }
  JellyItemManager* Jelly() { return controller().GetSpecialItemMgr<JellyItemManager>(); }
  /// The jellied cells of the board, left to right, bottom to top.
  static std::vector<Cell> JelliedCells() {
    std::vector<Cell> out;
    for (int32_t r = 0; r < 9; ++r)
      for (int32_t c = 0; c < 9; ++c)
        if (Jellied(c, r)) out.emplace_back(c, r);
    return out;
  }
  static DamageParams ItemHit() {
    DamageParams params = DamageParams::Default();
    params.DamageType = Const::GemDamageType::Item;
    return params;
  }
};

// ---- grass ----

TEST_F(GrassAndJellyTest, GrassTakesItsLivesFromItsTileAndLiesUnderTheGem) {
  Start({}, {{{2, 2}, {{"grass", 31}}}, {{3, 2}, {{"grass", 32}}}});
  auto* one = dynamic_cast<GrassItemModel*>(GrassAt(2, 2));
  auto* two = dynamic_cast<GrassItemModel*>(GrassAt(3, 2));
  ASSERT_TRUE(one != nullptr && two != nullptr);
  EXPECT_EQ(one->gemstoneType(), GT::Grass);
  EXPECT_EQ(one->life(), 1);
  EXPECT_EQ(two->life(), 2);
  EXPECT_TRUE(two->isCellItem() && two->isStaticItem() && two->isUnMatch());
  EXPECT_FLOAT_EQ(two->transform().localPosition().z - At(3, 2)->transform().localPosition().z, 0.1f);
  // A match beside grass does not touch it.
  EXPECT_FALSE(two->DisposeByNeighbor(At(4, 2)));
  EXPECT_EQ(two->life(), 2);
}

// Only the grass under the removed gem loses a life; its neighbour of two lives keeps both.
TEST_F(GrassAndJellyTest, OnlyTheGrassUnderARemovedPieceIsHit) {
  Start({}, {{{4, 4}, {{"grass", 32}}}, {{5, 4}, {{"grass", 32}}}}, {{13, 2}});
  ASSERT_TRUE(manager->RemoveSelectGemstone(Vector2Int(4, 4), ItemHit()));
  EXPECT_EQ(GrassAt(4, 4)->life(), 1);
  EXPECT_EQ(GrassAt(5, 4)->life(), 2);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Grass), 2);  // not counted before it goes
}

TEST_F(GrassAndJellyTest, AGrassIsCountedOnceAndTellsItsNeighboursInOrder) {
  Start({},
        {{{4, 4}, {{"grass", 31}}}, {{3, 4}, {{"grass", 31}}}, {{5, 5}, {{"grass", 32}}}, {{4, 3}, {{"grass", 31}}}},
        {{13, 4}});
  std::vector<std::pair<Cell, Cell>> heard;  // (listener's cell, disposed cell)
  for (Cell at : {Cell{3, 4}, Cell{5, 5}, Cell{4, 3}}) {
    GrassAt(at.first, at.second)
        ->Event()
        .AddEventListener(GemstoneEventType::NeighborDispose,
                          platform::Listener<void(Vector2Int)>("test", [&heard, at](Vector2Int pos) {
                            heard.emplace_back(at, Cell{pos.x, pos.y});
                          }));
  }
  const GemstoneRef grass(GrassAt(4, 4));
  grass->Dispose();
  EXPECT_EQ(GrassAt(4, 4), nullptr);  // gone at once
  // Left (3, 4) first, then below (4, 3), then above-right (5, 5).
  EXPECT_EQ(heard, (std::vector<std::pair<Cell, Cell>>{{{3, 4}, {4, 4}}, {{4, 3}, {4, 4}}, {{5, 5}, {4, 4}}}));
  EXPECT_EQ(manager->GetTargetDataByType(GT::Grass), 3);
  manager->hitCellItem(grass.get());  // a second report of the same grass counts nothing
  EXPECT_EQ(manager->GetTargetDataByType(GT::Grass), 3);
}

// The tall grass's growth covers the 4 x 4 block from (3, 3) to (6, 6): 16 cells, one of them grass already.
TEST_F(GrassAndJellyTest, GrowthRenewsOldGrassAndCountsOnlyNewGrass) {
  Start({}, {{{4, 4}, {{"grass", 31}}}}, {{13, 5}});
  Gemstone* old = GrassAt(4, 4);
  manager->killTallGrassAddGlass(4, 4);
  EXPECT_EQ(GrassAt(4, 4), old);
  EXPECT_EQ(old->life(), 2);
  int32_t grown = 0;
  for (int32_t c = 3; c <= 6; ++c)
    for (int32_t r = 3; r <= 6; ++r)
      if (Gemstone* g = GrassAt(c, r); g != nullptr && g != old && g->life() == 2) ++grown;
  EXPECT_EQ(grown, 15);
  EXPECT_EQ(manager->GetTargetDataByType(GT::Grass), 5 + 15);
}

// Grown this frame: the plain hit of the removal that grew it is refused; 0.1 s later hits land again. The
// parameter form of the hit is never held back.
TEST_F(GrassAndJellyTest, FreshGrassSurvivesTheRemovalThatGrewIt) {
  Start({}, {}, {{13, 30}});
  manager->killTallGrassAddGlass(4, 4);
  auto* grass = dynamic_cast<GrassItemModel*>(GrassAt(5, 5));
  ASSERT_NE(grass, nullptr);
  EXPECT_FLOAT_EQ(grass->wudiCD(), 0.1f);
  ASSERT_TRUE(manager->RemoveSelectGemstone(Vector2Int(5, 5), ItemHit()));
  EXPECT_EQ(grass->life(), 2);
  Step60(3);  // 0.05 s
  grass->Dispose();
  EXPECT_EQ(grass->life(), 2);
  Step60(4);  // 0.117 s
  grass->Dispose();
  EXPECT_EQ(grass->life(), 1);
  auto* other = dynamic_cast<GrassItemModel*>(GrassAt(3, 3));
  ASSERT_NE(other, nullptr);
  other->set_wudiCD(1.0f);
  other->Dispose(ItemHit());
  EXPECT_EQ(other->life(), 1);
}

TEST_F(GrassAndJellyTest, GrassUnderACoverIsNoTarget) {
  Start({}, {{{2, 2}, {{"grass", 31}}}, {{3, 3}, {{"grass", 31}, {"chain", 149}}}}, {{13, 2}});
  EXPECT_TRUE(GrassAt(2, 2)->GetIsTarget());
  EXPECT_FALSE(GrassAt(3, 3)->GetIsTarget());
}

TEST_F(GrassAndJellyTest, GrassGrownDuringPlayAnnouncesItselfToItsNeighbours) {
  Start({}, {{{4, 4}, {{"grass", 31}}}});
  std::vector<std::pair<Cell, int32_t>> heard;
  GrassAt(4, 4)->Event().AddEventListener(
      GemstoneEventType::NeighborLifeChange,
      platform::Listener<void(Vector2Int, int32_t)>("test", [&heard](Vector2Int pos, int32_t life) {
        heard.emplace_back(Cell{pos.x, pos.y}, life);
      }));
  controller().addCellItem(5, 5, 32);
  EXPECT_EQ(heard, (std::vector<std::pair<Cell, int32_t>>{{{5, 5}, 2}}));
}

// ---- jelly ----

TEST_F(GrassAndJellyTest, JellyIsAnUnhittableCoverThatNothingAimsAt) {
  Start({}, {{{4, 4}, {{"jelly", 156}}}}, {{49, 10}});
  auto* jelly = dynamic_cast<JellyItemModel*>(CellAt(4, 4).jelly.get());
  ASSERT_NE(jelly, nullptr);
  EXPECT_EQ(jelly->gemstoneType(), GT::Marble);
  EXPECT_FALSE(jelly->isAttackable());
  EXPECT_FALSE(jelly->GetIsTarget());
  jelly->Dispose();
  EXPECT_FALSE(jelly->isDispose());
  ASSERT_NE(Jelly(), nullptr);
  EXPECT_TRUE(Jelly()->IsCovered(4, 4));
  EXPECT_EQ(Jelly()->CoverGrids().size(), 1u);
}

// Which cells take jelly: a cell under a live chain does not, nor one holding a machine part whose mechanism
// row says it cannot be destroyed; a chain already breaking lets it in; a jellied cell takes no second jelly.
TEST_F(GrassAndJellyTest, ExpansionRefusals) {
  Start({}, {{{0, 0}, {{"jelly", 156}}}, {{2, 2}, {{"chain", 149}}}, {{3, 3}, {{"chain", 149}}}}, {{49, 20}});
  // A machine part of a tile the mechanism table marks as not destructible.
  const std::string tables = (SourceRoot() / "content" / "tables").string();
  DataManager::Instance().Init([tables](const std::string& name) -> std::optional<std::string> {
    auto text = FolderTextSource(tables)(name);
    if (name == "mechanism.json" && text) {
      auto doc = nlohmann::json::parse(*text);
      doc["mechanism"].push_back({{"id", 9901},
                                  {"tiledId", 9901},
                                  {"gemstoneType", 1002},
                                  {"connect", ""},
                                  {"size", 1},
                                  {"size_h", 1},
                                  {"destructible", 0}});
      doc["mechanism"].push_back({{"id", 9902},
                                  {"tiledId", 9902},
                                  {"gemstoneType", 1002},
                                  {"connect", ""},
                                  {"size", 1},
                                  {"size_h", 1},
                                  {"destructible", 1}});
      return doc.dump();
    }
    return text;
  });
  for (auto [cell, tile] : {std::pair{Cell{5, 5}, 9901}, std::pair{Cell{6, 6}, 9902}}) {
    Gemstone* part = MakePiece(cell.first, cell.second, GT::Boxing);
    part->set_tiledId(tile);
    part->set_isStaticItem(true);
    PutMain(cell.first, cell.second, part);
  }
  CellAt(3, 3).chain->Dispose();  // breaking
  struct Case {
    Cell cell;
    bool jellied;
    const char* why;
  };
  const Case cases[] = {{{2, 2}, false, "live chain"},       {{3, 3}, true, "chain breaking"},
                        {{5, 5}, false, "not destructible"}, {{6, 6}, true, "destructible part"},
                        {{0, 0}, false, "jellied already"},  {{9, 0}, false, "off the board"},
                        {{7, 1}, true, "plain gem"}};
  for (const Case& c : cases) EXPECT_EQ(Jelly()->ExpandJelly({c.cell.first, c.cell.second}), c.jellied) << c.why;
  // Two new jellies and the plain gem's: each counted once.
  EXPECT_EQ(manager->GetTargetDataByType(GT::Marble), 20 - 3);
  EXPECT_EQ(Jelly()->CoverGrids().size(), 4u);
}

// Row 4 holds blue at (2, 4) and (3, 4); the blue at (4, 5) is swapped down into (4, 4) and the three go.
class JellyMatchTest : public GrassAndJellyTest {
 protected:
  void StartWithJelly(const std::vector<Cell>& jelly) {
    std::map<Cell, std::map<std::string, int32_t>> layers;
    for (Cell cell : jelly) layers[cell]["jelly"] = 156;
    Start({{{3, 4}, 1}, {{4, 5}, 1}}, layers, {{49, 30}});
    Frames(10);
    ASSERT_FALSE(At(2, 4)->isDispose());
  }
  void SwapIntoTheLine() {
    manager->DoSwap(At(4, 5), 4, 4);
    Frames(60);
  }
};

TEST_F(JellyMatchTest, AMatchOnDryCellsSpreadsNothing) {
  StartWithJelly({{8, 8}});
  SwapIntoTheLine();
  EXPECT_EQ(JelliedCells(), (std::vector<Cell>{{8, 8}}));
  EXPECT_EQ(manager->GetTargetDataByType(GT::Marble), 30);
}

TEST_F(JellyMatchTest, OneGemOnJellySpreadsItOverTheWholeMatch) {
  StartWithJelly({{2, 4}});
  SwapIntoTheLine();
  EXPECT_EQ(JelliedCells(), (std::vector<Cell>{{2, 4}, {3, 4}, {4, 4}}));
  EXPECT_EQ(manager->GetTargetDataByType(GT::Marble), 28);
}

// The swapped gem stands on a dry cell when its line goes; its partner stands on the jelly it left.
TEST_F(JellyMatchTest, AGemSwappedOutOfAJelliedCellSpreadsItToo) {
  StartWithJelly({{4, 5}});
  SwapIntoTheLine();
  EXPECT_EQ(JelliedCells(), (std::vector<Cell>{{2, 4}, {3, 4}, {4, 4}, {4, 5}}));
}

// Three expansions around the jelly at (4, 4) in one frame: every jelly hears "UpdateShow" once, at the end.
TEST_F(GrassAndJellyTest, SeveralExpansionsAroundACellRedrawEachJellyOnce) {
  Start({}, {{{4, 4}, {{"jelly", 156}}}}, {{49, 30}});
  manager->WaitTime(0.0f, [this] {
    for (Cell cell : {Cell{3, 4}, Cell{5, 4}, Cell{4, 5}})
      platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), Vector2Int(cell.first, cell.second));
  });
  std::map<Cell, int32_t> shows;
  auto listen = [&shows](Gemstone* jelly, Cell cell) {
    jelly->Event().AddEventListener(GemstoneEventType::UpdateShow,
                                    platform::Listener<void()>("test", [&shows, cell] { ++shows[cell]; }));
  };
  listen(CellAt(4, 4).jelly.get(), {4, 4});
  Frames(1);
  for (Cell cell : {Cell{3, 4}, Cell{5, 4}, Cell{4, 5}}) ASSERT_TRUE(Jellied(cell.first, cell.second));
  EXPECT_EQ(shows[Cell(4, 4)], 1);
  EXPECT_EQ(Jelly()->NewGrids().size(), 3u);
  Frames(1);
  EXPECT_TRUE(Jelly()->NewGrids().empty());
  EXPECT_EQ(shows[Cell(4, 4)], 1);
}

TEST_F(GrassAndJellyTest, BoostersAndJelliedSourcesSpreadIntoEmptyCells) {
  Start({}, {{{0, 0}, {{"jelly", 156}}}}, {{49, 30}});
  Clear(5, 5);
  Clear(6, 6);
  Clear(7, 7);
  Jelly()->OnEmptyGridDispose({5, 5}, Const::Trigger::Hammer, {-1, -1});
  Jelly()->OnEmptyGridDispose({6, 6}, Const::Trigger::Rocket, {0, 0});
  Jelly()->OnEmptyGridDispose({7, 7}, Const::Trigger::Rocket, {1, 1});
  EXPECT_TRUE(Jellied(5, 5));
  EXPECT_TRUE(Jellied(6, 6));
  EXPECT_FALSE(Jellied(7, 7));
}

}  // namespace
}  // namespace Vantor::testing
