#pragma once

#include <cstdint>

#include "platform/core/Bounds.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// What a move ran into (bits).
enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

/// A walker that moves its object and stops against 3D boxes (BoxCollider). The walker is an upright box
/// of `radius` · 2 across and `height` tall about `center` (object space, not turned); a move goes along
/// x, then z, then y, each stopped at the first box face ahead, so a walker slides along a wall and stands
/// on a floor. Boxes it already overlaps, and those on its own object, do not stop it.
class CharacterController : public Component {
 public:
  static constexpr const char* kTypeName = "CharacterController";

  float radius = 0.5f;
  float height = 2.0f;
  Vector3 center{0.0f, 1.0f, 0.0f};

  /// Moves by `motion` (world units) as far as the boxes allow; returns what stopped it.
  int32_t Move(Vector3 motion);
  /// Whether the last move was stopped going down.
  bool isGrounded() const { return grounded_; }
  int32_t collisionFlags() const { return flags_; }

  /// The walker's box in world space at its object's position.
  Bounds worldBounds() const;

  void Serialize(FieldSet& fields) override;

 private:
  bool grounded_ = false;
  int32_t flags_ = 0;
};

}  // namespace Vantor::platform
