#include "platform/presenter/PlaceholderArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor::platform {

namespace {

// One colour and one shape per gem kind. The colours are far apart in hue and lightness so that the board
// reads at a glance; the shapes keep kinds apart for colour-blind eyes and in grey screenshots.
//   red     #DC2626  circle
//   green   #22AA44  square
//   blue    #2563EB  diamond
//   yellow  #FACC15  triangle
//   pink    #F472B6  hexagon
//   purple  #9333EA  pentagon
//   orange  #F97316  octagon
constexpr std::array<GemKindArt, 7> kGemPalette{{
    {"red", {220, 38, 38}, GemShape::Circle},
    {"green", {34, 170, 68}, GemShape::Square},
    {"blue", {37, 99, 235}, GemShape::Diamond},
    {"yellow", {250, 204, 21}, GemShape::Triangle},
    {"pink", {244, 114, 182}, GemShape::Hexagon},
    {"purple", {147, 51, 234}, GemShape::Pentagon},
    {"orange", {249, 115, 22}, GemShape::Octagon},
}};

constexpr size_t kMaxLabelLength = 14;
// Gives 16 samples per pixel, so edge alpha moves in steps of one sixteenth. The cost grows with
// the square of this number.
constexpr int kSamples = 4;  // per axis, for smooth edges

// The words form the outer loop, so the first colour in the name wins, not the first in the
// palette: "blue", "red" gives blue.
const GemKindArt* PaletteColor(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    for (const GemKindArt& kind : kGemPalette) {
      if (word == kind.name) return &kind;
    }
  }
  return nullptr;
}

// The 32-bit FNV-1a hash. Its result is fixed by the algorithm, unlike std::hash, so colours
// derived from it stay the same on any build. Unsigned overflow wraps and is part of the method.
uint32_t Fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  return hash;
}

// Expects a hue from 0 up to but not including 360, and saturation and value from 0 to 1. Hue 120
// with 0.45 and 0.85 gives c = 0.3825 and x = 0, so green gets c, and the result is (119, 217,
// 119).
ArtColor FromHsv(float hue, float saturation, float value) {
  float c = value * saturation;
  float h = hue / 60.0f;
  float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
  float r = 0, g = 0, b = 0;
  if (h < 1)
    r = c, g = x;
  else if (h < 2)
    r = x, g = c;
  else if (h < 3)
    g = c, b = x;
  else if (h < 4)
    g = x, b = c;
  else if (h < 5)
    r = x, b = c;
  else
    r = c, b = x;
  // Lifts all three channels equally, so that the strongest one ends at the requested value.
  float m = value - c;
  auto channel = [m](float v) { return static_cast<uint8_t>(std::clamp((v + m) * 255.0f + 0.5f, 0.0f, 255.0f)); };
  return {channel(r), channel(g), channel(b)};
}

// Rounds down: 38 at factor 0.6 is 22.8 and becomes 22.
ArtColor Scaled(ArtColor color, float factor) {
  auto channel = [factor](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * factor, 0.0f, 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b)};
}

// Expects t from 0 (all a) to 1 (all b), as the result is not clamped. From 38 to 255 at 0.55 is
// 157.35, which becomes 157.
ArtColor Mixed(ArtColor a, ArtColor b, float t) {
  auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5f); };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// A convex outline in the unit square [-1, 1]², y up.
struct Polygon {
  // Corners run counter-clockwise; Contains depends on that order.
  std::vector<std::array<float, 2>> points;

  bool Contains(float x, float y, float scale) const {
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
      const auto& a = points[i];
      const auto& b = points[(i + 1) % n];
      // The cross product is negative when the point lies to the right of the edge from a to b,
      // which is outside for counter-clockwise corners. A point exactly on an edge counts as
      // inside. Scaling the corners about the origin lets one outline serve for both the rim and
      // the inner face.
      float cross = (b[0] - a[0]) * scale * (y - a[1] * scale) - (b[1] - a[1]) * scale * (x - a[0] * scale);
      if (cross < 0.0f) return false;
    }
    return true;
  }
};

