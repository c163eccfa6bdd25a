#pragma once

#include <vector>

#include "platform/core/Vector.h"
#include "platform/presenter/DrawList.h"
#include "platform/ui/PointerEventData.h"

namespace Vantor::platform {

class Canvas;
class Graphic;

/// A graphic as the canvases draw it this frame.
struct CanvasGraphic {
  Graphic* graphic = nullptr;
  /// The graphic's own (nearest) canvas.
  const Canvas* canvas = nullptr;
  SortKey key;
  /// The alpha of the canvas groups above it.
  float groupAlpha = 1.0f;
  /// No canvas group above it lets the pointer through, and a raycaster sits on its canvas or above.
  bool hittable = true;
  /// The raycaster above it turns away graphics that face away.
  bool ignoreReversed = true;
  /// A rectangular mask above it: drawn and hit only inside `clip` (screen pixels from the bottom-left).
  bool clipped = false;
  DrawRect clip;
};

/// Every enabled graphic on an active object under an enabled canvas, in draw order: canvases by their
/// sort keys (equal keys in the order the canvases were made), then hierarchy order within a canvas.
/// World canvases without a camera are left out. Rectangular masks above a graphic give it their overlap.
std::vector<CanvasGraphic> CollectCanvasGraphics();

/// The draw items of the graphics, in screen pixels with their canvases' keys.
void AppendCanvasDrawItems(const std::vector<CanvasGraphic>& graphics, DrawList& out);

/// The hittable graphics under a screen point, the top-most (drawn last) first.
std::vector<RaycastResult> RaycastCanvasGraphics(const std::vector<CanvasGraphic>& graphics, Vector2 screenPoint);

}  // namespace Vantor::platform
