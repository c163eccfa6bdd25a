/*
 * Opens TrueType fonts by name and pixel size on demand, keeps them in one shared cache, and
 * measures or draws single lines of text with them. Measuring and drawing both go through Get,
 * which clamps the size, swaps in the default font where needed and returns a pointer that the
 * cache owns. That pointer is good until Clear or a change of folder. Without a usable font,
 * measuring falls back to estimates and drawing returns null.
 */
#include "platform/presenter/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/presenter/RichText.h"

namespace Vantor::platform {

namespace {

struct State {
  std::string folder{FontLibrary::kDefaultFolder};
  std::unordered_map<std::string, FontPtr> fonts;  // by "name@size"; looked up only
  std::unordered_set<std::string> warned;          // names already reported
  bool defaultMissing = false;
};

State& state() {
  static State s;
  return s;
}

FontPtr Open(const std::string& name, int32_t size) {
  std::string path = (std::filesystem::path(state().folder) / (name + ".ttf")).string();
  std::error_code error;
  // The error code overload keeps a failed lookup from throwing, and a missing file never starts
  // SDL_ttf.
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  // Every open font holds one reference on the library; the handle gives it back when it closes.
  if (TTF_Init() != 0) return nullptr;
  FontPtr font(TTF_OpenFont(path.c_str(), size));
  // No handle was made that could give the reference back, so it is returned here.
  if (!font) TTF_Quit();
  return font;
}

// Code points in UTF-8 text: every byte that does not continue a sequence.
int32_t CodePoints(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx: "é" is C3 A9, so only C3 counts and the result is
  // 1.
  return static_cast<int32_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

bool FontLibrary::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  // With no dot or separator allowed, a name cannot hold a path or an extension of its own.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
  });
}

void FontLibrary::set_folder(std::string folder) {
  // Cache keys hold name and size but not the folder, so fonts from the old folder would still be
  // found under the same keys.
  Clear();
  state().folder = std::move(folder);
}

const std::string& FontLibrary::folder() { return state().folder; }

TTF_Font* FontLibrary::Get(std::string_view name, int32_t pixelSize) {
  State& s = state();
  int32_t size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  std::string wanted = IsValidName(name) ? std::string(name) : std::string(kDefaultFont);
  std::string key = Format("{0}@{1}", wanted, size);
  if (auto found = s.fonts.find(key); found != s.fonts.end()) return found->second.get();

  FontPtr font = Open(wanted, size);
  if (!font && wanted != kDefaultFont) {
    if (s.warned.insert(wanted).second)
      Log::Warning(Format("font {0} not found in {1}, using {2}", name, s.folder, kDefaultFont));
    // Recurses once at most, because the default name skips this branch. The font is cached under
    // the default's key only, so a missing name is looked for again on the next call.
    return Get(kDefaultFont, size);
  }
  if (!font) {
    if (!s.defaultMissing) {
      s.defaultMissing = true;
      Log::Error(Format("font {0} could not be opened in {1}; text sizes are estimated", kDefaultFont, s.folder));
    }
    return nullptr;
  }
  return s.fonts.emplace(std::move(key), std::move(font)).first->second.get();
}

FontLibrary::Size FontLibrary::MeasureLine(std::string_view name, int32_t pixelSize, std::string_view tagged) {
  // Colour tags take no room.
  const std::string shown = StripColorTags(tagged);
  const std::string_view text = shown;
  int32_t size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  TTF_Font* font = Get(name, size);
  // Half the pixel size per character: 10 characters at size 20 give a width of 100 and a height
  // of 24.
  if (font == nullptr) return {CodePoints(text) * size / 2, LineSkip(name, size)};
  if (text.empty()) return {0, TTF_FontHeight(font)};
  std::string line(text);
  Size out;
  if (TTF_SizeUTF8(font, line.c_str(), &out.width, &out.height) != 0) return {0, TTF_FontHeight(font)};
  return out;
}

int32_t FontLibrary::LineSkip(std::string_view name, int32_t pixelSize) {
  int32_t size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  TTF_Font* font = Get(name, size);
  // The estimate adds a fifth for the gap between lines: size 20 gives 24.
  return font != nullptr ? TTF_FontLineSkip(font) : size + size / 5;
}

SurfacePtr FontLibrary::RenderLine(std::string_view name, int32_t pixelSize, std::string_view text) {
  if (text.empty()) return nullptr;
  TTF_Font* font = Get(name, pixelSize);
  if (font == nullptr) return nullptr;
  if (HasColorTags(text)) return RenderColoredLine(font, text);
  std::string line(text);
  SurfacePtr drawn(TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!drawn) return nullptr;
  // Both drawing paths end in the same pixel format, so callers need not tell them apart.
  return SurfacePtr(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SurfacePtr FontLibrary::RenderColoredLine(TTF_Font* font, std::string_view text) {
  // Each run drawn in its colour (white where untagged, so the text's colour still tints it) and copied in
  // at the width of the text before it.
  const std::vector<ColorRun> runs = SplitColorTags(text);
  std::string shown;
  for (const ColorRun& run : runs) shown += run.text;
  int32_t width = 0, height = 0;
  if (shown.empty() || TTF_SizeUTF8(font, shown.c_str(), &width, &height) != 0 || width <= 0 || height <= 0)
    return nullptr;
  SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!line) return nullptr;
  SDL_FillRect(line.get(), nullptr, 0);
  std::string before;
  for (const ColorRun& run : runs) {
    // The whole text before the run is measured, not the sum of run widths, so the offset follows
    // the same layout as the full line.
    int32_t x = 0, ignored = 0;
    if (!before.empty()) TTF_SizeUTF8(font, before.c_str(), &x, &ignored);
    // Added before drawing, so a run that fails to draw still keeps its room and later runs stay
    // in place.
    before += run.text;
    SurfacePtr drawn(TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{run.r, run.g, run.b, run.a}));
    if (!drawn) continue;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) continue;
    // Copies colour and alpha as they are; blending onto the clear line would not carry the
    // glyph's pixels over unchanged.
    SDL_SetSurfaceBlendMode(converted.get(), SDL_BLENDMODE_NONE);
    SDL_Rect at{x, 0, converted->w, converted->h};
    SDL_BlitSurface(converted.get(), nullptr, line.get(), &at);
  }
  return line;
}

void FontLibrary::Clear() {
  State& s = state();
  s.fonts.clear();
  s.warned.clear();
  s.defaultMissing = false;
}

}  // namespace Vantor::platform
