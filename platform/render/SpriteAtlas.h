#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace Vantor::platform {

/// Sprites packed in one texture, looked up by sprite name. The atlas owns its sprites; keep a Ref to a sprite,
/// not the pointer. The content document is JSON:
///
///     {"name": "Gemstone", "texture": "gemstone", "width": 1024, "height": 1024, "pixelsPerUnit": 100,
///      "sprites": [{"name": "gem_1", "rect": [0, 0, 128, 128], "pivot": [0.5, 0.5],
///                   "pixelsPerUnit": 100, "border": [0, 0, 0, 0]}]}
///
/// "pivot", "pixelsPerUnit" (per sprite, else the atlas's, else 100) and "border" are optional. A sprite may
/// name a "texture" of its own (placeholder art is one picture a file), as large as its rect reaches.
class SpriteAtlas : public Object {
 public:
  explicit SpriteAtlas(std::string name, std::shared_ptr<Texture> texture = nullptr);

  /// Reads an atlas document. Text that is not an atlas logs an error and gives null; a broken sprite entry
  /// is logged and skipped, the rest of the atlas is kept.
  static std::unique_ptr<SpriteAtlas> Parse(std::string_view text, std::string_view context = "atlas");
  static std::unique_ptr<SpriteAtlas> FromJson(const nlohmann::json& document, std::string_view context = "atlas");

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  /// Adds a sprite under its own name. A second sprite of a name already present is refused with a warning
  /// (the first stays) and null is returned.
  Sprite* Add(std::unique_ptr<Sprite> sprite);
  /// The sprite of that name, or null.
  Sprite* GetSprite(std::string_view name) const;
  size_t spriteCount() const { return sprites_.size(); }
  /// Sprites in the order they were added.
  std::vector<Sprite*> GetSprites() const;

 private:
  std::shared_ptr<Texture> texture_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, Sprite*> byName_;  // look-ups only
};

}  // namespace Vantor::platform
