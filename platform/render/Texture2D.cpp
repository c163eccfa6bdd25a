/*
 * Guards access to a texture's CPU pixel buffer. Readability is checked first, then the position
 * or count, so a refused write leaves the pixels untouched. A readable texture's buffer holds
 * width × height entries throughout, which the indexing relies on.
 */
#include "platform/render/Texture2D.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"

namespace Vantor::platform {

Texture2D::Texture2D(std::string name, int32_t width, int32_t height, bool readable)
    : Texture(std::move(name), width, height), readable_(readable) {
  // The accessors give the clamped sizes, while the bare parameters could be negative and turn
  // huge as size_t.
  if (readable_) pixels_.assign(size_t(this->width()) * size_t(this->height()), Color::clear());
}

void Texture2D::CheckReadable() const {
  if (!readable_) throw UnreadableTextureError(Format("Texture '{0}' is not readable.", name()));
}

Color Texture2D::GetPixel(int32_t x, int32_t y) const {
  CheckReadable();
  if (x < 0 || y < 0 || x >= width() || y >= height())
    throw ArgumentError(Format("Pixel ({0}, {1}) lies outside the texture '{2}'.", x, y, name()));
  // Rows lie end to end: in a texture 4 wide, (1, 2) is index 9.
  return pixels_[size_t(y) * size_t(width()) + size_t(x)];
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color color) {
  CheckReadable();
  if (x < 0 || y < 0 || x >= width() || y >= height())
    throw ArgumentError(Format("Pixel ({0}, {1}) lies outside the texture '{2}'.", x, y, name()));
  pixels_[size_t(y) * size_t(width()) + size_t(x)] = color;
}

const std::vector<Color>& Texture2D::GetPixels() const {
  CheckReadable();
  return pixels_;
}

void Texture2D::SetPixels(std::vector<Color> pixels) {
  CheckReadable();
  if (pixels.size() != pixels_.size())
    throw ArgumentError(Format("Texture '{0}' takes {1} pixels, not {2}.", name(), pixels_.size(), pixels.size()));
  pixels_ = std::move(pixels);
}

}  // namespace Vantor::platform
