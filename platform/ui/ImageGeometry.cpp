#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Mathf.h"

namespace Vantor::platform {

namespace {

// A point of the unit square of the sprite (0..1 both ways) in the rectangle and in the texture.
Vector2 InRect(const Rect& rect, Vector2 unit) {
  return {rect.xMin() + unit.x * rect.width, rect.yMin() + unit.y * rect.height};
}

Vector2 InTexture(const SpriteFrame& sprite, Vector2 unit) {
  if (!(sprite.textureSize.x > 0.0f) || !(sprite.textureSize.y > 0.0f)) return unit;
  return {(sprite.rect.x + unit.x * sprite.rect.width) / sprite.textureSize.x,
          (sprite.rect.y + unit.y * sprite.rect.height) / sprite.textureSize.y};
}

// Where a ray from `from` (inside the unit square or on its edge) at `degrees` leaves the square.
Vector2 LeaveSquare(Vector2 from, float degrees) {
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  float dx = std::cos(radians), dy = std::sin(radians);
  if (std::fabs(dx) < 1e-6f) dx = 0.0f;
  if (std::fabs(dy) < 1e-6f) dy = 0.0f;
  float t = std::numeric_limits<float>::infinity();
  if (dx > 0.0f) t = std::min(t, (1.0f - from.x) / dx);
  if (dx < 0.0f) t = std::min(t, -from.x / dx);
  if (dy > 0.0f) t = std::min(t, (1.0f - from.y) / dy);
  if (dy < 0.0f) t = std::min(t, -from.y / dy);
  if (!std::isfinite(t)) t = 0.0f;
  return {Mathf::Clamp01(from.x + dx * t), Mathf::Clamp01(from.y + dy * t)};
}

struct RadialSetup {
  Vector2 center;
  float clockwiseStart;         // degrees, counter-clockwise from +x
  float counterClockwiseStart;  // degrees
  float sweep;                  // degrees of a full fill
};

RadialSetup Radial(FillMethod method, int32_t origin) {
  int32_t o = ((origin % 4) + 4) % 4;
  if (method == FillMethod::Radial90) {
    // The corner, and the quarter it spans from `low` to `low` + 90.
    static constexpr std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    static constexpr std::array<float, 4> low{0.0f, -90.0f, 180.0f, 90.0f};
    return {corners[o], low[o] + 90.0f, low[o], 90.0f};
  }
  if (method == FillMethod::Radial180) {
    static constexpr std::array<Vector2, 4> edges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    static constexpr std::array<float, 4> low{0.0f, -90.0f, 180.0f, 90.0f};
    return {edges[o], low[o] + 180.0f, low[o], 180.0f};
  }
  static constexpr std::array<float, 4> start{-90.0f, 0.0f, 90.0f, 180.0f};
  return {{0.5f, 0.5f}, start[o], start[o], 360.0f};
}

void BuildRadial(const Rect& rect, const SpriteFrame& sprite, FillMethod method, int32_t origin, float amount,
                 bool clockwise, std::vector<UiQuad>& out) {
  RadialSetup setup = Radial(method, origin);
  float direction = clockwise ? -1.0f : 1.0f;
  float start = clockwise ? setup.clockwiseStart : setup.counterClockwiseStart;
  float sweep = setup.sweep * amount;

  // The filled part is star-shaped from the centre: the centre, where the start ray leaves the square, the
  // square's corners passed on the way, where the end ray leaves it. Drawn as a fan of triangles.
  std::vector<Vector2> outline{LeaveSquare(setup.center, start)};
  struct Passed {
    float along;
    Vector2 corner;
  };
  std::vector<Passed> passed;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    Vector2 offset = corner - setup.center;
    if (offset.sqrMagnitude() < 1e-12f) continue;
    float angle = std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
    float along = std::fmod((angle - start) * direction + 720.0f, 360.0f);
    if (along > 1e-4f && along < sweep - 1e-4f) passed.push_back({along, corner});
  }
  std::sort(passed.begin(), passed.end(), [](const Passed& a, const Passed& b) { return a.along < b.along; });
  for (const Passed& p : passed) outline.push_back(p.corner);
  outline.push_back(LeaveSquare(setup.center, start + direction * sweep));

  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    std::array<Vector2, 3> unit{setup.center, outline[i], outline[i + 1]};
    UiQuad quad;
    quad.texture = sprite.texture;
    quad.useUvs = true;
    // A triangle as a quad whose last corner repeats the third: the second half has no area.
    for (size_t k = 0; k < 4; ++k) {
      Vector2 u = unit[std::min<size_t>(k, 2)];
      quad.corners[k] = InRect(rect, u);
      quad.uvs[k] = InTexture(sprite, u);
    }
    out.push_back(std::move(quad));
  }
}

}  // namespace

