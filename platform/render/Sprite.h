#pragma once

#include <memory>
#include <string>

#include "platform/core/Bounds.h"
#include "platform/core/Object.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/render/Texture.h"

namespace Vantor::platform {

/// A picture cut from a texture: the rectangle in texture pixels (from the texture's bottom-left corner),
/// the pivot that lands on the renderer's position, and how many texture pixels make one world unit.
/// Whoever made the sprite owns it (an atlas owns its sprites); renderers keep a Ref.
class Sprite : public Object {
 public:
  /// Throws ArgumentError when pixelsPerUnit is not positive, the rectangle has a negative size, or the
  /// rectangle does not lie within the texture. `pivot` is normalised: (0.5, 0.5) is the rectangle's centre.
  static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, std::string name = {});

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  /// The texture's name, empty without a texture.
  const std::string& textureName() const;
  Rect rect() const { return rect_; }
  /// The pivot in pixels from the rectangle's bottom-left corner.
  Vector2 pivot() const { return pivot_; }
  /// The pivot as a fraction of the rectangle (0.5, 0.5 for a centred sprite).
  Vector2 normalizedPivot() const;
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Nine-slice borders in pixels: left, bottom, right, top.
  Vector4 border() const { return border_; }
  void set_border(Vector4 border) { border_ = border; }

  /// The size in world units at scale 1.
  Vector2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  /// The box the sprite covers around its pivot, in the renderer's local space (z extent 0).
  Bounds bounds() const;

 private:
  Sprite() = default;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

}  // namespace Vantor::platform
