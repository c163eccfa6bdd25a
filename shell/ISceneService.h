#pragma once

#include <cstdint>
#include <functional>

namespace Vantor {

/// The scene service as the rest of the application and the scripts reach it through the service container:
/// one fixed sequence of steps for every change of engine scene.
class ISceneService {
 public:
  /// Phase 0: the current scene is about to be left; phase 1: a scene has been entered. The second value is
  /// the type of the scene concerned.
  using SceneEventAction = std::function<void(int32_t phase, int32_t sceneType)>;

  virtual ~ISceneService() = default;
  /// Adds a callback to the scene event; callbacks run in registration order, an empty one adds nothing.
  virtual void RegisterSceneEvent(SceneEventAction action) = 0;
  /// Starts a change to the scene of `type`; returns true at once, before anything is loaded.
  virtual bool LoadScene(int32_t type, int32_t param) = 0;
  /// The type of the current scene; 0 before the first change.
  virtual int32_t GetCurSceneType() = 0;
};

}  // namespace Vantor
