#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/SdlHandles.h"

namespace Vantor::platform {

class TextureCache;

/// Draws a DrawList onto any SDL renderer (a window's or a software one), so the window and the screenshot
/// canvas draw exactly alike.
class DrawListRenderer {
 public:
  /// The four screen corners of an item in SDL's space (origin top-left, y down) with texture coordinates,
  /// in the order bottom-left, bottom-right, top-right, top-left of the source. Empty when the item cannot be
  /// drawn (zero size, a value that is not finite or absurdly large).
  static std::optional<std::array<SDL_Vertex, 4>> Corners(const DrawItem& item, int32_t textureWidth,
                                                          int32_t textureHeight, int32_t screenHeight);

  /// A triangle item cut to the screen and a small band around it, in SDL's space with its colours mixed at
  /// the cuts: 0 or 3 to 7 corners of a convex polygon, in order. Rasterisers overflow on corners far off
  /// screen (a ground face running up to the near plane), so faces are cut before they are drawn.
  static std::vector<SDL_Vertex> ClippedTriangle(const DrawItem& item, int32_t screenWidth, int32_t screenHeight);

  /// The item's clip rectangle in SDL's space; width 0 when nothing of it remains on screen.
  static SDL_Rect ClipRect(const DrawRect& clip, int32_t screenHeight);

  /// Indices of the list's items in draw order (stable by SortKey).
  static std::vector<size_t> DrawOrder(const DrawList& list);

  /// Draws every item in draw order over what the renderer holds. Leaves the clip rectangle off.
  static void Draw(SDL_Renderer* renderer, TextureCache& textures, const DrawList& list);
};

}  // namespace Vantor::platform
