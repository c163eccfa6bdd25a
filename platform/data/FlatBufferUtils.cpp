#include "platform/data/FlatBufferUtils.h"

#include <cstring>

#include "platform/core/Log.h"

namespace Vantor::platform {

bool FlatBufferUtils::HasIdentifier(std::span<const uint8_t> buffer, std::string_view identifier) {
  if (identifier.size() != flatbuffers::kFileIdentifierLength || buffer.size() < kMinimumSize) return false;
  return std::memcmp(buffer.data() + sizeof(flatbuffers::uoffset_t), identifier.data(), identifier.size()) == 0;
}

void FlatBufferUtils::LogRefused(std::string_view what, const std::string& reason) {
  Log::Error(std::string(what) + ": FlatBuffers data refused: " + reason);
}

}  // namespace Vantor::platform