// A regular polygon with its first corner at `startDegrees`, moved and scaled so that its bounds fill
// [-0.9, 0.9] on the longer axis and sit in the middle.
Polygon RegularPolygon(int sides, float startDegrees) {
  Polygon polygon;
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int i = 0; i < sides; ++i) {
    float angle = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) *
                  std::numbers::pi_v<float> / 180.0f;
    float x = std::cos(angle), y = std::sin(angle);
    polygon.points.push_back({x, y});
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  // A triangle starting at 90 degrees spans 1.732 by 1.5, so the scale is 1.8 / 1.732 = 1.039. Its
  // middle is at y = 0.25, and after the shift it reaches 0.9 sideways and about 0.78 up and down.
  float scale = 1.8f / std::max(maxX - minX, maxY - minY);
  float midX = (minX + maxX) / 2.0f, midY = (minY + maxY) / 2.0f;
  for (auto& point : polygon.points) point = {(point[0] - midX) * scale, (point[1] - midY) * scale};
  return polygon;
}

// Inside test of a gem shape at a scale of its full size.
std::function<bool(float, float, float)> ShapeTest(GemShape shape) {
  switch (shape) {
    // 0.81 is 0.9 squared, so the circle has the same reach as the polygons.
    case GemShape::Circle: return [](float x, float y, float s) { return x * x + y * y <= 0.81f * s * s; };
    case GemShape::Square: {
      Polygon p = RegularPolygon(4, 45.0f);
      // Drawn a little smaller, with sides at 0.9 * 0.92 = 0.828, as a full square covers more
      // area than the other shapes. The lambda holds its own copy of the polygon, because the
      // local one ends with this call.
      return [p](float x, float y, float s) { return p.Contains(x, y, s * 0.92f); };
    }
    case GemShape::Diamond: {
      Polygon p = RegularPolygon(4, 90.0f);
      return [p](float x, float y, float s) { return p.Contains(x, y, s); };
    }
    case GemShape::Triangle: {
      Polygon p = RegularPolygon(3, 90.0f);
      return [p](float x, float y, float s) { return p.Contains(x, y, s); };
    }
    case GemShape::Hexagon: {
      Polygon p = RegularPolygon(6, 90.0f);
      return [p](float x, float y, float s) { return p.Contains(x, y, s); };
    }
    case GemShape::Pentagon: {
      Polygon p = RegularPolygon(5, 90.0f);
      return [p](float x, float y, float s) { return p.Contains(x, y, s); };
    }
    case GemShape::Octagon: {
      Polygon p = RegularPolygon(8, 22.5f);
      return [p](float x, float y, float s) { return p.Contains(x, y, s); };
    }
  }
  // Reached only by a value outside the enum; such a shape has no inside and paints nothing.
  return [](float, float, float) { return false; };
}

// Fills every pixel from a per-sample colour function; the sample point is in [-1, 1]², y up. A sample
// outside the art returns alpha 0.
template <typename Sample>
void FillSurface(SDL_Surface* surface, Sample sample) {
  int32_t width = surface->w, height = surface->h;
  float sampleCount = static_cast<float>(kSamples * kSamples);
  for (int32_t row = 0; row < height; ++row) {
    // Rows are stepped by pitch, which is in bytes and may exceed width * 4. The cast needs a
    // surface with 32-bit pixels.
    auto* pixels = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch);
    for (int32_t column = 0; column < width; ++column) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid, at 1/8, 3/8, 5/8 and 7/8 of the pixel.
          float px = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSamples) / width;
          float py = (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples) / height;
          float x = px * 2.0f - 1.0f, y = 1.0f - py * 2.0f;
          ArtColor color;
          float alpha = sample(x, y, color);
          // Colours are weighted by alpha, so samples outside the art add nothing and cannot
          // darken the edge.
          r += color.r * alpha, g += color.g * alpha, b += color.b * alpha, a += alpha;
        }
      }
      // With 4 of 16 samples inside a red of 220, alpha becomes 64 while red stays 4 * 220 / 4 =
      // 220.
      uint8_t outA = static_cast<uint8_t>(std::clamp(a / sampleCount * 255.0f + 0.5f, 0.0f, 255.0f));
      auto unpremultiply = [a](float v) {
        // A pixel with no covered sample would divide by zero, so it becomes clear black.
        return a > 0.0f ? static_cast<uint8_t>(std::clamp(v / a + 0.5f, 0.0f, 255.0f)) : uint8_t{0};
      };
      pixels[column] = SDL_MapRGBA(surface->format, unpremultiply(r), unpremultiply(g), unpremultiply(b), outA);
    }
  }
}

