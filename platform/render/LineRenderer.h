#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector.h"
#include "platform/render/Renderer.h"

namespace Vantor::platform {

/// One key of a line's width: `time` runs 0..1 along the line's length.
struct LineWidthKey {
  float time = 0.0f;
  float value = 1.0f;
  bool operator==(const LineWidthKey&) const = default;
};

/// A polyline drawn as flat quads, one per segment, in its material's main colour ("_Color"). The width
/// along the line follows the width keys (linear between keys, flat past the first and last), times
/// `widthMultiplier`; without keys it is the multiplier alone. Points are world positions, or local ones
/// with `useWorldSpace` off.
class LineRenderer : public Renderer {
 public:
  int32_t positionCount() const { return static_cast<int32_t>(positions_.size()); }
  /// New points start at the origin; a negative count is 0.
  void set_positionCount(int32_t count);
  /// An index out of range is ignored.
  void SetPosition(int32_t index, Vector3 position);
  /// Zero for an index out of range.
  Vector3 GetPosition(int32_t index) const;
  void SetPositions(const std::vector<Vector3>& positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void set_useWorldSpace(bool world);

  const std::vector<LineWidthKey>& widthCurve() const { return widthKeys_; }
  /// Keys are kept sorted by time.
  void set_widthCurve(std::vector<LineWidthKey> keys);
  float widthMultiplier() const { return widthMultiplier_; }
  void set_widthMultiplier(float multiplier);
  /// The width at a fraction 0..1 of the line's length.
  float WidthAt(float fraction) const;

  Color color() const { return sharedMaterial().color(); }
  /// One colour along the whole line: both ends take it.
  void set_color(Color color);
  /// The colours at the first and the last point. The line is drawn in one colour, the start one.
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void set_colors(Color start, Color end);

  /// A point of the line in world space.
  Vector3 WorldPoint(int32_t index) const;
  Bounds bounds() const override;
  void Serialize(FieldSet& fields) override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  std::vector<LineWidthKey> widthKeys_;
  float widthMultiplier_ = 1.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
};

}  // namespace Vantor::platform
