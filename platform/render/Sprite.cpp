/*
 * Checks and builds sprites, and converts between pixels, fractions and world units. Create takes
 * the pivot as a fraction but stores it in pixels, and the other methods rely on the positive
 * scale it has ensured.
 */
#include "platform/render/Sprite.h"

#include <cmath>

#include "platform/core/Errors.h"

namespace Vantor::platform {

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       std::string name) {
  // Written as a negated comparison so that NaN is refused too; the bounds later divide by this
  // value.
  if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit))
    throw ArgumentError("Sprite pixels per unit must be positive.");
  if (!(rect.width >= 0.0f) || !(rect.height >= 0.0f)) throw ArgumentError("Sprite rectangle has a negative size.");
  // Without a texture there is nothing to lie within, so any rectangle position is accepted.
  if (texture != nullptr && (rect.x < 0.0f || rect.y < 0.0f || rect.x + rect.width > float(texture->width()) ||
                             rect.y + rect.height > float(texture->height())))
    throw ArgumentError("Could not create sprite: the rectangle lies outside the texture.");
  std::unique_ptr<Sprite> sprite(new Sprite());
  sprite->set_name(std::move(name));
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = {pivot.x * rect.width, pivot.y * rect.height};
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  return sprite;
}

const std::string& Sprite::textureName() const {
  static const std::string none;
  return texture_ != nullptr ? texture_->name() : none;
}

Vector2 Sprite::normalizedPivot() const {
  // A side of zero length has no fraction to compute, so it counts as centred instead of dividing
  // by zero.
  return {rect_.width > 0.0f ? pivot_.x / rect_.width : 0.5f, rect_.height > 0.0f ? pivot_.y / rect_.height : 0.5f};
}

Bounds Sprite::bounds() const {
  Vector2 size = worldSize();
  // The offset from the pivot to the rectangle's middle: 100 by 50 pixels with pivot (0, 0) at 100
  // pixels per unit gives centre (0.5, 0.25).
  Vector3 center((rect_.width * 0.5f - pivot_.x) / pixelsPerUnit_, (rect_.height * 0.5f - pivot_.y) / pixelsPerUnit_,
                 0);
  return Bounds(center, Vector3(size.x, size.y, 0.0f));
}

}  // namespace Vantor::platform
