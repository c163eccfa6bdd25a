#pragma once

#include <functional>
#include <string>

#include "platform/render/Fwd.h"
#include "platform/scene/Fwd.h"

namespace Vantor {

/// Where the views find their templates and sprites: the loading facade by default (its folders for piece,
/// break-effect, normal-effect and effect templates), a stand-in that tests set. Keys are full asset
/// locations; the folder helpers make them from a name.
class ViewAssets {
 public:
  using TemplateLoader = std::function<const platform::Template*(const std::string& key)>;
  using SpriteLoader = std::function<platform::Sprite*(const std::string& key)>;

  /// The template at the location, or null (the facade logs why).
  static const platform::Template* LoadTemplate(const std::string& key);
  /// The sprite at the location (an atlas key "<atlas>[<sprite>]" too), or null.
  static platform::Sprite* LoadSprite(const std::string& key);
  /// Replace the loaders (null: back to the loading facade).
  static void SetTemplateLoader(TemplateLoader loader);
  static void SetSpriteLoader(SpriteLoader loader);

  /// "<piece templates>/<name>.prefab": the views' own templates.
  static std::string PieceTemplateKey(const std::string& name);
  /// "<item breaking effects>/<name>.prefab".
  static std::string BreakEffectKey(const std::string& name);
  /// "<normal effects>/<name>.prefab".
  static std::string NormalEffectKey(const std::string& name);
  /// "<effect templates>/<name>.prefab": effects copied as they are, outside the pools.
  static std::string EffectKey(const std::string& name);
};

}  // namespace Vantor
