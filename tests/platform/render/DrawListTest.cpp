/*
 * Checks how the scene's renderers become a sorted list of items in screen pixels, and how that
 * list reaches a presenter. The tests set up cameras, sprites, masks and labels, build the list,
 * then look at its order or at the fields of single items. Items carry a sort key of camera depth,
 * sorting layer, order in layer and distance, compared in that sequence. BuildDrawList works for
 * all cameras, for one camera, or into a presenter's DrawList, which takes sprites but not text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/presenter/NullPresenter.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/RenderList.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextMesh.h"

namespace Vantor::platform {
namespace {

class DrawListTest : public RenderTest {
 protected:
  // Turns each item's rendererId back into a name, so orders can be compared as readable lists.
  // The lookup result is used unchecked: the renderers must still exist when this is called.
  std::vector<std::string> Names(const std::vector<RenderItem>& items) {
    std::vector<std::string> out;
    for (const RenderItem& item : items) out.push_back(Object::FindByInstanceID(item.rendererId)->name());
    return out;
  }
};

TEST_F(DrawListTest, SortsByCameraThenLayerThenOrderThenDistance) {
  constexpr int32_t UiLayer = 5;
  Camera* board = MakeCamera("Main Camera", 5.0f, {0, 0});
  // The two masks are complements, so every sprite belongs to exactly one camera and shows up once
  // in the combined list.
  board->set_cullingMask(~(1 << UiLayer));
  Camera* ui = MakeCamera("UICamera", 5.0f, {0, 0}, "UICamera");
  ui->set_depth(1);
  ui->set_cullingMask(1 << UiLayer);

  // Its layer and its order of -100 would put this sprite first, but camera depth is compared
  // before both, so it ends up last.
  MakeSprite("tip", {0, 0, 0}, "Default", -100)->sceneObject().set_layer(UiLayer);
  MakeSprite("top", {0, 0, 0}, "GemTop", 0);
  MakeSprite("stone", {0, 0, 0}, "GemStone", 0);
  MakeSprite("bottom", {0, 0, 0}, "GemBottom", 5);
  MakeSprite("stoneBelow", {0, 0, 0}, "GemStone", -1);
  MakeSprite("stoneFar", {0, 0, 1}, "GemStone", 0);   // farther from the camera: drawn first of equals
  MakeSprite("stoneTwin", {0, 0, 0}, "GemStone", 0);  // equal keys keep creation order
  MakeSprite("props", {0, 0, 0}, "OutProps", -50);

  // A lower key part counts only when those before it are equal: "bottom" has order 5 yet precedes
  // "stoneBelow" with -1, because its layer comes earlier. "stoneFar" is 11 units from the camera
  // and the other stones 10.
  EXPECT_EQ(Names(BuildDrawList()), (std::vector<std::string>{"bottom", "stoneBelow", "stoneFar", "stone", "stoneTwin",
                                                              "top", "props", "tip"}));
  EXPECT_EQ(Names(BuildDrawList(*ui)), (std::vector<std::string>{"tip"}));
}

TEST_F(DrawListTest, TableOrderDecidesNotTheLayerId) {
  // "Low" has the larger id but stands earlier in the table. "high" is created first below, so
  // neither id nor creation order could give the expected result.
  SortingLayers::Load(nlohmann::json::parse(R"({"layers": [{"name": "Default", "id": 0},
      {"name": "Low", "id": 7}, {"name": "High", "id": 1}]})"));
  MakeCamera("Main Camera", 5.0f, {0, 0});
  MakeSprite("high", {0, 0, 0}, "High");
  MakeSprite("low", {0, 0, 0}, "Low");
  EXPECT_EQ(Names(BuildDrawList()), (std::vector<std::string>{"low", "high"}));
}

TEST_F(DrawListTest, ComparatorIsAStrictWeakOrderWithNaN) {
  // Standard sorting needs a comparator that never puts a key before itself, nor two keys each
  // before the other. NaN in the first and last parts must therefore leave the keys equivalent to
  // each other here.
  RenderSortKey nan{std::nanf(""), 0, 0, std::nanf("")}, zero{};
  EXPECT_FALSE(RenderDrawsBefore(nan, nan));
  EXPECT_FALSE(RenderDrawsBefore(nan, zero));
  EXPECT_FALSE(RenderDrawsBefore(zero, nan));
}

TEST_F(DrawListTest, ItemIsPlacedInScreenPixels) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {1, 2});  // 192 pixels per unit
  SpriteRenderer* gem = MakeSprite("gem", {1.5f, 2.0f, 0}, "GemStone", 3);
  gem->transform().set_localScale({2, 1, 1});
  gem->transform().set_eulerAngles({0, 0, 30});
  gem->set_color(Color(1, 0.5f, 1, 0.5f));
  gem->material().set_color(Color(0.5f, 1, 1, 1));
  gem->material().set_mainTextureOffset({0.25f, 0});
  gem->set_flipX(true);

  std::vector<RenderItem> items = BuildDrawList(*camera);
  ASSERT_EQ(items.size(), 1u);
  const RenderItem& item = items[0];
  EXPECT_EQ(item.texture, "gems");
  EXPECT_EQ(item.source, Rect(0, 0, 200, 100));
  // The gem is 0.5 units right of the camera: 0.5 × 192 = 96 pixels from the centre at 540.
  EXPECT_NEAR(item.position.x, 540.0f + 96.0f, 1e-3f);
  EXPECT_NEAR(item.position.y, 960.0f, 1e-3f);
  // The sprite is 2 units wide and scaled by 2 in x, which gives 768 pixels. The size is taken
  // before rotation, which the item carries separately.
  EXPECT_NEAR(item.size.x, 2.0f * 2.0f * 192.0f, 1e-3f);
  EXPECT_NEAR(item.size.y, 192.0f, 1e-3f);
  EXPECT_NEAR(item.rotation, 30.0f, 1e-3f);
  EXPECT_TRUE(item.flipX);
  // Renderer and material colours are multiplied channel by channel: 1 × 0.5, 0.5 × 1, 1 × 1, 0.5
  // × 1.
  EXPECT_EQ(item.color, Color(0.5f, 0.5f, 1, 0.5f));
  EXPECT_EQ(item.textureOffset, Vector2(0.25f, 0));
  EXPECT_EQ(item.key.layerOrder, 2);
  EXPECT_EQ(item.key.orderInLayer, 3);
  EXPECT_FLOAT_EQ(item.key.depth, 10.0f);
  EXPECT_FALSE(item.clipped);
}

TEST_F(DrawListTest, OnlyVisibleRenderersAreDrawn) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  // Each hidden sprite below breaks one rule only, so an unexpected name in the result points to
  // the rule that failed.
  MakeSprite("seen", {0, 0, 0});
  MakeSprite("offScreen", {10, 0, 0});         // the view is 5.625 wide
  MakeSprite("edge", {2.8125f + 0.9f, 0, 0});  // a tenth of a unit still inside
  MakeSprite("disabled", {0, 0, 0})->set_enabled(false);
  MakeSprite("inactive", {0, 0, 0})->sceneObject().SetActive(false);
  // The camera is at z -10, so this one is 10 units behind it.
  MakeSprite("behind", {0, 0, -20});
  MakeSprite("otherLayer", {0, 0, 0})->sceneObject().set_layer(3);
  MakeSprite("noSprite", {0, 0, 0})->set_sprite(nullptr);
  camera->set_cullingMask(~(1 << 3));
  EXPECT_EQ(Names(BuildDrawList(*camera)), (std::vector<std::string>{"seen", "edge"}));
}

TEST_F(DrawListTest, MasksClipInsideRenderersToTheirBox) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  SpriteRenderer* inside = MakeSprite("inside", {0, 0, 0});
  inside->set_maskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  MakeSprite("outside", {0, 0, 0})->set_maskInteraction(SpriteMaskInteraction::VisibleOutsideMask);

  // No mask: what shows only inside one is not drawn.
  EXPECT_EQ(Names(BuildDrawList(*camera)), (std::vector<std::string>{"outside"}));

  SceneObject* maskObject = SceneObject::Create("mask");
  maskObject->transform().set_position({1, 0, 0});
  maskObject->AddComponent<SpriteMask>()->set_sprite(sprite_.get());  // 2 x 1 units around (1, 0)
  std::vector<RenderItem> items = BuildDrawList(*camera);
  ASSERT_EQ(Names(items), (std::vector<std::string>{"inside", "outside"}));
  EXPECT_TRUE(items[0].clipped);
  // The mask's centre is at x = 540 + 192 = 732 and it is 384 pixels wide, so its box starts at
  // 732 - 192 = 540. The item keeps its own size and position; only the clip limits it.
  EXPECT_EQ(items[0].clip, Rect(540, 960 - 96, 384, 192));
  EXPECT_FALSE(items[1].clipped);
}

TEST_F(DrawListTest, TextLabelsAreItemsWithTheirText) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  SceneObject* label = SceneObject::Create("label");
  auto* text = label->AddComponent<TextMesh>();
  text->set_text("+30");
  text->set_anchor(TextAnchor::MiddleCenter);
  text->set_characterSize(0.5f);  // lines 0.5 units high, characters 0.25 wide
  std::vector<RenderItem> items = BuildDrawList(*camera);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, RenderItemKind::Text);
  EXPECT_EQ(items[0].text, "+30");
  // Three characters of 0.25 units make 0.75 units, or 144 pixels.
  EXPECT_NEAR(items[0].size.x, 0.75f * 192.0f, 1e-3f);
  EXPECT_NEAR(items[0].size.y, 0.5f * 192.0f, 1e-3f);
  EXPECT_EQ(items[0].pivot, Vector2(0.5f, 0.5f));
}

TEST_F(DrawListTest, PresenterListCarriesTheItemsInDrawOrder) {
  MakeCamera("Main Camera", 5.0f, {0, 0});
  SpriteRenderer* top = MakeSprite("top", {0.5f, 0, 0}, "GemTop");
  MakeSprite("bottom", {0, 0, 0}, "GemBottom")->set_color(Color(1, 0, 0, 0.5f));
  SceneObject::Create("label")->AddComponent<TextMesh>()->set_text("x");  // no text in the presenter's list
  top->set_flipY(true);

  DrawList list;
  list.Add();  // what the last frame left is cleared
  BuildDrawList(list);
  // Three renderers are in view and one stale item was in the list: only the two sprites may
  // remain.
  ASSERT_EQ(list.size(), 2u);
  const DrawItem& bottom = list.items()[0];
  EXPECT_EQ(bottom.texture, "gems");
  EXPECT_FLOAT_EQ(bottom.source.width, 200.0f);
  EXPECT_FLOAT_EQ(bottom.placement.x, 540.0f);
  EXPECT_FLOAT_EQ(bottom.placement.width, 384.0f);
  EXPECT_FLOAT_EQ(bottom.color.a, 0.5f);
  EXPECT_EQ(bottom.key.layerOrder, 1);
  const DrawItem& upper = list.items()[1];
  EXPECT_FLOAT_EQ(upper.placement.x, 540.0f + 96.0f);
  EXPECT_TRUE(upper.flipY);
  EXPECT_EQ(upper.key.layerOrder, 3);

  NullPresenter presenter;
  int32_t hook = InstallPresenter(engine(), presenter);
  Step();
  EXPECT_EQ(presenter.frameCount(), 1);
  EXPECT_EQ(presenter.lastItemCount(), 2u);
  // The hook is removed while the presenter, a local variable, still exists, so no later frame can
  // reach it.
  engine().RemoveHook(hook);
}


// The test sprite is 200 × 100 pixels with its pivot in the middle. A fill of 0.25 keeps a quarter of it
// where that quarter stood in the whole: the left quarter (pivot 0.5 / 0.25 = 2), or with origin 2 the right
// one ((0.5 − 0.75) / 0.25 = −1); with method 2 the same along y; a fill of 0 draws nothing.
TEST_F(DrawListTest, AFilledSpriteDrawsThePartItKeeps) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  SpriteRenderer* bar = MakeSprite("bar", {0, 0, 0}, "GemStone", 0);
  struct Case {
    float amount;
    int32_t origin, method;
    Rect source;
    float pivotX, pivotY;
  };
  const Case cases[] = {
      {0.25f, 0, 0, Rect(0, 0, 50, 100), 2.0f, 0.5f},
      {0.25f, 2, 0, Rect(150, 0, 50, 100), -1.0f, 0.5f},
      {0.25f, 2, 2, Rect(0, 75, 200, 25), 0.5f, -1.0f},
      {1.0f, 2, 0, Rect(0, 0, 200, 100), 0.5f, 0.5f},
  };
  // Read before the fill properties are set, so this is the width of the whole sprite, 384 pixels.
  const float full = BuildDrawList(*camera)[0].size.x;
  for (const Case& c : cases) {
    bar->material().SetFloat("_FillAmount", c.amount);
    bar->material().SetInt("_FillOrigin", c.origin);
    bar->material().SetInt("_FillMethod", c.method);
    std::vector<RenderItem> items = BuildDrawList(*camera);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].source, c.source);
    // The pivot is a fraction of the kept part and may leave 0 to 1. For the first case the part
    // is 96 pixels wide, and pivot 2 puts its left edge 192 pixels left of the position, exactly
    // where the whole sprite's edge was.
    EXPECT_NEAR(items[0].pivot.x, c.pivotX, 1e-5f);
    EXPECT_NEAR(items[0].pivot.y, c.pivotY, 1e-5f);
    // Method 2 cuts the height and leaves the width whole, so this check holds for method 0 only.
    if (c.method == 0) EXPECT_NEAR(items[0].size.x, full * c.amount, 1e-3f);
  }
  bar->material().SetFloat("_FillAmount", 0.0f);
  EXPECT_TRUE(BuildDrawList(*camera).empty());
}

}  // namespace
}  // namespace Vantor::platform
