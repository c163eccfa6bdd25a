#include "platform/ui/RawImage.h"

#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"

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
  rect->set_anchorMax(rect->anchorMin());
  rect->set_sizeDelta({float(texture_->width()) * uvRect_.width, float(texture_->height()) * uvRect_.height});
}

void RawImage::BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) {
  (void)pixelsPerUnit;
  if (!texture_) {
    out.push_back(UiQuad::Upright(rect));
    return;
  }
  float w = float(texture_->width()), h = float(texture_->height());
  Rect source(uvRect_.x * w, uvRect_.y * h, uvRect_.width * w, uvRect_.height * h);
  if (!(source.width > 0.0f) || !(source.height > 0.0f)) return;  // nothing of the texture is picked
  out.push_back(UiQuad::Upright(rect, texture_->name(), source));
}

void RawImage::Serialize(FieldSet& fields) {
  Graphic::Serialize(fields);
  Vector4 uv(uvRect_.x, uvRect_.y, uvRect_.width, uvRect_.height);
  fields.Field("uvRect", uv);
  if (fields.reading()) set_uvRect(Rect(uv.x, uv.y, uv.z, uv.w));
}

}  // namespace Vantor::platform