void PaintGem(SDL_Surface* surface, const GemKindArt& kind) {
  auto inside = ShapeTest(kind.shape);
  ArtColor edge = Scaled(kind.color, 0.6f);
  ArtColor shine = Mixed(kind.color, {255, 255, 255}, 0.55f);
  FillSurface(surface, [&](float x, float y, ArtColor& color) {
    if (!inside(x, y, 1.0f)) return 0.0f;
    // Inside the full outline but outside the one at 0.84 is the dark rim. On the circle that is
    // the ring from 0.756 to 0.9.
    if (!inside(x, y, 0.84f)) {
      color = edge;
      return 1.0f;
    }
    // A soft highlight towards the top-left, so a gem reads as an object rather than a flat patch.
    float dx = x + 0.3f, dy = y - 0.32f;
    // The highlight is a disc of radius about 0.21. The tests above run first, so it never spills
    // over the rim.
    color = dx * dx + dy * dy < 0.045f ? shine : kind.color;
    return 1.0f;
  });
}

// Shades each sample by its signed distance to a rounded rectangle: negative inside, zero on the
// outline, positive outside. The height must not be zero, which Paint checks.
void PaintBox(SDL_Surface* surface, ArtColor fill) {
  float aspect = static_cast<float>(surface->w) / static_cast<float>(surface->h);
  // Work in pixels-like units so that corners stay round on long boxes: x spans [-aspect, aspect].
  float radius = 0.3f * std::min(aspect, 1.0f);
  float border = 0.07f * std::min(aspect, 1.0f);
  float halfX = aspect * 0.96f, halfY = 0.96f;
  ArtColor edge = Scaled(fill, 0.55f);
  FillSurface(surface, [&](float x, float y, ArtColor& color) {
    // Distances past the rectangle on which the corner circles are centred. On a 200 by 100 box, x
    // = 0.95, y = 0 gives qx = 1.9 - 1.62 = 0.28 and qy = -0.66.
    float qx = std::fabs(x * aspect) - (halfX - radius), qy = std::fabs(y) - (halfY - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // The first term measures outside that inner rectangle, the second inside it. The sample above
    // gives 0.28 + 0 - 0.3 = -0.02, which is within the 0.07 border and takes the edge colour.
    float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
    if (distance > 0.0f) return 0.0f;
    color = distance > -border ? edge : fill;
    return 1.0f;
  });
}

// Shrinks the text until it fits the width, then cuts letters off its end. The font keeps the last
// size tried, so a caller sharing it must set its own size.
void DrawLabel(SDL_Surface* surface, TTF_Font* font, const std::string& label, ArtColor fill) {
  if (label.empty()) return;
  // Dark text on light boxes, light text on dark ones.
  float luminance = 0.2126f * fill.r + 0.7152f * fill.g + 0.0722f * fill.b;
  // The weights follow how bright each channel looks. Yellow (250, 204, 21) comes to about 201 and
  // gets dark ink; blue (37, 99, 235) comes to about 96 and gets light ink.
  SDL_Color ink = luminance > 140.0f ? SDL_Color{20, 20, 20, 255} : SDL_Color{250, 250, 250, 255};
  int maxWidth = surface->w * 86 / 100, maxHeight = surface->h * 60 / 100;
  int pointSize = std::max(6, std::min(surface->h * 28 / 100, maxHeight));
  std::string text = label;
  for (;;) {
    TTF_SetFontSize(font, pointSize);
    int textWidth = 0, textHeight = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &textWidth, &textHeight) != 0) return;
    if (textWidth <= maxWidth) break;
    if (pointSize > 8) {
      // Each pass makes the size smaller or the text shorter, so the loop ends. A box 100 high
      // starts at 28, then tries 25, 22, 19 and so on down to 8.
      pointSize = std::max(8, pointSize * 9 / 10);
    } else if (text.size() > 1) {
      text.pop_back();  // labels are ASCII words, so a byte is a character here
    } else {
      return;
    }
  }
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
  if (!rendered) return;
  SDL_Rect target{(surface->w - rendered->w) / 2, (surface->h - rendered->h) / 2, rendered->w, rendered->h};
  SDL_SetSurfaceBlendMode(rendered.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(rendered.get(), nullptr, surface, &target);
}

}  // namespace

