#pragma once

// The frame's draw items as the render model produces them: a flat list of quads in screen pixels (origin at
// the bottom-left corner, y up), sorted in draw order. A presenter reads only this list.
//
// The list follows change: the renderers that can draw are registered (RenderRegistry), each keeps its
// items, and a frame redoes only the items of renderers that were marked dirty, whose transforms moved or
// whose particles live; a frame in which nothing changed reuses the whole sorted list.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {

class Camera;
class Renderer;

/// Draw order: cameras by depth, then the sorting layer's place in the table, then the order in the layer,
/// then distance from the camera (the farther drawn first).
struct RenderSortKey {
  float cameraDepth = 0.0f;
  int32_t layerOrder = 0;
  int32_t orderInLayer = 0;
  float depth = 0.0f;
};

/// True when a is drawn before b. A strict weak order even with NaN values (NaN counts as 0).
bool RenderDrawsBefore(const RenderSortKey& a, const RenderSortKey& b);

enum class RenderItemKind : int32_t { Sprite = 0, Particle = 1, Text = 2, Line = 3, Triangle = 4 };

struct RenderItem {
  RenderItemKind kind = RenderItemKind::Sprite;
  /// The renderer that made the item and the camera it was seen through (instance ids).
  int32_t rendererId = 0;
  int32_t cameraId = 0;
  /// Texture name for the presenter's texture cache; empty draws a plain quad in the colour.
  std::string texture;
  /// Part of the texture, in texture pixels from its bottom-left corner; empty means all of it.
  Rect source;
  /// Where the pivot lands, in screen pixels.
  Vector2 position;
  /// The quad's size in screen pixels.
  Vector2 size;
  /// Degrees, counter-clockwise, about the pivot.
  float rotation = 0.0f;
  /// The pivot as a fraction of the size from the quad's bottom-left corner.
  Vector2 pivot = {0.5f, 0.5f};
  /// The renderer's colour times its material's tint.
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  /// When set, only the part inside `clip` (screen pixels) is drawn: sprite masks and partial cameras.
  bool clipped = false;
  Rect clip;
  /// The material's main texture offset and scale.
  Vector2 textureOffset;
  Vector2 textureScale = Vector2::one();
  /// Triangle items (meshes): the three corners in screen pixels and their vertex colours (times the
  /// material's tint); `position`, `size` and `rotation` are not used.
  std::array<Vector2, 3> points{};
  std::array<Color, 3> colors{};
  /// Text items: the label's text and font.
  std::string text;
  std::string font;
  RenderSortKey key;
};

/// One registered renderer with the items it made at its last build (for every camera).
struct RenderSlot {
  Renderer* renderer = nullptr;
  std::vector<RenderItem> items;
  /// Transform::changeCount() when the items were made; a transform chain stamped later has moved.
  uint64_t builtAt = 0;
  int32_t layer = 0;
  bool built = false;
};

/// A perspective camera draws sprites, particles and labels as billboards facing it, sized by their distance;
/// a mesh (a MeshRenderer with a MeshFilter) is drawn as its triangles, each sorted by its mean distance and
/// cut at the near plane (the part behind it is left out).
///
/// The visible renderers of one camera as draw items in draw order, made afresh. Visible: enabled on an active object
/// whose layer the camera sees, with something to draw, and overlapping the camera's part of the screen.
/// A renderer visible only inside masks is clipped to the box of the masks that act on it, and not drawn
/// when none does; one visible only outside masks is drawn whole (a box clip cannot cut a hole).
std::vector<RenderItem> BuildDrawList(const Camera& camera);
/// Every enabled camera's items, cameras by depth, in one sorted list (a copy of CurrentDrawList()).
std::vector<RenderItem> BuildDrawList();
/// The same list without the copy: brought up to date with what changed since the last call. The reference
/// stays valid until the next call.
const std::vector<RenderItem>& CurrentDrawList();
/// Grows whenever CurrentDrawList() came out different from the call before.
uint64_t DrawListVersion();
/// Stable sort into draw order; equal keys keep the older camera, then the older renderer, first.
void SortDrawList(std::vector<RenderItem>& items);

}  // namespace Vantor::platform
