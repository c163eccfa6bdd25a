#pragma once

#include <functional>
#include <string>
#include <utility>

#include "foundation/GameStateMachineMgr.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Coroutine.h"

namespace Vantor {

/// A start-up state that runs a job after its entry and moves the chain on from there. It keeps the host it
/// was entered with as a Ref; its jobs run on the host, so they end with it, and the callbacks it hands out
/// (box buttons, downloader events) find the state through the host when they run, never through a pointer
/// that could outlive it.
class StartupState : public GameState {
 public:
  explicit StartupState(std::string key) : GameState(std::move(key)) {}

 protected:
  void KeepOwner(GameStateMachineMgr* owner) { procedureOwner = owner; }
  /// Switches the kept host to `key`; nothing once the host is gone.
  void ChangeTo(const std::string& key) const {
    if (GameStateMachineMgr* owner = procedureOwner.get()) owner->ChangeMode(key);
  }
  /// Runs `job` on the kept host.
  void StartJob(platform::Coroutine job) const {
    if (GameStateMachineMgr* owner = procedureOwner.get()) platform::StartCoroutine(*owner, std::move(job));
  }
  /// A callback that runs `method` on this state, when the host still has it then.
  template <typename S, typename... Args>
  std::function<void(Args...)> Later(void (S::*method)(Args...)) const {
    return [owner = procedureOwner, key = StateKey, method](Args... args) {
      GameStateMachineMgr* host = owner.get();
      auto* state = host && host->machine() ? dynamic_cast<S*>(host->machine()->GetState(key)) : nullptr;
      if (state != nullptr) (state->*method)(std::forward<Args>(args)...);
    };
  }

  platform::Ref<GameStateMachineMgr> procedureOwner;
};

}  // namespace Vantor
