// The light sphere on a 9 x 9 board without refills whose pieces the tests set: stand-in gems of the colours
// a test needs, boxes elsewhere (a kind no sphere strikes). Counts, orders and times are worked out by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "board/GemstoneModelFactory.h"
#include "play/GemController.h"
#include "play/ItemUseQueue.h"
#include "play/SpecialItemMgr.h"
#include "specials/LightSphereItemModel.h"
#include "tests/specials/ScannerFixture.h"

namespace Vantor::testing {
namespace {

class LightSphereTest : public ScannerTest {
 protected:
  /// The level's sphere at (4, 4) and `partnerTile` (0 for none) at (5, 4); every other cell a box, then the
  /// given cells of colours.
  void Start(int32_t partnerTile, const std::map<Cell, GT>& colours) {
    std::map<Cell, int32_t> tiles{{{4, 4}, 50}};
    if (partnerTile != 0) tiles[{5, 4}] = partnerTile;
    AddLevel(7, LevelDoc(NineByNine(tiles), 20, {{11, 1}}, 0));
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
    table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
    for (int32_t c = 0; c < 9; ++c)
      for (int32_t r = 0; r < 9; ++r) {
        if (tiles.contains({c, r})) continue;
        const auto it = colours.find({c, r});
        Gemstone* piece = Main(c, r, it != colours.end() ? it->second : GT::Box, 1);
        piece->set_isNormal(it != colours.end());
      }
    sphere = dynamic_cast<LightSphereItemModel*>(At(4, 4));
    ASSERT_NE(nullptr, sphere);
  }
  /// The first cells (column by column) given as n of each colour.
  static std::map<Cell, GT> Counts(const std::vector<std::pair<GT, int32_t>>& counts) {
    std::map<Cell, GT> cells;
    int32_t i = 0;
    for (auto [colour, n] : counts)
      for (int32_t k = 0; k < n; ++k, ++i) {
        Cell cell{i / 9, i % 9};
        if (cell == Cell{4, 4} || cell == Cell{5, 4}) {
          --k;
          continue;
        }
        cells[cell] = colour;
      }
    return cells;
  }
  void Pair(Gemstone* partner) {
    sphere->set_swapGemstone(partner);
    partner->set_swapGemstone(sphere);
  }
  void Frame(int32_t count = 1) { Step(kFrame, count); }
  const ItemUseQueue* Queue() const {
    for (const auto& effect : manager->gemController()->TimeEffects())
      if (auto* queue = dynamic_cast<const ItemUseQueue*>(effect.get())) return queue;
    return nullptr;
  }

