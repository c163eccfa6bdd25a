#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <flatbuffers/flatbuffers.h>

namespace Vantor::platform {

/// Checks on FlatBuffers buffers that come from outside (level files, downloads) before anyone reads them.
/// Generated code comes from vantor_flatc() in CMake (see platform/data/CMakeLists.txt).
class FlatBufferUtils {
 public:
  /// True when the buffer is long enough to hold a root offset and carries the 4-character file
  /// identifier right after it.
  static bool HasIdentifier(std::span<const uint8_t> buffer, std::string_view identifier);

  /// The root table of a verified buffer, or nullptr after logging why ("<what>: ..."): too short or too
  /// large, another file identifier, or offsets and sizes that the verifier refuses. An empty identifier
  /// skips the identifier check. The buffer must outlive the returned pointer.
  template <class T>
  static const T* VerifiedRoot(std::span<const uint8_t> buffer, std::string_view identifier, std::string_view what) {
    if (buffer.size() < kMinimumSize || buffer.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) {
      LogRefused(what, "buffer size " + std::to_string(buffer.size()) + " is out of range");
      return nullptr;
    }
    const std::string id(identifier);
    if (!id.empty() && !HasIdentifier(buffer, id)) {
      LogRefused(what, "file identifier is not \"" + id + "\"");
      return nullptr;
    }
    flatbuffers::Verifier verifier(buffer.data(), buffer.size());
    if (!verifier.VerifyBuffer<T>(id.empty() ? nullptr : id.c_str())) {
      LogRefused(what, "the buffer does not verify (damaged or another schema)");
      return nullptr;
    }
    return flatbuffers::GetRoot<T>(buffer.data());
  }

 private:
  static constexpr size_t kMinimumSize = sizeof(flatbuffers::uoffset_t) + flatbuffers::kFileIdentifierLength;
  static void LogRefused(std::string_view what, const std::string& reason);
};

}  // namespace Vantor::platform
