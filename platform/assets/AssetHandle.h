#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetInfo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Vantor::platform {

class AssetHandle;
class AssetPackage;
class SceneObject;
class Transform;

namespace detail {

/// One loaded (or loading) asset of a package, shared by every handle to it.
struct AssetProvider {
  AssetInfo info;
  AssetType requestedType = AssetType::Unknown;
  OperationStatus status = OperationStatus::None;
  std::string error;
  float progress = 0.0f;
  int32_t step = 0;
  std::unique_ptr<Object> asset;
  /// Handles not yet released.
  int32_t refCount = 0;
  bool destroyed = false;
  std::vector<std::weak_ptr<AssetHandle>> handles;
  std::weak_ptr<AssetPackage> package;
};

}  // namespace detail

/// A load of one asset, synchronous (done when returned) or asynchronous (advanced by the asset system
/// each frame). Await it with `co_await WaitFor(*handle)` or register a completion callback.
///
/// The package owns the asset; the handle holds one use of it until Release. Dropping a handle without
/// Release keeps its asset loaded until the package force-unloads everything, which is safer than an asset
/// that vanishes under a caller still using it.
class AssetHandle {
 public:
  using Callback = std::function<void(AssetHandle&)>;

  explicit AssetHandle(std::shared_ptr<detail::AssetProvider> provider);
  ~AssetHandle() = default;
  AssetHandle(const AssetHandle&) = delete;
  AssetHandle& operator=(const AssetHandle&) = delete;

  OperationStatus status() const;
  bool isDone() const;
  /// False once released, or once the package unloaded the asset.
  bool IsValid() const;
  float progress() const;
  /// Why the load failed; empty otherwise.
  const std::string& lastError() const;
  const AssetInfo& GetAssetInfo() const;

  /// The loaded asset, or null (not loaded yet, failed, released or unloaded).
  Object* AssetObject() const;
  /// The asset as T, or null when it is of another type.
  template <typename T>
  T* GetAssetObject() const {
    return dynamic_cast<T*>(AssetObject());
  }
  /// A copy of a template asset; null for other assets.
  SceneObject* InstantiateSync(Transform* parent = nullptr) const;

  /// Called once when the load ends, at once when it has ended already; not after Release.
  /// A throwing callback is logged.
  void Completed(Callback callback);
  /// Finishes the load now (forced completion).
  void WaitForAsyncComplete();
  /// Gives back this handle's use of the asset; later calls do nothing. The asset goes at the next
  /// UnloadUnusedAssets once no handle uses it.
  void Release();

 private:
  friend class AssetPackage;
  void Notify();

  std::shared_ptr<detail::AssetProvider> provider_;
  std::vector<Callback> callbacks_;
  bool released_ = false;
};

}  // namespace Vantor::platform
