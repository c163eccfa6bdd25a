/*
 * Holds a sprite and its drawing settings and turns them into quads through the shape builders of
 * ImageGeometry. The setters store a value and mark the geometry stale; BuildQuads later gathers
 * the sprite's data into a SpriteFrame and picks the builder by image type. Loading goes through
 * the same setters where a value needs clamping, refusing or looking up.
 */
#include "platform/ui/Image.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Vantor::platform {

void Image::set_sprite(Sprite* sprite) {
  sprite_ = sprite;
  spriteName_ = sprite != nullptr ? sprite->name() : std::string();
  SetVerticesDirty();
}

void Image::set_type(ImageType type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::set_preserveAspect(bool on) {
  preserveAspect_ = on;
  SetVerticesDirty();
}

void Image::set_fillCenter(bool on) {
  fillCenter_ = on;
  SetVerticesDirty();
}

void Image::set_fillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::set_fillAmount(float amount) {
  float clamped = Mathf::Clamp01(amount);
  // Compared after clamping, so a bar already full and set to 1.5 costs no rebuild.
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::set_fillClockwise(bool on) {
  fillClockwise_ = on;
  SetVerticesDirty();
}

void Image::set_fillOrigin(int32_t origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::set_pixelsPerUnitMultiplier(float value) {
  // Written as a negated test so that NaN is refused along with zero and negative values;
  // pixelsPerUnit is a divisor in SetNativeSize.
  if (!(value > 0.0f)) {
    Log::Warning(Format("Image {0}: pixels per unit multiplier {1} refused", sceneObject().name(), value));
    return;
  }
  pixelsPerUnitMultiplier_ = value;
  SetVerticesDirty();
}

float Image::pixelsPerUnit() const {
  float spritePixels = sprite_ ? sprite_->pixelsPerUnit() : 100.0f;
  Canvas* c = canvas();
  float reference = c != nullptr ? c->referencePixelsPerUnit() : 100.0f;
  // A sprite of 200 pixels per unit on a canvas with reference 100 and multiplier 1 gives 2, so 60
  // sprite pixels cover 30 local units.
  return spritePixels / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!sprite_ || rect == nullptr) return;
  float ppu = pixelsPerUnit();
  // With both anchors at the same point the parent's size adds nothing, so sizeDelta is the size
  // itself.
  rect->set_anchorMax(rect->anchorMin());
  rect->set_sizeDelta({sprite_->rect().width / ppu, sprite_->rect().height / ppu});
  SetVerticesDirty();
}

SpriteFrame Image::Frame() const {
  SpriteFrame frame;
  // The override supplies the picture here, while SetNativeSize and pixelsPerUnit keep measuring
  // by the sprite itself.
  if (Sprite* sprite = overrideSprite()) {
    frame.texture = sprite->textureName();
    frame.rect = sprite->rect();
    if (sprite->texture()) frame.textureSize = {float(sprite->texture()->width()), float(sprite->texture()->height())};
    frame.border = sprite->border();
  }
  frame.pixelsPerUnit = pixelsPerUnit();
  return frame;
}

void Image::BuildQuads(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) {
  (void)pixelsPerUnit;
  // The frame carries sprite pixels per local unit, not the screen scale passed in, so an image's
  // quads come out the same at every drawn scale.
  SpriteFrame frame = Frame();
  switch (type_) {
    case ImageType::Sliced:
    case ImageType::Tiled: BuildSlicedImage(rect, frame, fillCenter_, out); return;
    case ImageType::Filled:
      BuildFilledImage(rect, frame, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, out);
      return;
    case ImageType::Simple: break;
  }
  Rect drawn = rect;
  // The size tests keep the ratios below free of division by zero; an image without a sprite has
  // an empty frame and fills the whole rectangle.
  if (preserveAspect_ && frame.rect.width > 0.0f && frame.rect.height > 0.0f && rect.height > 0.0f) {
    // The sprite's shape inside the rectangle, the spare room shared out by the pivot.
    Vector2 pivot = rectTransform() != nullptr ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    // A square sprite in a 200 by 100 rectangle has ratios 1 and 2, so the width becomes 100 and a
    // pivot of 0.5 moves it 50 to the right.
    float spriteRatio = frame.rect.width / frame.rect.height, rectRatio = rect.width / rect.height;
    if (rectRatio > spriteRatio) {
      float width = rect.height * spriteRatio;
      drawn.x += (rect.width - width) * pivot.x;
      drawn.width = width;
    } else {
      float height = rect.width / spriteRatio;
      drawn.y += (rect.height - height) * pivot.y;
      drawn.height = height;
    }
  }
  BuildSimpleImage(drawn, frame, out);
}

void Image::Serialize(FieldSet& fields) {
  Graphic::Serialize(fields);
  std::string name = spriteName_;
  fields.Field("sprite", name);
  // An unchanged name skips the lookup, so a sprite set from code under that name stays in place.
  if (fields.reading() && name != spriteName_) {
    Sprite* found = SpriteRenderer::ResolveSprite(name);
    if (!name.empty() && found == nullptr)
      Log::Warning(Format("Sprite {0} not found for {1}", name, sceneObject().name()));
    set_sprite(found);
    // set_sprite has just replaced the name with the sprite's own, or with nothing when the lookup
    // failed; putting back the name that was read keeps it for the next save.
    spriteName_ = name;
  }
  fields.Field("type", type_);
  fields.Field("preserveAspect", preserveAspect_);
  fields.Field("fillCenter", fillCenter_);
  fields.Field("fillMethod", fillMethod_);
  // Read into a local so that the loaded value passes through the setter's clamp instead of
  // landing in the field raw.
  float amount = fillAmount_;
  fields.Field("fillAmount", amount);
  fields.Field("fillClockwise", fillClockwise_);
  fields.Field("fillOrigin", fillOrigin_);
  float multiplier = pixelsPerUnitMultiplier_;
  fields.Field("pixelsPerUnitMultiplier", multiplier);
  if (fields.reading()) {
    set_fillAmount(amount);
    if (multiplier != pixelsPerUnitMultiplier_) set_pixelsPerUnitMultiplier(multiplier);
    SetVerticesDirty();
  }
}

}  // namespace Vantor::platform
