#pragma once

// What a presenter draws in one frame: a flat list of textured quads that the render model fills from its
// cameras, sprite renderers and particles. The list knows nothing of scene objects, so the drawing side can be
// tested on its own.
//
// Coordinates: every position in a DrawList is in screen pixels with the origin at the bottom-left corner of
// the screen and y pointing up, the engine's screen space (the same space as touch positions). Source
// rectangles are texture pixels from the bottom-left corner of the texture, as sprites store them. Rotation is
// in degrees, counter-clockwise.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::platform {

/// A texture name with this prefix draws the named texture in grey (its luminance, alpha kept).
inline constexpr const char* kGrayTexturePrefix = "@gray:";

/// Colour with alpha, each channel 0..1 (values outside are clamped when drawn).
struct DrawColor {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

struct DrawRect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
  bool empty() const { return !(width > 0.0f) || !(height > 0.0f); }
};

struct DrawPoint {
  float x = 0.0f, y = 0.0f;
};

/// A quad placed like a sprite: the pivot lands on (x, y), the quad turns about it.
struct DrawPlacement {
  float x = 0.0f, y = 0.0f;
  float width = 0.0f, height = 0.0f;
  float rotation = 0.0f;
  /// The pivot as a fraction of the size from the quad's bottom-left corner; (0.5, 0.5) is the centre.
  float pivotX = 0.5f, pivotY = 0.5f;
};

/// How a quad mixes with what is already drawn.
enum class DrawBlend : int32_t { Alpha = 0, Additive = 1 };

/// Draw order: cameras by depth, then sorting layer, then order in layer, then distance (farther first).
/// Items with equal keys keep the order in which they were added.
struct SortKey {
  float cameraDepth = 0.0f;
  /// The position of the item's sorting layer in the sorting-layer table (not its id).
  int32_t layerOrder = 0;
  int32_t orderInLayer = 0;
  /// Distance from the camera along its view; the farther item is drawn first.
  float depth = 0.0f;
};

/// True when a is drawn before b. A strict weak order even when a value is NaN (NaN counts as 0).
bool DrawsBefore(const SortKey& a, const SortKey& b);

struct DrawItem {
  /// Texture name resolved through the texture cache; empty draws a plain quad in the tint colour.
  std::string texture;
  /// Part of the texture to draw, in texture pixels from its bottom-left corner; empty means the whole texture.
  DrawRect source;
  DrawPlacement placement;
  /// When set, the quad's four corners (bottom-left, bottom-right, top-right, top-left of the source) are
  /// given directly in `corners` and `placement` is ignored. Used for meshes bent by their owner.
  bool useCorners = false;
  std::array<DrawPoint, 4> corners{};
  /// With `useCorners`: when set, each corner's point in the texture is given in `uvs` (0..1 of the whole
  /// texture from its bottom-left corner) in place of the source's corners and flips. Used for cut shapes.
  bool useUvs = false;
  std::array<DrawPoint, 4> uvs{};
  /// When set, the item is one plain triangle: `corners[0..2]` in screen pixels, each with its colour in
  /// `cornerColors` (mixed across the face); source, placement and `color` are not used. Meshes. With a
  /// texture, the triangle samples it at `uvs[0..2]` (0..1 from the bottom-left) tinted by its corner colours.
  bool triangle = false;
  std::array<DrawColor, 3> cornerColors{};
  /// Multiplies the texture's colour and alpha.
  DrawColor color;
  DrawBlend blend = DrawBlend::Alpha;
  /// Mirror the image inside its quad (before rotation), as a sprite renderer's flip does.
  bool flipX = false, flipY = false;
  /// When set, only the part of the quad inside `clip` (screen pixels) is drawn: rectangular masks.
  /// An empty clip hides the item.
  bool clipped = false;
  DrawRect clip;
  SortKey key;
};

/// The frame's draw items. Add in any order; Sort puts them in draw order.
class DrawList {
 public:
  /// Appends an item and returns it for further setting. The reference is valid until the next Add or Clear.
  DrawItem& Add(DrawItem item = {});
  void Clear() { items_.clear(); }
  /// Stable sort by SortKey: items with equal keys keep their order of addition.
  void Sort();

  const std::vector<DrawItem>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace Vantor::platform
