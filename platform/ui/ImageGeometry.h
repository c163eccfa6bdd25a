#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/ui/UiQuad.h"

namespace Vantor::platform {

enum class ImageType : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod : int32_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

/// Where a fill starts, by method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 the corner
/// BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 the edge Bottom 0, Left 1, Top 2, Right 3;
/// Radial360 the direction Bottom 0, Right 1, Top 2, Left 3.
enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };
enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };
enum class Origin90 : int32_t { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 : int32_t { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 : int32_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

/// What the image shapes need of a sprite. Without a sprite: no texture, an empty rectangle, no border.
struct SpriteFrame {
  std::string texture;
  /// The sprite's rectangle in its texture, in pixels from the texture's bottom-left corner.
  Rect rect;
  Vector2 textureSize;
  /// Nine-slice borders in sprite pixels: left, bottom, right, top.
  Vector4 border;
  /// Sprite pixels per local unit of the rectangle.
  float pixelsPerUnit = 1.0f;
};

/// The sprite stretched over the rectangle.
void BuildSimpleImage(const Rect& rect, const SpriteFrame& sprite, std::vector<UiQuad>& out);
/// Nine slices: the corners keep their size, the edges stretch along, the centre both ways (left out unless
/// `fillCenter`). Borders larger than the rectangle shrink in proportion. Without a border: simple.
void BuildSlicedImage(const Rect& rect, const SpriteFrame& sprite, bool fillCenter, std::vector<UiQuad>& out);
/// The part `amount` (0..1) of the sprite, cut by the method from the origin. Radial fills sweep from the
/// origin's edge, clockwise or not, and cut the unit square of the sprite, so a half fill of a Radial360 cuts
/// through the centre whatever the rectangle's aspect.
void BuildFilledImage(const Rect& rect, const SpriteFrame& sprite, FillMethod method, int32_t origin, float amount,
                      bool clockwise, std::vector<UiQuad>& out);

}  // namespace Vantor::platform
