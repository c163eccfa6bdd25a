#pragma once

// Shared plumbing of the OpenSSL-backed ciphers and digests; not for use outside platform/crypto.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <openssl/evp.h>

#include "platform/crypto/CipherResult.h"

namespace Vantor::platform::detail {

/// The cipher by OpenSSL name ("DES-CBC", "AES-128-ECB") from our own library context, which has the
/// default and the legacy provider loaded; nullptr when it is unavailable. Fetched once, kept for the run.
const EVP_CIPHER* FetchCipher(std::string_view name);
/// The digest by OpenSSL name ("MD5"), as FetchCipher.
const EVP_MD* FetchDigest(std::string_view name);

/// The texts of OpenSSL's pending errors joined by "; " (empty when there are none); clears the queue.
std::string TakeOpenSslErrors();

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

/// A failure "<name>: <what>", with OpenSSL's pending errors in brackets when there are any.
CipherResult Fail(std::string_view name, std::string_view what);

/// Runs a whole cipher pass with PKCS#7 padding. The caller has checked the key and vector lengths.
CipherResult RunCipher(std::string_view name, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                       std::span<const uint8_t> input, bool encrypt);

}  // namespace Vantor::platform::detail
