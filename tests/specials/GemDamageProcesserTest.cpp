// The damage processor: one hit per target and source by the target's damage rules, neighbour damage, the
// cells it refuses, and the level controller's match damage through it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SpecialsFixture.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemDamageConfig.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "play/IGemDamageProcesser.h"
#include "specials/GemDamageProcesser.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using DT = Const::GemDamageType;
using GridType = Const::GemDamageGridType;

/// A piece that records the matched gems it is handed as neighbour damage (by their type) and takes nothing.
class NeighbourRecorder : public Gemstone {
 public:
  std::vector<GT> from;
  bool DisposeByNeighbor(Gemstone* neighbor) override {
    from.push_back(neighbor->gemstoneType());
    return true;
  }
};

GemDamageConfig Config(std::initializer_list<GemDamageTypeConfig> entries) {
  GemDamageConfig config;
  for (const auto& entry : entries) config.AddTypeConfig(entry);
  return config;
}

class GemDamageProcesserTest : public SpecialsTest {
 protected:
  void SetUp() override { StartBoard(NineByNine()); }

  /// A two-by-two machine with its main piece at (1, 1): the main piece counts the hits it takes and never
  /// breaks; the other three cells hand their hits to it.
  std::vector<Gemstone*> Machine(const GemDamageConfig& config) {
    Gemstone* main = MakePiece(1, 1, GT::Box);
    auto counter = std::make_unique<LoopHitStrategt>();
    mainHits = counter.get();
    main->DataModel().set_HitStrategy(std::move(counter));
    main->set_DamageConfig(&config);
    PutMain(1, 1, main);
    std::vector<Gemstone*> cells{main};
    for (auto [c, r] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}}) {
      Gemstone* part = MakePiece(c, r, GT::Box);
      part->hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
      part->DataModel().mainGemstone = GemstoneRef(main);
      part->set_DamageConfig(&config);
      PutMain(c, r, part);
      cells.push_back(part);
    }
    return cells;
  }

  LoopHitStrategt* mainHits = nullptr;
};

struct MachineCase {
  const char* name;
  GridType grid;
  int32_t hits;
  std::vector<bool> results;  // of the four cells' hits, main cell first
};

class MachineDamageTest : public GemDamageProcesserTest, public ::testing::WithParamInterface<MachineCase> {};

TEST_P(MachineDamageTest, OneSourceHitsAMachineOnceOrOncePerCellByItsGridType) {
  const GemDamageConfig config = Config({{DT::Item, GetParam().grid, -1}});
  const std::vector<Gemstone*> cells = Machine(config);
  GemDamageProcesser processer;
  processer.set_DamageType(DT::Item);
  std::vector<bool> results;
  for (Gemstone* cell : cells) results.push_back(processer.ApplyDamage(cell, false, false));
  EXPECT_EQ(GetParam().results, results);
  EXPECT_EQ(GetParam().hits, mainHits->hitCount);
  // The same source again: nothing more.
  for (Gemstone* cell : cells) EXPECT_FALSE(processer.ApplyDamage(cell, false, false));
  EXPECT_EQ(GetParam().hits, mainHits->hitCount);
}

