#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Fwd.h"

namespace Vantor {

/// The board's sprite cache: views get their sprites through it under an owner key ("Stone_<id>"), so that
/// a view that goes releases everything it took in one call. Sprites stay with the asset layer; the cache
/// only keeps which owner holds which, in the order taken.
class AddressableSpriteCacheManager {
 public:
  /// The cache of the running board.
  static AddressableSpriteCacheManager& Instance();

  /// The sprite at the location, kept under the owner key; null (nothing kept) when it cannot be loaded.
  platform::Sprite* GetSpite(const std::string& resPath, const std::string& ownerKey);
  /// Sets the renderer's sprite from GetSpite; nothing for a null renderer or a sprite not found.
  void LoadSprite(platform::SpriteRenderer* renderer, const std::string& resPath, const std::string& ownerKey);
  /// Forgets every sprite held under the owner key.
  void Release(const std::string& ownerKey);
  /// Sprites held under the owner key.
  size_t HeldCount(const std::string& ownerKey) const;

 private:
  std::vector<std::pair<std::string, std::vector<platform::Ref<platform::Sprite>>>> held_;  // by first use
};

}  // namespace Vantor
