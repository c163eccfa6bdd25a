#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace Vantor::platform {

/// A text or binary asset (.txt, .json, .bytes, .xml, .lua, ...), read as the file was packed.
/// The package owns loaded assets; keep a Ref, not the pointer.
class TextAsset : public Object {
 public:
  explicit TextAsset(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  /// The bytes as UTF-8 text.
  std::string text() const { return {bytes_.begin(), bytes_.end()}; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace Vantor::platform
