/*
 * Hands out sprites loaded through ViewAssets and records each under the key of the owner that
 * asked, so that Release can drop an owner's whole record at once. LoadSprite goes through
 * GetSpite, so sprites set on a renderer are recorded as well. An owner has at most one entry,
 * found by a linear search.
 */
#include "presentation/AddressableSpriteCacheManager.h"

#include <algorithm>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/ViewAssets.h"

namespace Vantor {

AddressableSpriteCacheManager& AddressableSpriteCacheManager::Instance() {
  static AddressableSpriteCacheManager cache;
  return cache;
}

platform::Sprite* AddressableSpriteCacheManager::GetSpite(const std::string& resPath, const std::string& ownerKey) {
  platform::Sprite* sprite = ViewAssets::LoadSprite(resPath);
  if (sprite == nullptr) return nullptr;
  auto it = std::find_if(held_.begin(), held_.end(), [&](const auto& entry) { return entry.first == ownerKey; });
  // The entry is made only once the sprite has loaded, so a failed load leaves no empty owner
  // behind.
  if (it == held_.end()) it = held_.insert(held_.end(), {ownerKey, {}});
  // Repeats are kept: an owner that takes one sprite twice has a HeldCount of 2.
  it->second.emplace_back(sprite);
  return sprite;
}

void AddressableSpriteCacheManager::LoadSprite(platform::SpriteRenderer* renderer, const std::string& resPath,
                                               const std::string& ownerKey) {
  if (renderer == nullptr) return;
  if (platform::Sprite* sprite = GetSpite(resPath, ownerKey)) renderer->set_sprite(sprite);
}

void AddressableSpriteCacheManager::Release(const std::string& ownerKey) {
  std::erase_if(held_, [&](const auto& entry) { return entry.first == ownerKey; });
}

size_t AddressableSpriteCacheManager::HeldCount(const std::string& ownerKey) const {
  for (const auto& [key, sprites] : held_)
    if (key == ownerKey) return sprites.size();
  return 0;
}

}  // namespace Vantor