INSTANTIATE_TEST_SUITE_P(Grids, MachineDamageTest,
                         ::testing::Values(MachineCase{"item", GridType::Item, 1, {true, false, false, false}},
                                           MachineCase{"grid", GridType::Grid, 4, {true, true, true, true}}),
                         [](const ::testing::TestParamInfo<MachineCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GemDamageProcesserTest, AnImmunePieceRecordsNothingSoAnotherKindOfDamageStillHitsIt) {
  Gemstone* piece = At(3, 3);
  piece->set_DamageConfig(&GemDamageConfig::NormalOnly());
  GemDamageProcesser processer;
  processer.set_DamageType(DT::Item);
  EXPECT_FALSE(processer.ApplyDamage(piece, false, false));
  EXPECT_FALSE(processer.HasDamaged(piece->InstanceId()));
  EXPECT_FALSE(piece->isDispose());
  // The same processor, now dealing match damage, still reaches it.
  processer.set_DamageType(DT::Normal);
  EXPECT_TRUE(processer.ApplyDamage(piece, false, false));
  EXPECT_TRUE(piece->isDispose());
}

TEST_F(GemDamageProcesserTest, AHitTheRemovalRefusedIsNotTriedAgainUntilReset) {
  Gemstone* piece = At(3, 3);
  piece->set_isAttackable(false);
  GemDamageProcesser processer;
  processer.set_DamageType(DT::Item);
  EXPECT_FALSE(processer.ApplyDamage(piece, false, false));
  piece->set_isAttackable(true);
  EXPECT_FALSE(processer.ApplyDamage(piece, false, false));
  EXPECT_FALSE(piece->isDispose());
  processer.Reset();
  EXPECT_TRUE(processer.ApplyDamage(piece, false, false));
  EXPECT_TRUE(piece->isDispose());
}

TEST_F(GemDamageProcesserTest, ALiveWindupPaintShieldsItsCellItselfIncluded) {
  Gemstone* gem = At(5, 5);
  Gemstone* paint = MakePiece(5, 5, GT::NewSafeItem);
  CellGridManager::SetCellItem(5, 5, paint);
  ASSERT_EQ(paint, CellGridManager::GetCellGrid(5, 5)->windupPaint.get());
  GemDamageProcesser processer;
  processer.set_DamageType(DT::Item);
  EXPECT_FALSE(processer.ApplyDamage(gem, false, false));
  EXPECT_FALSE(processer.ApplyDamage(paint, false, false));
  EXPECT_FALSE(gem->isDispose());
  EXPECT_EQ(1, paint->life());
  // Once the paint is broken the cell takes damage again.
  paint->DataModel().ChangeDispose();
  EXPECT_TRUE(processer.ApplyDamage(gem, false, false));
  EXPECT_TRUE(gem->isDispose());
}

struct NeighbourCase {
  const char* name;
  const GemDamageConfig* config;  // null: no configuration
  std::vector<GT> firstCall;      // what the target is handed by red, red, blue
  std::vector<GT> secondCall;     // and by the same gems again, from the same processor
};

class NeighbourDamageTest : public GemDamageProcesserTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourDamageTest, MatchedGemsNextToATargetHitItByItsRules) {
  auto* target = MakePiece<NeighbourRecorder>(4, 4, GT::Box);
  PutMain(4, 4, target);
  target->set_DamageConfig(GetParam().config);
  Gemstone* red1 = MakePiece(3, 4, GT::Red);
  Gemstone* red2 = MakePiece(5, 4, GT::Red);
  Gemstone* blue = MakePiece(4, 5, GT::Blue);
  for (Gemstone* gem : {red1, red2, blue}) gem->set_isNormal(true);
  GemDamageProcesser processer;
  processer.set_DamageType(DT::Normal);
  processer.ApplyNeighborDamage(target, {red1, red2, blue});
  EXPECT_EQ(GetParam().firstCall, target->from);
  target->from.clear();
  processer.ApplyNeighborDamage(target, {red1, red2, blue});
  EXPECT_EQ(GetParam().secondCall, target->from);
}

const GemDamageConfig kItemItem = Config({{DT::Normal, GridType::Item, -1}, {DT::Item, GridType::Item, -1}});
const GemDamageConfig kNormalNone = Config({{DT::Normal, GridType::None, -1}});

INSTANTIATE_TEST_SUITE_P(
    Rules, NeighbourDamageTest,
    ::testing::Values(
        // One hit per colour seen, in the order seen, and nothing recorded: the same gems hit it again.
        NeighbourCase{"color", &GemDamageConfig::ColorType(), {GT::Red, GT::Blue}, {GT::Red, GT::Blue}},
        // Once per processor with the first gem.
        NeighbourCase{"item", &kItemItem, {GT::Red}, {}}, NeighbourCase{"none", nullptr, {GT::Red}, {}},
        // Immune to matches: no entry for Normal damage, or grid type None.
        NeighbourCase{"itemOnly", &GemDamageConfig::ItemOnly(), {}, {}},
        NeighbourCase{"gridNone", &kNormalNone, {}, {}}),
    [](const ::testing::TestParamInfo<NeighbourCase>& info) { return std::string(info.param.name); });

struct ListCase {
  const char* name;
  const GemDamageConfig* config;  // of every cell of the target
  bool twoCells;                  // the target is a machine of two cells, each next to one gem
  int32_t calls;                  // neighbour hits handed to the target's cells together
};

class ListDamageTest : public GemDamageProcesserTest, public ::testing::WithParamInterface<ListCase> {};

const GemDamageConfig kNormalGrid = Config({{DT::Normal, GridType::Grid, -1}});
const GemDamageConfig kNormalItem = Config({{DT::Normal, GridType::Item, -1}});

