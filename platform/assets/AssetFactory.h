#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetInfo.h"
#include "platform/core/Object.h"

namespace Vantor::platform {

/// Turns packed bytes into the object an asset type loads as. The defaults: Text gives a TextAsset,
/// Template a Template, Scene a DocumentAsset whose document must be JSON, and the other types a
/// DocumentAsset (JSON when the file is JSON). Modules that own a type (sprites, materials, audio) register
/// their own factory at start-up.
class AssetFactory {
 public:
  /// Gives the object, or null with the reason in `error`.
  using Factory =
      std::function<std::unique_ptr<Object>(const AssetInfo& info, std::vector<uint8_t> bytes, std::string& error)>;

  static void Register(AssetType type, Factory factory);
  /// Back to the default factory of the type.
  static void Reset(AssetType type);
  static std::unique_ptr<Object> Create(const AssetInfo& info, std::vector<uint8_t> bytes, std::string& error);
};

}  // namespace Vantor::platform