  LightSphereItemModel* sphere = nullptr;
};

TEST_F(LightSphereTest, TheColourIsAFreePartnerColourElseTheFirstLargestCount) {
  struct Case {
    std::vector<std::pair<GT, int32_t>> counts;
    std::vector<GT> taken;  // colours other spheres hold
    GT partner;             // a normal gem partner of this colour, or None
    int32_t colour;
  };
  const Case cases[] = {
      {{{GT::Blue, 9}, {GT::Green, 12}, {GT::Yellow, 12}}, {}, GT::None, 2},    // tie: green before yellow
      {{{GT::Blue, 9}, {GT::Green, 12}, {GT::Red, 3}}, {}, GT::Red, 4},         // the partner's colour wins
      {{{GT::Blue, 9}, {GT::Green, 12}, {GT::Red, 3}}, {GT::Red}, GT::Red, 2},  // taken: by count
      {{{GT::Blue, 9}, {GT::Green, 12}, {GT::Yellow, 12}}, {GT::Green}, GT::None, 6},
      {{{GT::Orange, 5}}, {}, GT::None, 0},  // only orange gems: no colour it may choose is there
      {{{GT::Blue, 9}}, {GT::Blue, GT::Green, GT::Red, GT::Pink, GT::Yellow}, GT::None, -1},
  };
  for (const Case& c : cases) {
    Start(0, Counts(c.counts));
    SpecialItemMgr& registry = controller().GetSpecialItemMgr();
    // The registry outlives a level: spheres of the cases before still hold their colours.
    registry.RemoveLightTarget(LightSphereItemModel::Candidates());
    for (GT colour : c.taken) registry.AddLightTarget(colour);
    if (c.partner != GT::None) {
      Gemstone* gem = Main(3, 4, c.partner, 1);
      gem->set_isNormal(true);
      Pair(gem);
    }
    manager->AutoUseItem(sphere);
    EXPECT_EQ(c.colour, sphere->findTargetType()) << c.colour;
    if (c.colour > 0) {
      EXPECT_TRUE(registry.IsLightTarget(static_cast<GT>(c.colour)));
    }
  }
}

TEST_F(LightSphereTest, ASecondSphereChoosesAnotherColourWhileTheFirstRuns) {
  Start(0, Counts({{GT::Blue, 9}, {GT::Green, 12}, {GT::Yellow, 11}}));
  Clear(0, 8);
  auto* second = MakePiece<LightSphereItemModel>(0, 8, GT::LightSphere);
  second->init(50);
  PutMain(0, 8, second);
  manager->AutoUseItem(sphere);
  EXPECT_EQ(2, sphere->findTargetType());
  manager->AutoUseItem(second);
  EXPECT_EQ(6, second->findTargetType());
}

TEST_F(LightSphereTest, WithARocketTheStrikesBecomeAlternatingRocketsThatFireTopRowsFirst) {
  // Seven blue gems; keys 10 x row - column + 10 in brackets.
  const std::map<Cell, GT> blues{{{0, 0}, GT::Blue}, {{8, 8}, GT::Blue}, {{3, 5}, GT::Blue}, {{6, 2}, GT::Blue},
                                 {{1, 7}, GT::Blue}, {{7, 1}, GT::Blue}, {{2, 3}, GT::Blue}};
  Start(30, blues);
  Gemstone* rocket = At(5, 4);
  ASSERT_EQ(GT::Rocket, rocket->gemstoneType());
  Pair(rocket);
  std::vector<int32_t> made;
  std::map<Cell, GemstoneRef> madeAt;
  const platform::Listener<void(Gemstone*)> heard("made", [&](Gemstone* piece) {
    made.push_back(piece->tiledId());
    madeAt[{piece->ColumnIndex(), piece->RowIndex()}] = GemstoneRef(piece);
  });
  GemstoneModelFactory::OnGemstoneCreated.Add(heard);
  manager->AutoUseItem(sphere);
  EXPECT_EQ(1, sphere->findTargetType());
  const ItemUseQueue* queue = nullptr;
  for (int32_t i = 0; i < 400 && (queue = Queue()) == nullptr; ++i) Frame();
  GemstoneModelFactory::OnGemstoneCreated.Remove(heard);
  ASSERT_NE(nullptr, queue);
  // As the strikes land: H, V, H, V, H, V, H, then the partner's own rocket at the sphere's cell.
  EXPECT_EQ((std::vector<int32_t>{30, 20, 30, 20, 30, 20, 30, 30}), made);
  EXPECT_FLOAT_EQ(0.166f, queue->UseDelay());
  // Firing order by key: (8, 8) [82], (1, 7) [79], (3, 5) [57], (4, 4) [46], (2, 3) [38], (6, 2) [24],
  // (7, 1) [13], (0, 0) [10]. The first went off as the queue started; the list holds the rest, next last.
  Gemstone* first = madeAt[Cell{8, 8}].get();
  ASSERT_NE(nullptr, first);
  EXPECT_TRUE(first->isUseing());
  std::vector<Cell> order;
  for (auto it = queue->GemstoneList().rbegin(); it != queue->GemstoneList().rend(); ++it)
    if (Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(*it))
      order.emplace_back(piece->ColumnIndex(), piece->RowIndex());
  EXPECT_EQ((std::vector<Cell>{{1, 7}, {3, 5}, {4, 4}, {2, 3}, {6, 2}, {7, 1}, {0, 0}}), order);
}

TEST_F(LightSphereTest, WithABombEveryPieceOfTheMergedAreaIsHitOnceAndTheBombsDoNotBlast) {
  Start(40, {{{2, 2}, GT::Blue}, {{4, 2}, GT::Blue}});
  Clear(3, 2);
  GemstoneRef between(Main(3, 2, GT::Box, 3));
  // Outside the areas of the two bombs and of the partner's bomb made again at the sphere's cell.
  GemstoneRef outside(Main(8, 8, GT::Box, 3));
  Pair(At(5, 4));
  manager->AutoUseItem(sphere);
  GemstoneRef held(sphere);
  for (int32_t i = 0; i < 300 && held.get() != nullptr && !held->isDestroying(); ++i) {
    Frame();
  }
  Frame(10);
  ASSERT_NE(nullptr, between.get());
  // In all three areas; a bomb's own blast would have hit it again.
  EXPECT_EQ(2, between->life());
  EXPECT_EQ(3, outside->life());
}

TEST_F(LightSphereTest, AloneItKeepsStrikingGemsThatFallInForTwoAndAHalfSecondsOfPhaseTime) {
  Start(0, {{{0, 0}, GT::Blue}});
  manager->AutoUseItem(sphere);
  // A new blue gem comes in whenever none is left to strike.
  int32_t next = 0;
  auto refill = [&] {
    for (int32_t c = 0; c < 9; ++c)
      for (int32_t r = 0; r < 9; ++r)
        if (Gemstone* piece = At(c, r);
            piece != nullptr && piece->gemstoneType() == GT::Blue && !piece->isDispose() && !piece->isLock())
          return;
    const Cell cell{next % 9, 8 - next / 9};
    ++next;
    if (cell == Cell{4, 4}) return;
    Clear(cell.first, cell.second);
    Main(cell.first, cell.second, GT::Blue, 1)->set_isNormal(true);
  };
  // Ticks every eighth frame, seven frames of 1/60 s counted each: past 2.5 s on the 22nd count, phase
  // frame 176, some 183 frames after the set-off.
  for (int32_t i = 0; i < 170; ++i) {
    refill();
    Frame();
  }
  EXPECT_TRUE(sphere->isRuning());
  EXPECT_GT(sphere->targetCount(), 10);
  for (int32_t i = 0; i < 30; ++i) {
    refill();
    Frame();
  }
  EXPECT_FALSE(sphere->isRuning());
}

TEST_F(LightSphereTest, ASpecialPartnerOfAnotherKindGoesWithTheSphere) {
  Start(0, {{{0, 0}, GT::Blue}, {{1, 0}, GT::Blue}});
  Clear(5, 4);
  Gemstone* pot = Main(5, 4, GT::FlowerPot, 1);
  pot->set_isItem(true);
  GemstoneRef potRef(pot);
  Pair(pot);
  GemstoneRef held(sphere);
  manager->AutoUseItem(sphere);
  EXPECT_EQ(nullptr, CellGridManager::GetGemstoneByInstanceId(pot->InstanceId()));
  for (int32_t i = 0; i < 300 && held.get() != nullptr && !held->isDestroying(); ++i) Frame();
  Frame(2);
  EXPECT_TRUE(potRef.get() == nullptr || potRef->isDestroying());
}

TEST_F(LightSphereTest, EqualFiringKeysGoToTheHigherRow) {
  Start(0, {});
  // On a board of twenty columns: (10, 1) and (0, 0) both have key 10.
  std::vector<Gemstone*> items{MakePiece(0, 0, GT::Rocket), MakePiece(10, 1, GT::Rocket), MakePiece(3, 2, GT::Rocket),
                               MakePiece(19, 2, GT::Rocket)};
  LightSphereItemModel::SortByFiringOrder(items);
  std::vector<Cell> order;
  for (Gemstone* piece : items) order.emplace_back(piece->ColumnIndex(), piece->RowIndex());
  // Keys: (3, 2) 27, (10, 1) 10, (0, 0) 10, (19, 2) 11.
  EXPECT_EQ((std::vector<Cell>{{3, 2}, {19, 2}, {10, 1}, {0, 0}}), order);
}

}  // namespace
}  // namespace Vantor::testing

