/*
 * Backs render textures with CPU colour buffers that are made on first access, and keeps two
 * process-wide states: a pool of temporaries and the active target. Pixel reads, writes and clears
 * go through pixels(), which makes a missing buffer first. A temporary goes out through
 * GetTemporary and back through ReleaseTemporary, and its out_ flag and the pool's count change
 * together.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// The pool shares ownership, so a temporary stays alive after its user lets go of it.
struct Pool {
  std::vector<std::shared_ptr<RenderTexture>> all;  // every temporary made, in the order made
  int32_t out = 0;
};

Pool& pool() {
  static Pool instance;
  return instance;
}

std::shared_ptr<RenderTexture>& activeTarget() {
  static std::shared_ptr<RenderTexture> target;
  return target;
}

}  // namespace

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : Texture("RenderTexture", width, height), depth_(std::max<int32_t>(depth, 0)), format_(format) {}

void RenderTexture::Create() {
  if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width()) * static_cast<size_t>(height()), Color(0, 0, 0, 0));
}

void RenderTexture::Release() {
  pixels_.clear();
  pixels_.shrink_to_fit();
}

std::vector<Color>& RenderTexture::pixels() {
  Create();
  return pixels_;
}

Color RenderTexture::GetPixel(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return Color(0, 0, 0, 0);
  // Rows follow one another from the bottom: in a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 =
  // 9.
  return pixels()[static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)];
}

void RenderTexture::SetPixel(int32_t x, int32_t y, Color color) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  pixels()[static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)] = color;
}

void RenderTexture::Clear(Color color) { std::fill(pixels().begin(), pixels().end(), color); }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depth,
                                                           RenderTextureFormat format) {
  Pool& p = pool();
  for (const auto& texture : p.all) {
    // The request is clamped as the constructor clamps depth, so asking for depth -1 finds a
    // texture of depth 0. A reused texture keeps its old pixels; a caller that needs a blank one
    // clears it.
    if (!texture->out_ && texture->width() == std::max(width, 0) && texture->height() == std::max(height, 0) &&
        texture->depth() == std::max(depth, 0) && texture->format() == format) {
      texture->out_ = true;
      ++p.out;
      return texture;
    }
  }
  auto texture = Create(width, height, depth, format);
  texture->set_name("TempBuffer");
  texture->temporary_ = true;
  texture->out_ = true;
  p.all.push_back(texture);
  ++p.out;
  return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture || !texture->temporary_ || !texture->out_) {
    Log::Warning("RenderTexture.ReleaseTemporary: the texture is not a temporary that is out; ignored");
    return;
  }
  texture->out_ = false;
  --pool().out;
}

int32_t RenderTexture::temporariesOut() { return pool().out; }

void RenderTexture::ResetTemporaries() {
  // With the flag cleared, a late ReleaseTemporary is refused instead of taking the new pool's
  // count below zero.
  for (const auto& texture : pool().all) texture->out_ = false;
  pool() = Pool();
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() { return activeTarget(); }

void RenderTexture::set_active(std::shared_ptr<RenderTexture> texture) { activeTarget() = std::move(texture); }

}  // namespace Vantor::platform
