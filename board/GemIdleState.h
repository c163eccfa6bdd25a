#pragma once

#include <any>

#include "board/GemstoneState.h"
#include "foundation/IBaseState.h"
#include "platform/core/Vector.h"

namespace Vantor {

class GemstoneDataModel;

/// The resting state: it starts the piece's falls and fires a light hit that waited for the piece to land.
/// A change that comes with a position (ChangeIdle with a position) puts the piece there on entry; without
/// one, the landing reaction snaps the piece to its cell.
class GemIdleState : public IBaseState<GemstoneState, GemstoneDataModel*> {
 public:
  GemIdleState() : IBaseState(GemstoneState::Idle) {}

  void OnEnter(GemstoneDataModel* model, const std::any& userData) override;
  void OnUpdate(GemstoneDataModel* model, float deltaTime) override;

  bool localPositionFlag = false;
  platform::Vector3 localPosition;
};

}  // namespace Vantor
