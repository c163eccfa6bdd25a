/*
 * Keeps a mask's sprite and sorting range, and answers whether the mask acts on a given sorting
 * position. Without a custom range it acts on every position. The world box comes from the
 * sprite's own box passed through TransformBounds, or from Renderer when no sprite is there.
 */
#include "platform/render/SpriteMask.h"

#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

void SpriteMask::set_sprite(Sprite* sprite) {
  if (sprite_.get() == sprite) return;
  sprite_ = sprite;
  spriteName_ = sprite != nullptr ? sprite->name() : std::string();
  MarkDirty();
}

void SpriteMask::set_isCustomRangeActive(bool active) {
  if (active == customRange_) return;
  customRange_ = active;
  MarkDirty();
}

bool SpriteMask::Affects(int32_t layerValue, int32_t order) const {
  if (!customRange_) return true;
  auto above = [](int32_t layerA, int32_t orderA, int32_t layerB, int32_t orderB) {
    return layerA != layerB ? layerA > layerB : orderA > orderB;
  };
  int32_t front = SortingLayers::GetLayerValueFromID(frontLayer_);
  int32_t back = SortingLayers::GetLayerValueFromID(backLayer_);
  // The back bound is exclusive and the front inclusive. With both bounds on one layer, back order
  // 0 and front order 5, orders 1 to 5 are affected and 0 is not.
  return above(layerValue, order, back, backOrder_) && !above(layerValue, order, front, frontOrder_);
}

Bounds SpriteMask::bounds() const {
  const Sprite* s = sprite();
  if (s == nullptr) return Renderer::bounds();
  return TransformBounds(transform(), s->bounds());
}

void SpriteMask::Serialize(FieldSet& fields) {
  Renderer::Serialize(fields);
  std::string name = spriteName_;
  fields.Field("sprite", name);
  if (fields.reading() && name != spriteName_) {
    set_sprite(SpriteRenderer::ResolveSprite(name));
    // set_sprite may have replaced the name; restoring the text read keeps it even when nothing
    // resolved.
    spriteName_ = name;
  }
  fields.Field("alphaCutoff", alphaCutoff_);
  fields.Field("isCustomRangeActive", customRange_);
  fields.Field("frontSortingLayerID", frontLayer_);
  fields.Field("frontSortingOrder", frontOrder_);
  fields.Field("backSortingLayerID", backLayer_);
  fields.Field("backSortingOrder", backOrder_);
}

}  // namespace Vantor::platform