std::span<const GemKindArt> PlaceholderArt::GemPalette() { return kGemPalette; }

std::vector<std::string> PlaceholderArt::Words(std::string_view name) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(std::move(word));
    // A moved-from string has no specified content, so it is emptied before the next word.
    word.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (!std::isalnum(c)) {
      flush();
      continue;
    }
    if (!word.empty()) {
      // A non-empty word means that the byte before this one belongs to it, so i is at least 1
      // here.
      unsigned char previous = static_cast<unsigned char>(name[i - 1]);
      // Only a step from lower to upper case splits, so a run of capitals stays joined: "HUDIcon"
      // gives the one word "hudicon".
      bool caseChange = std::isupper(c) && std::islower(previous);
      bool digitChange = (std::isdigit(c) != 0) != (std::isdigit(previous) != 0);
      if (caseChange || digitChange) flush();
    }
    word.push_back(ToLowerAscii(name[i]));
  }
  flush();
  return words;
}

const GemKindArt* PlaceholderArt::GemKindOf(std::string_view name) {
  std::vector<std::string> words = Words(name);
  bool gem = std::any_of(words.begin(), words.end(),
                         [](const std::string& w) { return w == "gem" || w == "gems" || w == "gemstone"; });
  // Both parts are needed: "red_box" has no gem word and "gem_cyan" no palette colour, so both
  // become boxes.
  return gem ? PaletteColor(words) : nullptr;
}

ArtColor PlaceholderArt::BoxColorOf(std::string_view name) {
  if (const GemKindArt* kind = PaletteColor(Words(name))) return kind->color;
  // The modulo keeps the hue in the range FromHsv expects. The full name is hashed, so the folder
  // and letter case count too.
  return FromHsv(static_cast<float>(Fnv1a(name) % 360u), 0.45f, 0.85f);
}

std::string PlaceholderArt::LabelOf(std::string_view name) {
  size_t slash = name.find_last_of("/\\");
  std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // "ui/btn_play.png" becomes "btn play". A name that is only ".png" keeps its letters, as there
  // would be nothing left to show.
  if (last.size() > 4 && last.substr(last.size() - 4) == ".png") last.remove_suffix(4);
  std::string label;
  for (char c : last) {
    if (label.size() == kMaxLabelLength) break;
    unsigned char u = static_cast<unsigned char>(c);
    label.push_back(std::isalnum(u) ? c : ' ');
  }
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

FontPtr PlaceholderArt::OpenFont(const std::string& path) {
  if (TTF_Init() != 0) {
    Log::Warning(Format("placeholder art: font library failed to start: {0}", TTF_GetError()));
    return nullptr;
  }
  // The size is only a start, since DrawLabel sets its own before measuring.
  TTF_Font* font = TTF_OpenFont(path.c_str(), 24);
  if (font == nullptr) {
    Log::Warning(Format("placeholder art: no label font at {0}; boxes go without labels", path));
    // Pairs with TTF_Init above, as no handle takes over the reference on this path.
    TTF_Quit();
    return nullptr;
  }
  return FontPtr(font);
}

SurfacePtr PlaceholderArt::Paint(std::string_view name, int32_t width, int32_t height, TTF_Font* font) {
  if (width <= 0 || height <= 0) return nullptr;
  // Needs no clearing, because either painter writes every pixel.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  if (const GemKindArt* kind = GemKindOf(name)) {
    PaintGem(surface.get(), *kind);
  } else {
    ArtColor fill = BoxColorOf(name);
    PaintBox(surface.get(), fill);
    if (font != nullptr) DrawLabel(surface.get(), font, LabelOf(name), fill);
  }
  return surface;
}

}  // namespace Vantor::platform
