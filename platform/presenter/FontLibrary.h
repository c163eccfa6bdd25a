#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/presenter/SdlHandles.h"

namespace Vantor::platform {

/// The fonts that interface texts measure and draw with, opened through SDL_ttf at a pixel size and kept
/// until Clear. SDL_ttf needs neither a display nor a video driver, so tests measure headless.
/// A font name is a file name without ".ttf" in the font folder ("DejaVuSans", "DejaVuSans-Bold"); an empty,
/// unsafe or unknown name falls back to the default font, with one warning per name. When not even the
/// default font opens (one error logged), sizes are estimated from the character count so layout still works.
/// Global state: one library for the program, used from the main thread only.
class FontLibrary {
 public:
  static constexpr std::string_view kDefaultFont = "DejaVuSans";
  /// Debian's fonts-dejavu-core.
  static constexpr std::string_view kDefaultFolder = "/usr/share/fonts/truetype/dejavu";
  /// Pixel sizes are clamped to this range (a size from bad data must not ask for a giant glyph cache).
  static constexpr int32_t kMinPixelSize = 1;
  static constexpr int32_t kMaxPixelSize = 512;

  struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
  };

  /// A name that can name a font file: letters, digits, '-' and '_', at most 128 of them.
  static bool IsValidName(std::string_view name);

  /// Moves the font folder (closes the open fonts).
  static void set_folder(std::string folder);
  static const std::string& folder();

  /// The open font of that name and size; null when no font can be opened.
  static TTF_Font* Get(std::string_view name, int32_t pixelSize);
  /// Width and height in pixels of one line of UTF-8 text (no line breaks), as SDL_ttf lays it out;
  /// colour tags take no room.
  static Size MeasureLine(std::string_view name, int32_t pixelSize, std::string_view text);
  /// The distance from one line's top to the next line's top.
  static int32_t LineSkip(std::string_view name, int32_t pixelSize);
  /// The line drawn white on clear (32-bit ARGB); null for empty text or when nothing can be drawn.
  /// Colour tags ("<color=#RRGGBB>" … "</color>") take no room and draw their runs in that colour.
  static SurfacePtr RenderLine(std::string_view name, int32_t pixelSize, std::string_view text);

  /// Closes every font (tests, and before the font folder moves).
  static void Clear();

 private:
  static SurfacePtr RenderColoredLine(TTF_Font* font, std::string_view text);
};

}  // namespace Vantor::platform
