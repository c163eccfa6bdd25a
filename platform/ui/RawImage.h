#pragma once

#include <memory>

#include "platform/core/Rect.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace Vantor::platform {

/// A texture (a video frame, a render target, a picture loaded at run time) drawn over the rectangle;
/// `uvRect` picks the part of it, in 0..1 of the texture. The image shares the texture with whoever made it.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> texture);
  Rect uvRect() const { return uvRect_; }
  void set_uvRect(Rect uv);

  /// The rectangle takes the size of the texture's part in pixels (anchors closed to their minimum).
  void SetNativeSize() override;
  /// What the texture shows over the whole image when the presenter has no art for it: a video player's
  /// frame, which the video stand-in fills with one colour (drawn as a plain quad in that colour times the
  /// image's own). White for any other texture, and for a video texture before its first frame.
  Color contentColor() const;

  void Serialize(FieldSet& fields) override;

 protected:
  void BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_ = Rect(0, 0, 1, 1);
};

}  // namespace Vantor::platform
