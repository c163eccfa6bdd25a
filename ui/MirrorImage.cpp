/*
 * Draws a sprite in part of the rectangle and fills the rest with reflected copies of its quads.
 * The base image builds the quads for that part, and SetNativeSize doubles the same axes so that
 * the part keeps the sprite's native size.
 */
#include "ui/MirrorImage.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

namespace Vantor {

namespace pf = platform;

void MirrorImage::Register() { pf::ComponentRegistry::Register<MirrorImage>(kTypeName); }

void MirrorImage::Serialize(pf::FieldSet& fields) {
  Image::Serialize(fields);
  fields.Field("mirrorType", mirrorType_);
}

void MirrorImage::SetNativeSize() {
  Image::SetNativeSize();
  pf::RectTransform* rect = rectTransform();
  if (rect == nullptr || !sprite()) return;
  pf::Vector2 size = rect->sizeDelta();
  if (mirrorType_ != MirrorType::Vertical) size.x *= 2.0f;
  if (mirrorType_ != MirrorType::Horizontal) size.y *= 2.0f;
  rect->set_sizeDelta(size);
}

void MirrorImage::BuildQuads(const pf::Rect& rect, float pixelsPerUnit, std::vector<pf::UiQuad>& out) {
  const bool acrossX = mirrorType_ != MirrorType::Vertical, acrossY = mirrorType_ != MirrorType::Horizontal;
  // The sprite's own part: the left half, the top half or the top-left quarter.
  pf::Rect part = rect;
  if (acrossX) part.width = rect.width / 2.0f;
  if (acrossY) {
    // The y axis points up, so the top half starts at the middle: y 0 and height 80 give a part
    // from 40 to 80.
    part.height = rect.height / 2.0f;
    part.y = rect.y + part.height;
  }
  const size_t first = out.size();
  Image::BuildQuads(part, pixelsPerUnit, out);
  // Fixed before any mirror appends, so each pass reflects only the sprite's own quads; one quad
  // becomes four for Quarter.
  const size_t count = out.size() - first;
  const float cx = rect.x + rect.width / 2.0f, cy = rect.y + rect.height / 2.0f;
  // Each mirror reflects the corners over the middle line; the texture points stay with their corners.
  auto mirror = [&](bool x, bool y) {
    for (size_t i = 0; i < count; ++i) {
      pf::UiQuad quad = out[first + i];
      for (pf::Vector2& corner : quad.corners) {
        // With x 0 and width 100 the middle is 50, and a corner at 10 lands at 90.
        if (x) corner.x = 2.0f * cx - corner.x;
        if (y) corner.y = 2.0f * cy - corner.y;
      }
      out.push_back(std::move(quad));
    }
  };
  if (acrossX) mirror(true, false);
  if (acrossY) mirror(false, true);
  if (acrossX && acrossY) mirror(true, true);
}

}  // namespace Vantor
