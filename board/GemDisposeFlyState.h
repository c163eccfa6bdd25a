#pragma once

#include <any>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"

namespace Vantor {

class GemstoneDataModel;
class Gemstone;

/// A collected piece flies to its goal counter: a fish shrinks and curves, a bird curves up and over, every
/// other piece drops a little and curves. The level holds it as a piece removed later; it ends with KillSelf.
///
/// The piece finishes both at the end of its curve and when its timer runs out (0.8 s, 1.4 s for the drop),
/// whichever comes first; the other finish of the same flight does nothing, so the cell's layer items are hit
/// and the counter's effect plays once, and the piece raises one dispose event.
class GemDisposeFlyState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemDisposeFlyState() : IBaseState(GemstoneState::DisposeFly) {}

  /// `userData` may carry the piece (a Gemstone*) for one the level already holds off the grid.
  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;

  static constexpr float kFishFinishTime = 0.8f;
  static constexpr float kBirdFinishTime = 0.8f;
  static constexpr float kDropFinishTime = 1.4f;
};

}  // namespace Vantor
