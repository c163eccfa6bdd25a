/*
 * Checks a cache that loads sprites on behalf of named owners and gives them back when an owner is
 * released. The fixture's loaders look paths up in sprites_ and write every request to trace_, as
 * the releaser does for every sprite returned. Asynchronous loads wait in waiting_ until Arrive
 * runs them, so a test can destroy an image or release an owner between request and arrival.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/OwnedSpriteCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

// Two sprites the "asset layer" holds; every load and give-back is written down.
class OwnedSpriteCacheTest : public SceneTest {
 protected:
  OwnedSpriteCacheTest() {
    auto texture = Texture::Create("atlas", 64, 64);
    sprites_["ui/icon.png"] = Sprite::Create(texture, Rect(0, 0, 40, 20), {0.5f, 0.5f}, 100.0f, "icon");
    sprites_["ui/bg.png"] = Sprite::Create(texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100.0f, "bg");
    cache_.SetLoaders(
        [this](const std::string& path) -> Sprite* {
          trace_.push_back("load " + path);
          auto it = sprites_.find(path);
          return it == sprites_.end() ? nullptr : it->second.get();
        },
        [this](const std::string& path, std::function<void(Sprite*)> done) {
          trace_.push_back("async " + path);
          auto it = sprites_.find(path);
          Sprite* sprite = it == sprites_.end() ? nullptr : it->second.get();
          // The sprite is looked up at the request but handed over only when Arrive runs this
          // closure; an unknown path delivers null.
          waiting_.push_back([done, sprite] { done(sprite); });
        });
    cache_.SetReleaser([this](const std::string& path, Sprite*) { trace_.push_back("release " + path); });
  }

  void Arrive() {
    // The list is moved out before the walk, so a callback that starts another load appends to
    // waiting_ and not to the vector being iterated. The clear is needed because a moved-from
    // vector has no specified content.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& w : waiting) w();
  }

  // Owns the sprites, while the cache is given raw pointers. It is declared before cache_, as
  // trace_ and waiting_ are, so that all three outlive the cache whose callbacks use them.
  std::map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::vector<std::string> trace_;
  std::vector<std::function<void()>> waiting_;
  OwnedSpriteCache cache_;
};

TEST_F(OwnedSpriteCacheTest, AnOwnerGivesBackEverythingItTookInOrder) {
  auto* image = SceneObject::CreateWithRect("icon")->AddComponent<Image>();
  auto* renderer = SceneObject::Create("bg")->AddComponent<SpriteRenderer>();
  cache_.LoadImage(image, "ui/icon.png", true, "ShopWindow");
  cache_.LoadSprite(renderer, "ui/bg.png", "ShopWindow");
  cache_.LoadImage(image, "ui/missing.png", false, "ShopWindow");  // not found: the image keeps its sprite
  // A second owner takes the same sprite. Holdings are counted per owner, so releasing ShopWindow
  // leaves this one in place.
  cache_.GetSpite("ui/bg.png", "BagWindow");
  EXPECT_EQ(image->sprite(), sprites_["ui/icon.png"].get());
  EXPECT_EQ(renderer->sprite(), sprites_["ui/bg.png"].get());
  // 40 x 20 pixels at 100 per unit over the reference 100: the native size is the pixel size.
  EXPECT_EQ(static_cast<RectTransform&>(image->transform()).sizeDelta(), Vector2(40.0f, 20.0f));
  // Three requests but two sprites held: the path that was not found is not counted.
  EXPECT_EQ(cache_.HeldCount("ShopWindow"), 2u);
  EXPECT_EQ(cache_.HeldCount("BagWindow"), 1u);

  trace_.clear();
  cache_.Release("ShopWindow");
  cache_.Release("ShopWindow");  // nothing left the second time
  EXPECT_EQ(trace_, (std::vector<std::string>{"release ui/icon.png", "release ui/bg.png"}));
  EXPECT_EQ(cache_.HeldCount("ShopWindow"), 0u);
  EXPECT_EQ(cache_.HeldCount("BagWindow"), 1u);
}

TEST_F(OwnedSpriteCacheTest, AsynchronousLoadsAfterTheImageOrTheOwnerWent) {
  auto* kept = SceneObject::CreateWithRect("kept")->AddComponent<Image>();
  auto* gone = SceneObject::CreateWithRect("gone")->AddComponent<Image>();
  std::vector<Sprite*> delivered;
  auto record = [&](Sprite* s) { delivered.push_back(s); };
  cache_.LoadImageAsync(kept, "ui/icon.png", false, "A", record);
  cache_.LoadImageAsync(gone, "ui/bg.png", false, "A", record);
  // A null image is accepted; such a load only serves its callback and its owner's holdings.
  cache_.LoadImageAsync(nullptr, "ui/bg.png", false, "B", record);
  cache_.LoadImageAsync(nullptr, "ui/missing.png", false, "A", record);
  // The image goes while its load is still waiting. Its callback gets the sprite all the same.
  DestroyImmediate(&gone->sceneObject());
  cache_.Release("B");  // B goes before its sprite arrives
  trace_.clear();
  Arrive();

  EXPECT_EQ(kept->sprite(), sprites_["ui/icon.png"].get());
  // The two nulls have different causes: the third load lost its owner before the sprite came, the
  // fourth never found its path.
  EXPECT_EQ(delivered,
            (std::vector<Sprite*>{sprites_["ui/icon.png"].get(), sprites_["ui/bg.png"].get(), nullptr, nullptr}));
  // B's sprite went straight back; A keeps both found sprites, the one for the lost image too.
  EXPECT_EQ(trace_, (std::vector<std::string>{"release ui/bg.png"}));
  EXPECT_EQ(cache_.HeldCount("A"), 2u);
  EXPECT_EQ(cache_.HeldCount("B"), 0u);
}

TEST_F(OwnedSpriteCacheTest, WithoutAsynchronousLoaderTheSynchronousOneServes) {
  OwnedSpriteCache plain;
  plain.SetLoaders([this](const std::string& path) -> Sprite* { return sprites_[path].get(); });
  auto* image = SceneObject::CreateWithRect("icon")->AddComponent<Image>();
  // The synchronous loader answers within the call, so the image has its sprite on return and no
  // Arrive is needed. The callback may be left out.
  plain.LoadImageAsync(image, "ui/icon.png", false, "A");
  EXPECT_EQ(image->sprite(), sprites_["ui/icon.png"].get());
  EXPECT_EQ(plain.HeldCount("A"), 1u);

  // With no loader at all a request yields null and logs an error instead of throwing.
  OwnedSpriteCache none;
  EXPECT_EQ(none.GetSpite("ui/icon.png", "A"), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "The sprite cache has no loader; cannot load \"ui/icon.png\"."));
}

}  // namespace
}  // namespace Vantor::platform
