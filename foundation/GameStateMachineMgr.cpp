#include "foundation/GameStateMachineMgr.h"

#include "foundation/FoundationTexts.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace {
platform::Ref<GameStateMachineMgr>& boundHost() {
  static platform::Ref<GameStateMachineMgr> host;
  return host;
}
}  // namespace

GameStateMachineMgr* GameStateMachineMgr::instance() {
  if (GameStateMachineMgr* host = boundHost().get()) return host;
  if (platform::SceneObject* old = platform::SceneObject::Find(Texts::kGameStateMachineMgrName)) platform::Destroy(old);
  platform::SceneObject* object = platform::SceneObject::Create(Texts::kGameStateMachineMgrName);
  GameStateMachineMgr* host = object->AddComponent<GameStateMachineMgr>();
  boundHost() = host;
  host->InitMachine();
  platform::DontDestroyOnLoad(object);
  return host;
}

GameStateMachineMgr* GameStateMachineMgr::Existing() { return boundHost().get(); }

void GameStateMachineMgr::InitMachine() { stateMachine = std::make_unique<Machine>(this); }

void GameStateMachineMgr::AddState(std::shared_ptr<GameState> baseState) {
  if (stateMachine) stateMachine->AddState(std::move(baseState));
}

void GameStateMachineMgr::ChangeMode(const std::string& mType) {
  if (stateMachine) stateMachine->ChangeState(mType, std::any{});
}

void GameStateMachineMgr::Update() {
  if (stateMachine) stateMachine->Update(platform::Time::deltaTime());
}

}  // namespace Vantor
