/*
 * Converts points between a parent's local space, world space, board space and integer cells, and
 * holds small helpers for angles, easing and rectangle overlap. Both local/board conversions pass
 * through world space and read one shared root handle, so their results depend on the root set at
 * that moment. The cell functions expect board-space values and do not consult the root.
 */
#include "foundation/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Mathf;
using platform::Vector2Int;
using platform::Vector3;

namespace {
platform::Ref<platform::Transform>& BoardRoot() {
  static platform::Ref<platform::Transform> root;
  return root;
}
}  // namespace

void MathUtils::set_boardRoot(platform::Transform* root) { BoardRoot() = root; }
platform::Transform* MathUtils::boardRoot() { return BoardRoot().get(); }

Vector3 MathUtils::LocalPositionToBoardPosition(const platform::Transform& parent, Vector3 localPosition) {
  Vector3 world = parent.TransformPoint(localPosition);
  platform::Transform* root = boardRoot();
  return root != nullptr ? root->InverseTransformPoint(world) : world;
}

Vector3 MathUtils::BoardPositionToLocalPosition(const platform::Transform& parent, Vector3 boardPosition) {
  platform::Transform* root = boardRoot();
  Vector3 world = root != nullptr ? root->TransformPoint(boardPosition) : boardPosition;
  return parent.InverseTransformPoint(world);
}

int32_t MathUtils::LocalXToGridPosX(float x) {
  float shifted = x - kBoardOriginX;
  shifted = shifted + kHalfCellSize;
  // Floor, unlike truncation, keeps positions left of the board negative: x = -6.07 becomes -0.615
  // after both shifts, and -0.615 / 1.22 gives cell -1, not 0.
  return Mathf::FloorToInt(shifted / kCellSize);
}

int32_t MathUtils::LocalYToGridPosY(float y) {
  float shifted = y - kBoardOriginY;
  shifted = shifted + kHalfCellSize;
  return Mathf::FloorToInt(shifted / kCellSize);
}

Vector2Int MathUtils::PositionToGridPos(Vector3 boardPosition) {
  return {LocalXToGridPosX(boardPosition.x), LocalYToGridPosY(boardPosition.y)};
}

Vector3 MathUtils::GridPosToPosition(Vector2Int cell) {
  float x = static_cast<float>(cell.x) * kCellSize;
  float y = static_cast<float>(cell.y) * kCellSize;
  return {x + kBoardOriginX, y + kBoardOriginY, 0.0f};
}

Vector3 MathUtils::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
  return platform::Quaternion::AngleAxis(angle, axis) * (position - center) + center;
}

float MathUtils::GetAngle360(Vector3 from, Vector3 to) {
  float angle = Vector3::Angle(from, to);
  // Only the sign matters here: from +z to +x it is 1, giving 90, while from +x to +z it is -1,
  // giving 270.
  float side = from.z * to.x - from.x * to.z;
  return side > 0.0f ? angle : 360.0f - angle;
}

float MathUtils::GetZAngle360(Vector3 from, Vector3 to) {
  if ((from.x == 0.0f && from.y == 0.0f) || (to.x == 0.0f && to.y == 0.0f)) return 0.0f;
  float angle = (std::atan2(to.y, to.x) - std::atan2(from.y, from.x)) * Mathf::Rad2Deg;
  angle = std::fmod(angle, 360.0f);
  if (angle < 0.0f) angle += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360 in single precision, which would
  // break the half-open range.
  if (angle >= 360.0f) angle = 0.0f;
  return angle;
}

// The end argument acts as the distance travelled, not the final value: start 2 and end 10 run
// from 2 at time 0 to about 12 at maxTime.
float MathUtils::EaseInSine(float start, float end, float time, float maxTime) {
  float turned = std::cos(time / maxTime * (Mathf::PI / 2.0f)) * end;
  return end - turned + start;
}

int32_t MathUtils::GetIntersect(const platform::RectInt& a, const platform::RectInt& b) {
  // 64-bit sums keep x + width from overflowing. Rectangles (0, 0, 3, 3) and (2, 1, 4, 4) share
  // columns 2 to 3 and rows 1 to 3, so 2 cells.
  int64_t left = std::max<int64_t>(a.x, b.x);
  int64_t right = std::min<int64_t>(int64_t{a.x} + a.width, int64_t{b.x} + b.width);
  int64_t bottom = std::max<int64_t>(a.y, b.y);
  int64_t top = std::min<int64_t>(int64_t{a.y} + a.height, int64_t{b.y} + b.height);
  if (right <= left || top <= bottom) return 0;
  int64_t cells = (right - left) * (top - bottom);
  return cells > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cells);
}

bool MathUtils::Intersect(const platform::Rect& a, const platform::Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

}  // namespace Vantor
