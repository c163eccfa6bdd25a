#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"

namespace Vantor {

/// The images of a window template whose sprites come from the content rather than the template: each listed
/// image (`images`) takes the sprite at the path beside it (`spritePaths`, same index). LoadAllSprite sets
/// them all at once through the window stack's shared sprite cache, recorded under this object's name (the
/// window's), so they go back when the window is dismissed. An entry without an image or a path, or whose
/// sprite is not found, is skipped; extra entries of the longer list are ignored.
class PrefabSpriteManager : public platform::Component {
 public:
  static constexpr const char* kTypeName = "PrefabSpriteManager";
  static void Register();

  std::vector<platform::Ref<platform::Image>> images;
  std::vector<std::string> spritePaths;

  /// Loads and sets every listed sprite; `setNativeSize` sizes each image to its sprite.
  void LoadAllSprite(bool setNativeSize);
  /// How many images the last LoadAllSprite set.
  int32_t loadedCount() const { return loaded_; }

  void Serialize(platform::FieldSet& fields) override;

 private:
  int32_t loaded_ = 0;
};

}  // namespace Vantor
