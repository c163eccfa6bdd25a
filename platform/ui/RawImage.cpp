/*
 * Turns a shared texture, or the part of it chosen by `uvRect_`, into one upright quad. Changes to
 * either mark the vertices dirty so that the quad is built again. Video textures get a quad
 * without art, and contentColor supplies the colour for it from the current frame.
 */
#include "platform/ui/RawImage.h"

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/video/VideoClip.h"

namespace Vantor::platform {

void RawImage::set_texture(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  SetVerticesDirty();
}

void RawImage::set_uvRect(Rect uv) {
  uvRect_ = uv;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!texture_ || rect == nullptr) return;
  // Closed anchors make sizeDelta the actual size. A 512 by 256 texture with a uvRect 0.5 wide and
  // 1 high gives 256 by 256.
  rect->set_anchorMax(rect->anchorMin());
  rect->set_sizeDelta({float(texture_->width()) * uvRect_.width, float(texture_->height()) * uvRect_.height});
}

void RawImage::BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) {
  (void)pixelsPerUnit;
  // Without a texture the image still draws, as a plain quad.
  if (!texture_) {
    out.push_back(UiQuad::Upright(rect));
    return;
  }
  float w = float(texture_->width()), h = float(texture_->height());
  // The source is in texture pixels, while uvRect_ is in shares of the texture.
  Rect source(uvRect_.x * w, uvRect_.y * h, uvRect_.width * w, uvRect_.height * h);
  // Written as negated comparisons so that NaN sizes are refused along with zero and negative
  // ones.
  if (!(source.width > 0.0f) || !(source.height > 0.0f)) return;  // nothing of the texture is picked
  // A video frame lives in memory only: a plain quad, coloured by contentColor as the frames go by.
  if (dynamic_cast<const VideoTexture*>(texture_.get()) != nullptr) {
    out.push_back(UiQuad::Upright(rect));
    return;
  }
  out.push_back(UiQuad::Upright(rect, texture_->name(), source));
}

Color RawImage::contentColor() const {
  const auto* video = dynamic_cast<const VideoTexture*>(texture_.get());
  if (video == nullptr || video->frame() < 0) return Color::white();
  // The single pixel at (0, 0) stands for the whole frame.
  const VideoClip::Rgba pixel = video->PixelAt(0, 0);
  return Color32(pixel[0], pixel[1], pixel[2], pixel[3]).ToColor();
}

void RawImage::Serialize(FieldSet& fields) {
  Graphic::Serialize(fields);
  Vector4 uv(uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height);
  fields.Field("uvRect", uv);
  // Goes through the setter so that a loaded value also marks the vertices dirty. When writing,
  // `uv` is only a copy and nothing is set.
  if (fields.reading()) set_uvRect(Rect(uv.x, uv.y, uv.z, uv.w));
}

}  // namespace Vantor::platform
