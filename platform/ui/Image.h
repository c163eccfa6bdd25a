#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageGeometry.h"

namespace Vantor::platform {

/// A sprite drawn over the rectangle: stretched (Simple, optionally keeping the sprite's aspect), nine-sliced
/// by the sprite's borders (Sliced; Tiled draws the same way), or partly filled (Filled: the fill method,
/// origin and amount). Without a sprite it is a plain quad in its colour.
/// The sprite belongs to whoever made it; the image keeps a Ref, so a sprite that is gone draws plain.
class Image : public Graphic {
 public:
  Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(Sprite* sprite);
  /// Drawn in place of the sprite while set (a state's look); the sprite itself is kept.
  Sprite* overrideSprite() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }
  void set_overrideSprite(Sprite* sprite) {
    overrideSprite_ = sprite;
    SetVerticesDirty();
  }
  /// The name the sprite was set by (a template's text, or the sprite's own name).
  const std::string& spriteName() const { return spriteName_; }

  ImageType type() const { return type_; }
  void set_type(ImageType type);
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool on);
  bool fillCenter() const { return fillCenter_; }
  void set_fillCenter(bool on);
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod method);
  /// Clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float amount);
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool on);
  /// See ImageGeometry.h for the origins of each method.
  int32_t fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int32_t origin);
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  /// Values of 0 or less are refused (kept).
  void set_pixelsPerUnitMultiplier(float value);

  /// Sprite pixels per rectangle unit: the sprite's pixels per unit over the canvas's reference, times the
  /// multiplier.
  float pixelsPerUnit() const;
  /// The rectangle takes the sprite's size in pixels over pixelsPerUnit (anchors closed to their minimum).
  void SetNativeSize() override;

  void Serialize(FieldSet& fields) override;

 protected:
  void BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) override;

 private:
  SpriteFrame Frame() const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  std::string spriteName_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int32_t fillOrigin_ = 0;
  float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace Vantor::platform
