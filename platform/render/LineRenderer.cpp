/*
 * Holds a polyline's points, width keys and colours and derives world points, widths and bounds
 * from them. Setters that change geometry end in MarkDirty, and several return early when nothing
 * changed, to avoid needless rebuilding. Loading goes through the same setters, so loaded data
 * obeys the same rules as data set from code.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

void LineRenderer::set_positionCount(int32_t count) {
  const auto size = static_cast<size_t>(std::max(count, 0));
  if (size == positions_.size()) return;
  positions_.resize(size, Vector3::zero());
  MarkDirty();
}

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<size_t>(index)] = position;
  MarkDirty();
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
  positions_ = positions;
  MarkDirty();
}

void LineRenderer::set_useWorldSpace(bool world) {
  if (world == useWorldSpace_) return;
  useWorldSpace_ = world;
  MarkDirty();
}

// Sorting comes before the comparison, so the same keys in another order do not count as a change.
// Keys at equal times keep their given order, which lets two of them form a sudden step in width.
void LineRenderer::set_widthCurve(std::vector<LineWidthKey> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const LineWidthKey& a, const LineWidthKey& b) { return a.time < b.time; });
  if (keys == widthKeys_) return;
  widthKeys_ = std::move(keys);
  MarkDirty();
}

void LineRenderer::set_widthMultiplier(float multiplier) {
  if (multiplier == widthMultiplier_) return;
  widthMultiplier_ = multiplier;
  MarkDirty();
}

float LineRenderer::WidthAt(float fraction) const {
  if (widthKeys_.empty()) return widthMultiplier_;
  // The negated comparison also sends a NaN fraction to the first key.
  if (!(fraction > widthKeys_.front().time)) return widthKeys_.front().value * widthMultiplier_;
  if (!(fraction < widthKeys_.back().time)) return widthKeys_.back().value * widthMultiplier_;
  for (size_t i = 1; i < widthKeys_.size(); ++i) {
    const LineWidthKey& a = widthKeys_[i - 1];
    const LineWidthKey& b = widthKeys_[i];
    if (fraction > b.time) continue;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (fraction - a.time) / span : 1.0f;
    // With keys (0, 1) and (1, 3) and a multiplier of 2, fraction 0.25 gives (1 + 2 * 0.25) * 2 =
    // 3.
    return (a.value + (b.value - a.value) * t) * widthMultiplier_;
  }
  return widthKeys_.back().value * widthMultiplier_;
}

void LineRenderer::set_color(Color color) {
  startColor_ = endColor_ = color;
  // Asks for material() only when the colour differs from the one the shared material already has.
  if (color == sharedMaterial().color()) return;
  material().set_color(color);
}

void LineRenderer::set_colors(Color start, Color end) {
  set_color(start);
  // Must follow set_color, which overwrites both ends with the start colour.
  endColor_ = end;
}

Vector3 LineRenderer::WorldPoint(int32_t index) const {
  Vector3 p = GetPosition(index);
  return useWorldSpace_ ? p : transform().TransformPoint(p);
}

// Boxes the world points, then grows the box by the largest absolute width, since the quads reach
// beyond the points themselves. The search starts at the multiplier, so keys below 1 do not make
// the margin smaller than that.
Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Renderer::bounds();
  Bounds box(WorldPoint(0), Vector3::zero());
  float widest = widthMultiplier_;
  for (const LineWidthKey& key : widthKeys_) widest = std::max(widest, std::fabs(key.value * widthMultiplier_));
  for (int32_t i = 1; i < positionCount(); ++i) box.Encapsulate(WorldPoint(i));
  box.Expand(std::fabs(widest));
  return box;
}

// Fields pass through local copies; when writing, the object is left untouched. Width keys travel
// as (time, value) pairs.
void LineRenderer::Serialize(FieldSet& fields) {
  Renderer::Serialize(fields);
  std::vector<Vector3> positions = positions_;
  fields.Field("positions", positions);
  bool world = useWorldSpace_;
  fields.Field("useWorldSpace", world);
  std::vector<Vector2> keys;
  for (const LineWidthKey& key : widthKeys_) keys.emplace_back(key.time, key.value);
  fields.Field("widthCurve", keys);
  float multiplier = widthMultiplier_;
  fields.Field("widthMultiplier", multiplier);
  Color tint = color();
  fields.Field("color", tint);
  if (!fields.reading()) return;
  SetPositions(positions);
  set_useWorldSpace(world);
  std::vector<LineWidthKey> read;
  for (Vector2 key : keys) read.push_back({key.x, key.y});
  set_widthCurve(std::move(read));
  set_widthMultiplier(multiplier);
  set_color(tint);
}

}  // namespace Vantor::platform
