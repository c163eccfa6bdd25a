// The factory against the built-in content: the packed piece templates and the tiles of the built-in levels.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "FactoryFixture.h"
#include "assets/LevelManager.h"
#include "assets/LevelRecords.h"
#include "board/TiledIdTable.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/assets/PackageOperations.h"
#include "platform/assets/Services.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Transform.h"

namespace Vantor::testing {
namespace {

using platform::LogType;

// The template loader, the instance counter, the asset system and the streaming path are all
// process-wide, so the fixture resets them around each test.
class GemstoneContentTest : public BoardTest {
 protected:
  GemstoneContentTest() {
    // With no loader set, the factory takes its templates from the asset package, which is what
    // these tests are about.
    GemstoneModelFactory::SetTemplateLoader(nullptr);
    GemstoneModelFactory::ResetInstanceId();
  }
  ~GemstoneContentTest() override {
    GemstoneModelFactory::SetTemplateLoader(nullptr);
    GemstoneModelFactory::ResetInstanceId();
    // Not every test starts the asset system, so it is only destroyed where it is running.
    if (platform::AssetSystem::isInitialized()) platform::AssetSystem::Destroy();
    platform::Application::set_streamingAssetsPath("");
  }

  /// Starts the default package from the built-in bundles the build packed.
  void StartBuiltinContent() {
    platform::Application::set_streamingAssetsPath((BinaryDir() / "builtin").string());
    platform::AssetSystem::Initialize();
    auto package = platform::AssetSystem::CreatePackage("DefaultPackage");
    platform::InitializeParameters parameters;
    parameters.playMode = platform::PlayMode::Offline;
    // The packed bundles are read through this decryption service, so it must be set before
    // initialization begins.
    parameters.decryptionServices = std::make_shared<platform::FrontPadDecryption>();
    auto operation = package->InitializeAsync(parameters);
    // Initialization advances as Step runs. The five-second limit keeps a stuck operation from
    // hanging the test; it then fails the status check, since it has not succeeded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!operation->isDone() && std::chrono::steady_clock::now() < deadline) Step();
    ASSERT_EQ(operation->status(), platform::OperationStatus::Succeed) << operation->error();
    // Made the default only after the check, because a failed assertion returns from this method
    // first.
    platform::AssetSystem::SetDefaultPackage(package);
  }

