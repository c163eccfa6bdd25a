/*
 * Packs a font, a size and a line of text into a texture name, and turns such names back into
 * textures. A lookup stamps the entry with a rising use count; a miss parses the name, renders the
 * line and stores the result, pushing out the entry with the lowest stamp when the cache is full.
 */
#include "platform/presenter/TextTextures.h"

#include "platform/core/Text.h"
#include "platform/presenter/FontLibrary.h"

namespace Vantor::platform {

namespace {

constexpr std::string_view kPrefix = "@text:";

}  // namespace

// The text goes last because it alone may hold ':'. Size 32, font "Body" and text "12:30" give
// "@text:32:Body:12:30", which parses back unambiguously.
std::string TextTextureName(std::string_view font, int32_t pixelSize, std::string_view text) {
  std::string name(kPrefix);
  name += std::to_string(pixelSize);
  name += ':';
  name += font;
  name += ':';
  name += text;
  return name;
}

bool IsTextTextureName(std::string_view name) { return name.starts_with(kPrefix); }

bool ParseTextTextureName(std::string_view name, std::string& font, int32_t& pixelSize, std::string& text) {
  if (!IsTextTextureName(name)) return false;
  std::string_view rest = name.substr(kPrefix.size());
  size_t sizeEnd = rest.find(':');
  if (sizeEnd == std::string_view::npos) return false;
  const auto size = ParseInteger<int32_t>(rest.substr(0, sizeEnd));
  if (!size) return false;
  std::string_view afterSize = rest.substr(sizeEnd + 1);
  size_t fontEnd = afterSize.find(':');
  if (fontEnd == std::string_view::npos) return false;
  // The outputs are written only once every part has parsed, so a false return leaves them
  // untouched.
  pixelSize = *size;
  font = std::string(afterSize.substr(0, fontEnd));
  text = std::string(afterSize.substr(fontEnd + 1));
  return true;
}

const TextureCache::Entry& TextTextures::Get(std::string_view name) {
  ++uses_;
  std::string key(name);
  if (auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastUse = uses_;
    return found->second.entry;
  }
  // Making room before the insert keeps the cache at or below kCapacity.
  if (entries_.size() >= kCapacity) EvictOldest();
  Slot slot;
  slot.lastUse = uses_;
  std::string font, text;
  int32_t size = 0;
  // A name that fails to parse or render is stored too, with no texture, so it isn't tried again
  // while it stays cached.
  if (ParseTextTextureName(name, font, size, text)) {
    SurfacePtr line = FontLibrary::RenderLine(font, size, text);
    if (line) slot.texture.reset(SDL_CreateTextureFromSurface(renderer_, line.get()));
    if (slot.texture) {
      SDL_SetTextureBlendMode(slot.texture.get(), SDL_BLENDMODE_BLEND);
      slot.entry = {slot.texture.get(), line->w, line->h, false};
    }
  }
  // References into an unordered_map survive rehashing, so this one holds until its entry is
  // evicted or the cache is cleared.
  return entries_.emplace(std::move(key), std::move(slot)).first->second.entry;
}

// A linear scan, paid only on a miss with a full cache. Erasing destroys the texture, so pointers
// to it must not be kept across later lookups.
void TextTextures::EvictOldest() {
  auto oldest = entries_.begin();
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.lastUse < oldest->second.lastUse) oldest = it;
  if (oldest != entries_.end()) entries_.erase(oldest);
}

}  // namespace Vantor::platform
