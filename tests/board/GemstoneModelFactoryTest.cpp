/*
 * Follows pieces through the factory, from tile number to finished object. A tile is built either
 * as an entity assembled from named components or as an item model looked up in a table; both draw
 * ids from one counter and start from a piece template. Item classes and components are registered
 * by name, and a name without a builder gives a warning and a simpler piece instead of a failure.
 * The tests therefore register just the builders they need and read the log to see which path was
 * taken. The last test covers the pool, which takes no part in keeping pieces.
 */
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "board/GemstoneEventType.h"
#include "board/GemstonePool.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/scene/Transform.h"

namespace Vantor::testing {
namespace {

using platform::LogType;

class GemstoneModelFactoryTest : public FactoryTest {
 protected:
  // The tile comes first here because it is the only argument most tests need; createModel itself
  // expects column, row, then tile.
  Gemstone* Make(int32_t tile, bool createDisplay = false, int32_t column = 0, int32_t row = 0) {
    return GemstoneModelFactory::createModel(column, row, tile, &board->transform(), createDisplay);
  }
  // The child of this name is what sets the touch template apart, since both templates carry an
  // "item" child.
  static bool HasTouchCollider(const Gemstone& piece) { return piece.transform().Find("touchCollider") != nullptr; }

  // Created by a member initializer, so the base fixture's constructor has already run when the
  // scene object is made.
  platform::SceneObject* board = platform::SceneObject::Create("Board");
};

/// An item kind whose init keeps the life the factory gives it.
class TestBox : public Gemstone {
 public:
  void init(int32_t tileId) override { set_tiledId(tileId); }
};

// The three tiles take different routes, a plain gem, an item model and an entity, yet their ids
// must form one unbroken series.
TEST_F(GemstoneModelFactoryTest, InstanceIdsStartAtOneAndRiseByOnePerPiece) {
  Gemstone* gem = Make(1);
  Gemstone* box = Make(21);
  Gemstone* stone = Make(1047);
  EXPECT_EQ(gem->InstanceId(), 1);
  EXPECT_EQ(box->InstanceId(), 2);
  EXPECT_EQ(stone->InstanceId(), 3);
  // Reading the counter uses up a number: this call takes 4, and the next piece would get 5.
  EXPECT_EQ(GemstoneModelFactory::GetAndIncreaseInstanceId(), 4);
}

TEST_F(GemstoneModelFactoryTest, APieceStandsActiveUnderItsParentOnItsCell) {
  // Column and row are different numbers, so swapping them anywhere on the way would fail the
  // checks below.
  Gemstone* piece = Make(1, false, 3, 2);
  EXPECT_EQ(piece->transform().parent(), &board->transform());
  EXPECT_EQ(piece->transform().localScale(), platform::Vector3::one());
  EXPECT_EQ(piece->ColumnIndex(), 3);
  EXPECT_EQ(piece->RowIndex(), 2);
  // The expected position comes from the model's own conversion, so the check holds whatever the
  // cell size is.
  EXPECT_EQ(piece->transform().localPosition(), GemstoneDataModel::CellToLocalPosition(3, 2));
  EXPECT_TRUE(piece->sceneObject().activeSelf());
  EXPECT_EQ(piece->tiledId(), 1);
  EXPECT_EQ(piece->gemstoneType(), GT::Blue);
}

TEST_F(GemstoneModelFactoryTest, TheTemplateFollowsDisplayTouchAndTile) {
  struct Case {
    bool showDisplay;
    int32_t tile;
    bool touch;
  };
  // New grass tiles are entities: the entity path asks only whether the kind is interactable.
  const Case cases[] = {
      {true, 1, true},      {false, 1, false},   {true, 31, false},  {true, 32, false},
      {true, 156, false},   {true, 1031, true},  {true, 1032, true}, {true, 1047, true},
      {false, 1047, false}, {true, 1110, false},  // the battery is not interactable
  };
  for (const Case& c : cases) {
    // A failure inside the loop would otherwise not say which of the ten rows caused it.
    SCOPED_TRACE(::testing::Message() << "tile " << c.tile << " display " << c.showDisplay);
    Global::ShowGemDisplay = c.showDisplay;
    // createDisplay stays false throughout, so the choice of template follows the global flag and
    // not this argument.
    Gemstone* piece = Make(c.tile);
    EXPECT_EQ(HasTouchCollider(*piece), c.touch);
    EXPECT_EQ(piece->sceneObject().name(), c.touch ? "Gemstone(Clone)" : "GemstoneNoTouch(Clone)");
    EXPECT_NE(piece->transform().Find("item"), nullptr);
  }
  // The touch template is the content's: its collider covers one cell.
  Global::ShowGemDisplay = true;
  Gemstone* piece = Make(1);
  auto* collider = piece->transform().Find("touchCollider")->sceneObject().GetComponent<platform::BoxCollider2D>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FLOAT_EQ(collider->size().x, 1.22f);
  // The log covers the whole test, so none of the builds above may have reported an error, such as
  // a template that failed to load.
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

TEST_F(GemstoneModelFactoryTest, MissingPieceTemplatesFallBackToBareOnes) {
  // The loader answers null for each path, which stands for content that isn't there.
  GemstoneModelFactory::SetTemplateLoader([](const std::string&) { return std::unique_ptr<platform::Template>(); });
  Global::ShowGemDisplay = true;
  Gemstone* piece = Make(1);
  // The bare piece keeps the touch collider, so it can still be touched although its template is
  // missing.
  EXPECT_TRUE(HasTouchCollider(*piece));
  EXPECT_TRUE(log_.Contains(LogType::Error,
                            "piece template Assets/ArtRes/Gem/Prefab/Gemstone.prefab could not be loaded: a bare piece "
                            "object stands in"));
  // Emptied so that the count below sees only what the second build reports.
  log_.Clear();
  Make(2);  // loaded once: no second report
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

TEST_F(GemstoneModelFactoryTest, MainTiles) {
  // Tile 2 is among the tiles that are not main although tile 1 is, so the answer can't be derived
  // from a tile being a plain gem.
  for (int32_t tile : {1001, 1002, 1003, 1004, 1010, 1011, 1012, 1013, 1054, 2})
    EXPECT_FALSE(GemstoneModelFactory::isMainGemstone(tile)) << tile;
  for (int32_t tile : {1007, 1014, 1017, 1018, 1041, 1053, 1, 21})
    EXPECT_TRUE(GemstoneModelFactory::isMainGemstone(tile)) << tile;
}

TEST_F(GemstoneModelFactoryTest, AnUnbuiltItemKindLogsOneLineAndAPlainPieceStandsIn) {
  Gemstone* box = Make(24);
  // typeid demands exactly the base class; a dynamic_cast would also accept some other item model.
  EXPECT_EQ(typeid(*box), typeid(Gemstone));
  EXPECT_EQ(box->gemstoneType(), GT::Box);
  // Comparing the whole list rather than searching it proves that one build gives one warning and
  // no more.
  EXPECT_EQ(log_.Texts(LogType::Warning),
            std::vector<std::string>{
                "tile 24 needs the item model BoxItemModel, which is not built yet: a plain piece stands in"});
  EXPECT_EQ(log_.Texts(LogType::Error), std::vector<std::string>{});
  // The stand-in takes a hit like a one-life piece.
  box->Dispose();
  EXPECT_TRUE(box->isDispose());
}

TEST_F(GemstoneModelFactoryTest, ARegisteredItemKindIsBuiltWithTheTableLife) {
  // The factory finds the class by the name in its table, so this text must match the entry of the
  // tile.
  RegisterItemModel<TestBox>("BoxItemModel");
  Gemstone* box = Make(24);
  ASSERT_NE(dynamic_cast<TestBox*>(box), nullptr);
  // The table gives tile 24 a life of 4 and tile 9000 a life of 1 for the same class. TestBox
  // leaves life alone in init, so the numbers seen are the factory's.
  EXPECT_EQ(box->life(), 4);
  EXPECT_EQ(Make(9000)->life(), 1);
  EXPECT_EQ(log_.Count(LogType::Warning), 0u);
}

TEST_F(GemstoneModelFactoryTest, AnUnknownTileTriesItsStandInTileThenBecomesAnEgg) {
  // With the box model registered, the type of the result shows whether the substitute tile was
  // really used.
  RegisterItemModel<TestBox>("BoxItemModel");
  Gemstone* standIn = Make(6000);  // the table names tile 22 for it
  EXPECT_NE(dynamic_cast<TestBox*>(standIn), nullptr);
  EXPECT_EQ(standIn->life(), 2);
  EXPECT_EQ(log_.Count(LogType::Error), 0u);

  // Nothing in the tables helps here, so the error names the tile first. The egg model has no
  // builder either, which leads on to the plain piece, so the caller never gets null.
  Gemstone* unknown = Make(7777);
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "level 0 need tiledId 7777"));
  EXPECT_TRUE(log_.Contains(LogType::Warning,
                            "tile 7777 needs the item model EggItemModel, which is not built yet: a plain piece "
                            "stands in"));
}

TEST_F(GemstoneModelFactoryTest, UnbuiltComponentsAreNamedInOneLine) {
  Gemstone* piece = Make(1047);
  auto* entity = dynamic_cast<GemstoneEntity*>(piece);
  ASSERT_NE(entity, nullptr);
  // The piece is still an entity with its type and hit strategy; only the parts without a builder
  // are left off.
  EXPECT_TRUE(entity->Components().empty());
  EXPECT_EQ(entity->gemstoneType(), GT::EnergyStone);
  EXPECT_NE(dynamic_cast<LoopHitStrategt*>(entity->GetHitStrategy()), nullptr);
  // The three names are gathered into one warning in assembly order, instead of one line for each
  // part.
  EXPECT_EQ(log_.Texts(LogType::Warning),
            std::vector<std::string>{"tile 1047 needs the components EnergyStoneItemComponent, "
                                     "GemstoneGeneratorComponent, BoardTargetComponent, which are not built yet: the "
                                     "piece stands without them"});
}

TEST_F(GemstoneModelFactoryTest, ComponentsFollowTheAssemblyAndTheCell) {
  // Display components are registered even though most builds below leave them out. Their absence
  // then shows that the assembly skipped them, not that a builder was lacking.
  for (const char* name : {"CrusherItemComponent", "CrystalCrusherItemDisplayComponent", "EnergyStoneItemComponent",
                           "GemstoneGeneratorComponent", "BoardTargetComponent", "CommonDisplayComponent",
                           "CoffeeCupItemComponent", "DisposeGeneralItemComponent"})
    RegisterRecording(name);

  // Without display a main crusher keeps its logic; an arm cell still carries its crusher part.
  auto* base = dynamic_cast<GemstoneEntity*>(Make(1014));
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(ComponentNames(*base), std::vector<std::string>{"CrusherItemComponent"});
  const auto* crusher = base->GetEntityComponent<RecordingComponent>();
  // The settings of the assembly reach the component unchanged, including the order of the tiles,
  // which is not ascending.
  EXPECT_EQ(crusher->settings["partTiles"], nlohmann::json({1001, 1004, 1002, 1003}));
  // Attached must be exactly 1: a second attach would repeat whatever the component sets up.
  EXPECT_EQ(crusher->attached, 1);
  auto* arm = dynamic_cast<GemstoneEntity*>(Make(1001));
  EXPECT_EQ(ComponentNames(*arm), std::vector<std::string>{"CrusherItemComponent"});
  EXPECT_FALSE(arm->isMainTile());

  // The energy stone keeps its generator and target logic for headless play.
  auto* stone = dynamic_cast<GemstoneEntity*>(Make(1047));
  EXPECT_EQ(ComponentNames(*stone), (std::vector<std::string>{"EnergyStoneItemComponent", "GemstoneGeneratorComponent",
                                                              "BoardTargetComponent"}));

  // A coffee cup without display keeps only its spill; with display every part, in order.
  EXPECT_EQ(ComponentNames(*dynamic_cast<GemstoneEntity*>(Make(88))),
            std::vector<std::string>{"DisposeGeneralItemComponent"});
  // The global flag and the createDisplay argument are both switched on for this build.
  Global::ShowGemDisplay = true;
  auto* cup = dynamic_cast<GemstoneEntity*>(Make(88, true));
  EXPECT_EQ(ComponentNames(*cup), (std::vector<std::string>{"CommonDisplayComponent", "CoffeeCupItemComponent",
                                                            "DisposeGeneralItemComponent"}));
  EXPECT_TRUE(cup->gemstoneConfig().ShowDisplay);
  // The order of Components is the assembly order, so index 2 is the third name listed above.
  EXPECT_EQ(cup->Components()[2]->Name(), "DisposeGeneralItemComponent");
  // Its view template comes from the content.
  EXPECT_NE(cup->gemstoneObj(), nullptr);
  EXPECT_FALSE(
      log_.Contains(LogType::Error, "view template Assets/ArtRes/Gem/Prefab/CoffeeCup.prefab could not be loaded"));
}

TEST_F(GemstoneModelFactoryTest, EntitySettingsAndTheInitFinish) {
  // The new cellar's life comes from the assembly: 5, or 4 for the second set of cellar tiles.
  EXPECT_EQ(Make(1053)->life(), 5);
  EXPECT_EQ(Make(20002)->life(), 4);
  EXPECT_EQ(GemstoneModelFactory::GetEntityAssembly(1053).components.front().settings["colors"].size(), 4u);

  auto* crusher = dynamic_cast<GemstoneEntity*>(Make(1014));
  EXPECT_TRUE(crusher->CanNeighborMatch());
  // The strategy is held by a smart pointer, so the cast works on the raw pointer inside it.
  EXPECT_NE(dynamic_cast<HitMainGemstoneStrategy*>(crusher->hitTargetStrategy.get()), nullptr);
  EXPECT_FALSE(crusher->MultipleCom());
  EXPECT_TRUE(GemstoneModelFactory::GetEntityAssembly(1005).multipleCom);                    // camera
  // Compared with false on purpose: an optional without a value is not equal to false, so this
  // proves the setting is present and off.
  EXPECT_EQ(GemstoneModelFactory::GetEntityAssembly(1038).canNeighborMatch, false);          // totem
  // Here there must be no value at all, which differs from the totem's explicit false.
  EXPECT_FALSE(GemstoneModelFactory::GetEntityAssembly(1019).canNeighborMatch.has_value());  // the safe
  EXPECT_FALSE(GemstoneModelFactory::GetEntityAssembly(21).canNeighborMatch.has_value());

  // A component hears "GemstoneInitFinish" once every part is attached, with the piece's id already given.
  std::vector<int32_t> heard;
  // The builder below goes straight to the factory instead of through RegisterRecording, so its
  // name is added to the fixture's list by hand.
  registeredComponents.push_back("EnergyStoneItemComponent");
  GemstoneModelFactory::RegisterComponent(
      "EnergyStoneItemComponent", [&heard](GemstoneEntity& entity, const ComponentEntry&) {
        auto* component = entity.AddEntityComponent<RecordingComponent>();
        // The listener is added while the first component is being built, before the other two
        // exist. An event raised too early would report fewer than 3 components.
        component->AddEventListener(GemstoneEventType::GemstoneInitFinish,
                                    platform::Listener<void()>("init", [&heard, &entity] {
                                      heard.push_back(static_cast<int32_t>(entity.Components().size()));
                                      heard.push_back(entity.InstanceId());
                                    }));
        return component;
      });
  RegisterRecording("GemstoneGeneratorComponent");
  RegisterRecording("BoardTargetComponent");
  Gemstone* stone = Make(1047);
  // Exactly two numbers means the event came once. The 3 stands for all parts attached, and the
  // second must equal the finished piece's id.
  EXPECT_EQ(heard, (std::vector<int32_t>{3, stone->InstanceId()}));
}

TEST_F(GemstoneModelFactoryTest, TheTablesGiveEachTileItsEntry) {
  struct Case {
    int32_t tile;
    const char* className;
    int32_t life;
  };
  // Tiles 21, 24 and 9000 share one class with lives 1, 4 and 1, so life belongs to the tile and
  // not to the class.
  const Case cases[] = {{0, "ItemModel", 0},
                        {14, "ItemModel", 0},
                        {1100, "ItemModel", 0},
                        {13, "EmptyItemModel", 0},
                        {21, "BoxItemModel", 1},
                        {24, "BoxItemModel", 4},
                        {9000, "BoxItemModel", 1},
                        {29, "MelsonItemModel", 3},
                        {32, "GrassItemModel", 2},
                        {1092, "LeafItemModel", 0},
                        {56, "TallGrassItemModel", 0},
                        {80, "CellarItemModel", 0},
                        {237, "PokerSmallItemModel", 0},
                        {9999, "SuperLightSphereItemModel", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    const ItemModelEntry* entry = GemstoneModelFactory::GetItemModelEntry(c.tile);
    // Asserted rather than expected, because the next lines read through the pointer and a missing
    // entry gives null.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->className, c.className);
    EXPECT_EQ(entry->life, c.life);
  }
  EXPECT_TRUE(GemstoneModelFactory::GetItemModelEntry(33)->initAtOnce);
  // A null entry doesn't make a tile invalid: 1019 has an entity assembly instead. Tiles 111 and
  // 5000 are found in neither place, as the entity check below shows.
  for (int32_t tile : {7, 12, 111, 177, 1019, 5000}) EXPECT_EQ(GemstoneModelFactory::GetItemModelEntry(tile), nullptr);
  for (int32_t tile : {88, 19, 1001, 1014, 1110, 1081}) EXPECT_TRUE(GemstoneModelFactory::isEntityGemstone(tile));
  for (int32_t tile : {1, 21, 111, 5000}) EXPECT_FALSE(GemstoneModelFactory::isEntityGemstone(tile));
  // Tile 13 is the empty item of the table above, and it needs no touch even with a table entry.
  EXPECT_FALSE(GemstoneModelFactory::NeedTouch(13));
  EXPECT_FALSE(GemstoneModelFactory::NeedTouch(49));
  EXPECT_TRUE(GemstoneModelFactory::NeedTouch(1));
}

TEST_F(GemstoneModelFactoryTest, ThePoolManagesNoPiece) {
  GemstonePool::Init();
  GemstonePool* pool = GemstonePool::Instance();
  ASSERT_NE(pool, nullptr);
  GemstonePool::Init();
  EXPECT_EQ(GemstonePool::Instance(), pool);  // a second Init keeps the first pool
  EXPECT_EQ(pool->sceneObject().name(), "GemstonePool");
  // Asking for a piece gives null, not a new one, so callers must be ready to make their own.
  EXPECT_EQ(pool->GetGemstoneByTiledId(1), nullptr);
  for (int32_t type : {1, 2, 4, 16, 21, 1002}) EXPECT_FALSE(GemstonePool::IsMgrGemstone(static_cast<GT>(type)));

  // A killed blue gem is destroyed, not cached, and the next gem of its tile is made new.
  Gemstone* gem = Make(1);
  // The weak handle is taken before the kill, since gem must not be used once the object is gone.
  const Ref<Gemstone> ref(gem);
  gem->KillSelf();
  // KillSelf alone is not checked; the piece has to be gone after the following step.
  Step();
  EXPECT_FALSE(ref);
  // Both counters stay at 0 for tile 1, so the pool neither stored the killed gem nor ever counted
  // it as alive.
  EXPECT_EQ(pool->CachedCount(1), 0u);
  EXPECT_EQ(pool->AliveCount(1), 0u);
  // Destroyed at once and by hand so that the pool object does not outlive this test.
  platform::DestroyImmediate(&pool->sceneObject());
}

}  // namespace
}  // namespace Vantor::testing
