/*
 * Checks how a piece comes by its plain view: which template its type and tile select, when the
 * factory attaches a view, and when a more specific view takes over. The fixture installs a
 * minimal piece creator and a template loader in the factory, and its destructor takes them out
 * again because both are static state shared with other tests. Pieces reach the tests by two
 * routes: through the factory, where the view depends on the switch in PlainViews, or made
 * directly and bound by hand. The binding calls report with a bool whether they changed anything,
 * and the tests rely on that to show that a view already in place is kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/TiledIdTable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "play/ItemModel.h"
#include "presentation/NormalGemDisplayModel.h"
#include "presentation/PlainViews.h"
#include "presentation/BombDisplayModel.h"
#include "presentation/RocketDisplayModel.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::SceneObject;

// Pieces made by the factory for the gem tiles, with their type from the tile, and the piece templates read
// from the content.
class PlainViewsTest : public ViewTest {
 protected:
  PlainViewsTest() {
    // The creator ignores the cell arguments and derives the type from the tile, so a test picks a
    // piece by its tile number alone.
    GemstoneModelFactory::RegisterItemModel(
        "ItemModel", [](SceneObject& object, int32_t tile, int32_t, int32_t) -> Gemstone* {
          auto* piece = object.AddComponent<Gemstone>();
          piece->set_gemstoneType(TiledIdTable::TiledIdToGemstoneType(tile));
          return piece;
        });
    GemstoneModelFactory::SetTemplateLoader([](const std::string& location) -> std::unique_ptr<platform::Template> {
      std::optional<std::string> text = ContentText(location);
      // Missing content gives a null template instead of a parse of empty text.
      return text ? platform::Template::Parse(*text, location) : nullptr;
    });
    board = SceneObject::Create("board");
    CellGridManager::initCheckerboard(3, 3);
  }
  ~PlainViewsTest() override {
    // Switched off first, while the factory still has this fixture's settings; a switch left on
    // would give views to pieces in later tests.
    PlainViews::Enable(false);
    GemstoneModelFactory::UnregisterItemModel("ItemModel");
    GemstoneModelFactory::SetTemplateLoader(nullptr);
  }
  // Every piece is made for cell (0, 0) under the same board node, so tests tell pieces apart by
  // the returned pointer and not by cell.
  Gemstone* Make(int32_t tile, bool display = true) {
    return GemstoneModelFactory::createModel(0, 0, tile, &board->transform(), display);
  }
  SceneObject* board = nullptr;
};

TEST_F(PlainViewsTest, TheTemplateByPieceKind) {
  // The node name and the template name are separate because they can differ: tile 40 shows a node
  // called BombItem built from the template BombSkeletonItem, and both light spheres share one
  // node name over two templates.
  struct Case {
    GT type;
    int32_t tile;
    const char* node;
    const char* templateName;
  };
  const Case cases[] = {
      {GT::Blue, 1, "shield", "shield"},
      {GT::Green, 2, "leaf", "leaf"},
      {GT::Red, 3, "book", "book"},
      {GT::Yellow, 4, "crown", "crown"},
      {GT::Pink, 5, "gem", "gem"},
      {GT::Rocket, 30, "RocketItem-horizontal", "RocketItem-horizontal"},
      {GT::Rocket, 20, "RocketItem-vertical", "RocketItem-vertical"},
      {GT::Bomb, 40, "BombItem", "BombSkeletonItem"},
      {GT::LightSphere, 50, "LightSphereItem", "NewLightSphereItem01"},
      {GT::Plane, 10, "FlyThief", "FlyThief"},
      {GT::Plane, 1033, "GoldFlyThief", "GoldFlyThief"},
      {GT::Plane, 1034, "PlatinumFlyThief", "PlatinumFlyThief"},
      {GT::SuperLightSphere, 9999, "LightSphereItem", "NewLightSphereItem02"},
      {GT::Set, 14, "", ""},  // takes its colour and its view once placed
      {GT::Box, 21, "UnbuiltItem", "UnbuiltItem"},
      {GT::Empty, 13, "", ""},
      {GT::None, 0, "", ""},
  };
  for (const Case& c : cases) {
    Gemstone* piece = MakeViewPiece(c.type, c.tile);
    const PlainViewTemplate chosen = PlainViews::TemplateFor(*piece);
    EXPECT_EQ(chosen.node, c.node) << static_cast<int>(c.type);
    EXPECT_EQ(chosen.templateName, c.templateName) << static_cast<int>(c.type);
    // Every template named here is in the content.
    if (*c.templateName) {
      // Only rows with a name get here, since the first character of an empty name is the
      // terminating zero. Set, Empty and None therefore skip the lookup.
      EXPECT_NE(Template(ViewAssets::PieceTemplateKey(c.templateName)), nullptr) << c.templateName;
    }
  }
}

TEST_F(PlainViewsTest, TheFactorysPiecesGetTheirPlainViewWhileItIsOn) {
  EXPECT_EQ(Make(1)->DisplayModel(), nullptr);

  PlainViews::Enable(true);
  PlainViews::Enable(true);  // once is enough
  Gemstone* shown = Make(1);
  ASSERT_NE(shown->DisplayModel(), nullptr);
  ASSERT_NE(shown->getGemstoneObj(), nullptr);
  EXPECT_EQ(shown->getGemstoneObj()->name(), "shield");
  // The view object hangs under the piece's "item" child, not directly under the piece.
  EXPECT_EQ(shown->getGemstoneObj()->transform().parent(), shown->transform().Find("item"));
  EXPECT_EQ(Make(1, false)->DisplayModel(), nullptr);  // made without a display

  PlainViews::Enable(false);
  EXPECT_EQ(Make(2)->DisplayModel(), nullptr);
}

TEST_F(PlainViewsTest, NormalGemsRocketsAndBombsGetTheirOwnViewOnTheSameViewObject) {
  // The fixture's creator makes bare Gemstones, so it gives way to the game's own item models
  // before the first piece is made.
  GemstoneModelFactory::UnregisterItemModel("ItemModel");
  RegisterItemModels();
  PlainViews::Enable(true);
  Gemstone* gem = Make(1);
  ASSERT_NE(gem->getGemstoneObj(), nullptr);
  EXPECT_NE(dynamic_cast<NormalGemDisplayModel*>(gem->DisplayModel()), nullptr);
  EXPECT_EQ(gem->getGemstoneObj()->name(), "shield");
  EXPECT_EQ(gem->transform().Find("item")->childCount(), 1);  // the view object is reused, not copied again

  // This piece does not come from the factory, so nothing has bound a view to it. initDisplay
  // gives it the basic one and BindKindView then replaces the model.
  Gemstone* rocket = MakeViewPiece(GT::Rocket, 7);
  rocket->initDisplay("RocketItem-horizontal", ViewAssets::PieceTemplateKey("RocketItem-horizontal"), 1.0f);
  EXPECT_TRUE(PlainViews::BindKindView(*rocket));
  EXPECT_NE(dynamic_cast<RocketDisplayModel*>(rocket->DisplayModel()), nullptr);
  EXPECT_FALSE(PlainViews::BindKindView(*rocket));  // once

  Gemstone* bomb = MakeViewPiece(GT::Bomb, 4);
  // The bomb gets its first view through Bind instead of initDisplay; the swap to the kind's view
  // must work from either start.
  ASSERT_TRUE(PlainViews::Bind(*bomb));
  EXPECT_TRUE(PlainViews::BindKindView(*bomb));
  EXPECT_NE(dynamic_cast<BombSkeletonDisplayModel*>(bomb->DisplayModel()), nullptr);
  ASSERT_NE(bomb->getGemstoneObj(), nullptr);
  EXPECT_EQ(bomb->getGemstoneObj()->name(), "BombItem");
  EXPECT_EQ(bomb->transform().Find("item")->childCount(), 1);

  Gemstone* box = MakeViewPiece(GT::Box, 21);
  box->initDisplay("UnbuiltItem", ViewAssets::PieceTemplateKey("UnbuiltItem"), 1.0f);
  EXPECT_FALSE(PlainViews::BindKindView(*box));
  // An exact type comparison, because a dynamic_cast to the base would also accept any of the
  // derived views.
  EXPECT_EQ(typeid(*box->DisplayModel()), typeid(BaseDisplayModel));
}

TEST_F(PlainViewsTest, APieceWhoseKindBoundAViewKeepsIt) {
  PlainViews::Enable(true);
  Gemstone* piece = MakeViewPiece(GT::Blue, 1);
  // Tile 1 would select "shield", so the deliberate "leaf" shows at the end whether Bind left the
  // earlier view alone.
  piece->initDisplay("leaf", ViewAssets::PieceTemplateKey("leaf"), 1.0f);
  IDisplayModel* own = piece->DisplayModel();
  EXPECT_FALSE(PlainViews::Bind(*piece));
  EXPECT_EQ(piece->DisplayModel(), own);
  EXPECT_EQ(piece->getGemstoneObj()->name(), "leaf");
}

}  // namespace
}  // namespace Vantor::testing
