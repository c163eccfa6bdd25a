/*
 * Encrypts to Base64 text with DES in CBC mode and back, and forms MD5 digests as hex text. Both
 * directions take their key from KeyFromPassword and read the shared vector mIV, so a text has to
 * be decrypted under the vector it was encrypted with. Failures show differently: DESEncrypt
 * returns an empty string without a log line, DESDecrypt logs the reason and returns an empty
 * string, and MD5HashFromFile throws.
 */
#include "foundation/CCrypto.h"

#include <optional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"
#include "platform/crypto/Md5.h"

namespace Vantor {
namespace {

namespace pf = platform;

// The key is the UTF-8 bytes of the password's first 8 characters, and it must be exactly 8 bytes: a
// shorter password has too few, and a non-ASCII character among the first 8 makes them longer.
std::optional<std::span<const uint8_t>> KeyFromPassword(std::string_view password) {
  if (password.size() < pf::DesCbc::kKeySize) return std::nullopt;
  const auto* bytes = reinterpret_cast<const uint8_t*>(password.data());
  for (size_t i = 0; i < pf::DesCbc::kKeySize; ++i) {
    // In UTF-8 every byte of a non-ASCII character is 0x80 or above, so this test finds one
    // without decoding.
    if (bytes[i] >= 0x80) return std::nullopt;
  }
  // The span points into the password's own characters and is valid only as long as they are.
  return std::span<const uint8_t>(bytes, pf::DesCbc::kKeySize);
}

// Only the first block's worth of the vector's bytes reaches the cipher.
std::span<const uint8_t> DesVector(const CCrypto::IV& iv) { return {iv.data(), pf::DesCbc::kBlockSize}; }

std::span<const uint8_t> Utf8Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string DecryptFailed(std::string_view reason) {
  pf::Log::Error("DESDecrypt: " + std::string(reason));
  return {};
}

}  // namespace

CCrypto::IV CCrypto::mIV = CCrypto::kDefaultIV;

// Takes effect for all later calls; under a different vector CBC decrypts the first block wrongly
// and the following blocks correctly.
void CCrypto::SetIV(const IV& iv) { mIV = iv; }
const CCrypto::IV& CCrypto::GetIV() { return mIV; }

std::string CCrypto::DESEncrypt(std::string_view strPlainText, std::string_view strPassword) {
  return DESEncrypt(Utf8Bytes(strPlainText), strPassword);
}

std::string CCrypto::DESEncrypt(std::span<const uint8_t> bPlainText, std::string_view strPassword) {
  const auto key = KeyFromPassword(strPassword);
  if (!key) return {};
  const auto result = pf::DesCbc::Encrypt(*key, DesVector(mIV), bPlainText);
  if (!result.ok) return {};
  return pf::Base64::Encode(result.bytes);
}

std::string CCrypto::DESDecrypt(std::string_view strEncrypted, std::string_view strPassword) {
  const auto key = KeyFromPassword(strPassword);
  if (!key) return DecryptFailed("the password gives no DES key (it needs 8 single-byte characters)");
  const auto cipher = pf::Base64::Decode(strEncrypted);
  if (!cipher) return DecryptFailed("the text is not valid Base64");
  const auto result = pf::DesCbc::Decrypt(*key, DesVector(mIV), *cipher);
  if (!result.ok) return DecryptFailed(result.error);
  // Built from the byte range, so zero bytes in the plaintext survive.
  return {result.bytes.begin(), result.bytes.end()};
}

std::string CCrypto::MD5HashFromFile(const std::string& strFileName) {
  std::string error;
  const auto digest = pf::Md5::HashFile(strFileName, &error);
  if (!digest) throw std::runtime_error(error);
  return pf::Md5::ToHex(*digest, true);
}

std::string CCrypto::MD5HashFromString(std::string_view strSrc) { return pf::Md5::ToHex(pf::Md5::Hash(strSrc), true); }

std::string CCrypto::MD5HashFromBytes(std::span<const uint8_t> sources) {
  return pf::Md5::ToHex(pf::Md5::Hash(sources), true);
}

}  // namespace Vantor
