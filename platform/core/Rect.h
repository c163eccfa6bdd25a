#pragma once

#include "platform/core/Vector.h"

namespace Vantor::platform {

/// An axis-aligned rectangle by its minimum corner and size (y up; screen rectangles start bottom left).
struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  float xMin() const { return Mathf::Min(x, x + width); }
  float yMin() const { return Mathf::Min(y, y + height); }
  float xMax() const { return Mathf::Max(x, x + width); }
  float yMax() const { return Mathf::Max(y, y + height); }
  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  Vector2 min() const { return {xMin(), yMin()}; }
  Vector2 max() const { return {xMax(), yMax()}; }

  /// Inside when min <= p < max on both axes (the far edges are outside).
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  /// The point at normalised coordinates (0..1 across the rectangle).
  static Vector2 NormalizedToPoint(const Rect& r, Vector2 n) { return {r.x + r.width * n.x, r.y + r.height * n.y}; }
  static Vector2 PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
  }
  bool operator==(const Rect& o) const = default;
};

/// An integer rectangle (pixel regions).
struct RectInt {
  int32_t x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2Int p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const RectInt& o) const = default;
};

}  // namespace Vantor::platform
