#pragma once

#include <memory>
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AsyncOperation.h"
#include "platform/scene/Scene.h"

namespace Vantor::platform {

/// A scene load: the scene document loads like any asset, then opens through the scene manager (single
/// or additive). Progress stands at 0.9 while a suspended load waits for UnSuspend.
class SceneHandle : public AsyncOperation {
 public:
  SceneHandle(std::shared_ptr<AssetHandle> document, LoadSceneMode mode, bool suspendLoad, uint32_t priority);

  /// The opened scene; invalid until done, or after a failure.
  Scene sceneObject() const { return scene_; }
  LoadSceneMode sceneMode() const { return mode_; }
  uint32_t priority() const { return priority_; }
  const std::string& lastError() const { return error(); }
  bool IsValid() const { return scene_.IsValid(); }
  /// Lets a suspended load open its scene at the next update.
  bool UnSuspend();
  bool ActivateScene() { return UnSuspend(); }
  /// Unloads an additive scene that this load opened; false when there is none.
  bool UnloadScene();

  /// Starts the load (the package calls it).
  static void Begin(const std::shared_ptr<SceneHandle>& handle) { Start(handle); }

 protected:
  void OnUpdate() override;
  void OnForceComplete() override;

 private:
  std::shared_ptr<AssetHandle> document_;
  LoadSceneMode mode_;
  bool suspended_;
  uint32_t priority_;
  Scene scene_;
  bool forced_ = false;
  friend class AssetPackage;
};

}  // namespace Vantor::platform
