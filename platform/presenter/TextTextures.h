#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/presenter/SdlHandles.h"
#include "platform/presenter/TextureCache.h"

namespace Vantor::platform {

/// A line of text as a texture name: "@text:<pixel size>:<font>:<UTF-8 text>". A draw item that names one is
/// drawn as that line, white on clear, so that the item's colour tints it; the source rectangle is the whole
/// line. Font names hold no ':' (FontLibrary's names never do), the text may hold anything.
std::string TextTextureName(std::string_view font, int32_t pixelSize, std::string_view text);
/// True for names of the form above.
bool IsTextTextureName(std::string_view name);
/// Splits a text texture name; false when it is not one.
bool ParseTextTextureName(std::string_view name, std::string& font, int32_t& pixelSize, std::string& text);

/// The text lines drawn for one SDL renderer, rendered with FontLibrary on first use. Texts change (counters,
/// timers), so only the most recently used lines are kept: past the cap the least recently used goes.
/// The cache owns its textures; the renderer must outlive it.
class TextTextures {
 public:
  static constexpr size_t kCapacity = 256;

  explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  /// The texture of a text texture name; an entry without texture for empty text or a name that is not one.
  const TextureCache::Entry& Get(std::string_view name);
  void Clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  /// True while the line of that name is kept.
  bool contains(std::string_view name) const { return entries_.count(std::string(name)) != 0; }

 private:
  struct Slot {
    TexturePtr texture;
    TextureCache::Entry entry;
    uint64_t lastUse = 0;
  };
  void EvictOldest();

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Slot> entries_;  // looked up; scanned only for the unique oldest use
  uint64_t uses_ = 0;
};

}  // namespace Vantor::platform
