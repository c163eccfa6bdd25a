/*
 * Draws a DrawList through SDL, turning y-up screen positions into SDL's y-down vertices. Draw
 * walks the items in the order given by DrawOrder and leaves the list itself unchanged. A triangle
 * item is cut to the screen's surroundings by ClippedTriangle and drawn as a fan, while other
 * items become four vertices in Corners and are drawn as two triangles. Items that would show
 * nothing or have unusable coordinates are skipped one by one, so the rest of the frame still
 * appears.
 */
#include "platform/presenter/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/presenter/TextureCache.h"

namespace Vantor::platform {

namespace {

// Beyond this many pixels from the origin a quad is nonsense from upstream; the rasteriser's fixed-point
// arithmetic would overflow on it, so it is dropped rather than drawn.
constexpr float kCoordinateLimit = 1.0e6f;

// Maps 0..1 to 0..255, so 0.5 becomes 128. The range tests come before the cast because converting
// an out-of-range float to an integer is undefined.
uint8_t Channel(float value) {
  if (!(value > 0.0f)) return 0;  // also NaN
  if (value >= 1.0f) return 255;
  return static_cast<uint8_t>(std::nearbyint(value * 255.0f));
}

// Clamping first keeps the cast in range, even for an infinite edge. NaN would pass through clamp,
// so callers must rule it out, as ClipRect does.
int32_t PixelEdge(float value) {
  return static_cast<int32_t>(std::nearbyint(std::clamp(value, -kCoordinateLimit, kCoordinateLimit)));
}

bool Drawable(float value) { return std::isfinite(value) && std::fabs(value) <= kCoordinateLimit; }

// Corners of a placed quad in y-up screen space: bottom-left, bottom-right, top-right, top-left.
// A negative size simply mirrors the quad about its pivot.
std::array<DrawPoint, 4> PlacedCorners(const DrawPlacement& p) {
  // Edges are measured from the pivot, so that the turn is about it: a width of 100 with pivotX
  // 0.5 runs from -50 to 50. At 90 degrees the point (50, 0) lands at (0, 50), which is
  // counter-clockwise with y up.
  float left = -p.pivotX * p.width, right = (1.0f - p.pivotX) * p.width;
  float bottom = -p.pivotY * p.height, top = (1.0f - p.pivotY) * p.height;
  float radians = p.rotation * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  auto place = [&](float x, float y) { return DrawPoint{p.x + x * c - y * s, p.y + x * s + y * c}; };
  return {place(left, bottom), place(right, bottom), place(right, top), place(left, top)};
}

}  // namespace

// Gives the quad's vertices in the order bottom-left, bottom-right, top-right, top-left, which
// Draw's indices rely on. Returns nothing when the texture or the placement has no size, or when
// any corner is unusable.
std::optional<std::array<SDL_Vertex, 4>> DrawListRenderer::Corners(const DrawItem& item, int32_t textureWidth,
                                                                   int32_t textureHeight, int32_t screenHeight) {
  if (textureWidth <= 0 || textureHeight <= 0) return std::nullopt;
  // Only a size of exactly 0 is dropped, since a negative one is a mirrored quad.
  if (!item.useCorners && (item.placement.width == 0.0f || item.placement.height == 0.0f)) return std::nullopt;
  std::array<DrawPoint, 4> points = item.useCorners ? item.corners : PlacedCorners(item.placement);

  DrawRect source = item.source;
  if (source.empty()) source = {0.0f, 0.0f, static_cast<float>(textureWidth), static_cast<float>(textureHeight)};
  float tw = static_cast<float>(textureWidth), th = static_cast<float>(textureHeight);
  // Texture rows run top-down while sources count from the bottom.
  float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
  // For a texture 64 high, a source with y 0 and height 32 gives vBottom 1 and vTop 0.5, the lower
  // half of the image.
  float vBottom = (th - source.y) / th, vTop = (th - (source.y + source.height)) / th;
  // Flips swap texture coordinates and leave the corners alone, so the quad's outline and rotation
  // do not change.
  if (item.flipX) std::swap(u0, u1);
  if (item.flipY) std::swap(vBottom, vTop);
  std::array<SDL_FPoint, 4> uvs{{{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}}};
  // These replace the source's coordinates after the flips, so source and flips have no effect
  // here.
  if (item.useCorners && item.useUvs)
    for (size_t i = 0; i < 4; ++i) uvs[i] = {item.uvs[i].x, 1.0f - item.uvs[i].y};

  SDL_Color color{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b), Channel(item.color.a)};
  std::array<SDL_Vertex, 4> vertices;
  float height = static_cast<float>(screenHeight);
  for (size_t i = 0; i < 4; ++i) {
    // One bad corner drops the whole quad, as the remaining ones would draw a different shape.
    if (!Drawable(points[i].x) || !Drawable(points[i].y) || !std::isfinite(uvs[i].x) || !std::isfinite(uvs[i].y)) {
      return std::nullopt;
    }
    vertices[i] = SDL_Vertex{{points[i].x, height - points[i].y}, color, uvs[i]};
  }
  return vertices;
}

