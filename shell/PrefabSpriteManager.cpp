/*
 * Walks the two lists in step and has the shared sprite cache fill each image, counting the images
 * whose sprite changed.
 */
#include "shell/PrefabSpriteManager.h"

#include <algorithm>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace pf = platform;

void PrefabSpriteManager::Register() { pf::ComponentRegistry::Register<PrefabSpriteManager>(kTypeName); }

void PrefabSpriteManager::Serialize(pf::FieldSet& fields) {
  fields.Field("images", images);
  fields.Field("spritePaths", spritePaths);
}

void PrefabSpriteManager::LoadAllSprite(bool setNativeSize) {
  loaded_ = 0;
  pf::OwnedSpriteCache& cache = WindowsUtils::GetSpriteCacheManager();
  const std::string owner = sceneObject().name();
  // Three images with two paths give two rounds, so neither list is read past its end.
  const size_t count = std::min(images.size(), spritePaths.size());
  for (size_t i = 0; i < count; ++i) {
    pf::Image* image = images[i].get();
    if (image == nullptr || spritePaths[i].empty()) continue;
    pf::Sprite* before = image->sprite();
    cache.LoadImage(image, spritePaths[i], setNativeSize, owner);
    // An image that ends up with the sprite it already had is not counted, so the count can be
    // lower than the number of images showing their sprite.
    if (image->sprite() != nullptr && image->sprite() != before) ++loaded_;
  }
}

}  // namespace Vantor
