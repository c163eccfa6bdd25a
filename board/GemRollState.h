#pragma once

#include <any>

#include "assets/SoundFxManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneDataModel;
class SnailItemComponent;

/// The snail rolls along its row cell by cell, clearing what stands in its way. It stops in front of the
/// board's edge, a cell frozen for a replace, a piece of tile 0, 11 or 1100, a dinosaur, a cell whose pieces
/// the roll could not clear, and then stands on its own cell and goes back to Idle.
class GemRollState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemRollState() : IBaseState(GemstoneState::Roll) {}

  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;
  void OnUpdate(GemstoneDataModel* model, float deltaTime) override;
  void OnLeave(GemstoneDataModel* model) override;

  platform::Ref<GemstoneEntity> entity;
  /// The entity's component; valid while `entity` lives (the entity owns it).
  SnailItemComponent* snailItemComponent = nullptr;
  float time = 0.0f;
  bool rolling = false;
  bool expandJelly = false;
  platform::Vector3 rollTargetPos;
  AudioChannel channel;

 private:
  /// Takes the next cell when the roll may pass there; otherwise ends the roll. True when it took one.
  bool NextStep(GemstoneDataModel* model);
  bool CanPass(platform::Vector2Int cell);
  void EndRoll(GemstoneDataModel* model);
  bool RollsLeft() const;
};

}  // namespace Vantor