namespace Vantor::testing {
namespace {

TEST_F(LightSphereTest, TwoSpheresPlayThePairAndBlastTheBoardAfterTwoAndAQuarterSeconds) {
  Start(50, {{{0, 0}, GT::Blue}, {{8, 8}, GT::Green}});
  Gemstone* other = At(5, 4);
  ASSERT_EQ(GT::LightSphere, other->gemstoneType());
  GemstoneRef otherRef(other);
  GemstoneRef held(sphere);
  Pair(other);
  manager->AutoUseItem(sphere);
  // 2.25 s: 140 frames of 1/60 s hold it, the 141st (2.256 s with the level's whole milliseconds) blasts.
  Frame(134);
  EXPECT_FALSE(held.get() == nullptr || held->isDestroying());
  EXPECT_FALSE(controller().HasUnfinishBoardTimeEffect());
  Frame(10);
  EXPECT_TRUE(held.get() == nullptr || held->isDestroying());
  EXPECT_TRUE(otherRef.get() == nullptr || otherRef->isDispose() || otherRef->isDestroying());
  EXPECT_TRUE(controller().HasUnfinishBoardTimeEffect());
}

TEST_F(LightSphereTest, WithAPlaneTheStrikesBecomePlanesFiredOneByOne) {
  Start(10, {{{0, 0}, GT::Blue}, {{2, 7}, GT::Blue}});
  Pair(At(5, 4));
  manager->AutoUseItem(sphere);
  const ItemUseQueue* queue = nullptr;
  for (int32_t i = 0; i < 400 && (queue = Queue()) == nullptr; ++i) Frame();
  ASSERT_NE(nullptr, queue);
  EXPECT_FLOAT_EQ(0.066f, queue->UseDelay());
  // Two struck gems and the partner made again: three planes, the first already gone off.
  EXPECT_EQ(2u, queue->GemstoneList().size());
}

}  // namespace
}  // namespace Vantor::testing

