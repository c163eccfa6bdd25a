#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Vantor::platform {

/// A mask shaped by a sprite: renderers that are "visible inside" show only where a mask covers them,
/// "visible outside" ones only where none does. The mask itself is not drawn. With a custom range it only
/// affects renderers whose sorting position lies above the back bound and at or below the front bound.
/// The draw list clips by the mask's box (sprite outlines are not traced).
class SpriteMask : public Renderer {
 public:
  Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(Sprite* sprite);
  float alphaCutoff() const { return alphaCutoff_; }
  void set_alphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }

  bool isCustomRangeActive() const { return customRange_; }
  void set_isCustomRangeActive(bool active);
  int32_t frontSortingLayerID() const { return frontLayer_; }
  void set_frontSortingLayerID(int32_t id) { frontLayer_ = id; }
  int32_t frontSortingOrder() const { return frontOrder_; }
  void set_frontSortingOrder(int32_t order) { frontOrder_ = order; }
  int32_t backSortingLayerID() const { return backLayer_; }
  void set_backSortingLayerID(int32_t id) { backLayer_ = id; }
  int32_t backSortingOrder() const { return backOrder_; }
  void set_backSortingOrder(int32_t order) { backOrder_ = order; }

  /// Whether this mask acts on a renderer at that sorting position (layer value, order).
  bool Affects(int32_t layerValue, int32_t order) const;
  Bounds bounds() const override;

  void Serialize(FieldSet& fields) override;

 private:
  Ref<Sprite> sprite_;
  std::string spriteName_;
  float alphaCutoff_ = 0.2f;
  bool customRange_ = false;
  int32_t frontLayer_ = 0, frontOrder_ = 0, backLayer_ = 0, backOrder_ = 0;
};

}  // namespace Vantor::platform
