#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// What every drawn component shares: the sorting layer and order that decide who is drawn over whom, and
/// the renderer's own material. Setters compare, store and mark the renderer dirty; the render list redoes
/// the draw items of marked renderers (and of those whose transforms moved) and keeps the others.
/// A renderer joins the render list while it is enabled on an active object; a kind that overrides
/// OnEnable or OnDisable calls these first.
/// The scene object owns the renderer; keep a Ref, not the pointer.
class Renderer : public Component {
 public:
  /// The layer's id in the sorting-layer table (0: Default).
  int32_t sortingLayerID() const { return sortingLayerID_; }
  /// An id that is not in the table logs a warning and selects Default.
  void set_sortingLayerID(int32_t id);
  /// The layer's name; "Default" also for a layer that has since left the table.
  std::string sortingLayerName() const;
  /// An unknown name logs a warning and selects Default.
  void set_sortingLayerName(std::string_view name);
  /// The order within the layer; higher is drawn later (on top).
  int32_t sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int32_t order);
  /// The position of this renderer's layer in the table's draw order.
  int32_t sortingLayerValue() const;

  /// This renderer's own material (never shared with another renderer).
  Material& material() {
    MarkDirty();
    return material_;
  }
  const Material& sharedMaterial() const { return material_; }

  /// The box the renderer covers in world space; an empty box at the object's position when it draws nothing.
  virtual Bounds bounds() const;

  bool dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }
  /// Grows with every mark of any renderer; equal twice means no renderer changed in between.
  static uint64_t changeCount() { return changeCounter_; }

  void Serialize(FieldSet& fields) override;

  ~Renderer() override;

 protected:
  void MarkDirty() {
    dirty_ = true;
    ++changeCounter_;
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;
  static inline uint64_t changeCounter_ = 0;
  int32_t registrySlot_ = -1;
  int32_t sortingLayerID_ = 0;
  int32_t sortingOrder_ = 0;
  Material material_;
  bool dirty_ = true;
};

}  // namespace Vantor::platform