// Cuts the triangle against four edges around the screen, one after the other, and returns a
// convex polygon in SDL's y-down space. Each edge can add one corner, so the result has 3 to 7
// corners, or none when nothing is left. Corners may lie far off screen, because the cut brings
// them close before SDL sees them.
std::vector<SDL_Vertex> DrawListRenderer::ClippedTriangle(const DrawItem& item, int32_t screenWidth,
                                                          int32_t screenHeight) {
  // Corners with float colours, so that cuts mix them before they are rounded.
  struct Corner {
    float x, y;
    DrawColor color;
    float u, v;
  };
  std::vector<Corner> polygon;
  const float height = static_cast<float>(screenHeight);
  for (size_t i = 0; i < 3; ++i) {
    const DrawPoint& p = item.corners[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
    polygon.push_back({p.x, height - p.y, item.cornerColors[i], item.uvs[i].x, 1.0f - item.uvs[i].y});
  }
  // The cut lies 64 pixels outside the screen, so the new edges it makes stay out of sight.
  constexpr float kBand = 64.0f;
  // In the order left, right, top, bottom with y down; even sides are lower limits and odd sides
  // upper ones.
  const float edges[4] = {-kBand, static_cast<float>(screenWidth) + kBand, -kBand, height + kBand};
  for (int side = 0; side < 4 && !polygon.empty(); ++side) {
    // Keeps the part with x (sides 0, 1) or y (sides 2, 3) on the screen's side of this edge.
    auto inside = [&](const Corner& c) {
      const float v = side < 2 ? c.x : c.y;
      return side % 2 == 0 ? v >= edges[side] : v <= edges[side];
    };
    auto value = [&](const Corner& c) { return side < 2 ? c.x : c.y; };
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Corner& a = polygon[i];
      const Corner& b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      // Only a polygon edge with one end on each side crosses the cut and needs a new corner.
      if (inside(a) == inside(b)) continue;
      // The share of the way from a to b at which the cut lies. From x -164 to 36 with the cut at
      // -64 it is 100 / 200 = 0.5. The divisor is not 0, as one end is inside and the other is
      // not. Colour and texture position are mixed by the same share, so the visible part looks as
      // it would uncut.
      const float f = (edges[side] - value(a)) / (value(b) - value(a));
      auto mix = [f](float u, float v) { return u + (v - u) * f; };
      kept.push_back({mix(a.x, b.x),
                      mix(a.y, b.y),
                      {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                       mix(a.color.a, b.color.a)},
                      mix(a.u, b.u),
                      mix(a.v, b.v)});
    }
    polygon = std::move(kept);
  }
  if (polygon.size() < 3) return {};
  std::vector<SDL_Vertex> vertices;
  for (const Corner& c : polygon)
    vertices.push_back(SDL_Vertex{
        {c.x, c.y},
        {Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)},
        item.texture.empty() ? SDL_FPoint{0.5f, 0.5f} : SDL_FPoint{c.u, c.v}});
  return vertices;
}

// Turns a y-up mask into SDL's y-down rectangle: on a screen 720 high, y 100 with height 50
// becomes top 570 and bottom 620. An empty or non-finite mask gives a zero rectangle, which Draw
// takes as a reason to skip the item.
SDL_Rect DrawListRenderer::ClipRect(const DrawRect& clip, int32_t screenHeight) {
  if (clip.empty() || !std::isfinite(clip.x) || !std::isfinite(clip.y) || !std::isfinite(clip.width) ||
      !std::isfinite(clip.height)) {
    return {0, 0, 0, 0};
  }
  // The edges are rounded, not the size, so two masks that meet at 10.4 both end on pixel 10 with
  // no gap or overlap.
  int32_t left = PixelEdge(clip.x), right = PixelEdge(clip.x + clip.width);
  int32_t top = screenHeight - PixelEdge(clip.y + clip.height), bottom = screenHeight - PixelEdge(clip.y);
  if (right <= left || bottom <= top) return {0, 0, 0, 0};
  return {left, top, right - left, bottom - top};
}

