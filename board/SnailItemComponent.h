#pragma once

#include <cstdint>
#include <string>

#include "board/GemstoneComponent.h"
#include "platform/core/Vector.h"

namespace Vantor {

/// The snail: a falling collectable that a neighbouring match sends rolling sideways (the Roll piece state),
/// turning round where it stops so the next hit sends it back. It is collected (DisposeFly) once it stands
/// at the bottom of its column: when it lands, settles, after a move, or when hit there.
class SnailItemComponent : public GemstoneComponent {
 public:
  SnailItemComponent() : GemstoneComponent("SnailItemComponent") {}

  /// One roll step's cell offset: (-1, 0) rolls left, (1, 0) right.
  platform::Vector2Int rollOffset{-1, 0};
  /// Board units per second, shared by every snail (one cell pitch in about 0.083 s).
  static inline float rollSpeed = 14.698796f;
  static float RollSpeed() { return rollSpeed; }

  /// The wait before the roll starts.
  virtual float GetRollPrepareTime() const { return 0.2f; }
  platform::Vector2Int GetRollOffset() const { return rollOffset; }
  /// The roll met a cell it cannot enter: face the other way, roll the other way next time.
  virtual void OnRollStop();

  void OnAttach() override;
  void OnDetach() override;

 private:
  void TryCollect();
  void OnLoopHit(std::string count);
  void Face(bool right);
};

}  // namespace Vantor