  // Static, so it can be passed to DataManager as a plain function. A file that cannot be opened
  // gives nullopt, which stays distinct from an empty table.
  static std::optional<std::string> ReadTable(const std::string& name) {
    std::ifstream in(SourceDir() / "content" / "tables" / name);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(GemstoneContentTest, PiecesStandOnThePackedTemplates) {
  // Must run before any piece is created, because the templates come out of the package it starts.
  StartBuiltinContent();
  Global::ShowGemDisplay = true;
  auto* board = platform::SceneObject::Create("Board");
  // Tile 1 must come from the template with a touch collider and tile 31 from the one without; the
  // object names and the child lookups below tell the two apart.
  Gemstone* touch = GemstoneModelFactory::createModel(0, 0, 1, &board->transform(), false);
  Gemstone* noTouch = GemstoneModelFactory::createModel(1, 0, 31, &board->transform(), false);
  ASSERT_NE(touch, nullptr);
  ASSERT_NE(noTouch, nullptr);
  EXPECT_EQ(touch->sceneObject().name(), "Gemstone(Clone)");
  EXPECT_EQ(noTouch->sceneObject().name(), "GemstoneNoTouch(Clone)");
  platform::Transform* collider = touch->transform().Find("touchCollider");
  ASSERT_NE(collider, nullptr);
  EXPECT_NE(collider->sceneObject().GetComponent<platform::BoxCollider2D>(), nullptr);
  EXPECT_EQ(noTouch->transform().Find("touchCollider"), nullptr);
  EXPECT_NE(noTouch->transform().Find("item"), nullptr);
  // Also covers the loading: an error logged on the way fails the test even if both pieces look
  // right.
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

// What the factory makes of a tile: the item-model class, the entity's components, or nothing.
std::string Describe(int32_t tile) {
  // Entities are asked for first and described by their component names in assembly order, as in
  // "entity: A B". Other tiles give a class name, such as "PlaneItemModel" for 10, or "none" where
  // the factory has no entry.
  if (GemstoneModelFactory::isEntityGemstone(tile)) {
    std::string text = "entity:";
    for (const ComponentEntry& entry : GemstoneModelFactory::GetEntityAssembly(tile).components)
      text += " " + entry.name;
    return text;
  }
  const ItemModelEntry* entry = GemstoneModelFactory::GetItemModelEntry(tile);
  return entry != nullptr ? std::string(entry->className) : "none";
}

// Works in both directions: each tile the levels use needs an expected kind, and each expected
// tile must occur in some level.
TEST_F(GemstoneContentTest, EveryTileOfTheBuiltInLevelsMapsToItsKind) {
  DataManager::Instance().Init(&GemstoneContentTest::ReadTable);
  LevelManagerDef def;
  def.persistentDataPath = dataRoot();
  def.loadAsset = LevelFolderAssetSource(BinaryDir() / "content" / "levels");
  def.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
  def.tiledIdToGemstoneType = [](int32_t tile) {
    return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(tile));
  };
  LevelManager levels(def);

  // A set, so a tile used in many levels is checked and reported once.
  std::set<int32_t> tiles;
  int32_t loaded = 0;
  for (int32_t level = 1; level <= 10; ++level) {
    // A level that fails to load is skipped and shows up in the count checked after the loop.
    if (!levels.loadLevelData(level)) continue;
    ++loaded;
    for (const LevelCellRecord& cell : levels.getGridData()) {
      for (const auto& [key, value] : cell) {
        // A value of 0 names no piece, and the fill type is not a tile id, so neither may enter
        // the set.
        if (value == 0 || key == LevelKey::fillType) continue;
        // The exception holds for this key only: an 11 under another key would be collected and
        // would need an expectation.
        if (key == LevelKey::tiledId && value == 11) continue;        // no piece
        if (key == LevelKey::windupPaint && value == 1019) continue;  // marks a safe-door cell
        tiles.insert(value);
      }
    }
    // Predefined columns and the id sets are taken unfiltered, so whatever id stands there has to
    // be in the table below.
    for (const auto& column : levels.getPredefinedData()) tiles.insert(column.begin(), column.end());
    for (const auto& [name, set] : levels.getSetData())
      if (const auto* ids = set.Find(LevelKey::ids)) tiles.insert(ids->begin(), ids->end());
  }
  // Stops here when a level is missing, because the last check would otherwise report tiles as
  // unused merely for lack of that level.
  ASSERT_EQ(loaded, 10) << "the built-in levels are packed by the build";

  const std::map<int32_t, std::string> expected{
      {1, "ItemModel"},
      {2, "ItemModel"},
      {3, "ItemModel"},
      {4, "ItemModel"},
      {5, "ItemModel"},
      {10, "PlaneItemModel"},
      {14, "ItemModel"},
      {20, "RocketVItemModel"},
      {30, "RocketHItemModel"},
      {31, "GrassItemModel"},
      {32, "GrassItemModel"},
      {33, "LeafItemModel"},
      {40, "BombItemModel"},
      {41, "RusDollItemModel"},
      {42, "RusDollItemModel"},
      {50, "LightSphereItemModel"},
      {51, "RusDollItemModel"},
      {52, "RusDollItemModel"},
      {111, "none"},  // wind-up paint pieces are set up with their cord, not by the factory
      {149, "ChainItemModel"},
      {150, "ChainItemModel"},
      {151, "GiftChestItemModel"},
      {153, "GlassItemModel"},
      {156, "JellyItemModel"},
  };
  for (int32_t tile : tiles) {
    const auto it = expected.find(tile);
    if (it == expected.end()) {
      // The message includes what the factory makes of the tile now, which is the text to verify
      // and enter when a level brings in a new tile.
      ADD_FAILURE() << "tile " << tile << " of a built-in level has no expectation; it maps to " << Describe(tile);
      continue;
    }
    EXPECT_EQ(Describe(tile), it->second) << "tile " << tile;
  }
  // Keeps the table from holding entries that no built-in level exercises any more.
  for (const auto& [tile, kind] : expected) EXPECT_TRUE(tiles.contains(tile)) << "tile " << tile << " is in no level";
}

}  // namespace
}  // namespace Vantor::testing