void BuildSimpleImage(const Rect& rect, const SpriteFrame& sprite, std::vector<UiQuad>& out) {
  out.push_back(UiQuad::Upright(rect, sprite.texture, sprite.rect));
}

void BuildSlicedImage(const Rect& rect, const SpriteFrame& sprite, bool fillCenter, std::vector<UiQuad>& out) {
  const Vector4& b = sprite.border;
  if (b.x <= 0.0f && b.y <= 0.0f && b.z <= 0.0f && b.w <= 0.0f) {
    BuildSimpleImage(rect, sprite, out);
    return;
  }
  float ppu = sprite.pixelsPerUnit > 0.0f ? sprite.pixelsPerUnit : 1.0f;
  float left = b.x / ppu, bottom = b.y / ppu, right = b.z / ppu, top = b.w / ppu;
  // Borders that do not fit shrink together, so the corners still meet.
  if (left + right > rect.width && left + right > 0.0f) {
    float k = std::max(rect.width, 0.0f) / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > rect.height && bottom + top > 0.0f) {
    float k = std::max(rect.height, 0.0f) / (bottom + top);
    bottom *= k, top *= k;
  }
  const Rect& s = sprite.rect;
  std::array<float, 4> xs{rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
  std::array<float, 4> ys{rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
  std::array<float, 4> sx{s.x, s.x + b.x, s.x + s.width - b.z, s.x + s.width};
  std::array<float, 4> sy{s.y, s.y + b.y, s.y + s.height - b.w, s.y + s.height};
  bool plain = sprite.texture.empty();
  for (size_t j = 0; j < 3; ++j) {
    for (size_t i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
      Rect source = Rect::MinMaxRect(sx[i], sy[j], sx[i + 1], sy[j + 1]);
      // An empty source would mean the whole texture; a slice of no pixels draws nothing instead.
      if (!plain && (!(source.width > 0.0f) || !(source.height > 0.0f))) continue;
      out.push_back(UiQuad::Upright(Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), sprite.texture, source));
    }
  }
}

void BuildFilledImage(const Rect& rect, const SpriteFrame& sprite, FillMethod method, int32_t origin, float amount,
                      bool clockwise, std::vector<UiQuad>& out) {
  float a = Mathf::Clamp01(amount);
  if (!(a > 0.0f)) return;
  const Rect& s = sprite.rect;
  if (method == FillMethod::Horizontal) {
    bool fromRight = origin == static_cast<int32_t>(OriginHorizontal::Right);
    float w = rect.width * a, sw = s.width * a;
    Rect part(fromRight ? rect.xMax() - w : rect.xMin(), rect.yMin(), w, rect.height);
    Rect source(fromRight ? s.x + s.width - sw : s.x, s.y, sw, s.height);
    out.push_back(UiQuad::Upright(part, sprite.texture, sprite.texture.empty() ? Rect() : source));
    return;
  }
  if (method == FillMethod::Vertical) {
    bool fromTop = origin == static_cast<int32_t>(OriginVertical::Top);
    float h = rect.height * a, sh = s.height * a;
    Rect part(rect.xMin(), fromTop ? rect.yMax() - h : rect.yMin(), rect.width, h);
    Rect source(s.x, fromTop ? s.y + s.height - sh : s.y, s.width, sh);
    out.push_back(UiQuad::Upright(part, sprite.texture, sprite.texture.empty() ? Rect() : source));
    return;
  }
  BuildRadial(rect, sprite, method, origin, a, clockwise, out);
}

}  // namespace Vantor::platform
