#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/EventMsg.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/EventMgr.h"
#include "obstacles/CoverItemModels.h"
#include "obstacles/GroupedBlockers.h"
#include "obstacles/ObstaclesFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

// Boards of the obstacle fixture (colour (c + 2r) mod 5 + 1, no line standing) with covers in cell layers
// and blocks in main places, laid by the level controller so that the board's start message reaches them.
class CoversAndGroupsTest : public ObstaclesTest {
 protected:
  struct Layer {
    const char* key;
    int32_t tile;
  };
  void Start(const std::map<Cell, int32_t>& tiles, const std::map<Cell, Layer>& layers,
             const std::vector<std::pair<int32_t, int32_t>>& targets = {{1, 50}}) {
    nlohmann::json doc = LevelDoc(NineByNine(tiles), 20, targets, 0);
    for (const auto& [cell, layer] : layers)
      doc["cellData"][static_cast<size_t>(cell.second * 9 + cell.first)][layer.key] = layer.tile;
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static CellGridInfo& CellAt(int32_t c, int32_t r) { return CellGridManager::GetCellItem(c, r); }
  /// Level steps of `dt` until `done` holds; the time it took, or -1 within `limit` seconds.
  template <typename F>
  float TimeUntil(F done, float dt, float limit) {
    float t = 0.0f;
    while (t < limit) {
      manager->DoUpdate(dt);
      t += dt;
      if (done()) return t;
    }
    return -1.0f;
  }
};

// ---- chains ----

TEST_F(CoversAndGroupsTest, ATwoLifeChainTakesTwoHitsAndNoNeighbouringMatch) {
  Start({}, {{{4, 4}, {"chain", 150}}, {{6, 6}, {"chain", 149}}}, {{42, 5}, {1, 50}});
  auto* chain = dynamic_cast<ChainItemModel*>(CellAt(4, 4).chain.get());
  auto* single = dynamic_cast<ChainItemModel*>(CellAt(6, 6).chain.get());
  ASSERT_TRUE(chain != nullptr && single != nullptr);
  EXPECT_EQ(chain->life(), 2);
  EXPECT_EQ(single->life(), 1);
  EXPECT_TRUE(chain->isStopFill());
  EXPECT_TRUE(chain->isCellItem());
  EXPECT_FALSE(chain->DisposeByNeighbor(At(3, 4)));
  EXPECT_EQ(chain->life(), 2);
  chain->Dispose();
  EXPECT_EQ(chain->life(), 1);
  EXPECT_FALSE(chain->isDispose());
  chain->Dispose();
  EXPECT_TRUE(chain->isDispose());
  Frames(30);
  EXPECT_EQ(CellAt(4, 4).chain.get(), nullptr);
  // A chain lets go of its gem; it is never a collected piece itself.
  EXPECT_EQ(manager->GetTargetDataByType(GT::Chain), 5);
}

// Blue, blue, and a third blue under a chain: the chained gem does not match, and the hit that frees it lets
// the line go in the same step as the chain.
TEST_F(CoversAndGroupsTest, AGemFreedFromItsChainCompletesItsLineAtOnce) {
  Start({{{2, 4}, 1}, {{3, 4}, 1}, {{4, 4}, 1}}, {{{4, 4}, {"chain", 149}}});
  Gemstone* held = At(4, 4);
  ASSERT_NE(held, nullptr);
  Frames(20);
  ASSERT_FALSE(held->isDispose()) << "a chained gem must not match";
  ASSERT_FALSE(At(2, 4)->isDispose());
  Gemstone* chain = CellAt(4, 4).chain.get();
  ASSERT_NE(chain, nullptr);
  const GemstoneRef left(At(2, 4)), middle(At(3, 4)), freed(held);
  chain->Dispose();
  Frames(1);
  for (const GemstoneRef& gem : {left, middle, freed}) EXPECT_TRUE(gem.get() == nullptr || gem->isDispose());
}

TEST_F(CoversAndGroupsTest, AChainIsATargetWhileAPieceOfItsCellIs) {
  Start({{{4, 4}, 2}}, {{{4, 4}, {"chain", 149}}, {{5, 5}, {"chain", 149}}}, {{2, 3}});
  // (4, 4) holds a green gem, a target; (5, 5) holds colour (5 + 10) mod 5 + 1 = 1, blue, not one.
  EXPECT_TRUE(CellAt(4, 4).chain->GetIsTarget());
  EXPECT_FALSE(CellAt(5, 5).chain->GetIsTarget());
}

// ---- glass, leaves, ice cream ----

TEST_F(CoversAndGroupsTest, LeavesTakeTheirLivesFromNeighbouringMatchesGlassDoesNot) {
  Start({}, {{{2, 2}, {"icecream", 33}}, {{4, 4}, {"icecream", 1092}}, {{6, 6}, {"glass", 153}}});
  Gemstone* leaf = CellAt(2, 2).icecream.get();
  Gemstone* fruit = CellAt(4, 4).icecream.get();
  Gemstone* glass = CellAt(6, 6).glass.get();
  ASSERT_TRUE(leaf != nullptr && fruit != nullptr && glass != nullptr);
  EXPECT_EQ(fruit->gemstoneType(), GT::Icecream);
  EXPECT_EQ(fruit->life(), 2);
  EXPECT_EQ(leaf->life(), 1);
  EXPECT_TRUE(fruit->DisposeByNeighbor(At(3, 4)));
  EXPECT_EQ(fruit->life(), 1);
  EXPECT_TRUE(fruit->DisposeByNeighbor(At(5, 4)));
  EXPECT_TRUE(fruit->isDispose());
  EXPECT_TRUE(leaf->DisposeByNeighbor(At(1, 2)));
  EXPECT_TRUE(leaf->isDispose());
  EXPECT_FALSE(glass->DisposeByNeighbor(At(5, 6)));
  EXPECT_EQ(glass->life(), 1);
}

// Counted 0.04 s after the last life, gone 0.066 s after that.
TEST_F(CoversAndGroupsTest, ABrokenCoverStaysAboutATenthOfASecond) {
  Start({}, {{{2, 4}, {"glass", 153}}, {{6, 4}, {"icecream", 33}}}, {{46, 3}, {14, 3}});
  Gemstone* glass = CellAt(2, 4).glass.get();
  Gemstone* leaf = CellAt(6, 4).icecream.get();
  ASSERT_TRUE(glass != nullptr && leaf != nullptr);
  const GemstoneRef heldGlass(glass), heldLeaf(leaf);
  ASSERT_NE(heldGlass.get(), nullptr);
  glass->Dispose();
  leaf->Dispose();
  ASSERT_TRUE(glass->isDispose() && leaf->isDispose());
  auto counts = [this] {
    return std::vector<int32_t>{manager->GetTargetDataByType(GT::Glass), manager->GetTargetDataByType(GT::Icecream)};
  };
  for (int i = 0; i < 3; ++i) manager->DoUpdate(0.01f);  // 0.03 s
  EXPECT_EQ(counts(), (std::vector<int32_t>{3, 3}));
  for (int i = 0; i < 2; ++i) manager->DoUpdate(0.01f);  // 0.05 s
  EXPECT_EQ(counts(), (std::vector<int32_t>{2, 2}));
  for (int i = 0; i < 5; ++i) manager->DoUpdate(0.01f);  // 0.10 s
  EXPECT_EQ(CellAt(2, 4).glass.get(), heldGlass.get());
  EXPECT_EQ(CellAt(6, 4).icecream.get(), heldLeaf.get());
  for (int i = 0; i < 3; ++i) manager->DoUpdate(0.01f);  // 0.13 s
  EXPECT_EQ(CellAt(2, 4).glass.get(), nullptr);
  EXPECT_EQ(CellAt(6, 4).icecream.get(), nullptr);
  EXPECT_EQ(counts(), (std::vector<int32_t>{2, 2}));  // counted once
}

TEST_F(CoversAndGroupsTest, TheLeafsLookFollowsItsCell) {
  EXPECT_STREQ(LeafItemModel::TemplateFor(3, 4), "LeafItem02");
  EXPECT_STREQ(LeafItemModel::TemplateFor(4, 4), "LeafItem");
  EXPECT_STREQ(LeafItemModel::TemplateFor(0, 0), "LeafItem");
}

// Gems fall through a leaf's cell: the leaf sees its gem falling (its view sways then), and not at rest.
TEST_F(CoversAndGroupsTest, ALeafSeesTheGemFallingThroughItsCell) {
  Start({}, {{{4, 2}, {"icecream", 33}}});
  auto* leaf = dynamic_cast<LeafItemModel*>(CellAt(4, 2).icecream.get());
  ASSERT_NE(leaf, nullptr);
  EXPECT_FALSE(leaf->HasFallingGemstone());
  Clear(4, 2);
  Clear(4, 1);
  bool sawFalling = false;
  for (int i = 0; i < 60 && !sawFalling; ++i) {
    manager->DoUpdate(kFrame);
    sawFalling = leaf->HasFallingGemstone();
  }
  EXPECT_TRUE(sawFalling);
  Frames(90);
  EXPECT_FALSE(leaf->HasFallingGemstone());
}

// No tile makes an ice cream: one is laid by hand. When its removal is scheduled it tells the ice creams of
// the eight cells around it, left, right, below, above, then the diagonals.
TEST_F(CoversAndGroupsTest, AnIceCreamTellsItsNeighboursInOrder) {
  Start({}, {});
  auto make = [this](int32_t c, int32_t r) {
    auto* cream = MakePiece<IcecreamItemModel>(c, r, GT::Icecream);
    cream->init(0);
    CellGridManager::SetCellItem(c, r, cream);
    return cream;
  };
  IcecreamItemModel* centre = make(4, 4);
  std::vector<std::string> told;
  const std::pair<Cell, const char*> around[] = {
      {{5, 5}, "above-right"}, {{3, 4}, "left"}, {{4, 3}, "below"}, {{3, 5}, "above-left"}, {{5, 4}, "right"}};
  for (const auto& [cell, name] : around) {
    IcecreamItemModel* cream = make(cell.first, cell.second);
    cream->Event().AddEventListener(GemstoneEventType::NeighborDispose,
                                    platform::Listener<void(platform::Vector2Int)>(
                                        "test", [&told, name = std::string(name)](platform::Vector2Int from) {
                                          told.push_back(name + " " + std::to_string(from.x) + std::to_string(from.y));
                                        }));
  }
  EXPECT_EQ(centre->life(), 1);
  centre->Dispose();
  ASSERT_TRUE(centre->isDispose());
  EXPECT_TRUE(told.empty());
  for (int i = 0; i < 5; ++i) manager->DoUpdate(0.01f);
  EXPECT_EQ(told, (std::vector<std::string>{"left 44", "right 44", "below 44", "above-left 44", "above-right 44"}));
}

// ---- soil ----

TEST_F(CoversAndGroupsTest, SoilGrowsBackAfterAMoveWithoutAHitNeverAboveFour) {
  Start({{{4, 4}, 108}}, {});
  auto* soil = dynamic_cast<SoilItemModel*>(At(4, 4));
  ASSERT_NE(soil, nullptr);
  EXPECT_EQ(soil->life(), 4);
  EXPECT_TRUE(soil->MultipleCom());
  auto moveEnds = [this] { Event::EventMgr::Instance().SendEvent(EventMsg::MoveStepFinish); };
  // A move at full life: nothing to grow.
  manager->set_MoveNum(19);
  moveEnds();
  EXPECT_EQ(soil->life(), 4);
  // Hit during the next move: that move's end gives nothing back.
  manager->set_MoveNum(18);
  soil->Dispose();
  EXPECT_EQ(soil->life(), 3);
  moveEnds();
  EXPECT_EQ(soil->life(), 3);
  // A move without a hit: one life back, once.
  manager->set_MoveNum(17);
  moveEnds();
  EXPECT_EQ(soil->life(), 4);
  moveEnds();
  EXPECT_EQ(soil->life(), 4);
}

// Five SoilA in a row, then a SoilB, and a SoilA touching only at a corner: destroying the first takes the
// next every 0.06 s, the fifth at 0.24 s; the other tile and the diagonal stay.
TEST_F(CoversAndGroupsTest, TheCollapseRunsOneRingEverySixHundredthsAndStopsAtAnotherTile) {
  Start({{{1, 4}, 108},
         {{2, 4}, 108},
         {{3, 4}, 108},
         {{4, 4}, 108},
         {{5, 4}, 108},
         {{6, 4}, 109},
         {{2, 5}, 1},
         {{0, 5}, 108}},
        {}, {{35, 20}});
  std::vector<GemstoneRef> row;
  for (int32_t c = 1; c <= 5; ++c) row.emplace_back(At(c, 4));
  const GemstoneRef other(At(6, 4)), diagonal(At(0, 5));
  for (const GemstoneRef& soil : row) ASSERT_NE(dynamic_cast<SoilItemModel*>(soil.get()), nullptr);
  ASSERT_EQ(SoilItemModel::GetSoilItemGroup().size(), 3u);  // the row, the other tile, the corner
  for (int i = 0; i < 4; ++i) row[0]->Dispose();
  ASSERT_TRUE(row[0]->isDispose());
  EXPECT_TRUE(row[0]->isLock());  // held for its removal and a tenth more
  auto gone = [](const GemstoneRef& soil) { return soil.get() == nullptr || soil->isDispose(); };
  const float fifth = TimeUntil([&] { return gone(row[4]); }, 0.005f, 1.0f);
  EXPECT_NEAR(fifth, 0.24f, 0.015f);
  for (const GemstoneRef& soil : row) EXPECT_TRUE(gone(soil));
  Frames(30);
  EXPECT_FALSE(gone(other));
  EXPECT_FALSE(gone(diagonal));
  EXPECT_EQ(manager->GetTargetDataByType(GT::Soil), 15);  // each of the five counted once
  // The destroyed soils left their group.
  EXPECT_EQ(SoilItemModel::GetSoilItemGroup().size(), 2u);
}

// The groups hold only soils still on a board: a soil that is destroyed (a level left) leaves its group.
TEST_F(CoversAndGroupsTest, SoilGroupsHoldOnlyStandingSoils) {
  Start({{{1, 1}, 108}, {{2, 1}, 108}, {{5, 5}, 109}}, {});
  ASSERT_EQ(SoilItemModel::GetSoilItemGroup().size(), 2u);
  EXPECT_EQ(SoilItemModel::GetSoilItemGroup()[0].size(), 2u);
  Clear(1, 1);
  Clear(2, 1);
  ASSERT_EQ(SoilItemModel::GetSoilItemGroup().size(), 1u);
  EXPECT_EQ(SoilItemModel::GetSoilItemGroup()[0][0].get(), At(5, 5));
  SoilItemModel::Clear();
  EXPECT_TRUE(SoilItemModel::GetSoilItemGroup().empty());
}

// ---- sunny-doll holders ----

TEST_F(CoversAndGroupsTest, AGroupOfThreeCupsGoesInOneFrameAtTheThirdHit) {
  Start({{{2, 4}, 115}, {{3, 4}, 115}, {{4, 4}, 115}, {{5, 4}, 116}, {{5, 5}, 115}}, {}, {{32, 9}});
  std::vector<SunnyDollHolderItemModel*> cups;
  for (int32_t c = 2; c <= 4; ++c) cups.push_back(dynamic_cast<SunnyDollHolderItemModel*>(At(c, 4)));
  for (auto* cup : cups) ASSERT_NE(cup, nullptr);
  auto* other = dynamic_cast<SunnyDollHolderItemModel*>(At(5, 4));
  auto* corner = dynamic_cast<SunnyDollHolderItemModel*>(At(5, 5));
  ASSERT_TRUE(other != nullptr && corner != nullptr);
  EXPECT_EQ(cups[1]->SiblingNode().size(), 3u);
  EXPECT_TRUE(other->SiblingNode().empty());   // another tile beside the row
  EXPECT_TRUE(corner->SiblingNode().empty());  // only diagonal to the row's end
  std::vector<int32_t> shaken(3, 0);
  for (size_t i = 0; i < cups.size(); ++i)
    cups[i]->Event().AddEventListener(GemstoneEventType::Shake,
                                      platform::Listener<void(float)>("test", [&shaken, i](float delay) {
                                        EXPECT_GE(delay, 0.0f);
                                        EXPECT_LT(delay, 0.1f);
                                        ++shaken[i];
                                      }));
  const std::vector<GemstoneRef> held(cups.begin(), cups.end());
  cups[0]->Dispose();
  EXPECT_EQ(cups[0]->life(), 0);
  EXPECT_EQ(shaken, (std::vector<int32_t>{0, 1, 1}));
  cups[0]->Dispose();  // a broken cup takes no further hit
  EXPECT_EQ(manager->GetTargetDataByType(GT::SunnyDoll), 8);
  cups[1]->Dispose();
  EXPECT_EQ(shaken, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_TRUE(cups[2]->GetMultipleCombFlag());
  EXPECT_TRUE(cups[2]->isAlive());
  EXPECT_FALSE(cups[0]->isAlive());
  for (const GemstoneRef& cup : held) ASSERT_NE(cup.get(), nullptr);
  EXPECT_NE(At(2, 4), nullptr);  // broken cups stay while one stands
  cups[2]->Dispose();
  for (int32_t c = 2; c <= 4; ++c) EXPECT_EQ(At(c, 4), nullptr) << c;
  EXPECT_EQ(manager->GetTargetDataByType(GT::SunnyDoll), 6);
  EXPECT_EQ(At(5, 4), other);
  // A lone cup goes at its first hit.
  other->Dispose();
  EXPECT_EQ(At(5, 4), nullptr);
}

}  // namespace
}  // namespace Vantor::testing
