#pragma once

#include <array>
#include <string>

#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {

/// One textured quad of a graphic in its rectangle's local space (the pivot is the origin, y up).
struct UiQuad {
  /// Texture name for the presenter; empty draws a plain quad in the graphic's colour.
  std::string texture;
  /// The part of the texture in texture pixels from its bottom-left corner; empty means all of it.
  Rect source;
  /// Bottom-left, bottom-right, top-right, top-left of the source.
  std::array<Vector2, 4> corners{};
  /// When set, each corner's texture point (0..1 of the whole texture) in place of the source's corners:
  /// shapes cut out of a sprite, such as radial fills.
  bool useUvs = false;
  std::array<Vector2, 4> uvs{};

  /// An upright quad over `rect` showing `source`.
  static UiQuad Upright(const Rect& rect, std::string texture = {}, Rect source = {}) {
    UiQuad quad;
    quad.texture = std::move(texture);
    quad.source = source;
    quad.corners = {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMax(), rect.yMin()},
                    Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMin(), rect.yMax()}};
    return quad;
  }
};

}  // namespace Vantor::platform