TEST_P(ListDamageTest, ANeighbourOfSeveralHitGemsTakesTheirDamageOncePerCell) {
  // The gems (4, 4) and (5, 4) are hit; above them stands the target: one cell at (4, 5) touching both...
  // or, as a machine, its main cell at (4, 5) over (4, 4) and its other cell at (5, 5) over (5, 4).
  std::vector<NeighbourRecorder*> cells;
  auto* main = MakePiece<NeighbourRecorder>(4, 5, GT::Box);
  PutMain(4, 5, main);
  cells.push_back(main);
  Gemstone* first = At(4, 4);
  Gemstone* second = At(5, 4);
  if (GetParam().twoCells) {
    auto* part = MakePiece<NeighbourRecorder>(5, 5, GT::Box);
    part->hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
    part->DataModel().mainGemstone = GemstoneRef(main);
    PutMain(5, 5, part);
    cells.push_back(part);
  } else {
    // A single cell next to both: the second gem stands left of it.
    second = At(3, 5);
  }
  for (NeighbourRecorder* cell : cells) {
    cell->set_DamageConfig(GetParam().config);
    cell->set_CanNeighborMatch(true);
  }
  // The gems carry a bomb's trigger: their own removal then leaves the neighbours to the processor (a removal
  // with neighbour kill and a plain trigger lets every neighbour react by itself as well).
  for (Gemstone* gem : {first, second}) gem->set_trigger(Const::Trigger::Bomb);
  GemDamageProcesser processer;
  processer.set_DamageType(DT::Normal);
  processer.ApplyDamage(std::vector<Gemstone*>{first, second}, true, false);
  EXPECT_TRUE(first->isDispose());
  EXPECT_TRUE(second->isDispose());
  int32_t calls = 0;
  for (NeighbourRecorder* cell : cells) calls += static_cast<int32_t>(cell->from.size());
  EXPECT_EQ(GetParam().calls, calls);
}

INSTANTIATE_TEST_SUITE_P(Targets, ListDamageTest,
                         ::testing::Values(ListCase{"oneCellNoConfig", nullptr, false, 1},
                                           ListCase{"oneCellItem", &kNormalItem, false, 1},
                                           ListCase{"oneCellGrid", &kNormalGrid, false, 1},
                                           ListCase{"machineItem", &kNormalItem, true, 1},
                                           ListCase{"machineGrid", &kNormalGrid, true, 2}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(GemDamageProcesserTest, TheLevelDealsMatchDamageThroughTheProcessor) {
  EXPECT_NE(nullptr, dynamic_cast<GemDamageProcesser*>(&manager->MatchDamageProcesser()));
}

struct MatchCase {
  const char* name;
  const GemDamageConfig* config;
  int32_t hits;
};

class MatchDamageTest : public SpecialsTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchDamageTest, AMachineOverTwoGemsOfAMatchIsHitOnceUnlessEachCellCounts) {
  // The bottom row gets 3 3 . at columns 1 to 3 and a 3 above column 3: swiping that 3 down lines up three.
  // Over columns 1 and 2 stands a machine of two cells that counts its hits.
  StartBoard(NineByNine({{{1, 0}, 3}, {{3, 1}, 3}}));
  Gemstone* main = MakePiece(1, 1, GT::Box);
  auto counter = std::make_unique<LoopHitStrategt>();
  LoopHitStrategt* hits = counter.get();
  main->DataModel().set_HitStrategy(std::move(counter));
  Gemstone* part = MakePiece(2, 1, GT::Box);
  part->hitTargetStrategy = std::make_unique<HitMainGemstoneStrategy>();
  part->DataModel().mainGemstone = GemstoneRef(main);
  for (Gemstone* cell : {main, part}) {
    cell->set_isStaticItem(true);
    cell->set_CanNeighborMatch(true);
    cell->set_DamageConfig(GetParam().config);
  }
  PutMain(1, 1, main);
  PutMain(2, 1, part);
  manager->DoSwap(At(3, 1), 3, 0);
  Frames(40);
  EXPECT_TRUE(At(1, 0) == nullptr || At(1, 0)->tiledId() != 3);  // the line went
  EXPECT_EQ(GetParam().hits, hits->hitCount);
}

INSTANTIATE_TEST_SUITE_P(Configs, MatchDamageTest,
                         ::testing::Values(MatchCase{"none", nullptr, 1}, MatchCase{"item", &kNormalItem, 1},
                                           MatchCase{"grid", &kNormalGrid, 2}),
                         [](const ::testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Vantor::testing
