/*
 * Turns a hexadecimal key setting into a key and uses it to seal and open byte runs with AES-GCM.
 * Encrypt puts the nonce in front of the sealed bytes, and Decrypt splits it off again, so the
 * nonce needs no separate storage.
 */
#include "platform/framework/PreferenceEncryptor.h"

#include <openssl/crypto.h>

#include "platform/core/Text.h"
#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"

namespace Vantor::platform {

std::optional<PreferenceEncryptor> PreferenceEncryptor::FromKeyText(std::string_view text, std::string* error) {
  text = Trim(text);
  auto fail = [&](const char* reason) -> std::optional<PreferenceEncryptor> {
    if (error) *error = reason;
    return std::nullopt;
  };
  if (text.empty()) return fail("the key setting is empty");
  if (text.size() != 32 && text.size() != 64) return fail("the key setting is not 32 or 64 hexadecimal digits long");
  std::optional<std::vector<uint8_t>> key = Hex::Decode(text);
  if (!key) return fail("the key setting holds characters that are not hexadecimal digits");
  // The declared copy constructor rules out an implicit move, so the optional gets a copy of the
  // key and the temporary wipes its own.
  return PreferenceEncryptor(std::move(*key));
}

PreferenceEncryptor::~PreferenceEncryptor() {
  if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
}

CipherResult PreferenceEncryptor::Encrypt(std::span<const uint8_t> plain, std::span<const uint8_t> associated) const {
  std::vector<uint8_t> nonce(AesGcm::kNonceSize);
  // GCM must not see a nonce twice under one key, so a failed fill stops here.
  if (!SecureRandom::Fill(nonce)) return CipherResult::Failure("no random nonce could be made");
  CipherResult sealed = AesGcm::Seal(key_, nonce, associated, plain);
  if (!sealed.ok) return sealed;
  // Five plain bytes give 12 + 5 + 16 = 33 bytes.
  nonce.insert(nonce.end(), sealed.bytes.begin(), sealed.bytes.end());
  return CipherResult::Success(std::move(nonce));
}

CipherResult PreferenceEncryptor::Decrypt(std::span<const uint8_t> sealed, std::span<const uint8_t> associated) const {
  // Guards the split below, which needs a full nonce. Exactly 28 bytes pass: that is an empty
  // plain text.
  if (sealed.size() < AesGcm::kNonceSize + AesGcm::kTagSize) {
    return CipherResult::Failure("the sealed values are " + std::to_string(sealed.size()) +
                                 " bytes, shorter than a nonce and a tag");
  }
  return AesGcm::Open(key_, sealed.first(AesGcm::kNonceSize), associated, sealed.subspan(AesGcm::kNonceSize));
}

}  // namespace Vantor::platform
