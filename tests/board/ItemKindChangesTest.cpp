// The factory builds each piece by the kinds registered at that moment: a kind registered, replaced or removed
// between two pieces is what the next piece gets.
#include <gtest/gtest.h>

#include "FactoryFixture.h"

namespace Vantor::testing {
namespace {

class BoxA : public Gemstone {
 public:
  void init(int32_t tileId) override { set_tiledId(tileId); }
};
class BoxB : public Gemstone {
 public:
  void init(int32_t tileId) override { set_tiledId(tileId); }
};

class ItemKindChangesTest : public FactoryTest {
 protected:
  Gemstone* Make(int32_t tile) { return GemstoneModelFactory::createModel(0, 0, tile, &board->transform(), false); }
  platform::SceneObject* board = platform::SceneObject::Create("Board");
};

TEST_F(ItemKindChangesTest, EachPieceIsBuiltByTheKindRegisteredWhenItIsMade) {
  // Tile 24 is a box: the kind BoxItemModel.
  EXPECT_EQ(typeid(*Make(24)), typeid(Gemstone));  // not built: a plain piece
  RegisterItemModel<BoxA>("BoxItemModel");
  EXPECT_EQ(typeid(*Make(24)), typeid(BoxA));
  EXPECT_EQ(typeid(*Make(24)), typeid(BoxA));
  // The same name with another builder: the next piece is of the new kind.
  GemstoneModelFactory::RegisterItemModel<BoxB>("BoxItemModel");
  EXPECT_EQ(typeid(*Make(24)), typeid(BoxB));
  GemstoneModelFactory::UnregisterItemModel("BoxItemModel");
  EXPECT_EQ(typeid(*Make(24)), typeid(Gemstone));
  RegisterItemModel<BoxA>("BoxItemModel");
  EXPECT_EQ(typeid(*Make(24)), typeid(BoxA));
}

}  // namespace
}  // namespace Vantor::testing
