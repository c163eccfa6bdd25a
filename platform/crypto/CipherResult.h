#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor::platform {

/// The outcome of one cipher call: the bytes on success, otherwise a readable reason.
/// Ciphers never log; the caller decides whether a failure is worth a log line.
struct CipherResult {
  bool ok = false;
  std::vector<uint8_t> bytes;
  std::string error;

  static CipherResult Success(std::vector<uint8_t> bytes) { return {true, std::move(bytes), {}}; }
  static CipherResult Failure(std::string error) { return {false, {}, std::move(error)}; }
};

}  // namespace Vantor::platform