// Sorts indices in place of items, so the const list is not copied. The sort is stable, so items
// with equal keys keep the order in which they were added.
std::vector<size_t> DrawListRenderer::DrawOrder(const DrawList& list) {
  std::vector<size_t> order(list.size());
  std::iota(order.begin(), order.end(), size_t{0});
  const auto& items = list.items();
  std::stable_sort(order.begin(), order.end(),
                   [&items](size_t a, size_t b) { return DrawsBefore(items[a].key, items[b].key); });
  return order;
}

void DrawListRenderer::Draw(SDL_Renderer* renderer, TextureCache& textures, const DrawList& list) {
  int32_t screenWidth = 0, screenHeight = 0;
  if (SDL_GetRendererOutputSize(renderer, &screenWidth, &screenHeight) != 0) return;
  // Two triangles that share the diagonal from bottom-left to top-right.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  const auto& items = list.items();
  for (size_t index : DrawOrder(list)) {
    const DrawItem& item = items[index];
    if (item.triangle) {
      // This path does not look at item.color; a triangle's transparency comes from its corner
      // colours.
      const std::vector<SDL_Vertex> corners = ClippedTriangle(item, screenWidth, screenHeight);
      if (corners.empty()) continue;
      if (item.clipped) {
        SDL_Rect clip = ClipRect(item.clip, screenHeight);
        if (clip.w <= 0 || clip.h <= 0) continue;
        SDL_RenderSetClipRect(renderer, &clip);
      } else {
        SDL_RenderSetClipRect(renderer, nullptr);
      }
      // SDL uses the renderer's blend mode for geometry without a texture and the texture's own
      // mode for geometry with one.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_Texture* faceTexture = nullptr;
      if (!item.texture.empty()) {
        faceTexture = textures.Get(item.texture).texture;
        // A null texture would make SDL fill the face with plain colour, so an item whose named
        // texture is not available is skipped.
        if (faceTexture == nullptr) continue;
        SDL_SetTextureBlendMode(faceTexture,
                                item.blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      }
      // The polygon is convex, so a fan from corner 0 covers it: five corners give (0,1,2),
      // (0,2,3) and (0,3,4).
      for (size_t k = 1; k + 1 < corners.size(); ++k) {
        const SDL_Vertex face[3] = {corners[0], corners[k], corners[k + 1]};
        SDL_RenderGeometry(renderer, faceTexture, face, 3, nullptr, 0);
      }
      continue;
    }
    // Tested before the texture lookup, so a fully transparent item costs none. A NaN alpha is
    // skipped too.
    if (!(item.color.a > 0.0f)) continue;
    const TextureCache::Entry& texture = textures.Get(item.texture);
    if (texture.texture == nullptr) continue;
    auto vertices = Corners(item, texture.width, texture.height, screenHeight);
    if (!vertices) continue;

    // The test uses the box around the quad, so a turned quad just past a screen corner may still
    // be sent to SDL, but a visible one is not dropped.
    float minX = vertices->front().position.x, maxX = minX, minY = vertices->front().position.y, maxY = minY;
    for (const SDL_Vertex& v : *vertices) {
      minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
      minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    if (maxX < 0.0f || maxY < 0.0f || minX > static_cast<float>(screenWidth) ||
        minY > static_cast<float>(screenHeight)) {
      continue;  // off screen
    }

    if (item.clipped) {
      SDL_Rect clip = ClipRect(item.clip, screenHeight);
      if (clip.w <= 0 || clip.h <= 0) continue;  // a mask with no area shows nothing
      SDL_RenderSetClipRect(renderer, &clip);
    } else {
      // The clip stays set in the renderer from item to item, so an unmasked item must clear the
      // one left before it.
      SDL_RenderSetClipRect(renderer, nullptr);
    }
    // Set for each item, because the blend mode belongs to the texture and items sharing one may
    // blend differently.
    SDL_SetTextureBlendMode(texture.texture,
                            item.blend == DrawBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // One triangle per call: given both at once, SDL's software renderer takes a quarter-turned quad for an
    // upright rectangle and draws it mirrored.
    SDL_RenderGeometry(renderer, texture.texture, vertices->data(), 4, kIndices, 3);
    SDL_RenderGeometry(renderer, texture.texture, vertices->data(), 4, kIndices + 3, 3);
  }
  // Keeps the last item's mask from cutting whatever is drawn after this list.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace Vantor::platform
