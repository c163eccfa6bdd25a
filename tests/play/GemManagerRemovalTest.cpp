/*
 * Exercises the level manager's calls for removing, replacing and setting off pieces on a 3 x 3
 * board that starts without a match. A recording special-item manager is added to the level
 * controller, so a test can compare what the managers heard with the state of the pieces. Removal
 * is judged by the dispose flag right after the call, since no test here steps the level. The two
 * table-driven tests start the level again and attach a new recorder for each case, which keeps
 * one case's removals out of the next.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "assets/EventMsg.h"
#include "board/Gemstone.h"
#include "platform/framework/Messenger.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using Trigger = Const::Trigger;
using V = platform::Vector2Int;

// Three by three plain gems without a line (top row first).
const std::vector<std::vector<int32_t>> kSmall = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};

/// Records what the special-item managers hear of removals.
struct RemovalLog : BaseSpecialItemMgr {
  std::vector<std::pair<int32_t, int32_t>> disposed;  // instance id, damage source id
  struct Empty {
    V cell;
    Trigger trigger;
    V source;
  };
  std::vector<Empty> empty;
  // A null piece is recorded under id 0, so such a report still leaves an entry instead of
  // crashing the recorder.
  void OnGemstoneDispose(Gemstone* gem, DamageParams params) override {
    disposed.emplace_back(gem != nullptr ? gem->InstanceId() : 0, params.GetDamageId());
  }
  void OnEmptyGridDispose(V cell, Trigger trigger, V source) override { empty.push_back({cell, trigger, source}); }
};

class GemManagerRemovalTest : public PlayTest {
 protected:
  void SetUp() override {
    AddLevel(2, LevelDoc(kSmall, 10, {{1, 5}}, 0));
    StartLevel(2);
    ASSERT_TRUE(controller().BoardInitFinish());
    Listen();
  }
  /// Every board build makes the level's managers afresh: the recording one joins them after it.
  void Listen() {
    auto made = std::make_unique<RemovalLog>();
    // The raw pointer has to be taken before the move, because the controller owns the recorder
    // afterwards. After another StartLevel it must be set again through Listen before it is read.
    heard = made.get();
    controller().AddSpecialItemMgr(std::move(made));
  }
  // Row 0 is the bottom row while kSmall lists the top row first, so At(0, 0) is the 3 that opens
  // its last line and At(0, 2) is the 1 that opens its first.
  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  RemovalLog* heard = nullptr;
};

TEST_F(GemManagerRemovalTest, NeighbourKillLetsTheFourNeighboursReactForItsTriggers) {
  struct Case {
    Trigger trigger;
    bool neighboursHit;
  };
  // All four cases set KillNeighbors and make the neighbours able to react, so the trigger alone
  // decides the outcome: Rocket leaves them standing.
  for (const Case& k : {Case{Trigger::LightSphereReplaceSelf, true}, Case{Trigger::LightSphere, true},
                        Case{Trigger::Unknown, true}, Case{Trigger::Rocket, false}}) {
    SCOPED_TRACE(static_cast<int>(k.trigger));
    StartLevel(2);
    Listen();
    const std::vector<V> sides = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    std::vector<GemstoneRef> neighbours;
    for (const V& cell : sides) {
      At(cell.x, cell.y)->set_CanNeighborMatch(true);
      neighbours.emplace_back(At(cell.x, cell.y));
    }
    // The corner may react too, so its survival shows that the reach is the four sides and not the
    // diagonals.
    GemstoneRef corner(At(0, 0));
    corner->set_CanNeighborMatch(true);
    DamageParams params = DamageParams::Default();
    params.DamageType = Const::GemDamageType::Item;
    params.TriggerType = k.trigger;
    params.KillNeighbors = true;
    GemstoneRef centre(At(1, 1));
    EXPECT_TRUE(manager->RemoveSelectGemstone(centre.get(), params));
    // The reference may already be empty if the piece is gone, and that counts as removed as well.
    EXPECT_TRUE(centre.get() == nullptr || centre->isDispose());
    for (const GemstoneRef& n : neighbours) EXPECT_EQ(k.neighboursHit, n->isDispose());
    EXPECT_FALSE(corner->isDispose());
  }
}

TEST_F(GemManagerRemovalTest, AHitOnAListSpreadsJellyOnlyForTheHammerArrowAndCannon) {
  // The subscription outlives the loop and keeps filling this one list, which is why every case
  // clears it first.
  std::vector<V> jelly;
  platform::ScopedSubscription listen = platform::Messenger::Default().Subscribe<V>(
      std::string(EventMsg::ExpandJelly), [&](V cell) { jelly.push_back(cell); });
  struct Case {
    Trigger trigger;
    bool spreads;
  };
  for (const Case& k : {Case{Trigger::Hammer, true}, Case{Trigger::Arrow, true}, Case{Trigger::Cannon, true},
                        Case{Trigger::AdminHammer, false}, Case{Trigger::Rocket, false}}) {
    SCOPED_TRACE(static_cast<int>(k.trigger));
    StartLevel(2);
    Listen();
    jelly.clear();
    Gemstone* a = At(0, 0);
    Gemstone* b = At(2, 2);
    // The null in the middle must be skipped without ending the walk: b stands after it and still
    // has to be disposed.
    manager->RemoveSelectAllGemstone({a, nullptr, b}, Const::GemDamageType::Item, false, k.trigger, 77, nullptr);
    EXPECT_TRUE(a->isDispose());
    EXPECT_TRUE(b->isDispose());
    // The managers hear both removals with the trigger's id as their source.
    ASSERT_LE(2u, heard->disposed.size());
    // The entries are read from the end, so the check holds the order a, then b, without depending
    // on what was recorded earlier.
    EXPECT_EQ(std::make_pair(a->InstanceId(), 77), heard->disposed[heard->disposed.size() - 2]);
    EXPECT_EQ(std::make_pair(b->InstanceId(), 77), heard->disposed.back());
    // One spread at each disposed normal gem.
    EXPECT_EQ(k.spreads ? (std::vector<V>{{0, 0}, {2, 2}}) : std::vector<V>{}, jelly);
  }
}

TEST_F(GemManagerRemovalTest, EmptyCellsAndRemovedPiecesReachTheManagers) {
  Gemstone* source = At(2, 2);
  CellGridManager::RemoverGemstone(At(0, 0));
  Gemstone* hit = At(1, 0);
  const int32_t hitId = hit->InstanceId();
  // One call covers both kinds of cell: the emptied (0, 0) goes to OnEmptyGridDispose with the
  // source's cell (2, 2), and the piece at (1, 0) goes to OnGemstoneDispose with the damage id 40.
  manager->RemoveGridGemstones({{0, 0}, {1, 0}}, Const::GemDamageType::Item, false, Trigger::Bomb, 40, source);
  ASSERT_EQ(1u, heard->empty.size());
  EXPECT_EQ((V{0, 0}), heard->empty[0].cell);
  EXPECT_EQ(Trigger::Bomb, heard->empty[0].trigger);
  EXPECT_EQ((V{2, 2}), heard->empty[0].source);
  EXPECT_TRUE(hit->isDispose());
  ASSERT_EQ(1u, heard->disposed.size());
  EXPECT_EQ(hitId, heard->disposed[0].first);
  EXPECT_EQ(40, heard->disposed[0].second);

  // The cell form without a source reports (-1, -1) and the Unknown trigger.
  EXPECT_TRUE(manager->RemoveSelectGemstone(V{0, 0}, Const::GemDamageType::Normal, false, nullptr));
  // Nothing has refilled (0, 0), so the second call adds another empty-cell entry rather than a
  // piece removal.
  ASSERT_EQ(2u, heard->empty.size());
  EXPECT_EQ(Trigger::Unknown, heard->empty[1].trigger);
  EXPECT_EQ((V{-1, -1}), heard->empty[1].source);

  // A source known by its id and cell.
  Gemstone* other = At(0, 1);
  EXPECT_TRUE(manager->RemoveSelectGemstone(other, Const::GemDamageType::Normal, false, 55, {2, 2}));
  EXPECT_TRUE(other->isDispose());
  EXPECT_EQ(std::make_pair(other->InstanceId(), 55), heard->disposed.back());

  // Here the second piece acts as the cause: its instance id arrives as the damage source id, even
  // though that piece was itself disposed above.
  manager->OnGemstoneRemove(source, hit);
  EXPECT_EQ(std::make_pair(source->InstanceId(), hitId), heard->disposed.back());
}

TEST_F(GemManagerRemovalTest, ForwardsCreateReplaceAndDestroyPieces) {
  // The board holds only tiles 1 to 3, so reading back 5 here, and 4 below, proves that the piece
  // is a new one.
  Gemstone* made = manager->CreateAndReplace(V{1, 1}, 5, true);
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(made, At(1, 1));
  EXPECT_EQ(5, made->tiledId());
  EXPECT_EQ(nullptr, manager->CreateAndReplace(V{7, 7}, 5, true));  // no piece outside the board

  Gemstone* added = manager->addItem(0, 2, 4);
  ASSERT_NE(nullptr, added);
  EXPECT_EQ(4, added->tiledId());
  manager->ReplaceGemstone(0, 2, added);
  EXPECT_EQ(added, At(0, 2));
  manager->DestroyGemstone(added);
  // The cell reads empty at once, without a level step in between.
  EXPECT_EQ(nullptr, At(0, 2));
}

TEST_F(GemManagerRemovalTest, AnItemSetOffByDamageTakesItsParametersAndCostsNoMove) {
  Gemstone* item = At(1, 1);
  // A plain gem is turned into an item by hand: type, normal flag and item flag are all set, so
  // the test needs no level that contains one.
  item->set_gemstoneType(GT::Bomb);
  item->set_isNormal(false);
  item->set_isItem(true);
  DamageParams params = DamageParams::Default();
  params.SourceId = 31;
  params.DamageType = Const::GemDamageType::Item;
  manager->AutoUseItem(item, params);
  EXPECT_TRUE(item->isUseing());
  ASSERT_TRUE(item->HasDamageParams());
  EXPECT_EQ(31, item->GetDamageParams().SourceId);
  // The level starts with 10 moves, so an unchanged 10 means that setting the item off was free,
  // unlike a player's swap.
  EXPECT_EQ(10, manager->MoveNum());
  // A normal gem is no item to set off.
  Gemstone* gem = At(0, 0);
  // The same parameters are passed again, so the refusal comes from the piece and not from the
  // damage.
  manager->AutoUseItem(gem, params);
  EXPECT_FALSE(gem->isUseing());
}

}  // namespace
}  // namespace Vantor::testing
