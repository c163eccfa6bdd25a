#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/PlaceholderArt.h"
#include "platform/presenter/SdlHandles.h"

namespace Vantor::platform {

class TextTextures;

/// Textures by name for one SDL renderer. A name is a relative path under the folder, with or without
/// ".png" ("gems/red" loads "<folder>/gems/red.png"). A name without a readable file gets generated
/// placeholder art, so that a missing texture shows as a labelled box instead of nothing; the problem is
/// logged once per name. Text texture names ("@text:...", see TextTextures.h) are drawn lines of text; a name
/// with kGrayTexturePrefix (DrawList.h) is the named texture in grey.
/// The cache owns its textures; the renderer must outlive the cache.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int32_t width = 0, height = 0;
    /// True when the texture is generated art standing in for a missing or broken file.
    bool placeholder = false;
  };

  /// Size of the art generated for a missing texture.
  static constexpr int32_t kPlaceholderSize = 128;

  TextureCache(SDL_Renderer* renderer, std::string folder,
               std::string fontPath = std::string(PlaceholderArt::kDefaultFontPath));
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of a name, loaded on first use. The empty name is a 1×1 white texture (plain tinted quads).
  /// Never holds a null texture unless SDL itself cannot create textures.
  const Entry& Get(std::string_view name);

  /// Drops every texture; the next Get loads again (after the art on disk changed).
  void Clear();

  const std::string& folder() const { return folder_; }

  /// The file a name loads from, relative to the folder ("gems/red" -> "gems/red.png").
  static std::string FileName(std::string_view name);

 private:
  struct Slot {
    TexturePtr texture;
    Entry entry;
  };

  Slot Load(const std::string& name);
  SurfacePtr LoadSurface(const std::string& name, bool& placeholder);
  Slot FromSurface(SDL_Surface* surface, bool placeholder);
  SurfacePtr Placeholder(const std::string& name);

  SDL_Renderer* renderer_;
  std::string folder_;
  std::string fontPath_;
  FontPtr font_;
  bool fontTried_ = false;
  std::unordered_map<std::string, Slot> entries_;  // looked up only, never iterated
  std::unique_ptr<TextTextures> text_;
};

}  // namespace Vantor::platform
