#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/SdlHandles.h"
#include "platform/presenter/TextureCache.h"

namespace Vantor::platform {

/// A frame buffer in memory drawn with SDL's software renderer: screenshots and pixel tests without a display
/// or a video driver. Draws exactly what a window presenter draws.
class SoftwareCanvas {
 public:
  /// Bytes of one pixel as read back: 0..255 per channel.
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  /// A canvas of the given size (at least 1×1) whose textures load from `textureFolder`.
  /// ok() tells whether SDL could make it; a canvas that is not ok draws nothing and saves nothing.
  SoftwareCanvas(int32_t width, int32_t height, std::string textureFolder);

  bool ok() const { return renderer_ != nullptr; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

  /// Fills the whole canvas (no clipping) with a colour.
  void Clear(DrawColor color = {0.0f, 0.0f, 0.0f, 1.0f});
  /// Draws the list over what the canvas holds, in draw order.
  void Draw(const DrawList& list);
  /// The pixel at (x, y) in the list's screen space (origin bottom-left, y up); zero outside the canvas.
  Pixel ReadPixel(int32_t x, int32_t y) const;
  /// Writes the canvas to a PNG file. False, with an error logged, when the file cannot be written.
  bool SavePng(const std::string& path) const;

  TextureCache& textures() { return *textures_; }

 private:
  int32_t width_, height_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<TextureCache> textures_;  // before renderer_ in destruction
};

}  // namespace Vantor::platform
