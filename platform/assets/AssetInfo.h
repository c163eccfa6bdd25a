#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Vantor::platform {

/// What a package knows of one asset. An unknown location gives an info carrying an error; check
/// IsInvalid() before use.
struct AssetInfo {
  std::string packageName;
  /// The location asked for (the asset path when listed by tag).
  std::string location;
  std::string address;
  std::string assetPath;
  AssetType assetType = AssetType::Unknown;
  std::vector<std::string> assetTags;
  std::string bundleName;
  /// Why the asset cannot be loaded; empty for a valid info.
  std::string error;

  bool IsInvalid() const { return !error.empty(); }
  const std::string& Error() const { return error; }
};

}  // namespace Vantor::platform
