// Image blending, the alpha hit test and image fitting of InterfaceUtils.

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

using platform::Color;
using platform::Texture2D;
using platform::Vector2;

namespace {

// Null fails silently, while a texture that exists but cannot be read is logged, with `role`
// saying which of the two inputs it was.
bool Readable(const Texture2D* texture, const char* role) {
  if (texture == nullptr) return false;
  if (!texture->isReadable()) {
    platform::Log::Error(
        platform::Format("InterfaceUtils.MergeImage: the {0} texture '{1}' is not readable", role, texture->name()));
    return false;
  }
  return true;
}

}  // namespace

bool InterfaceUtils::MergeImage(Texture2D* base, const Texture2D* append, int32_t offsetX, int32_t offsetY) {
  // Both textures are checked before the loops, so a refused merge leaves the base untouched.
  if (!Readable(base, "base") || !Readable(append, "appended")) return false;
  const int32_t baseW = base->width(), baseH = base->height();
  for (int32_t i = 0; i < append->width(); ++i) {
    // With offsetX -2, a base 4 wide and an appended texture 5 wide, i = 0 and 1 give x = -2 and
    // -1 and are skipped, while i = 2 to 4 land on columns 0 to 2.
    const int32_t x = offsetX + i;
    // Pixels beyond the base are dropped: the base texture has no room for them.
    if (x < 0 || x >= baseW) continue;
    for (int32_t j = 0; j < append->height(); ++j) {
      const int32_t y = offsetY + j;
      if (y < 0 || y >= baseH) continue;
      const Color under = base->GetPixel(x, y);
      const Color over = append->GetPixel(i, j);
      // Each pixel is weighted by its own alpha before the two are added, so an appended pixel
      // with alpha 0 contributes nothing.
      base->SetPixel(x, y, under * under.a + over * over.a);
    }
  }
  base->Apply();
  return true;
}

bool InterfaceUtils::MergeImage(Texture2D* base, const Texture2D* append, int32_t offsetX, int32_t offsetY,
                                float anchorX, float anchorY) {
  // Checked here because the size is read below, before the other overload can test for null.
  if (append == nullptr) return false;
  // Only the whole part of an anchor counts: for a width of 64, an anchor of 1.0 shifts by 64 and
  // one of 0.5 by 0.
  const int32_t shiftX = append->width() * int32_t(std::trunc(anchorX));
  const int32_t shiftY = append->height() * int32_t(std::trunc(anchorY));
  return MergeImage(base, append, offsetX - shiftX, offsetY - shiftY);
}

bool InterfaceUtils::IsRaycastLocationValid(Vector2 touchPos, const platform::Sprite* sprite,
                                            platform::Transform* spriteTransform, const platform::Camera* eventCamera) {
  auto* rect = dynamic_cast<platform::RectTransform*>(spriteTransform);
  if (sprite == nullptr || rect == nullptr) return false;
  Vector2 local;
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, touchPos, eventCamera, local))
    return false;
  const platform::Rect area = rect->rect();
  const platform::Rect texRect = sprite->rect();
  // The negated comparisons also turn away NaN, and they keep the divisions below from dividing by
  // zero.
  if (!(area.width > 0.0f) || !(area.height > 0.0f)) return false;
  const Vector2 pivot = rect->pivot();
  // Adding pivot times size measures the touch from the rectangle's low edge, which is then scaled
  // to texels. With width 200, pivot 0.5, local.x -50 and a sprite 100 wide starting at texel 10,
  // tx is 10 + 50 * 100 / 200 = 35.
  const float tx = std::floor(texRect.xMin() + (local.x + pivot.x * area.width) * texRect.width / area.width);
  const float ty = std::floor(texRect.yMin() + (local.y + pivot.y * area.height) * texRect.height / area.height);
  // A touch beside the sprite lands outside its part of the texture: no hit, rather than a read past it.
  if (tx < texRect.xMin() || tx >= texRect.xMax() || ty < texRect.yMin() || ty >= texRect.yMax()) return false;
  // The exception thrown here and those raised by the pixel read end in the same handler, so the
  // caller gets a logged miss instead of an exception.
  try {
    const auto* texture = dynamic_cast<const Texture2D*>(sprite->texture().get());
    if (texture == nullptr)
      throw platform::UnreadableTextureError(platform::Format("Texture '{0}' is not readable.", sprite->textureName()));
    return texture->GetPixel(int32_t(tx), int32_t(ty)).a > 0.5f;
  } catch (const std::exception& error) {
    platform::Log::Error(std::string(kMaskNotReadable) + " " + error.what());
    return false;
  }
}

Vector2 InterfaceUtils::FitSizeInBox(Vector2 nativeSize, Vector2 boundsSize, float width, float height) {
  if (!(nativeSize.x > width) && !(nativeSize.y > height)) return nativeSize;
  // The smaller ratio keeps the proportions. Native 200 by 100 with bounds 2 by 1 in a box of 100
  // by 100 gives k = min(50, 100) = 50 and a size of 100 by 50.
  const float k = platform::Mathf::Min(width / boundsSize.x, height / boundsSize.y);
  return boundsSize * k;
}

}  // namespace Vantor
