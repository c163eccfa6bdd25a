#pragma once

#include <memory>
#include <string>

#include "foundation/BaseStateMachine.h"
#include "foundation/GameStateDefine.h"
#include "foundation/IBaseState.h"
#include "platform/scene/Component.h"

namespace Vantor {

class GameStateMachineMgr;

/// A start-up state: registers under one of the GameStateDefine names and gets the host in every hook.
using GameState = IBaseState<std::string, GameStateMachineMgr*>;

/// Host of the application's start-up flow: one state machine keyed by state names, on the scene object
/// "GameStateMachineMgr" that lives for the whole run. Its update runs the current state's OnUpdate with the
/// scaled frame time. States switch among themselves with ChangeMode, also from inside their OnEnter.
class GameStateMachineMgr : public platform::Component {
 public:
  using Machine = BaseStateMachine<std::string, GameStateMachineMgr*>;

  /// The host; when none is alive, any object named "GameStateMachineMgr" is destroyed and a fresh one made
  /// (with an empty machine) and kept across scene loads.
  static GameStateMachineMgr* instance();
  /// The live host, or null; never makes one.
  static GameStateMachineMgr* Existing();

  GameState* CurrentState() const { return stateMachine ? stateMachine->CurrentState() : nullptr; }
  /// Registers a state under its key; a key already present keeps its first state.
  void AddState(std::shared_ptr<GameState> baseState);
  /// Switches to the named state; an unregistered name changes nothing and says nothing.
  void ChangeMode(const std::string& mType);

  Machine* machine() const { return stateMachine.get(); }

 protected:
  void Update() override;

 private:
  void InitMachine();

  std::unique_ptr<Machine> stateMachine;
};

}  // namespace Vantor
