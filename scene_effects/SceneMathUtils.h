#pragma once

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace Vantor {

namespace platform {
class SceneObject;
}

/// Chance draws, random offsets, overlap tests and short-lived debug boxes for the scenery. Draws use the
/// engine's shared random source: a float draw covers [a, b] with both ends, a whole-number draw [a, b).
class SceneMathUtils {
 public:
  SceneMathUtils() = delete;

  /// `percent` ≥ a draw in [0, 1].
  static bool getChance(float percent);
  /// `percent` ≥ a draw in [0, max].
  static bool getChance(float percent, float max);
  /// `percent` ≥ a whole draw in [0, 100).
  static bool getChanceInt(int32_t percent);
  /// (a draw in [−amount, amount], 0, another).
  static platform::Vector3 getRandomPos(float amount);

  /// A debug box over a ground rectangle, tinted, gone after half a second; null (logged) without its template.
  static platform::SceneObject* drawCheckBox(platform::Rect rect, platform::Color color);
  /// A debug box at `center` facing `dir`: `width` across, `length` along, at least 0.2 high.
  static platform::SceneObject* drawCheckBox(platform::Vector3 center, platform::Vector3 dir, float width, float length,
                                             float height, platform::Color color);

  /// The rectangle lies on the ground (its x along world x, its y along world z); true when its nearest
  /// point lies within `r` of (center.x, center.z).
  static bool circleIntersects(platform::Rect rect, platform::Vector3 center, float r);
  /// Overlap with the edges included: rectangles that only touch intersect.
  static bool rectIntersects(platform::Rect a, platform::Rect b);
  /// In the plane: true when the target lies less than `width` + `bodyRange` along `dir` from `center`
  /// (either way, the full width) and at most `height`/2 + `bodyRange` across it.
  static bool pointInBoxCheck(platform::Vector2 targetPos, platform::Vector2 center, platform::Vector2 dir, float width,
                              float height, float bodyRange);
};

}  // namespace Vantor
