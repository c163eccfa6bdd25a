#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Vantor::platform {
class AssetHandle;
}

namespace Vantor {

/// Shows a referenced asset template under itself: at its start it loads the asset of `AssetGUID` (the
/// asset's location in the package "DefaultPackage", its stable identifier here) and, when the load
/// succeeds, makes a copy as its child; at its destruction it releases the load. A failed load shows nothing.
class SceneObjectAssetReference : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SceneObjectAssetReference";
  static constexpr const char* kPackage = "DefaultPackage";

  std::string AssetGUID;

  void Serialize(platform::FieldSet& fields) override;
  void Start() override;
  void OnDestroy() override;

  const std::shared_ptr<platform::AssetHandle>& loadHandle() const { return _handle; }

 private:
  std::shared_ptr<platform::AssetHandle> _handle;
};

}  // namespace Vantor
