/*
 * Gives callers a counted view of a provider that the package and other handles share.
 * Construction adds one use and Release takes it back, while status, progress and error are read
 * straight from the provider. Callbacks wait in the handle until the package calls Notify at the
 * end of the load.
 */
#include "platform/assets/AssetHandle.h"

#include "platform/assets/AssetPackage.h"
#include "platform/assets/AssetSystem.h"
#include "platform/scene/Template.h"

namespace Vantor::platform {
namespace {
const std::string kEmpty;
const AssetInfo kNoInfo;
}  // namespace

AssetHandle::AssetHandle(std::shared_ptr<detail::AssetProvider> provider) : provider_(std::move(provider)) {
  if (provider_) ++provider_->refCount;
}

OperationStatus AssetHandle::status() const { return provider_ ? provider_->status : OperationStatus::None; }

bool AssetHandle::isDone() const {
  const OperationStatus s = status();
  return s == OperationStatus::Succeed || s == OperationStatus::Failed;
}

bool AssetHandle::IsValid() const { return provider_ && !released_ && !provider_->destroyed; }

float AssetHandle::progress() const { return provider_ ? provider_->progress : 0.0f; }

const std::string& AssetHandle::lastError() const { return provider_ ? provider_->error : kEmpty; }

const AssetInfo& AssetHandle::GetAssetInfo() const { return provider_ ? provider_->info : kNoInfo; }

Object* AssetHandle::AssetObject() const {
  // A failed or forcibly unloaded asset reads as null here, even though the handle still keeps the
  // provider itself alive.
  if (!IsValid() || provider_->status != OperationStatus::Succeed) return nullptr;
  return provider_->asset.get();
}

SceneObject* AssetHandle::InstantiateSync(Transform* parent) const {
  const auto* made = GetAssetObject<Template>();
  return made ? made->Instantiate(parent) : nullptr;
}

void AssetHandle::Completed(Callback callback) {
  if (!callback || released_) return;
  if (isDone()) {
    try {
      callback(*this);
    } catch (const std::exception& error) {
      AssetSystem::LogException(error);
    }
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AssetHandle::WaitForAsyncComplete() {
  if (!IsValid() || isDone()) return;
  // The package is held weakly, so a handle that outlives it does nothing here. Completing also
  // notifies the other handles of the same provider.
  if (auto package = provider_->package.lock()) package->CompleteNow(provider_);
}

void AssetHandle::Release() {
  if (released_ || !provider_) return;
  released_ = true;
  callbacks_.clear();
  --provider_->refCount;
}

void AssetHandle::Notify() {
  // The list is moved out first because a callback may call Release, which clears callbacks_ while
  // this loop is still running.
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) {
    if (released_) break;
    try {
      callback(*this);
    } catch (const std::exception& error) {
      AssetSystem::LogException(error);
    }
  }
}

}  // namespace Vantor::platform
