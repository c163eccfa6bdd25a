#pragma once

namespace Vantor {

/// A timed board effect (a blast, a sweep) that the board controller steps each level frame until it ends.
/// The board controller owns the running effects.
class IBoardTimeEffect {
 public:
  virtual ~IBoardTimeEffect() = default;
  virtual void UpdateFrame(float dt) = 0;
  virtual bool IsFinish() const = 0;
};

}  // namespace Vantor
