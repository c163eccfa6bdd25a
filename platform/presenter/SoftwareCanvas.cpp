/*
 * Draws into a surface in memory through SDL's software renderer, which writes straight to that
 * surface's pixels. Reading a pixel or saving a PNG therefore goes to the surface and not the
 * renderer. This works only because clearing and drawing both end with a flush, which carries out
 * the queued commands.
 */
#include "platform/presenter/SoftwareCanvas.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/presenter/DrawListRenderer.h"
#include "platform/presenter/PngFile.h"

namespace Vantor::platform {

SoftwareCanvas::SoftwareCanvas(int32_t width, int32_t height, std::string textureFolder)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
  // Tried only with a surface, so the one check below covers both failures.
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    Log::Error(Format("software canvas could not be created: {0}", SDL_GetError()));
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  textures_ = std::make_unique<TextureCache>(renderer_.get(), std::move(textureFolder));
  // Starts from opaque black, the default colour, so that pixels no draw touches have a known
  // value.
  Clear();
}

// Unlike the window's background, the alpha given here is kept, so a canvas can start out
// transparent.
void SoftwareCanvas::Clear(DrawColor color) {
  if (!ok()) return;
  auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), channel(color.r), channel(color.g), channel(color.b), channel(color.a));
  SDL_RenderClear(renderer_.get());
  SDL_RenderFlush(renderer_.get());
}

void SoftwareCanvas::Draw(const DrawList& list) {
  // Nothing is cleared first: successive lists pile up until Clear is called.
  if (!ok()) return;
  DrawListRenderer::Draw(renderer_.get(), *textures_, list);
  // The software renderer batches; flush so the surface holds the frame before anyone reads it.
  SDL_RenderFlush(renderer_.get());
}

SoftwareCanvas::Pixel SoftwareCanvas::ReadPixel(int32_t x, int32_t y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Rows are stored top down while y counts up: on a canvas 100 high, y = 0 reads row 99.
  int32_t row = height_ - 1 - y;
  // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
  // the cast to 32-bit pixels.
  const auto* line = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch;
  uint32_t value = reinterpret_cast<const uint32_t*>(line)[x];
  Pixel pixel;
  SDL_GetRGBA(value, surface_->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
  return pixel;
}

bool SoftwareCanvas::SavePng(const std::string& path) const {
  if (!surface_) return false;
  std::string error;
  if (!SavePngFile(surface_.get(), path, &error)) {
    Log::Error(Format("screenshot could not be written: {0}", error));
    return false;
  }
  return true;
}

}  // namespace Vantor::platform
