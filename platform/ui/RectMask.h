#pragma once

#include "platform/presenter/DrawList.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class Camera;

/// Clips what is drawn below it to its own rectangle: the graphics of its descendants show, and take the
/// pointer, only inside it; a mask inside a mask leaves the overlap of both. The graphics on the mask's own
/// object are not clipped by it (a list's backing stays whole). A turned mask clips to the upright box round
/// its corners on screen.
class RectMask : public Component {
 public:
  static constexpr const char* kTypeName = "RectMask";

  /// The rectangle in screen pixels from the bottom-left corner, seen through `camera` (null: an overlay canvas).
  DrawRect ScreenRect(const Camera* camera) const;

  /// The part of two screen rectangles that both cover; empty (zero size) when they do not meet.
  static DrawRect Intersect(const DrawRect& a, const DrawRect& b);
};

}  // namespace Vantor::platform
