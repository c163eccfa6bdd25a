/*
 * Loads sprites through callbacks supplied by the game and keeps a Ref to each under an owner name
 * until that name is released. Synchronous loads go through GetSpite, which keeps the sprite
 * before it is set on anything. An asynchronous load records a pending id and keeps its sprite on
 * arrival only if that id is still there. Release and Clear drop pending ids as well as kept
 * sprites, then tell the releaser, if one is set.
 */
#include "platform/framework/OwnedSpriteCache.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace Vantor::platform {

void OwnedSpriteCache::SetLoaders(Loader loader, AsyncLoader asyncLoader) {
  loader_ = std::move(loader);
  asyncLoader_ = std::move(asyncLoader);
}

Sprite* OwnedSpriteCache::Load(const std::string& path) {
  if (!loader_) {
    Log::Error("The sprite cache has no loader; cannot load \"" + path + "\".");
    return nullptr;
  }
  return loader_(path);
}

OwnedSpriteCache::Owner* OwnedSpriteCache::FindOwner(const std::string& owner) {
  for (Owner& entry : owners_)
    if (entry.name == owner) return &entry;
  return nullptr;
}

// Adds an entry even when the owner already holds this sprite, so two loads of one path lead to
// two releaser calls later.
void OwnedSpriteCache::Keep(const std::string& owner, const std::string& path, Sprite* sprite) {
  Owner* entry = FindOwner(owner);
  if (entry == nullptr) entry = &owners_.emplace_back(Owner{owner, {}});
  entry->held.push_back(Held{path, Ref<Sprite>(sprite)});
}

Sprite* OwnedSpriteCache::GetSpite(const std::string& path, const std::string& owner) {
  Sprite* sprite = Load(path);
  if (sprite != nullptr) Keep(owner, path, sprite);
  return sprite;
}

void OwnedSpriteCache::LoadSprite(SpriteRenderer* renderer, const std::string& path, const std::string& owner) {
  if (renderer == nullptr) return;
  if (Sprite* sprite = GetSpite(path, owner)) renderer->set_sprite(sprite);
}

void OwnedSpriteCache::LoadImage(Image* image, const std::string& path, bool setNativeSize, const std::string& owner) {
  if (image == nullptr) return;
  Sprite* sprite = GetSpite(path, owner);
  if (sprite == nullptr) return;
  image->set_sprite(sprite);
  if (setNativeSize) image->SetNativeSize();
}

void OwnedSpriteCache::LoadImageAsync(Image* image, const std::string& path, bool setNativeSize,
                                      const std::string& owner, std::function<void(Sprite*)> done) {
  // The id, not the owner name, identifies the load. If load 1 for "shop" is released and load 2
  // then starts under the same name, the arrival of 1 finds no id 1 and its sprite is given back,
  // while 2 is still kept.
  const uint64_t id = nextPending_++;
  pending_.push_back(Pending{id, owner});
  Ref<Image> target(image);
  std::weak_ptr<bool> alive = alive_;
  auto arrived = [this, alive, id, target, path, setNativeSize, owner, done = std::move(done)](Sprite* sprite) {
    // Has to come before any use of this: the weak pointer expires with the cache, and after that
    // not even done is called.
    if (alive.expired()) return;
    const auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
    const bool ownerLives = it != pending_.end();
    if (ownerLives) pending_.erase(it);
    if (sprite != nullptr && !ownerLives) {
      // Its owner went meanwhile: nobody would give this one back.
      if (releaser_) releaser_(path, sprite);
      sprite = nullptr;
    }
    if (sprite != nullptr) {
      Keep(owner, path, sprite);
      if (Image* live = target.get()) {
        live->set_sprite(sprite);
        if (setNativeSize) live->SetNativeSize();
      }
    }
    if (done) done(sprite);
  };
  if (asyncLoader_) {
    asyncLoader_(path, std::move(arrived));
  } else {
    // Runs before this method returns, so done has been called by then.
    arrived(Load(path));
  }
}

void OwnedSpriteCache::Release(const std::string& owner) {
  std::erase_if(pending_, [&](const Pending& p) { return p.owner == owner; });
  const auto it = std::find_if(owners_.begin(), owners_.end(), [&](const Owner& o) { return o.name == owner; });
  if (it == owners_.end()) return;
  // The list is moved out and the entry erased before the releaser runs, so a releaser that calls
  // back into the cache finds the owner gone and does not disturb the loop.
  std::vector<Held> held = std::move(it->held);
  owners_.erase(it);
  if (!releaser_) return;
  for (const Held& entry : held) releaser_(entry.path, entry.sprite.get());
}

void OwnedSpriteCache::Clear() {
  pending_.clear();
  std::vector<Owner> owners = std::move(owners_);
  owners_.clear();
  if (!releaser_) return;
  for (const Owner& owner : owners)
    for (const Held& entry : owner.held) releaser_(entry.path, entry.sprite.get());
}

size_t OwnedSpriteCache::HeldCount(const std::string& owner) const {
  for (const Owner& entry : owners_)
    if (entry.name == owner) return entry.held.size();
  return 0;
}

}  // namespace Vantor::platform
