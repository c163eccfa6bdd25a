#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/crypto/CipherResult.h"

namespace Vantor::platform {

/// AES with a 128-bit key in ECB mode with PKCS#7 padding: the form the game server protocol and the
/// preference store use. ECB leaks repeated blocks; it is kept because the other side expects it.
class Aes128Ecb {
 public:
  static constexpr size_t kKeySize = 16;
  static constexpr size_t kBlockSize = 16;

  /// Fails for a key that is not 16 bytes.
  static CipherResult Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain);
  /// Also fails for a cipher text that is empty, not a whole number of blocks, or badly padded.
  static CipherResult Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher);
};

}  // namespace Vantor::platform
