// The rocket animation on its own: the layouts, the view of a layout with its nodes, and a launch hitting the
// piece on its cell first.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SpecialsFixture.h"
#include "board/GemstoneModelFactory.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/RocketAnimation.h"

namespace Vantor::testing {
namespace {

using Layout = RocketAnimation::ConfigType;
using Direction = RocketAnimation::Direction;
using V3 = platform::Vector3;

struct LayoutRow {
  Layout layout;
  const char* assetsKey;
  size_t entries;
  const char* lastNode;
  Direction lastDirection;
  V3 lastPosition;
  platform::Vector2Int lastOffset;
};

TEST(RocketLayoutsTest, TheFourLayoutsAsTheRocketsLaunchThem) {
  RocketAnimation::InitDefaultConfig();
  const std::vector<LayoutRow> rows = {
      {Layout::Vertical,
       "Assets/ArtRes/Gem/Prefab/RocketAni/RocketItemBombVAni.prefab",
       2,
       "DownRocket",
       Direction::Down,
       {0, 0, 0},
       {0, 0}},
      {Layout::Horizontal,
       "Assets/ArtRes/Gem/Prefab/RocketAni/RocketItemBombHAni.prefab",
       2,
       "leftRocket",
       Direction::Left,
       {-0.03f, 0, 0},
       {0, 0}},
      {Layout::Cross,
       "Assets/ArtRes/Gem/Prefab/RocketAni/RocketRocketBombAni.prefab",
       4,
       "DownRocket",
       Direction::Down,
       {0, 0, 0},
       {0, 0}},
      {Layout::HugeCross,
       "Assets/ArtRes/Gem/Prefab/RocketAni/RocketBombBombAni.prefab",
       12,
       "BL_Rocket",
       Direction::Left,
       {-0.21f, -1.2f, 0},
       {0, -1}},
  };
  const auto& table = RocketAnimation::DefaultConfig();
  ASSERT_EQ(4u, table.size());
  for (const LayoutRow& row : rows) {
    const auto& config = table.at(row.layout);
    EXPECT_EQ(row.assetsKey, config.assetsKey);
    ASSERT_EQ(row.entries, config.posList.size());
    const auto& last = config.posList.back();
    EXPECT_EQ(row.lastNode, last.nodePath);
    EXPECT_EQ(row.lastDirection, last.direction);
    EXPECT_EQ(row.lastPosition, last.localPosition);
    EXPECT_EQ(row.lastOffset, last.gridOffset);
  }
  // The huge cross: the left neighbour cell sends one up its column.
  const auto& fifth = table.at(Layout::HugeCross).posList[4];
  EXPECT_EQ("LT_Rocket", fifth.nodePath);
  EXPECT_EQ(Direction::Up, fifth.direction);
  EXPECT_EQ((V3{-1.2f, 0.21f, 0.0f}), fifth.localPosition);
  EXPECT_EQ((platform::Vector2Int{-1, 0}), fifth.gridOffset);
}

TEST(RocketLayoutsTest, TheGridTestMovesThePointAheadAndAsksWhetherItStillLiesAlongTheWay) {
  // v = (point - centre) + 0.6 along the direction, normalised; in the cell when its dot with the direction
  // is at least 0.8.
  EXPECT_TRUE(RocketAnimation::checkInGrid({0.3f, 0, 0}, {0, 0, 0}, Direction::Right));       // v (0.9, 0)
  EXPECT_FALSE(RocketAnimation::checkInGrid({-0.7f, 0, 0}, {0, 0, 0}, Direction::Right));     // v (-0.1, 0)
  EXPECT_FALSE(RocketAnimation::checkInGrid({-0.5f, 0.5f, 0}, {0, 0, 0}, Direction::Right));  // dot 0.196
  EXPECT_TRUE(RocketAnimation::checkInGrid({0.7f, 0.1f, 0}, {0, 0, 0}, Direction::Right));    // dot 0.997
  EXPECT_TRUE(RocketAnimation::checkInGrid({0.3f, 0, 0}, {0, 0, 0}, Direction::Left));        // v (-0.3, 0)
  EXPECT_FALSE(RocketAnimation::checkInGrid({0, 0, 0}, {0, 0, 0}, Direction::None));          // v is zero
  EXPECT_EQ((platform::Vector2{0.0f, -0.6f}), RocketAnimation::getGirdCheckOffset(Direction::Up));
}

class RocketViewTest : public SpecialsTest {
 protected:
  ~RocketViewTest() override {
    GemstoneModelFactory::SetTemplateLoader(nullptr);
    platform::SpriteRenderer::SetSpriteResolver(nullptr);
  }
};

TEST_F(RocketViewTest, ALaunchWithAViewPlacesEachEntryOnItsNodeSizedByItsSprite) {
  StartBoard(NineByNine());
  // The view of the horizontal layout has a node for the right rocket only: a sprite 128 x 64 pixels at 100
  // pixels a unit, scaled by a half, is 0.64 x 0.32.
  const std::string key = "Assets/ArtRes/Gem/Prefab/RocketAni/RocketItemBombHAni.prefab";
  GemstoneModelFactory::SetTemplateLoader([key](const std::string& location) -> std::unique_ptr<platform::Template> {
    if (location != key) return nullptr;
    return platform::Template::Parse(R"({"name": "RocketItemBombHAni", "children": [
      {"name": "rightRocket", "scale": [0.5, 0.5, 1], "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "rocket", "sortingLayerName": "GemStone", "sortingOrder": 3}}]}]})");
  });
  auto sprite = platform::Sprite::Create(platform::Texture::Create("rocket", 128, 64), platform::Rect(0, 0, 128, 64),
                                         {0.5f, 0.5f}, 100.0f, "rocket");
  platform::SpriteRenderer::SetSpriteResolver([&sprite](std::string_view) { return sprite.get(); });
  Gemstone* owner = MakePiece(4, 4, Const::GemstoneType::Rocket);
  auto* target = owner->sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  RocketAnimation animation(owner);
  animation.set_TargetComponent(target);
  Gemstone* standing = At(4, 4);
  Global::ShowGemDisplay = true;
  animation.AddRocket(&owner->transform(), Layout::Horizontal, {4, 4});
  Global::ShowGemDisplay = false;

  // The piece on the launch cell is hit first and the cell marked.
  EXPECT_TRUE(standing->isDispose());
  EXPECT_TRUE(target->ContainsPos(4, 4));
  const auto& entries = animation.Entries();
  ASSERT_EQ(2u, entries.size());
  platform::Transform* node = entries[0].transform.get();
  ASSERT_NE(nullptr, node);
  EXPECT_EQ("rightRocket", node->sceneObject().name());
  // The view hangs in front of the launching piece; the node stands at the entry's place.
  EXPECT_EQ(&owner->transform(), node->parent()->parent());
  EXPECT_EQ((V3{0.0f, 0.0f, -1.0f}), node->parent()->localPosition());
  EXPECT_EQ((V3{0.03f, 0.0f, 0.0f}), node->localPosition());
  EXPECT_FLOAT_EQ(0.64f, entries[0].size.x);
  EXPECT_FLOAT_EQ(0.32f, entries[0].size.y);
  auto* renderer = node->GetComponent<platform::SpriteRenderer>();
  EXPECT_EQ("OutProps", renderer->sortingLayerName());
  EXPECT_EQ(53, renderer->sortingOrder());
  // The left rocket has no node: it flies without a view, at the plain size.
  EXPECT_EQ(nullptr, entries[1].transform.get());
  EXPECT_FLOAT_EQ(0.8f, entries[1].size.x);
  // One frame moves the node with its entry, 18.33 x 1/60 to the right.
  animation.Update(kFrame);
  EXPECT_NEAR(0.03f + 0.3055f, node->localPosition().x, 1e-5f);
  EXPECT_NEAR(0.03f + 0.3055f, animation.Entries()[0].localPosition.x, 1e-5f);
}

TEST_F(RocketViewTest, ALaunchWithoutTheLayoutDoesNothing) {
  StartBoard(NineByNine());
  Gemstone* owner = MakePiece(4, 4, Const::GemstoneType::Rocket);
  RocketAnimation animation(owner);
  RocketAnimation::RocketAnimateConfig empty;
  animation.AddRocket(&owner->transform(), empty, {4, 4});
  EXPECT_TRUE(animation.Entries().empty());
  EXPECT_FALSE(At(4, 4)->isDispose());
  animation.Update(kFrame);
  EXPECT_TRUE(animation.InitUpdate());  // an update without entries changes nothing
}

}  // namespace
}  // namespace Vantor::testing
