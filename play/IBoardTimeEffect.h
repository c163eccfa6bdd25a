#pragma once

namespace Vantor {

/// A timed board effect (a queue that sets special items off one after another, a damage wave that grows over
/// the board) that the board controller steps each level frame until it reports finished. The board
/// controller owns the running effects.
class IBoardTimeEffect {
 public:
  virtual ~IBoardTimeEffect() = default;
  /// Once, right after the effect has joined the controller's list.
  virtual void Start() = 0;
  /// One step of `dt` seconds.
  virtual void UpdateFrame(float dt) = 0;
  /// The effect is done and may be dropped.
  virtual bool IsFinish() const = 0;
};

}  // namespace Vantor
