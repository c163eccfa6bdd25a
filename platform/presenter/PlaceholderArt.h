#pragma once

// Generated stand-in art, so that every texture the content names exists before any real art does.
// Gems are simple shapes with one clear colour and one shape per kind (the shape tells kinds apart where the
// colours alone would not); every other name is a rounded box with a short text label.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/presenter/SdlHandles.h"

namespace Vantor::platform {

enum class GemShape : int32_t {
  Circle = 0,
  Square = 1,
  Diamond = 2,
  Triangle = 3,
  Hexagon = 4,
  Pentagon = 5,
  Octagon = 6,
};

struct ArtColor {
  uint8_t r = 0, g = 0, b = 0;
};

struct GemKindArt {
  std::string_view name;  ///< the colour word that names the kind in texture names ("red")
  ArtColor color;
  GemShape shape;
};

class PlaceholderArt {
 public:
  /// Where the label font is looked for unless a setting says otherwise (Debian's fonts-dejavu-core).
  static constexpr std::string_view kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  /// The gem kinds and how they look. Order is fixed; new kinds go at the end.
  static std::span<const GemKindArt> GemPalette();

  /// The lower-case words of a texture name: split at path separators, punctuation, case changes
  /// ("RedBox1" -> "red", "box", "1") and letter-digit boundaries.
  static std::vector<std::string> Words(std::string_view name);

  /// The gem kind a texture name shows, or null when it is no gem. A gem name has the word "gem", "gems" or
  /// "gemstone" and a palette colour word: "gem_red", "gems/blue", "GemstoneYellow".
  static const GemKindArt* GemKindOf(std::string_view name);

  /// The box colour of a non-gem name: its first palette colour word if it has one, else a colour derived
  /// from the name (the same name always gets the same colour).
  static ArtColor BoxColorOf(std::string_view name);

  /// The short text on a box: the last part of the name, separators as spaces, at most 14 characters.
  static std::string LabelOf(std::string_view name);

  /// Opens the label font at the given path; null (and a warning) when it cannot be opened, which only means
  /// boxes go without labels.
  static FontPtr OpenFont(const std::string& path);

  /// Paints the art for a name into a new 32-bit ARGB surface. `font` may be null (no label). Null only when
  /// SDL cannot allocate the surface or the size is not positive.
  static SurfacePtr Paint(std::string_view name, int32_t width, int32_t height, TTF_Font* font);
};

}  // namespace Vantor::platform
