#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/assets/AssetTypes.h"
#include "platform/core/Object.h"

namespace Vantor::platform {

/// An asset described by a JSON document: scenes, and sprite atlases, sprites, materials and audio clips
/// until the module that draws or plays them registers its own factory (AssetFactory::Register).
/// The package owns loaded assets; keep a Ref, not the pointer.
class DocumentAsset : public Object {
 public:
  DocumentAsset(AssetType type, nlohmann::json document, std::vector<uint8_t> bytes)
      : type_(type), document_(std::move(document)), bytes_(std::move(bytes)) {}
  AssetType assetType() const { return type_; }
  /// The parsed document; null when the file was no JSON (a binary image or sound).
  const nlohmann::json& document() const { return document_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  AssetType type_;
  nlohmann::json document_;
  std::vector<uint8_t> bytes_;
};

}  // namespace Vantor::platform
