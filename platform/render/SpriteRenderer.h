#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Vantor::platform {

enum class SpriteDrawMode : int32_t { Simple = 0, Sliced = 1, Tiled = 2 };

/// How a renderer reacts to sprite masks.
enum class SpriteMaskInteraction : int32_t { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

/// Draws a sprite at its object's position, tinted, flipped, on its sorting layer and order.
/// The sprite belongs to whoever made it (an atlas); the renderer keeps a Ref, so a sprite that is gone
/// draws nothing.
class SpriteRenderer : public Renderer {
 public:
  /// Finds a sprite by the name a template gives ("atlas/sprite" or whatever the asset layer understands).
  using SpriteResolver = std::function<Sprite*(std::string_view name)>;
  /// Set once by the asset layer so that templates can name their sprites; without it a template's sprite
  /// name is kept but no sprite is found.
  static void SetSpriteResolver(SpriteResolver resolver);
  /// The sprite the resolver gives for a name; null without a resolver or for an empty name.
  static Sprite* ResolveSprite(std::string_view name);

  Sprite* sprite() const { return sprite_.get(); }
  /// In Simple mode the size follows the sprite.
  void set_sprite(Sprite* sprite);
  /// The name the sprite was set by (the sprite's own name, or the template's text).
  const std::string& spriteName() const { return spriteName_; }

  Color color() const { return color_; }
  void set_color(Color color);
  /// Changes only the alpha of the colour.
  void set_alpha(float alpha) { set_color(color_.WithAlpha(alpha)); }
  bool flipX() const { return flipX_; }
  void set_flipX(bool flip);
  bool flipY() const { return flipY_; }
  void set_flipY(bool flip);
  SpriteDrawMode drawMode() const { return drawMode_; }
  void set_drawMode(SpriteDrawMode mode);
  /// The drawn size in local units for Sliced and Tiled; follows the sprite in Simple mode.
  Vector2 size() const { return size_; }
  void set_size(Vector2 size);
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void set_maskInteraction(SpriteMaskInteraction interaction);

  /// The size drawn in the object's local units: the sprite's in Simple mode, size() otherwise.
  Vector2 drawSize() const;
  /// The drawn box around the pivot in local space.
  Bounds localBounds() const;
  Bounds bounds() const override;

  void Serialize(FieldSet& fields) override;

 private:
  Ref<Sprite> sprite_;
  std::string spriteName_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

/// The world box of a local box under a transform (the box around its eight transformed corners).
Bounds TransformBounds(const Transform& transform, const Bounds& local);

}  // namespace Vantor::platform
