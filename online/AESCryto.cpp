/*
 * Turns text into Base64 cipher text and back with one key held for the object's life. Both
 * directions check the key's length before the cipher runs, and both report a failure as an empty
 * string.
 */
#include "online/AESCryto.h"

#include <cstdint>
#include <span>
#include <utility>

#include "online/OnlineTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/crypto/Aes128Ecb.h"
#include "platform/crypto/Base64.h"

namespace Vantor {
namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

AESCryto::AESCryto(std::string key) : key_(std::move(key)) {}

bool AESCryto::HasValidKey() const { return key_.size() == platform::Aes128Ecb::kKeySize; }

// Under PKCS#7 even an empty text fills a block of 16 bytes, which is 24 Base64 characters, so an
// empty result means failure; HttpClient::BuildPost relies on this.
std::string AESCryto::AESEncrypt(std::string_view text) const {
  if (!HasValidKey()) {
    if (!refusedLogged_) platform::Log::Error(OnlineTexts::AesKeyRefused);
    refusedLogged_ = true;
    return {};
  }
  const platform::CipherResult result = platform::Aes128Ecb::Encrypt(Bytes(key_), Bytes(text));
  if (!result.ok) return {};
  return platform::Base64::Encode(result.bytes);
}

std::string AESCryto::AESDecrypt(std::string_view text) const {
  // Base64 is checked before the key, so when both are bad the log names the text.
  const auto cipher = platform::Base64::Decode(text);
  if (!cipher) {
    platform::Log::Error(platform::Format(OnlineTexts::AesDecryptError, "the text is not Base64"));
    return {};
  }
  if (!HasValidKey()) {
    platform::Log::Error(platform::Format(OnlineTexts::AesDecryptError, "the key is not 16 characters"));
    return {};
  }
  const platform::CipherResult result = platform::Aes128Ecb::Decrypt(Bytes(key_), *cipher);
  if (!result.ok) {
    platform::Log::Error(platform::Format(OnlineTexts::AesDecryptError, result.error));
    return {};
  }
  return {result.bytes.begin(), result.bytes.end()};
}

}  // namespace Vantor
