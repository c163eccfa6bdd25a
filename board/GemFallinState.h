#pragma once

#include <any>
#include <cstdint>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneDataModel;
class Gemstone;

/// The accelerated fall to a cell (22 t² + 6.036 t units after t seconds). A piece falls cell by cell: on
/// reaching its target row it asks for the next cell and carries the rest of the frame's step on into that
/// fall, so a long fall takes the time of one continuous fall. A piece that comes within 1.2 of a piece
/// below queues 1.22 behind it; a refill that follows a falling piece starts 0.02 s behind it, so a column
/// of refills falls as a train.
class GemFallinState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemFallinState() : IBaseState(GemstoneState::Fallin) {}

  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;
  void OnUpdate(GemstoneDataModel* model, float deltaTime) override;
  void OnLeave(GemstoneDataModel* model) override;
  /// OnUpdate itself, inline for the board's frame loop (defined in GemRest.h): a frame in mid-air is done
  /// there, the rest (a lock, a reached target, a queue, a landing) goes on in the out-of-line tails.
  inline void Advance(GemstoneDataModel* model, float deltaTime);
  /// Advance's step: the fall time moves on by the frame; the point the step reaches from `here`.
  static inline platform::Vector3 StepFrom(GemstoneDataModel* model, platform::Vector3 here, float deltaTime);
  /// Advance's end, past the lock, the light hit and the explicit target: a queue behind a piece close below,
  /// the move to `next`, or the landing at the target row (at height `targetY`).
  inline void MoveOrLand(GemstoneDataModel* model, platform::Vector3 here, platform::Vector3 next, float targetY);

  /// An explicit point to fall to (the totem's ray takes the piece there); kept until set again.
  void SetFallInTarget(platform::Vector3 position) {
    fallInTargetPos = position;
    hasFallTarget = true;
    ++explicitTargets_;
  }
  /// Whether any piece was ever given an explicit point to fall to: until one was, no fall state's mark needs
  /// to be read.
  static bool AnyExplicitTarget() { return explicitTargets_ != 0; }

  // The fall's target cell and direction are the data model's (fallTarget, fallDirection: the frame reads
  // them with its other fields).
  bool hasFallTarget = false;
  bool checkMatchNextFrame = false;
  platform::Vector3 fallInStartCache;
  platform::Vector3 fallInTargetPos;

  // The tails of Advance, in its order (the grid's frame of a falling piece runs the last two itself).
  void QueueBehind(GemstoneDataModel* model, Gemstone* below, platform::Vector3 here);
  void LandOnTarget(GemstoneDataModel* model, platform::Vector3 next);

 private:
  /// From the model's position to the target cell, y forced downward, normalised (zero when tiny).
  static void UpdateDirection(GemstoneDataModel& model);
  /// A tall piece falling more than one row freezes the cells under its target it will cover.
  static void FreezeCoveredCells(const GemstoneDataModel& model, platform::Vector2Int target);
  /// Changes to Idle after a landing; checks matches first when nothing falls below and a neighbour has the
  /// colour. `position` keeps the piece where it stands (no snap to the cell).
  static void Land(GemstoneDataModel* model, const platform::Vector3* position);
  static bool HasSameColourNeighbour(const GemstoneDataModel& model);
  void WaitLocked(GemstoneDataModel* model, platform::Vector3 targetCell);
  void ReachTarget(GemstoneDataModel* model);
  /// The direction as a step of length 1 (defined in GemRest.h).
  static inline platform::Vector3 Step(const GemstoneDataModel& model);

  static inline uint64_t explicitTargets_ = 0;
};

}  // namespace Vantor
