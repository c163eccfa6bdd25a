/*
 * Loads an asset at the start, copies it under the component's transform once the load completes,
 * and lets the load go at destruction, with the handle as the one piece of state that links these
 * steps.
 */
#include "shell/SceneObjectAssetReference.h"

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void SceneObjectAssetReference::Serialize(platform::FieldSet& fields) { fields.Field("AssetGUID", AssetGUID); }

void SceneObjectAssetReference::Start() {
  auto package = platform::AssetSystem::TryGetPackage(kPackage);
  if (!package) {
    platform::Log::Error(platform::Format("SceneObjectAssetReference: no package {0}", kPackage));
    return;
  }
  const platform::AssetInfo info = package->GetAssetInfo(AssetGUID);
  _handle = package->LoadAssetAsync(info, 0);
  // The load may complete after the component is gone, so the callback tests this reference for
  // null.
  platform::Ref<SceneObjectAssetReference> self(this);
  _handle->Completed([self](platform::AssetHandle& handle) {
    SceneObjectAssetReference* owner = self.get();
    if (owner == nullptr || handle.status() != platform::OperationStatus::Succeed) return;
    handle.InstantiateSync(&owner->transform());
  });
}

void SceneObjectAssetReference::OnDestroy() {
  // The handle is null when Start found no package.
  if (_handle) {
    _handle->Release();
    _handle.reset();
  }
}

}  // namespace Vantor
