#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/crypto/CipherResult.h"

namespace Vantor::platform {

/// Single DES in CBC mode with PKCS#7 padding, kept only because older saved texts use it.
/// OpenSSL 3 keeps single DES in its legacy provider; we load that provider into our own library context.
/// The usual OpenSSL calls accept weak keys, so Encrypt and Decrypt refuse them explicitly.
class DesCbc {
 public:
  static constexpr size_t kKeySize = 8;
  static constexpr size_t kBlockSize = 8;

  /// True for the 4 weak and 12 semi-weak DES keys; the parity bit (lowest bit of each byte) is ignored,
  /// since DES ignores it too.
  static bool IsWeakKey(std::span<const uint8_t> key);

  /// Fails for a key or vector that is not 8 bytes, or a weak key.
  static CipherResult Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                              std::span<const uint8_t> plain);
  /// Also fails for a cipher text that is empty, not a whole number of blocks, or badly padded.
  static CipherResult Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                              std::span<const uint8_t> cipher);
};

}  // namespace Vantor::platform
