/*
 * Hands out textures by name, loading each on first use and keeping it. Text names go to the text
 * cache; other names become a surface, read from the folder or painted as a placeholder,
 * optionally turned gray, and then uploaded to the renderer. Failures along the way are logged and
 * replaced by placeholder art, so a missing file doesn't stop a frame.
 */
#include "platform/presenter/TextureCache.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/presenter/TextTextures.h"

namespace Vantor::platform {

TextureCache::TextureCache(SDL_Renderer* renderer, std::string folder, std::string fontPath)
    : renderer_(renderer),
      folder_(std::move(folder)),
      fontPath_(std::move(fontPath)),
      text_(std::make_unique<TextTextures>(renderer)) {}

TextureCache::~TextureCache() {
  // Textures go before the font and always before the renderer that made them.
  entries_.clear();
  text_.reset();
}

// Names asked for afterwards load from disk again, so changed files are picked up. The placeholder
// font is kept.
void TextureCache::Clear() {
  entries_.clear();
  text_->Clear();
}

std::string TextureCache::FileName(std::string_view name) {
  std::string file(name);
  // The test is case-sensitive and looks only at the end: "hero" becomes "hero.png", "hero.png"
  // stays, "hero.jpg" becomes "hero.jpg.png".
  if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0) file += ".png";
  return file;
}

const TextureCache::Entry& TextureCache::Get(std::string_view name) {
  if (IsTextTextureName(name)) return text_->Get(name);
  std::string key(name);
  auto found = entries_.find(key);
  // Whatever Load returns is stored, even a placeholder or an empty slot, so a missing file is
  // searched for and logged once and not every frame.
  if (found == entries_.end()) found = entries_.emplace(key, Load(key)).first;
  return found->second.entry;
}

// The cache key keeps the gray prefix while the file name drops it, so the gray and the coloured
// version of one picture are separate entries.
TextureCache::Slot TextureCache::Load(const std::string& name) {
  const std::string_view grayPrefix = kGrayTexturePrefix;
  if (name.compare(0, grayPrefix.size(), grayPrefix) == 0) {
    bool placeholder = false;
    SurfacePtr surface = LoadSurface(name.substr(grayPrefix.size()), placeholder);
    // SDL wants a surface locked before its pixels are touched directly.
    if (surface && SDL_LockSurface(surface.get()) == 0) {
      // ARGB8888: each pixel's colour becomes its luminance, alpha kept.
      for (int32_t y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int32_t x = 0; x < surface->w; ++x) {
          const uint32_t p = row[x];
          const uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
          // Integer weights that add up to 1000, so white stays 255 and the result always fits a
          // byte. Pure red gives 299 * 255 / 1000 = 76.
          const uint32_t l = (299u * r + 587u * g + 114u * b) / 1000u;
          row[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
      }
      SDL_UnlockSurface(surface.get());
    }
    return FromSurface(surface.get(), placeholder);
  }
  bool placeholder = false;
  SurfacePtr surface = LoadSurface(name, placeholder);
  return FromSurface(surface.get(), placeholder);
}

SurfacePtr TextureCache::LoadSurface(const std::string& name, bool& placeholder) {
  placeholder = false;
  // An empty name means a plain fill: one opaque white pixel that can be stretched to any size and
  // takes on the tint's colour. It is not marked as a placeholder.
  if (name.empty()) {
    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (white) SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    return white;
  }
  // Set ahead of the checks so that each early return below reports placeholder art; only a full
  // success clears it.
  placeholder = true;
  // A name reaches the file system only as a relative path that stays inside the folder.
  if (!IsSafeRelativePath(name)) {
    Log::Error(Format("texture name is not a safe relative path: \"{0}\"", name));
    return Placeholder(name);
  }
  std::string path = (std::filesystem::path(folder_) / FileName(name)).string();
  std::error_code error;
  // The overload with an error code doesn't throw; an unreadable path simply counts as not found.
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Warning(Format("texture not found, using placeholder art: {0} ({1})", name, path));
    return Placeholder(name);
  }
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    Log::Error(Format("texture could not be loaded, using placeholder art: {0}: {1}", path, IMG_GetError()));
    return Placeholder(name);
  }
  // One pixel layout for every texture, so that blending and tint behave the same whatever the file held.
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) {
    Log::Error(Format("texture could not be converted, using placeholder art: {0}: {1}", path, SDL_GetError()));
    return Placeholder(name);
  }
  placeholder = false;
  return converted;
}

SurfacePtr TextureCache::Placeholder(const std::string& name) {
  // The font is opened at the first placeholder and tried only once; if that fails, later
  // placeholders are painted with a null font instead of trying again.
  if (!fontTried_) {
    fontTried_ = true;
    font_ = PlaceholderArt::OpenFont(fontPath_);
  }
  return PlaceholderArt::Paint(name, kPlaceholderSize, kPlaceholderSize, font_.get());
}

// A null surface gives an empty slot: no texture, and nothing logged here.
TextureCache::Slot TextureCache::FromSurface(SDL_Surface* surface, bool placeholder) {
  Slot slot;
  if (surface == nullptr) return slot;
  // SDL copies the pixels into the texture, so the caller may free the surface afterwards.
  slot.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!slot.texture) {
    Log::Error(Format("texture could not be created: {0}", SDL_GetError()));
    return slot;
  }
  SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
  // The entry's pointer is a plain view of the texture that the same slot owns; moving the slot
  // leaves it valid, destroying the slot doesn't.
  slot.entry = {slot.texture.get(), surface->w, surface->h, placeholder};
  return slot;
}

}  // namespace Vantor::platform
