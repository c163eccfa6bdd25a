#pragma once

#include <cstdint>
#include <string>

namespace Vantor {

/// How the level's window shows a target: the piece's own sprite in the content's atlases, and a readable name
/// for a piece that has none.
class TargetArt {
 public:
  TargetArt() = delete;

  /// The sprite key of the piece type's art ("Assets/ArtRes/Gem/Texture/GemArt.spriteatlas[gem_red]"), empty for
  /// a type the window knows no art for.
  static std::string SpriteOf(int32_t gemstoneType);
  /// The type's name spelt out ("Crystal crusher" for CrystalCrusher); the number for one that is no type.
  static std::string NameOf(int32_t gemstoneType);
};

}  // namespace Vantor
