/*
 * Seals and opens messages with AES-GCM through OpenSSL. Both directions check the sizes, pick the
 * cipher by key length, set up a fresh context, feed it the associated data and then run the text
 * through in one update. Seal reads the tag after the final step and appends it. Open splits the
 * tag off and hands it to the context before the final step, which does the comparison.
 */
#include "platform/crypto/AesGcm.h"

#include <climits>
#include <string>
#include <vector>

#include <openssl/core_names.h>
#include <openssl/params.h>

#include "platform/crypto/OpenSslContext.h"

namespace Vantor::platform {
namespace {

// Null marks an unsupported length; a 24-byte key ends up there too.
const char* CipherName(size_t keySize) {
  if (keySize == 16) return "AES-128-GCM";
  if (keySize == 32) return "AES-256-GCM";
  return nullptr;
}

// The checks both directions share; on success `name` is the OpenSSL cipher for the key.
std::string CheckArguments(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                           std::span<const uint8_t> associated, size_t inputSize, const char*& name) {
  // Set before the other checks, because their messages and the later steps in Seal and Open use
  // the name.
  name = CipherName(key.size());
  if (name == nullptr) return "AES-GCM: the key must be 16 or 32 bytes, not " + std::to_string(key.size());
  if (nonce.size() != AesGcm::kNonceSize) {
    return std::string(name) + ": the nonce must be 12 bytes, not " + std::to_string(nonce.size());
  }
  // EVP_CipherUpdate takes its length as an int, so a larger size would not survive the casts
  // further down.
  if (inputSize > static_cast<size_t>(INT_MAX) || associated.size() > static_cast<size_t>(INT_MAX)) {
    return std::string(name) + ": input is too large";
  }
  // An empty string means that the arguments passed.
  return {};
}

// Sets up a context for one pass and feeds it the associated data.
CipherResult Start(detail::CipherContext& context, const char* name, std::span<const uint8_t> key,
                   std::span<const uint8_t> nonce, std::span<const uint8_t> associated, bool encrypt) {
  const EVP_CIPHER* cipher = detail::FetchCipher(name);
  if (cipher == nullptr) return detail::Fail(name, "cipher is not available in this OpenSSL");
  // The caller owns the context, because the text must go through the same one after this returns.
  context.reset(EVP_CIPHER_CTX_new());
  if (!context) return detail::Fail(name, "out of memory");
  // 12 bytes is GCM's default nonce length, so no length parameter is needed.
  if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), nonce.data(), encrypt ? 1 : 0, nullptr) != 1) {
    return detail::Fail(name, "could not set up the cipher");
  }
  int ignored = 0;
  // A null output pointer marks these bytes as associated data: they count towards the tag but are
  // not encrypted. They have to go in before any text, and Open needs the same bytes that Seal was
  // given.
  if (!associated.empty() &&
      EVP_CipherUpdate(context.get(), nullptr, &ignored, associated.data(), static_cast<int>(associated.size())) != 1) {
    return detail::Fail(name, "associated data step failed");
  }
  // The empty success only reports that the context is ready; callers look at ok alone.
  return CipherResult::Success({});
}

}  // namespace

CipherResult AesGcm::Seal(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                          std::span<const uint8_t> associated, std::span<const uint8_t> plain) {
  const char* name = nullptr;
  if (std::string error = CheckArguments(key, nonce, associated, plain.size(), name); !error.empty()) {
    return CipherResult::Failure(std::move(error));
  }
  detail::CipherContext context;
  if (CipherResult started = Start(context, name, key, nonce, associated, true); !started.ok) return started;

  // GCM does not pad, so the cipher text is as long as the plain text. The extra room lets the tag
  // be written right behind it: 20 plain bytes give 36 sealed ones.
  std::vector<uint8_t> out(plain.size() + kTagSize);
  int written = 0;
  if (!plain.empty() &&
      EVP_CipherUpdate(context.get(), out.data(), &written, plain.data(), static_cast<int>(plain.size())) != 1) {
    return detail::Fail(name, "cipher step failed");
  }
  int last = 0;
  // This step completes the tag, so the tag can only be read after it.
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
    return detail::Fail(name, "final step failed");
  }
  const size_t cipherSize = static_cast<size_t>(written + last);
  OSSL_PARAM params[] = {
      OSSL_PARAM_construct_octet_string(OSSL_CIPHER_PARAM_AEAD_TAG, out.data() + cipherSize, kTagSize),
      OSSL_PARAM_construct_end()};
  if (EVP_CIPHER_CTX_get_params(context.get(), params) != 1) return detail::Fail(name, "could not read the tag");
  out.resize(cipherSize + kTagSize);
  return CipherResult::Success(std::move(out));
}

CipherResult AesGcm::Open(std::span<const uint8_t> key, std::span<const uint8_t> nonce,
                          std::span<const uint8_t> associated, std::span<const uint8_t> sealed) {
  const char* name = nullptr;
  if (std::string error = CheckArguments(key, nonce, associated, sealed.size(), name); !error.empty()) {
    return CipherResult::Failure(std::move(error));
  }
  // Keeps the subtraction below from wrapping round: 10 - 16 would be a huge size_t. Exactly 16
  // bytes is accepted and stands for an empty text with its tag.
  if (sealed.size() < kTagSize) {
    return CipherResult::Failure(std::string(name) + ": sealed text of " + std::to_string(sealed.size()) +
                                 " bytes is shorter than its tag");
  }
  detail::CipherContext context;
  if (CipherResult started = Start(context, name, key, nonce, associated, false); !started.ok) return started;

  const std::span<const uint8_t> cipherText = sealed.first(sealed.size() - kTagSize);
  // Copied because the parameter constructor wants a pointer to mutable bytes, while the input is
  // read-only.
  std::vector<uint8_t> tag(sealed.end() - kTagSize, sealed.end());
  std::vector<uint8_t> out(cipherText.size() + kTagSize);
  int written = 0;
  if (!cipherText.empty() && EVP_CipherUpdate(context.get(), out.data(), &written, cipherText.data(),
                                              static_cast<int>(cipherText.size())) != 1) {
    return detail::Fail(name, "cipher step failed");
  }
  OSSL_PARAM params[] = {OSSL_PARAM_construct_octet_string(OSSL_CIPHER_PARAM_AEAD_TAG, tag.data(), kTagSize),
                         OSSL_PARAM_construct_end()};
  if (EVP_CIPHER_CTX_set_params(context.get(), params) != 1) return detail::Fail(name, "could not set the tag");
  int last = 0;
  // The tag is compared here. Until this succeeds the bytes in out are unverified, so on failure
  // they are dropped and never returned.
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
    // Empties the error queue so that old entries do not turn up in a later failure message.
    detail::TakeOpenSslErrors();
    return CipherResult::Failure(std::string(name) + ": the tag does not match (wrong key, or altered text)");
  }
  out.resize(static_cast<size_t>(written + last));
  return CipherResult::Success(std::move(out));
}

}  // namespace Vantor::platform
