/*
 * Checks how InterfaceUtils gets sprites and materials onto images, fits images into a box and
 * merges pixels, and how LineRendererExt takes a material that arrives later. Loading goes through
 * static loader functions: the fixture routes sprites through GameResourceManager, and tests
 * replace these with lambdas over local sprites or with null. Tests that use the real manager call
 * StartModule() before loading, and asynchronous results are awaited by stepping frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/GameResourceManager.h"
#include "assets/ResourceTestFixture.h"
#include "platform/assets/AssetFactory.h"
#include "platform/assets/DocumentAsset.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialDocument.h"
#include "platform/render/RenderNames.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/InterfaceUtils.h"
#include "ui/LineRendererExt.h"

namespace Vantor {
namespace {

using platform::Vector2;

// The path names the atlas, and the brackets at its end name the sprite inside it.
constexpr const char* kSprite = "Assets/GameResources/Gem/GemAtlas/Poker/Poker.spriteatlas[Poker_2]";

class InterfaceImageLoadingTest : public test::ResourceTest {
 protected:
  InterfaceImageLoadingTest() {
    // As the shell wires them: through the resource manager.
    InterfaceUtils::SetSpriteLoaders(
        [](const std::string& path) { return GameResourceManager::instance()->LoadAsset<platform::Sprite>(path); },
        [](const std::string& path, std::function<void(platform::Sprite*)> arrived) {
          GameResourceManager::instance()->LoadAssetAsync<platform::Sprite>(path, std::move(arrived));
        });
  }
  ~InterfaceImageLoadingTest() override {
    // The loaders are static, and some tests install lambdas that refer to their local sprites, so
    // they must not stay set after the test.
    InterfaceUtils::SetSpriteLoaders(nullptr, nullptr);
    platform::AssetFactory::Reset(platform::AssetType::SpriteAtlas);
  }

  platform::Image* MakeImage() {
    platform::SceneObject* object = platform::SceneObject::CreateWithRect("icon");
    auto* image = object->AddComponent<platform::Image>();
    // An odd size that shows whether a load has resized the image.
    image->rectTransform()->set_sizeDelta({7, 7});
    return image;
  }
};

TEST_F(InterfaceImageLoadingTest, LoadsSpritesOntoImagesAndFitsThemInABox) {
  StartModule();
  platform::Image* plain = MakeImage();
  // The last argument decides about the size: false keeps the image's 7 by 7, while true takes the
  // native size of the sprite.
  InterfaceUtils::LoadImage(plain, kSprite, false);
  ASSERT_NE(plain->sprite(), nullptr);
  EXPECT_EQ(plain->sprite()->name(), "Poker_2");
  EXPECT_EQ(plain->rectTransform()->sizeDelta(), (Vector2{7, 7}));

  platform::Image* native = MakeImage();
  InterfaceUtils::LoadImage(native, kSprite, true);
  // The native size is measured and not written down, so the checks below hold whatever the
  // asset's size is.
  const Vector2 size = native->rectTransform()->sizeDelta();
  // With a size of zero the box checks below would pass without proving anything.
  ASSERT_GT(size.x, 0.0f);

  // A box as large as the native size keeps it; half as wide halves both sides.
  platform::Image* fitted = MakeImage();
  InterfaceUtils::LoadImageWithMaxSize(fitted, kSprite, size.x, size.y);
  EXPECT_EQ(fitted->rectTransform()->sizeDelta(), size);
  // The width allows a factor of 0.5 and the height one of 10. The smaller applies to both sides,
  // which keeps the proportions.
  InterfaceUtils::LoadImageWithMaxSize(fitted, kSprite, size.x / 2, size.y * 10);
  EXPECT_EQ(fitted->rectTransform()->sizeDelta(), size * 0.5f);

  // Nothing for an empty path or a missing image; an async load lands on the next frames.
  InterfaceUtils::LoadImage(plain, "", true);
  InterfaceUtils::LoadImage(nullptr, kSprite, true);
  platform::Image* later = MakeImage();
  InterfaceUtils::LoadImageAysnc(later, kSprite, true);
  // The native size must be applied when the sprite arrives, since it is not known at the time of
  // the call.
  EXPECT_TRUE(StepUntil([&] { return later->sprite() != nullptr; }));
  EXPECT_EQ(later->rectTransform()->sizeDelta(), size);
  InterfaceUtils::ReleaseSprite(later);
  EXPECT_EQ(later->sprite(), nullptr);
}

TEST_F(InterfaceImageLoadingTest, MergesASpriteLoadedByPathAtItsAnchor) {
  auto stamp = platform::Texture2D::Create("stamp", 2, 1);
  stamp->SetPixel(0, 0, platform::Color::white());
  stamp->SetPixel(1, 0, platform::Color::white());
  auto sprite = platform::Sprite::Create(stamp, platform::Rect(0, 0, 2, 1));
  // Made as a plain Texture and not a Texture2D, so there are no pixels to read for a merge.
  auto art = platform::Sprite::Create(platform::Texture::Create("art", 2, 1), platform::Rect(0, 0, 2, 1));
  InterfaceUtils::SetSpriteLoaders(
      [&](const std::string& path) { return path == "stamp" ? sprite.get()
                                            : path == "art" ? art.get()
                                                            : nullptr; },
      nullptr);
  auto base = platform::Texture2D::Create("base", 3, 1);
  // Anchor 1.5 truncates to 1: one stamp width back from x = 2, so the stamp covers x 0 and 1.
  EXPECT_TRUE(InterfaceUtils::MergeImage(base.get(), "stamp", 2, 0, 1.5f, 0.0f));
  EXPECT_EQ(base->GetPixel(0, 0), platform::Color::white());
  // Without the truncation the stamp would start at 2 - 1.5 x 2 = -1 and leave this pixel clear.
  EXPECT_EQ(base->GetPixel(1, 0), platform::Color::white());
  EXPECT_EQ(base->GetPixel(2, 0), platform::Color::clear());
  // The loader returns null for this path, and the merge answers false and not with a crash.
  EXPECT_FALSE(InterfaceUtils::MergeImage(base.get(), "missing", 0, 0, 0, 0));
  EXPECT_FALSE(InterfaceUtils::MergeImage(base.get(), "art", 0, 0, 0, 0));  // art keeps no pixels
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "InterfaceUtils.MergeImage: the texture of art keeps no pixels"));
}

// The missing loader is reported with the path that was asked for, and the image stays without a
// sprite.
TEST_F(InterfaceImageLoadingTest, WithoutALoaderNothingIsShown) {
  InterfaceUtils::SetSpriteLoaders(nullptr, nullptr);
  platform::Image* image = MakeImage();
  InterfaceUtils::LoadImage(image, kSprite, true);
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error,
                            std::string("InterfaceUtils: no sprite loader set; cannot load ") + kSprite));
}

// Material assets through the resource manager, as the shell wires them.
void UseResourceMaterials() {
  InterfaceUtils::SetMaterialLoaders(
      [](const std::string& path) -> std::shared_ptr<platform::Material> {
        const auto* asset = GameResourceManager::instance()->LoadAsset<platform::DocumentAsset>(path);
        // The manager delivers a document, from which the material is built here. A document that
        // did not load becomes a null material.
        return asset ? platform::MaterialFromDocument(asset->document(), path) : nullptr;
      },
      [](const std::string& path, std::function<void(std::shared_ptr<platform::Material>)> arrived) {
        // The callback can run after this function has returned, so it holds its own copies of
        // path and arrived.
        GameResourceManager::instance()->LoadAssetAsync<platform::DocumentAsset>(
            path, [path, arrived](platform::DocumentAsset* asset) {
              // A failed load is passed on as null, so the receiver hears about it too.
              arrived(asset ? platform::MaterialFromDocument(asset->document(), path) : nullptr);
            });
      });
}

TEST_F(InterfaceImageLoadingTest, GrayImagesDrawWithTheGrayMaterialAsset) {
  StartModule();
  UseResourceMaterials();
  platform::Image* locked = MakeImage();
  InterfaceUtils::SetImageGray(locked, true);
  ASSERT_NE(locked->material(), nullptr);
  EXPECT_EQ(locked->material()->shader(), platform::Graphic::kGrayShader);
  EXPECT_EQ(locked->material()->GetFloat("_GrayAmount"), 1.0f);
  // Switching gray off takes the material away again and does not just set its amount to zero.
  InterfaceUtils::SetImageGray(locked, false);
  EXPECT_EQ(locked->material(), nullptr);

  // A material that cannot be loaded leaves the image as it was.
  InterfaceUtils::SetMaterialLoaders([](const std::string&) { return std::shared_ptr<platform::Material>(); }, nullptr);
  InterfaceUtils::SetImageGray(locked, true);
  EXPECT_EQ(locked->material(), nullptr);
  // The fixture's destructor resets the sprite loaders but not these, so a test that sets material
  // loaders clears them itself.
  InterfaceUtils::SetMaterialLoaders(nullptr, nullptr);
}

TEST_F(InterfaceImageLoadingTest, ALineTakesAMaterialWhenItArrives) {
  StartModule();
  UseResourceMaterials();
  platform::SceneObject* object = platform::SceneObject::Create("trail");
  object->AddComponent<platform::LineRenderer>();
  auto* ext = object->AddComponent<LineRendererExt>();
  ext->enableAnimation = false;
  ext->changeMaterial(InterfaceUtils::kGrayMaterialPath);
  // The material arrives some frames later, so the test steps until the line shows its shader.
  EXPECT_TRUE(StepUntil([&] { return ext->line()->sharedMaterial().shader() == "UI/Gray"; }));

  // One gone before its material arrives is left alone.
  platform::SceneObject* gone = platform::SceneObject::Create("gone");
  gone->AddComponent<platform::LineRenderer>();
  gone->AddComponent<LineRendererExt>()->changeMaterial(InterfaceUtils::kGrayMaterialPath);
  // Destroyed while its load is still under way. The two steps after this give the material time
  // to arrive, and its callback must not touch the component that is gone.
  platform::DestroyImmediate(gone);
  Step();
  Step();
  InterfaceUtils::SetMaterialLoaders(nullptr, nullptr);
}

TEST_F(InterfaceImageLoadingTest, CopiedTexturesMergeOnTheImagesMaterial) {
  auto picture = platform::Texture2D::Create("picture", 2, 2);
  // One coloured pixel away from the origin is enough to show that pixels were copied to their own
  // places.
  picture->SetPixel(1, 1, platform::Color(1, 0, 0, 1));
  auto sprite = platform::Sprite::Create(picture, platform::Rect(0, 0, 2, 2));
  auto dot = platform::Texture2D::Create("dot", 1, 1);
  dot->SetPixel(0, 0, platform::Color(0, 0, 1, 1));
  auto dotSprite = platform::Sprite::Create(dot, platform::Rect(0, 0, 1, 1));
  InterfaceUtils::SetSpriteLoaders([&](const std::string& path) { return path == "picture" ? sprite.get() : nullptr; },
                                   nullptr);

  platform::Image* base = MakeImage();
  InterfaceUtils::LoadAndCopyTexture(base, "picture");
  ASSERT_NE(base->material(), nullptr);
  auto copy =
      std::dynamic_pointer_cast<platform::Texture2D>(base->material()->GetTexture(platform::RenderNames::MainTexture));
  ASSERT_NE(copy, nullptr);
  // The image needs a texture of its own, or merging onto it would change the picture that other
  // users of the sprite see.
  EXPECT_NE(copy, picture);
  EXPECT_EQ(copy->GetPixel(1, 1), platform::Color(1, 0, 0, 1));
  // The pixels are copied first and then applied together, in a single call.
  EXPECT_EQ(copy->applyCount(), 1);

  // The dot lands on (0, 0): transparent black under it, so the blend gives the dot itself; one past the
  // corner is dropped.
  platform::Image* stamp = MakeImage();
  stamp->set_sprite(dotSprite.get());
  EXPECT_TRUE(InterfaceUtils::MergeImage(base, stamp, 0, 0));
  EXPECT_EQ(copy->GetPixel(0, 0), platform::Color(0, 0, 1, 1));
  // Pixels that fall outside the texture are not a failure, so the call still returns true.
  EXPECT_TRUE(InterfaceUtils::MergeImage(base, stamp, 2, 2));
  EXPECT_FALSE(InterfaceUtils::MergeImage(stamp, base, 0, 0));  // the stamp has no material texture

  InterfaceUtils::ReleaseTexture(base);
  // Releasing takes the texture off but leaves the material on the image, and a later merge finds
  // nothing to draw on and returns false.
  EXPECT_EQ(base->material()->GetTexture(platform::RenderNames::MainTexture), nullptr);
  EXPECT_FALSE(InterfaceUtils::MergeImage(base, stamp, 0, 0));
  InterfaceUtils::LoadAndCopyTexture(stamp, "missing");
  // No material is created when the sprite cannot be loaded.
  EXPECT_EQ(stamp->material(), nullptr);
}

}  // namespace
}  // namespace Vantor
