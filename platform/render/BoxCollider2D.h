#pragma once

#include "platform/core/Bounds.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// A rectangle in its object's XY plane that touches find (the board's "touchCollider" children).
/// It follows the object's position, rotation about z and scale.
class BoxCollider2D : public Component {
 public:
  /// The box's centre in the object's local units.
  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 offset) { offset_ = offset; }
  /// The box's full size in local units.
  Vector2 size() const { return size_; }
  void set_size(Vector2 size) { size_ = size; }
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool trigger) { isTrigger_ = trigger; }

  /// Whether the world point (x, y) lies in the box, edges included. A box scaled to nothing holds no point.
  bool OverlapPoint(Vector2 world) const;
  /// The box's world extent (z extent 0).
  Bounds bounds() const;

  void Serialize(FieldSet& fields) override;

 private:
  Vector2 offset_;
  Vector2 size_ = Vector2::one();
  bool isTrigger_ = false;
};

}  // namespace Vantor::platform
