#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Fwd.h"
#include "platform/render/Sprite.h"

namespace Vantor::platform {

class Image;

/// Sprites taken under an owner name (a window's, a view's, a piece's), so that the owner lets go of all of
/// them in one call when it goes. The cache does not load by itself: the game gives it its loaders and,
/// when the asset layer counts uses, a releaser that hears of each load given back.
///
/// A sprite that arrives for an owner released while it was loading is given back at once and not set.
class OwnedSpriteCache {
 public:
  using Loader = std::function<Sprite*(const std::string& path)>;
  using AsyncLoader = std::function<void(const std::string& path, std::function<void(Sprite*)> done)>;
  /// Hears the path of each load given back and its sprite (null when the sprite is gone by then).
  using Releaser = std::function<void(const std::string& path, Sprite* sprite)>;

  OwnedSpriteCache() = default;
  OwnedSpriteCache(const OwnedSpriteCache&) = delete;
  OwnedSpriteCache& operator=(const OwnedSpriteCache&) = delete;

  /// Without an asynchronous loader the asynchronous loads use the synchronous one.
  void SetLoaders(Loader loader, AsyncLoader asyncLoader = {});
  void SetReleaser(Releaser releaser) { releaser_ = std::move(releaser); }

  /// The sprite at the path, kept under the owner; null (nothing kept) when it cannot be loaded.
  Sprite* GetSpite(const std::string& path, const std::string& owner);
  /// Sets the renderer's sprite; nothing for a null renderer or a sprite not found.
  void LoadSprite(SpriteRenderer* renderer, const std::string& path, const std::string& owner);
  /// Sets the image's sprite (and its native size when asked); nothing for a null image or a sprite not found.
  void LoadImage(Image* image, const std::string& path, bool setNativeSize, const std::string& owner);
  /// The same when the sprite arrives; an image gone by then is skipped, the sprite still kept. `done`, when
  /// given, gets the sprite (null when not found or when the owner was released meanwhile).
  void LoadImageAsync(Image* image, const std::string& path, bool setNativeSize, const std::string& owner,
                      std::function<void(Sprite*)> done = {});

  /// Gives back every sprite kept under the owner, in the order taken.
  void Release(const std::string& owner);
  /// Gives back everything.
  void Clear();
  /// Sprites kept under the owner.
  size_t HeldCount(const std::string& owner) const;

 private:
  struct Held {
    std::string path;
    Ref<Sprite> sprite;
  };
  struct Owner {
    std::string name;
    std::vector<Held> held;
  };

  Sprite* Load(const std::string& path);
  void Keep(const std::string& owner, const std::string& path, Sprite* sprite);
  Owner* FindOwner(const std::string& owner);

  Loader loader_;
  AsyncLoader asyncLoader_;
  Releaser releaser_;
  std::vector<Owner> owners_;  // by first use; few owners at a time
  struct Pending {
    uint64_t id;
    std::string owner;
  };
  std::vector<Pending> pending_;  // asynchronous loads under way; a release of their owner drops them
  uint64_t nextPending_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // a load that ends after the cache skips it
};

}  // namespace Vantor::platform
