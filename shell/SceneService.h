#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/runtime/Coroutine.h"
#include "shell/ISceneService.h"
#include "shell/SceneBase.h"

namespace Vantor {

/// Owns the current scene and runs each change of engine scene as one sequence of steps on the clock's job
/// runner: PreLoad, LoadScene, PreEnter, Enter, then the scene event (1, type).
///
/// A change asked for while another runs is queued: LoadScene still returns true at once, and the leave
/// event, the old scene's PreDispose and the new scene object follow when the running change ends, so each
/// change steps its own scene.
class SceneService : public ISceneService {
 public:
  SceneService() = default;
  ~SceneService() override;
  SceneService(const SceneService&) = delete;
  SceneService& operator=(const SceneService&) = delete;

  void RegisterSceneEvent(SceneEventAction action) override;
  bool LoadScene(int32_t type, int32_t param) override;
  int32_t GetCurSceneType() override { return curSceneType(); }

  /// The current scene; a placeholder of type 0 before the first change.
  SceneBase& curScene();
  int32_t curSceneType() { return curScene().type(); }
  bool isLoaded() { return curScene().isLoaded(); }
  /// Whether a change is running.
  bool isChanging() const { return changing_; }

 private:
  void BeginChange(int32_t type, int32_t param);
  platform::Coroutine DoLoadScene();
  void SendSceneEvent(int32_t phase, int32_t type);
  void ChangeEnded();

  std::unique_ptr<SceneBase> _curScene;
  std::vector<SceneEventAction> _sceneEventAction;
  struct Pending {
    int32_t type;
    int32_t param;
  };
  std::deque<Pending> pending_;
  bool changing_ = false;
  int32_t job_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantor
