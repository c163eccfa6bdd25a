/*
 * Starts small levels and checks which special item managers, target scanners and item spawners
 * the level controller asks for. The fixture registers a recording maker for each kind in kKinds,
 * so starting a level leaves its trail in made, scanners and spawners. The last two tests add
 * managers by hand, to check how a normal gem is offered to them and how one is looked up by
 * class. Makers and scanner factory have to be in place before StartLevel runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "assets/DataManager.h"
#include "assets/MechanismDataConfig.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/EventMgr.h"
#include "play/BaseSpecialItemMgr.h"
#include "play/IBoardTargetScanner.h"
#include "play/ItemModel.h"
#include "play/SpecialItemMgrMakers.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using Board = std::vector<std::vector<int32_t>>;

/// What the makers were asked for, in order: the kind, and the type or group tiles it got.
struct Made {
  std::string kind;
  GT type = GT::None;
  std::vector<int32_t> groupTiles;
  bool operator==(const Made&) const = default;
};

/// A manager of the tests: knows its kind and answers the disposal of normal gems as it is told.
class TestMgr : public BaseSpecialItemMgr {
 public:
  explicit TestMgr(std::string kind) : kind(std::move(kind)) {}
  bool HandleNormalGemstoneDispose(ItemModel* gem) override {
    asked.push_back(gem);
    return takes;
  }
  std::string kind;
  bool takes = false;
  std::vector<ItemModel*> asked;
};
// Adds nothing but a class of its own: a dynamic_cast to TestMgr would accept it, a lookup by
// exact class must not.
class OtherMgr : public TestMgr {
 public:
  using TestMgr::TestMgr;
};

/// A board target table that records the per-kind scanners it was given.
class RecordingScanner : public IBoardTargetScanner {
 public:
  explicit RecordingScanner(std::vector<std::string>* added) : added_(added) {}
  void AddTargetScanner(std::string_view kind) override { added_->emplace_back(kind); }

 private:
  std::vector<std::string>* added_;
};

// Gems of five colours without a line or a square, `columns` × `rows` (top row first).
Board Gems(int32_t columns, int32_t rows) {
  Board board;
  for (int32_t r = rows - 1; r >= 0; --r) {
    std::vector<int32_t> row;
    // Neighbours in a row differ by one and neighbours in a column by two, modulo five, so no two
    // gems side by side or one above the other are equal. For 4 × 4 the bottom row is 1 2 3 4, the
    // one above it 3 4 5 1 and the top row 2 3 4 5.
    for (int32_t c = 0; c < columns; ++c) row.push_back((c + 2 * r) % 5 + 1);
    board.push_back(row);
  }
  return board;
}

constexpr std::string_view kKinds[] = {
    "PackgeItemMgr",         "MailBoxItemMgr",         "JellyItemManager",     "PokerItemMgr",
    "SeedBoxGrassMgr",       "TotemItemManager",       "BoxingItemManager",    "DiamondCabinetItemManager",
    "CameraItemManager",     "DinosaurItemManager",    "GroupDisposeItemManager", "GreenDiamondItemManager",
    "PlaneBirdTargetMgr",    "SafeItemManager",        "EnergyStoneItemManager"};

// Tiles the tests give the piece types that no built-in tile has.
constexpr int32_t kDinosaurTile = 1093;
constexpr int32_t kEnergyStoneTile = 1300;

class SpecialItemMgrMakersTest : public PlayTest {
 protected:
  // Rebuilds the board that the base fixture made, so that the new GemManager is created while the
  // recording factory is set, and then hooks the makers.
  SpecialItemMgrMakersTest() {
    // The scanner is made with the level controller: replace the fixture's one.
    IBoardTargetScanner::SetFactory([this] { return std::make_unique<RecordingScanner>(&scanners); });
    platform::DestroyImmediate(board);
    board = platform::SceneObject::Create("board");
    manager = board->AddComponent<GemManager>();
    // The lambdas copy the view, which stays valid because kKinds refers to string literals, and
    // they keep this, which is why the destructor has to clear them.
    for (std::string_view kind : kKinds) {
      SpecialItemMgrMakers::Register(kind, [this, kind](const SpecialItemMgrArgs& args) {
        made.push_back({std::string(kind), args.gemstoneType, args.groupTiles});
        return std::make_unique<TestMgr>(std::string(kind));
      });
    }
    SpecialItemMgrMakers::SetSpawnerMaker([this](GT type) {
      spawners.push_back(type);
      return std::make_unique<ISpawnItemMgr>(type);
    });
    MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
    mechanism->AddTiledIdMapping(kDinosaurTile, static_cast<int32_t>(GT::Dinosaur));
    mechanism->AddTiledIdMapping(kEnergyStoneTile, static_cast<int32_t>(GT::EnergyStone));
  }
  // The makers and the factory are registered statically and hold a pointer to this fixture; left
  // in place, they could be called on a destroyed object by a later test.
  ~SpecialItemMgrMakersTest() override {
    SpecialItemMgrMakers::Clear();
    IBoardTargetScanner::SetFactory({});
  }
  void Start(const nlohmann::json& doc) {
    AddLevel(5, doc);
    StartLevel(5);
  }
  // The static_cast holds as long as each manager in the list is a TestMgr or derived from it,
  // which is so for the makers registered here.
  std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const auto& m : controller().SpecialItemMgrs()) kinds.push_back(static_cast<TestMgr&>(*m).kind);
    return kinds;
  }

  std::vector<Made> made;
  std::vector<GT> spawners;
  std::vector<std::string> scanners;
};

// Tile 146 is neither on the board nor a target, only among the tiles of a drop set, and the level
// still has to prepare for it.
TEST_F(SpecialItemMgrMakersTest, APackageOnlyInADropSetStillGetsItsManager) {
  nlohmann::json doc = LevelDoc(Gems(4, 4), 10, {{1, 5}});
  doc["SetData"][0]["items"] = {1, 2, 3, 146};
  Start(doc);
  EXPECT_EQ((std::vector<Made>{{"PackgeItemMgr", GT::Package, {}}}), made);
  EXPECT_EQ((std::vector<std::string>{"PackgeItemMgr"}), Kinds());
  EXPECT_TRUE(scanners.empty());
}

// The marble is named just once, as the predefined piece of x 2, y 0. Its manager is made without
// a type or tiles, but unlike the package it also brings a scanner.
TEST_F(SpecialItemMgrMakersTest, AMarbleOnlyInAPredefinedDropGetsTheJellyManagerAndItsScanner) {
  nlohmann::json doc = LevelDoc(Gems(4, 4), 10, {{1, 5}});
  doc["PredefinedData"] = nlohmann::json::array({{{"x", 2}, {"y", 0}, {"tiledId", 156}}});
  Start(doc);
  EXPECT_EQ((std::vector<Made>{{"JellyItemManager", GT::None, {}}}), made);
  EXPECT_EQ((std::vector<std::string>{"JellyItemTargetScanner"}), scanners);
}

// One tile 1093 on the board, in place of the 5 at the top right, is enough for the whole group
// 1093 to 1096; the order of the two makers is checked along with it.
TEST_F(SpecialItemMgrMakersTest, ADinosaurGetsItsManagerThenTheGroupOfItsFourTiles) {
  Board rows = Gems(4, 4);
  rows[0][3] = kDinosaurTile;
  Start(LevelDoc(rows, 10, {{1, 5}}, 0));
  EXPECT_EQ((std::vector<Made>{{"DinosaurItemManager", GT::None, {}},
                               {"GroupDisposeItemManager", GT::None, {1093, 1094, 1095, 1096}}}),
            made);
  EXPECT_EQ((std::vector<std::string>{"DinosaurItemManager", "GroupDisposeItemManager"}), Kinds());
}

TEST_F(SpecialItemMgrMakersTest, AnEnergyStoneWithAPinkTargetHasOnePinkSpawner) {
  Board rows = Gems(4, 4);
  rows[0][3] = kEnergyStoneTile;
  Start(LevelDoc(rows, 10, {{5, 9}, {41, 2}}, 0));
  // The targets' spawners first, Bell before Pink; the energy stone finds its Pink spawner there.
  EXPECT_EQ((std::vector<GT>{GT::Bell, GT::Pink}), spawners);
  // The maker's log and the controller's own count must agree on two; a third would mean the
  // energy stone had added a second Pink spawner.
  EXPECT_EQ(2u, controller().SpawnItemMgrCount());
  EXPECT_EQ((std::vector<std::string>{"EnergyStoneItemManager"}), Kinds());
}

TEST_F(SpecialItemMgrMakersTest, AnEnergyStoneWithoutAPinkTargetBringsItsOwnPinkSpawner) {
  Board rows = Gems(4, 4);
  rows[0][3] = kEnergyStoneTile;
  Start(LevelDoc(rows, 10, {{1, 9}}, 0));
  EXPECT_EQ((std::vector<GT>{GT::Pink}), spawners);
  ASSERT_NE(nullptr, controller().GetSpawnItemMgr(GT::Pink));
  EXPECT_EQ(GT::Pink, controller().GetSpawnItemMgr(GT::Pink)->gemstoneType());
}

TEST_F(SpecialItemMgrMakersTest, APlainLevelHasNoManagerAndMayEnd) {
  Start(LevelDoc(Gems(4, 4), 10, {{1, 5}}, 0));
  EXPECT_TRUE(made.empty());
  // With an empty manager list nothing holds back the end of the level, lookups give null and a
  // disposed gem is taken by nobody.
  EXPECT_TRUE(controller().IsItemManagerCanEnterResult());
  EXPECT_EQ(nullptr, controller().GetSpecialItemMgr<TestMgr>());
  auto* gem = dynamic_cast<ItemModel*>(CellGridManager::GetGemstone(0, 0, true, false));
  ASSERT_NE(nullptr, gem);
  EXPECT_FALSE(controller().SpecialItemMgrHandleNormalGemstoneDispose(gem));
  EXPECT_FALSE(controller().IsTarget(CellGridManager::GetGemstone(0, 1, true, false)));  // a 3, no target
}

TEST_F(SpecialItemMgrMakersTest, ANormalGemGoesToTheFirstManagerThatTakesItAndNoFurther) {
  Start(LevelDoc(Gems(4, 4), 10, {{1, 5}}, 0));
  auto first = std::make_unique<TestMgr>("first");
  auto second = std::make_unique<TestMgr>("second");
  auto third = std::make_unique<TestMgr>("third");
  second->takes = true;
  // The raw pointers are taken before the moves, since the controller owns the managers afterwards
  // and the unique_ptrs are empty.
  TestMgr* a = first.get();
  TestMgr* b = second.get();
  TestMgr* c = third.get();
  controller().AddSpecialItemMgr(std::move(first));
  controller().AddSpecialItemMgr(std::move(second));
  controller().AddSpecialItemMgr(std::move(third));

  // A gem of no target that a manager takes is not broken: the manager hears of it and the gem stays.
  std::vector<platform::Ref<Gemstone>> collected;
  Event::EventMgr::Instance().ListenEvent<platform::Ref<Gemstone>>(
      GemstoneEventType::ItemSpeicalCollect,
      platform::Listener<void(platform::Ref<Gemstone>)>(
          "test", [&collected](platform::Ref<Gemstone> gem) { collected.push_back(gem); }));
  auto* gem = dynamic_cast<ItemModel*>(CellGridManager::GetGemstone(0, 1, true, false));
  ASSERT_NE(nullptr, gem);
  ASSERT_TRUE(manager->RemoveSelectGemstone(gem, Const::GemDamageType::Normal, false, nullptr));
  EXPECT_EQ(1u, a->asked.size());
  EXPECT_EQ(1u, b->asked.size());
  EXPECT_TRUE(c->asked.empty());
  ASSERT_EQ(1u, collected.size());
  EXPECT_EQ(gem, collected[0].get());
  // The condition is never true, so all 20 steps run and a removal that came late would still be
  // seen.
  StepsUntil([] { return false; }, 20);
  EXPECT_EQ(gem, CellGridManager::GetGemstone(0, 1, true, false));
}

// The derived manager is added first, so a lookup that accepted subclasses would return it for
// TestMgr. Of two managers of the same class the one added earlier is found, and asking for the
// base class finds none.
TEST_F(SpecialItemMgrMakersTest, AManagerIsFoundByItsExactClass) {
  Start(LevelDoc(Gems(4, 4), 10, {{1, 5}}, 0));
  auto derived = std::make_unique<OtherMgr>("derived");
  auto first = std::make_unique<TestMgr>("first");
  auto second = std::make_unique<TestMgr>("second");
  TestMgr* expected = first.get();
  controller().AddSpecialItemMgr(std::move(derived));
  controller().AddSpecialItemMgr(std::move(first));
  controller().AddSpecialItemMgr(std::move(second));
  EXPECT_EQ(expected, controller().GetSpecialItemMgr<TestMgr>());
  ASSERT_NE(nullptr, controller().GetSpecialItemMgr<OtherMgr>());
  EXPECT_EQ("derived", controller().GetSpecialItemMgr<OtherMgr>()->kind);
  EXPECT_EQ(nullptr, controller().GetSpecialItemMgr<BaseSpecialItemMgr>());
}

}  // namespace
}  // namespace Vantor::testing