namespace Vantor::testing {
namespace {

/// A board manager that remembers the spheres' picks it hears of.
class PickRecorder : public BaseSpecialItemMgr {
 public:
  explicit PickRecorder(std::vector<std::pair<int32_t, int32_t>>* heard) : heard_(heard) {}
  void OnLightSphereSelectGemstone(Gemstone* lightsphere, Gemstone* selected) override {
    heard_->emplace_back(lightsphere->InstanceId(), selected->InstanceId());
  }

 private:
  std::vector<std::pair<int32_t, int32_t>>* heard_;
};

TEST_F(LightSphereTest, TheBoardsManagersHearEveryPickWithoutViews) {
  Start(0, {{{0, 0}, GT::Blue}, {{2, 6}, GT::Blue}, {{8, 1}, GT::Blue}});
  std::vector<std::pair<int32_t, int32_t>> heard;
  controller().AddSpecialItemMgr(std::make_unique<PickRecorder>(&heard));
  const std::vector<int32_t> blues{At(0, 0)->InstanceId(), At(2, 6)->InstanceId(), At(8, 1)->InstanceId()};
  const int32_t id = sphere->InstanceId();
  manager->AutoUseItem(sphere);
  Frame(60);
  // The gems seen at the set-off, struck from the list's end: (8, 1), then (2, 6), then (0, 0).
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{id, blues[2]}, {id, blues[1]}, {id, blues[0]}}), heard);
}

}  // namespace
}  // namespace Vantor::testing

namespace Vantor::testing {
namespace {

TEST_F(LightSphereTest, WithANormalGemItEndsByMakingAGemOfItsColourAtItsCellAndBreakingIt) {
  Start(0, {{{0, 0}, GT::Red}, {{8, 8}, GT::Red}});
  Gemstone* gem = Main(3, 4, GT::Red, 1);
  gem->set_isNormal(true);
  Pair(gem);
  std::vector<GemstoneRef> made;
  std::vector<int32_t> tiles;
  const platform::Listener<void(Gemstone*)> heard("made", [&](Gemstone* piece) {
    if (piece->ColumnIndex() != 4 || piece->RowIndex() != 4) return;
    made.emplace_back(piece);
    tiles.push_back(piece->tiledId());
  });
  GemstoneModelFactory::OnGemstoneCreated.Add(heard);
  GemstoneRef held(sphere);
  manager->AutoUseItem(sphere);
  EXPECT_EQ(4, sphere->findTargetType());
  EXPECT_EQ(3, sphere->targetNormalTileId());
  int32_t frames = 0;
  while (made.empty() && frames < 300) {
    Frame();
    ++frames;
  }
  GemstoneModelFactory::OnGemstoneCreated.Remove(heard);
  ASSERT_EQ(1u, made.size());
  EXPECT_EQ(std::vector<int32_t>{3}, tiles);
  // Broken at once by the sphere's damage (a gem the sphere made of itself goes at once); the sphere goes
  // 0.2 s later (12 or 13 frames).
  EXPECT_TRUE(made[0].get() == nullptr || made[0]->isDispose() || made[0]->isDestroying());
  EXPECT_FALSE(held.get() == nullptr || held->isDestroying());
  Frame(14);
  EXPECT_TRUE(held.get() == nullptr || held->isDestroying());
}

}  // namespace
}  // namespace Vantor::testing
