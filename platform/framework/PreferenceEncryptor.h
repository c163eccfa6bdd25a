#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/CipherResult.h"

namespace Vantor::platform {

/// Seals the serialized preferences with AES-GCM under the key from the settings. Every Encrypt takes a
/// fresh random nonce and gives nonce (12 bytes), cipher text and tag (16 bytes); Decrypt refuses anything
/// altered, cut short or sealed under another key. The key never leaves this object and is wiped with it.
class PreferenceEncryptor {
 public:
  /// The key from its setting: 32 hexadecimal digits (AES-128) or 64 (AES-256), surrounding blanks ignored.
  /// Nothing, with the reason in `error`, for any other text; the reason never repeats the text.
  static std::optional<PreferenceEncryptor> FromKeyText(std::string_view text, std::string* error);

  PreferenceEncryptor(const PreferenceEncryptor& other) = default;
  PreferenceEncryptor& operator=(const PreferenceEncryptor& other) = default;
  ~PreferenceEncryptor();

  /// `associated` (the file header) is authenticated with the values but not enciphered.
  CipherResult Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> associated) const;
  CipherResult Decrypt(std::span<const uint8_t> sealed, std::span<const uint8_t> associated) const;

 private:
  explicit PreferenceEncryptor(std::vector<uint8_t> key) : key_(std::move(key)) {}
  std::vector<uint8_t> key_;
};

}  // namespace Vantor::platform
