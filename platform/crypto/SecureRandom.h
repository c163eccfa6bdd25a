#pragma once

#include <cstdint>
#include <span>

namespace Vantor::platform {

/// Random bytes from OpenSSL's generator, fit for keys and nonces (the engine's seedable random source is not).
class SecureRandom {
 public:
  /// Fills `bytes`; false when the generator cannot deliver (the bytes are then not to be used).
  static bool Fill(std::span<uint8_t> bytes);
};

}  // namespace Vantor::platform
