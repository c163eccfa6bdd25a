/*
 * Checks sprites, atlases, sorting layers, renderers, materials and scene queries by building
 * small scenes in memory and comparing exact values. The fixture supplies the shared texture_, a 2
 * by 1 unit sprite_, the captured log_ and the MakeSprite helper. Bad input is checked on two
 * sides: what the call returns or keeps, and what it writes to the log. The sorting layer table
 * and the sprite resolver are static state, so tests that touch them first put them into a known
 * state or clear them at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "RenderTestSupport.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderQueries.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteMask.h"
#include "platform/scene/Template.h"

namespace Vantor::platform {
namespace {

class SpriteTest : public RenderTest {};

// Without VANTOR_SOURCE_DIR the path is relative to the working directory, so the tests then have
// to run from the folder that holds content/.
std::string ContentFile(const std::string& name) {
  const char* root = std::getenv("VANTOR_SOURCE_DIR");
  return std::string(root != nullptr ? root : ".") + "/content/" + name;
}

TEST_F(SpriteTest, SpriteBoundsFollowThePivot) {
  // 200 by 100 pixels at 50 pixels per unit give 4 by 2 units. Bounds are written as centre and
  // size relative to the pivot, so a pivot in the lower left corner puts the centre at (2, 1),
  // half the size away.
  auto corner = Sprite::Create(texture_, Rect(100, 50, 200, 100), {0, 0}, 50.0f, "corner");
  EXPECT_EQ(corner->pivot(), Vector2(0, 0));
  EXPECT_EQ(corner->worldSize(), Vector2(4, 2));
  EXPECT_EQ(corner->bounds(), Bounds(Vector3(2, 1, 0), Vector3(4, 2, 0)));
  EXPECT_EQ(sprite_->bounds(), Bounds(Vector3(0, 0, 0), Vector3(2, 1, 0)));

  // Pixels per unit is a divisor, so zero is refused with an exception instead of giving an
  // infinite size.
  EXPECT_THROW(Sprite::Create(texture_, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 0.0f), ArgumentError);
  EXPECT_THROW(Sprite::Create(texture_, Rect(500, 0, 20, 10)), ArgumentError);  // past the 512 edge
}

// One bad entry must not cost the whole atlas: Parse skips it with an error and keeps the rest,
// while a root it cannot use gives null. Of the five entries two survive. "broken" has a rect of
// two numbers, "outside" reaches 200 + 100 = 300 in a 256 pixel texture, and the second gem_1
// loses to the first.
TEST_F(SpriteTest, AtlasFindsSpritesByNameAndSkipsBrokenEntries) {
  auto atlas = SpriteAtlas::Parse(R"({"name": "Gemstone", "texture": "gemstone", "width": 256, "height": 256,
      "pixelsPerUnit": 128, "sprites": [
        {"name": "gem_1", "rect": [0, 0, 128, 128]},
        {"name": "gem_2", "rect": [128, 0, 128, 64], "pivot": [0.5, 0], "pixelsPerUnit": 64},
        {"name": "broken", "rect": [0, 0]},
        {"name": "outside", "rect": [200, 200, 100, 100]},
        {"name": "gem_1", "rect": [0, 128, 10, 10]}]})");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->spriteCount(), 2u);
  Sprite* gem1 = atlas->GetSprite("gem_1");
  ASSERT_NE(gem1, nullptr);
  // The first entry wins, so the rect is still 128 by 128 and not the 10 by 10 of the repeat.
  EXPECT_EQ(gem1->rect(), Rect(0, 0, 128, 128));
  // This entry sets no scale of its own and takes the 128 of the atlas: 128 / 128 = 1 unit.
  EXPECT_EQ(gem1->worldSize(), Vector2(1, 1));
  EXPECT_EQ(gem1->textureName(), "gemstone");
  Sprite* gem2 = atlas->GetSprite("gem_2");
  ASSERT_NE(gem2, nullptr);
  // The entry's own 64 pixels per unit override the atlas value, giving 128 / 64 = 2 by 64 / 64 =
  // 1 units. With the pivot at the middle of the bottom edge the centre lies half a unit above it.
  EXPECT_EQ(gem2->bounds(), Bounds(Vector3(0, 0.5f, 0), Vector3(2, 1, 0)));
  EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
  EXPECT_EQ(log_.Count(LogType::Error), 2u);  // broken, outside
  EXPECT_TRUE(log_.Contains(LogType::Warning, "Sprite atlas Gemstone already has a sprite named gem_1"));

  EXPECT_EQ(SpriteAtlas::Parse("{\"sprites\": 3}"), nullptr);
  EXPECT_EQ(SpriteAtlas::Parse("not json"), nullptr);
}

TEST_F(SpriteTest, SortingLayersComeFromTheContentTable) {
  // Shrinks the table to Default alone first, so the seven names below can only come from the file
  // and not from a table that was already loaded.
  SortingLayers::Load(nlohmann::json::parse(R"({"layers": [{"name": "Default", "id": 0}]})"));
  ASSERT_TRUE(SortingLayers::LoadFile(ContentFile("sorting_layers.json")));
  std::vector<std::string> names;
  for (const SortingLayer& layer : SortingLayers::layers()) names.push_back(layer.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Default", "GemBottom", "GemStone", "GemTop", "InProps", "OutProps", "TipsUI"}));

  SpriteRenderer* gem = MakeSprite("gem", {0, 0, 0}, "GemTop");
  EXPECT_EQ(gem->sortingLayerName(), "GemTop");
  // The value matches the zero-based place in the list above: Default 0, GemBottom 1, GemStone 2,
  // GemTop 3.
  EXPECT_EQ(gem->sortingLayerValue(), 3);
  // An unknown name does not keep the old layer: the renderer drops from GemTop to Default and
  // logs a warning that names the object.
  gem->set_sortingLayerName("NoSuchLayer");
  EXPECT_EQ(gem->sortingLayerName(), "Default");
  EXPECT_TRUE(log_.Contains(LogType::Warning, "Sorting layer NoSuchLayer does not exist; gem uses Default"));
}

TEST_F(SpriteTest, BrokenSortingTablesLeaveAUsableTable) {
  // A load that fails returns false and leaves the current table whole, both for a missing file
  // and for JSON whose root is not an object.
  EXPECT_FALSE(SortingLayers::LoadFile(ContentFile("no_such_table.json")));
  EXPECT_FALSE(SortingLayers::Load(nlohmann::json::parse("[1, 2]")));
  EXPECT_EQ(SortingLayers::layers().size(), 7u);  // still the built-in table

  // Broken and repeated entries are skipped; Default is put first when missing.
  ASSERT_TRUE(
      SortingLayers::Load(nlohmann::json::parse(R"({"layers": [{"name": "Gem", "id": 4}, {"name": "Gem", "id": 5},
      {"name": 3, "id": 6}, {"name": "Default", "id": 9}, {"name": "Top", "id": 8}]})")));
  ASSERT_EQ(SortingLayers::layers().size(), 3u);
  // Default holds id 0 here although the input lists it with id 9; that entry does not make it
  // into the table.
  EXPECT_EQ(SortingLayers::layers()[0], (SortingLayer{0, "Default"}));
  EXPECT_EQ(SortingLayers::layers()[1], (SortingLayer{4, "Gem"}));
  EXPECT_EQ(SortingLayers::layers()[2], (SortingLayer{8, "Top"}));
  // Two refused loads and three skipped entries (the repeated Gem, the numeric name, Default with
  // id 9) account for the five errors.
  EXPECT_EQ(log_.Count(LogType::Error), 5u);
}

TEST_F(SpriteTest, RendererSizeAndBoundsFollowDrawModeAndTransform) {
  SpriteRenderer* gem = MakeSprite("gem", {1, 1, 0});
  gem->transform().set_localScale({2, 3, 1});
  // drawSize is in local units and leaves the scale out; bounds multiply it in: 2 * 2 = 4 wide and
  // 1 * 3 = 3 high, centred on the object's position.
  EXPECT_EQ(gem->drawSize(), Vector2(2, 1));
  EXPECT_EQ(gem->bounds(), Bounds(Vector3(1, 1, 0), Vector3(4, 3, 0)));

  gem->set_drawMode(SpriteDrawMode::Sliced);
  // A sliced sprite takes its size from this setting and not from its pixels, so the bounds become
  // 3 * 2 = 6 by 3 * 3 = 9.
  gem->set_size({3, 3});
  EXPECT_EQ(gem->drawSize(), Vector2(3, 3));
  EXPECT_EQ(gem->bounds(), Bounds(Vector3(1, 1, 0), Vector3(6, 9, 0)));
  gem->set_drawMode(SpriteDrawMode::Simple);
  // Going back to Simple drops the 3 by 3 setting, and size() reports the sprite's own 2 by 1
  // again.
  EXPECT_EQ(gem->size(), Vector2(2, 1));

  // The setup above has changed the renderer, so the flag is cleared first; otherwise the next
  // check could not tell whether set_color raised it.
  gem->ClearDirty();
  gem->set_color(Color::white());
  EXPECT_FALSE(gem->dirty());  // the same value marks nothing
  gem->set_alpha(0.5f);
  EXPECT_TRUE(gem->dirty());
  EXPECT_FLOAT_EQ(gem->color().a, 0.5f);
}

TEST_F(SpriteTest, MaterialIsAPropertyBag) {
  SpriteRenderer* gem = MakeSprite("gem", {0, 0, 0});
  Material& material = gem->material();
  EXPECT_EQ(material.GetColor("_Color"), Color::white());
  EXPECT_FALSE(material.HasProperty("_Flash"));
  material.SetFloat("_Flash", 0.75f);
  material.SetVector("_Wave", {1, 2, 3, 4});
  // Components above 1 are stored as given; the bag does not clamp them.
  material.SetColor("_Color", Color(1.08f, 1.08f, 1.08f, 1.08f));
  material.SetTextureScale("_MainTex", {2, 1});
  material.EnableKeyword("GRAY_ON");
  // Enabling a keyword twice stores it once, which is why a single DisableKeyword is enough to
  // turn it off.
  material.EnableKeyword("GRAY_ON");
  EXPECT_FLOAT_EQ(material.GetFloat("_Flash"), 0.75f);
  EXPECT_EQ(material.GetVector("_Wave"), Vector4(1, 2, 3, 4));
  // The short accessors read the same entries as the named ones: color() is _Color, and
  // mainTextureScale() is the scale set for _MainTex.
  EXPECT_EQ(material.color(), Color(1.08f, 1.08f, 1.08f, 1.08f));
  EXPECT_EQ(material.mainTextureScale(), Vector2(2, 1));
  EXPECT_EQ(material.mainTextureOffset(), Vector2(0, 0));
  EXPECT_EQ(material.keywords().size(), 1u);
  material.DisableKeyword("GRAY_ON");
  EXPECT_FALSE(material.IsKeywordEnabled("GRAY_ON"));

  // Each renderer has its own bag.
  EXPECT_FALSE(MakeSprite("other", {0, 0, 0})->sharedMaterial().HasProperty("_Flash"));
}

// The tree is piece with children icon and spine, and shadow below icon; elsewhere stays outside
// it. The setters return how many renderers they reached, so the numbers show which types and
// branches were visited.
TEST_F(SpriteTest, QueriesReachInactiveRenderersUnderANode) {
  SceneObject* piece = SceneObject::Create("piece");
  SpriteRenderer* icon = MakeSprite("icon", {0, 0, 0}, "GemStone", 2);
  icon->transform().SetParent(&piece->transform());
  SpriteRenderer* shadow = MakeSprite("shadow", {0, 0, 0}, "GemBottom");
  shadow->transform().SetParent(&icon->transform());
  shadow->sceneObject().SetActive(false);
  SceneObject* spine = SceneObject::Create("spine");
  spine->transform().SetParent(&piece->transform());
  auto* mesh = spine->AddComponent<MeshRenderer>();
  SpriteRenderer* elsewhere = MakeSprite("elsewhere", {0, 0, 0}, "GemStone");

  // Inactive objects are included by default, and the parent comes before its child. Passing false
  // leaves out the inactive shadow.
  EXPECT_EQ(RenderersUnder<SpriteRenderer>(*piece), (std::vector<SpriteRenderer*>{icon, shadow}));
  EXPECT_EQ(RenderersUnder<SpriteRenderer>(*piece, false), (std::vector<SpriteRenderer*>{icon}));
  EXPECT_EQ(RenderersUnder<MeshRenderer>(*piece), (std::vector<MeshRenderer*>{mesh}));
  EXPECT_EQ(RenderersUnder(*piece).size(), 3u);

  // The type argument limits the change to sprites, so mesh keeps Default. With no order given,
  // the sorting order stays as it was, here 2 on icon.
  EXPECT_EQ(SetSortingLayerUnder<SpriteRenderer>(*piece, "OutProps"), 2);
  EXPECT_EQ(icon->sortingLayerName(), "OutProps");
  EXPECT_EQ(shadow->sortingLayerName(), "OutProps");
  EXPECT_EQ(icon->sortingOrder(), 2);
  EXPECT_EQ(mesh->sortingLayerName(), "Default");
  EXPECT_EQ(elsewhere->sortingLayerName(), "GemStone");

  // Without a type argument all three renderers are changed, and the order is overwritten as well.
  EXPECT_EQ(SetSortingLayerUnder(*piece, "GemTop", 100), 3);
  EXPECT_EQ(mesh->sortingLayerName(), "GemTop");
  EXPECT_EQ(shadow->sortingOrder(), 100);

  // Returns 2 and not 3 because the mesh renderer is left out of mask changes.
  EXPECT_EQ(SetMaskInteractionUnder(*piece, SpriteMaskInteraction::VisibleInsideMask), 2);
  EXPECT_EQ(shadow->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_EQ(elsewhere->maskInteraction(), SpriteMaskInteraction::None);
}

TEST_F(SpriteTest, TemplatesBuildRenderComponentsByTypeName) {
  auto atlas = std::make_unique<SpriteAtlas>("Gemstone", texture_);
  Sprite* blue = atlas->Add(Sprite::Create(texture_, Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100.0f, "gem_blue"));
  // Templates hold sprite names, so the resolver has to be set before Instantiate turns them into
  // pointers. It refers to the local atlas, which must therefore live as long as the resolver is
  // installed.
  SpriteRenderer::SetSpriteResolver([&](std::string_view name) { return atlas->GetSprite(name); });
  auto piece = Template::Parse(R"({"name": "Gem", "children": [
      {"name": "icon", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "gem_blue",
        "sortingLayerName": "GemStone", "sortingOrder": 4, "color": [1, 1, 1, 0.5], "flipY": true,
        "maskInteraction": 1}}]},
      {"name": "touchCollider", "components": [{"type": "BoxCollider2D", "fields": {"size": [1.22, 1.22]}}]},
      {"name": "mask", "components": [{"type": "SpriteMask", "fields": {"sprite": "gem_missing"}}]}]})");
  ASSERT_NE(piece, nullptr);
  SceneObject* gem = piece->Instantiate();
  auto* icon = gem->transform().Find("icon")->sceneObject().GetComponent<SpriteRenderer>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->sprite(), blue);
  EXPECT_EQ(icon->sortingLayerName(), "GemStone");
  EXPECT_EQ(icon->sortingOrder(), 4);
  EXPECT_FLOAT_EQ(icon->color().a, 0.5f);
  EXPECT_TRUE(icon->flipY());
  EXPECT_EQ(icon->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
  EXPECT_NE(gem->transform().Find("touchCollider")->sceneObject().GetComponent("BoxCollider2D"), nullptr);
  auto* mask = gem->transform().Find("mask")->sceneObject().GetComponent<SpriteMask>();
  ASSERT_NE(mask, nullptr);
  // A name the resolver cannot find leaves a null sprite; the component is still built.
  EXPECT_EQ(mask->sprite(), nullptr);

  // A live copy carries the same fields.
  SceneObject* copy = Instantiate(*gem);
  auto* copied = copy->transform().Find("icon")->sceneObject().GetComponent<SpriteRenderer>();
  EXPECT_EQ(copied->sprite(), blue);
  EXPECT_EQ(copied->sortingLayerName(), "GemStone");
  // The resolver is static and outlives this test, while the atlas it refers to does not, so it is
  // cleared here.
  SpriteRenderer::SetSpriteResolver(nullptr);
}

}  // namespace
}  // namespace Vantor::platform
