#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/crypto/CipherResult.h"

namespace Vantor::platform {

/// AES in GCM mode: authenticated encryption with a 16-byte (AES-128) or 32-byte (AES-256) key and a
/// 12-byte nonce. The sealed bytes are the cipher text followed by the 16-byte tag, which covers the cipher
/// text and the associated data; Open refuses anything altered, cut short or sealed under another key.
/// A nonce must never be used twice with one key: take a fresh random one for every Seal.
class AesGcm {
 public:
  static constexpr size_t kNonceSize = 12;
  static constexpr size_t kTagSize = 16;

  /// Fails for a key that is not 16 or 32 bytes, or a nonce that is not 12 bytes.
  static CipherResult Seal(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                           std::span<const uint8_t> associated, std::span<const uint8_t> plain);
  /// Also fails when the sealed bytes are shorter than a tag or do not match their tag.
  static CipherResult Open(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                           std::span<const uint8_t> associated, std::span<const uint8_t> sealed);
};

}  // namespace Vantor::platform
