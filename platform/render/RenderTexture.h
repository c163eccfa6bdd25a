#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureFormats.h"

namespace Vantor::platform {

/// How a texture is sampled between its pixels.
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };

/// A texture that cameras and blits draw into, held as a CPU pixel buffer (bottom row first). The pixels
/// are made on first use (Create or any pixel access) and dropped by Release; the size stays.
///
/// Temporaries come from a pool: GetTemporary hands out a released texture of the same size, depth and
/// format when there is one, else a new one; ReleaseTemporary gives it back.
class RenderTexture : public Texture {
 public:
  RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

  static std::shared_ptr<RenderTexture> Create(int32_t width, int32_t height, int32_t depth,
                                               RenderTextureFormat format = RenderTextureFormat::ARGB32) {
    return std::make_shared<RenderTexture>(width, height, depth, format);
  }

  /// Bits of depth buffer (0, 16 or 24 as asked; kept as given when not negative).
  int32_t depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  FilterMode filterMode() const { return filterMode_; }
  void set_filterMode(FilterMode mode) { filterMode_ = mode; }
  int32_t anisoLevel() const { return anisoLevel_; }
  void set_anisoLevel(int32_t level) { anisoLevel_ = level; }

  /// Makes the pixel buffer (cleared to transparent black) when it is missing.
  void Create();
  bool IsCreated() const { return !pixels_.empty() || width() * height() == 0; }
  /// Drops the pixel buffer; the next use makes a fresh one.
  void Release();

  /// A pixel; transparent black outside the texture.
  Color GetPixel(int32_t x, int32_t y);
  /// Sets a pixel; ignored outside the texture.
  void SetPixel(int32_t x, int32_t y, Color color);
  /// Every pixel to one colour.
  void Clear(Color color);
  /// The buffer, made when missing: width × height colours, bottom row first.
  std::vector<Color>& pixels();

  bool isTemporary() const { return temporary_; }

  static std::shared_ptr<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depth = 0,
                                                     RenderTextureFormat format = RenderTextureFormat::ARGB32);
  /// Gives a temporary back to the pool. A texture that is not a temporary, or one given back twice, is
  /// refused with a warning.
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  /// Temporaries handed out and not given back.
  static int32_t temporariesOut();
  /// Empties the pool (textures still out stay valid but are no longer counted).
  static void ResetTemporaries();

  /// The texture that clears and draws by hand go to; null is the screen.
  static const std::shared_ptr<RenderTexture>& active();
  static void set_active(std::shared_ptr<RenderTexture> texture);

 private:
  int32_t depth_;
  RenderTextureFormat format_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  int32_t anisoLevel_ = 1;
  bool temporary_ = false;
  bool out_ = false;  // a temporary handed out and not yet given back
  std::vector<Color> pixels_;
};

}  // namespace Vantor::platform
