#pragma once

#include <cstdint>

#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace Vantor {

namespace platform {
class Transform;
}

/// The board's static maths helpers: cell <-> board-space conversions, turns about a point, angles
/// between directions and rectangle overlaps.
///
/// Board space is the local space of the board root. Cells are 1.22 units apart; the centre of cell
/// (0, 0) lies at (-4.85, -5.75). The board controller tells us its root with set_boardRoot; until it
/// does (automatic play without a board object, tests), board space is world space.
class MathUtils {
 public:
  /// Distance between the centres of two neighbouring cells.
  static constexpr float kCellSize = 1.22f;
  static constexpr float kHalfCellSize = 0.605f;
  /// Board position of the centre of cell (0, 0).
  static constexpr float kBoardOriginX = -4.85f;
  static constexpr float kBoardOriginY = -5.75f;

  /// The node whose local space is board space (null: world space). Kept as a weak handle.
  static void set_boardRoot(platform::Transform* root);
  static platform::Transform* boardRoot();

  /// From the parent's local space to world space and on into board space.
  static platform::Vector3 LocalPositionToBoardPosition(const platform::Transform& parent,
                                                        platform::Vector3 localPosition);
  /// A board position in the parent's local space.
  static platform::Vector3 BoardPositionToLocalPosition(const platform::Transform& parent,
                                                        platform::Vector3 boardPosition);

  /// The cell a board position falls in; it may lie outside the board.
  static platform::Vector2Int PositionToGridPos(platform::Vector3 boardPosition);
  /// The centre of a cell in board space (z 0).
  static platform::Vector3 GridPosToPosition(platform::Vector2Int cell);
  static int32_t LocalXToGridPosX(float x);
  static int32_t LocalYToGridPosY(float y);

  /// centre + (position - centre) turned by `angle` degrees about `axis`.
  static platform::Vector3 RotateRound(platform::Vector3 position, platform::Vector3 center, platform::Vector3 axis,
                                       float angle);

  /// The unsigned angle between the two directions, made 0..360 by the side `to` lies on seen from
  /// above (the y component of from x to): the angle itself when from.z*to.x - from.x*to.z > 0, else
  /// 360 minus it (so two equal directions give 360).
  static float GetAngle360(platform::Vector3 from, platform::Vector3 to);
  /// The angle in degrees from `from` to `to` in the x-y plane, counter-clockwise positive, in [0, 360).
  /// 0 when either is the zero vector.
  static float GetZAngle360(platform::Vector3 from, platform::Vector3 to);

  /// Sine ease-in: end - cos(time / maxTime * pi/2) * end + start.
  static float EaseInSine(float start, float end, float time, float maxTime);

  /// Cells shared by two cell rectangles (x, y, width, height); 0 when they do not overlap (rectangles that
  /// only touch share no cell).
  static int32_t GetIntersect(const platform::RectInt& a, const platform::RectInt& b);
  /// Whether two rectangles overlap; touching edges count.
  static bool Intersect(const platform::Rect& a, const platform::Rect& b);
};

}  // namespace Vantor
