// Sprite loading onto images for InterfaceUtils.

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

namespace {

/// Sprites by name kept for the scripts; only ClearCache touches it.
std::map<std::string, platform::Ref<platform::Sprite>>& SpriteCache() {
  static std::map<std::string, platform::Ref<platform::Sprite>> cache;
  return cache;
}

// The two loaders are kept together so that they are replaced as a pair.
struct Loaders {
  InterfaceUtils::SpriteLoader load;
  InterfaceUtils::AsyncSpriteLoader loadAsync;
};

Loaders& SpriteLoaders() {
  // A function-local static is built on the first call, so loaders can be set without depending on
  // the initialisation order of other statics.
  static Loaders loaders;
  return loaders;
}

void Show(platform::Image& image, platform::Sprite* sprite, bool setNativeSize) {
  // The sprite goes in first because the native size is taken from the sprite the image holds.
  image.set_sprite(sprite);
  if (setNativeSize) image.SetNativeSize();
}

}  // namespace

platform::Sprite* InterfaceUtils::LoadSprite(const std::string& path) {
  // An empty path means "no picture" and is not logged, whereas a missing loader is.
  if (path.empty()) return nullptr;
  if (!SpriteLoaders().load) {
    platform::Log::Error("InterfaceUtils: no sprite loader set; cannot load " + path);
    return nullptr;
  }
  return SpriteLoaders().load(path);
}

void InterfaceUtils::SetSpriteLoaders(SpriteLoader load, AsyncSpriteLoader loadAsync) {
  // Replaces both loaders at once, so passing an empty function for one of them removes the
  // earlier one.
  SpriteLoaders() = Loaders{std::move(load), std::move(loadAsync)};
}

void InterfaceUtils::LoadImage(platform::Image* image, const std::string& spritePath, bool setNativeSize) {
  if (image == nullptr || spritePath.empty()) return;
  platform::Sprite* sprite = LoadSprite(spritePath);
  // A failed load keeps whatever the image already shows.
  if (sprite != nullptr) Show(*image, sprite, setNativeSize);
}

void InterfaceUtils::LoadImageAysnc(platform::Image* image, const std::string& spritePath, bool setNativeSize) {
  if (image == nullptr || spritePath.empty()) return;
  if (!SpriteLoaders().loadAsync) {
    platform::Log::Error("InterfaceUtils: no sprite loader set; cannot load " + spritePath);
    return;
  }
  // Captured by value, as the callback may run after this method has returned; the image is then
  // looked up through the reference and checked again.
  platform::Ref<platform::Image> target(image);
  SpriteLoaders().loadAsync(spritePath, [target, setNativeSize](platform::Sprite* sprite) {
    platform::Image* live = target.get();
    if (live != nullptr && sprite != nullptr) Show(*live, sprite, setNativeSize);
  });
}

void InterfaceUtils::LoadImageWithMaxSize(platform::Image* image, const std::string& spritePath, float width,
                                          float height) {
  if (image == nullptr || spritePath.empty()) return;
  platform::Sprite* sprite = LoadSprite(spritePath);
  if (sprite == nullptr) return;
  // The native size must be applied first, since sizeDelta is read below as the size to be fitted.
  Show(*image, sprite, true);
  platform::RectTransform* rect = image->rectTransform();
  if (rect == nullptr) return;
  const platform::Vector3 bounds = sprite->bounds().size();
  // The sprite's bounds supply only the proportions. A picture that already fits the box keeps its
  // native size.
  rect->set_sizeDelta(FitSizeInBox(rect->sizeDelta(), {bounds.x, bounds.y}, width, height));
}

bool InterfaceUtils::MergeImage(platform::Texture2D* base, const std::string& appendImagePath, int32_t offsetX,
                                int32_t offsetY, float anchorX, float anchorY) {
  if (base == nullptr || appendImagePath.empty()) return false;
  platform::Sprite* sprite = LoadSprite(appendImagePath);
  // A missing sprite or texture fails quietly here; only a texture of another type is logged.
  if (sprite == nullptr || sprite->texture() == nullptr) return false;
  const auto* texture = dynamic_cast<const platform::Texture2D*>(sprite->texture().get());
  if (texture == nullptr) {
    platform::Log::Error("InterfaceUtils.MergeImage: the texture of " + appendImagePath + " keeps no pixels");
    return false;
  }
  // The anchors are resolved in the texture overload, which knows the appended size.
  return MergeImage(base, texture, offsetX, offsetY, anchorX, anchorY);
}

void InterfaceUtils::ReleaseSprite(platform::Image* image) {
  // Only the image's reference is dropped; the sprite itself is not destroyed here.
  if (image != nullptr && image->sprite() != nullptr) image->set_sprite(nullptr);
}

// Empties the cache only; the loaders stay set, so loading goes on working.
void InterfaceUtils::ClearCache() { SpriteCache().clear(); }

}  // namespace Vantor
