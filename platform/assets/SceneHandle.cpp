/*
 * Opens a scene in two stages driven by OnUpdate: it waits for the document asset, then hands the
 * document to SceneManager unless the load is suspended. The document is released on success and
 * on failure alike.
 */
#include "platform/assets/SceneHandle.h"

#include "platform/assets/DocumentAsset.h"
#include "platform/core/Format.h"

namespace Vantor::platform {

SceneHandle::SceneHandle(std::shared_ptr<AssetHandle> document, LoadSceneMode mode, bool suspendLoad, uint32_t priority)
    : document_(std::move(document)), mode_(mode), suspended_(suspendLoad), priority_(priority) {}

// Only clears the flag; OnUpdate does the opening. It returns true for any unfinished load,
// suspended or not.
bool SceneHandle::UnSuspend() {
  if (isDone()) return false;
  suspended_ = false;
  return true;
}

bool SceneHandle::UnloadScene() {
  if (!scene_.IsValid() || mode_ != LoadSceneMode::Additive) return false;
  return SceneManager::UnloadScene(scene_);
}

// forced_ overrides a suspension, which would otherwise keep the load waiting at 0.9.
void SceneHandle::OnForceComplete() {
  forced_ = true;
  if (document_) document_->WaitForAsyncComplete();
}

void SceneHandle::OnUpdate() {
  if (!document_) {
    Finish(false, "The scene load has no document");
    return;
  }
  if (!document_->isDone()) {
    // The document fills the first 0.9: half loaded reads as 0.45.
    set_progress(0.9f * document_->progress());
    return;
  }
  if (document_->status() != OperationStatus::Succeed) {
    const std::string error = document_->lastError();
    document_->Release();
    Finish(false, error);
    return;
  }
  if (suspended_ && !forced_) {
    set_progress(0.9f);
    return;
  }
  const auto* scene = document_->GetAssetObject<DocumentAsset>();
  const std::string path = document_->GetAssetInfo().assetPath;
  // An asset that is no DocumentAsset leaves scene_ unset, so it ends in the failure below.
  if (scene != nullptr) scene_ = SceneManager::LoadSceneFromDocument(scene->document(), mode_);
  document_->Release();
  if (!scene_.IsValid()) {
    Finish(false, Format("The scene {0} could not be opened", path));
    return;
  }
  Finish(true);
}

}  // namespace Vantor::platform
