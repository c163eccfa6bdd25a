/*
 * Holds the OpenSSL state that the ciphers and digests share, and runs padded block ciphers in one
 * call. Fetches go through a single library object, created on first use, which caches each
 * algorithm by name. RunCipher fetches, checks the input and then does init, update and final.
 * Failures become a CipherResult whose text includes the queued OpenSSL errors, so Fail has to run
 * on the same thread, before other OpenSSL calls disturb that queue.
 */
#include "platform/crypto/OpenSslContext.h"

#include <climits>
#include <map>
#include <memory>

#include <openssl/err.h>
#include <openssl/provider.h>

namespace Vantor::platform::detail {
namespace {

// A private library context rather than the global one: loading a provider into the global context
// stops OpenSSL from loading its default provider on its own, which would change what libcurl's TLS
// sees. Single DES only lives in the legacy provider, so it has to be loaded explicitly.
class CryptoLibrary {
 public:
  // Does not report failure itself: without a context or a provider, the later fetch gives null
  // and the caller reports the cipher or digest as unavailable.
  CryptoLibrary() {
    context_ = OSSL_LIB_CTX_new();
    if (context_ == nullptr) return;
    // Loaded by name because loading the legacy provider also stops this context from falling back
    // to the default one.
    defaultProvider_ = OSSL_PROVIDER_load(context_, "default");
    legacyProvider_ = OSSL_PROVIDER_load(context_, "legacy");
    // A provider that failed to load would otherwise leave errors to appear in some unrelated
    // message later.
    ERR_clear_error();
  }
  // Releases in reverse order of dependence: fetched algorithms, then providers, then the context
  // they live in. Remembered misses are null, which the free functions accept.
  ~CryptoLibrary() {
    for (auto& [name, cipher] : ciphers_) EVP_CIPHER_free(cipher);
    for (auto& [name, digest] : digests_) EVP_MD_free(digest);
    if (legacyProvider_ != nullptr) OSSL_PROVIDER_unload(legacyProvider_);
    if (defaultProvider_ != nullptr) OSSL_PROVIDER_unload(defaultProvider_);
    if (context_ != nullptr) OSSL_LIB_CTX_free(context_);
  }
  // A copy would release the same handles twice.
  CryptoLibrary(const CryptoLibrary&) = delete;
  CryptoLibrary& operator=(const CryptoLibrary&) = delete;

  // The cache keeps ownership, so callers must not free the pointer. The name is copied into a
  // string for the fetch because a string_view need not end in a zero byte.
  const EVP_CIPHER* Cipher(std::string_view name) {
    auto found = ciphers_.find(name);
    if (found != ciphers_.end()) return found->second;
    EVP_CIPHER* cipher = context_ ? EVP_CIPHER_fetch(context_, std::string(name).c_str(), nullptr) : nullptr;
    ERR_clear_error();
    ciphers_.emplace(std::string(name), cipher);  // a miss is remembered too
    return cipher;
  }

  const EVP_MD* Digest(std::string_view name) {
    auto found = digests_.find(name);
    if (found != digests_.end()) return found->second;
    EVP_MD* digest = context_ ? EVP_MD_fetch(context_, std::string(name).c_str(), nullptr) : nullptr;
    ERR_clear_error();
    digests_.emplace(std::string(name), digest);
    return digest;
  }

 private:
  OSSL_LIB_CTX* context_ = nullptr;
  OSSL_PROVIDER* defaultProvider_ = nullptr;
  OSSL_PROVIDER* legacyProvider_ = nullptr;
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, EVP_CIPHER*, std::less<>> ciphers_;
  std::map<std::string, EVP_MD*, std::less<>> digests_;
};

CryptoLibrary& library() {
  static CryptoLibrary instance;
  return instance;
}

}  // namespace

CipherResult Fail(std::string_view name, std::string_view what) {
  std::string text = std::string(name) + ": " + std::string(what);
  const std::string details = TakeOpenSslErrors();
  if (!details.empty()) text += " (" + details + ")";
  return CipherResult::Failure(std::move(text));
}

const EVP_CIPHER* FetchCipher(std::string_view name) { return library().Cipher(name); }
const EVP_MD* FetchDigest(std::string_view name) { return library().Digest(name); }

// Removes the errors as it reads them, oldest first, so a second call returns an empty string.
std::string TakeOpenSslErrors() {
  std::string text;
  while (const unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof(buffer));
    if (!text.empty()) text += "; ";
    text += buffer;
  }
  return text;
}

// Checks only the input. The key and vector go to OpenSSL without their sizes, so callers must
// have checked both lengths; an empty vector is passed as null.
CipherResult RunCipher(std::string_view name, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                       std::span<const uint8_t> input, bool encrypt) {
  const EVP_CIPHER* cipher = FetchCipher(name);
  if (cipher == nullptr) return Fail(name, "cipher is not available in this OpenSSL");
  const int blockSize = EVP_CIPHER_get_block_size(cipher);
  // Leaves room for one more block, so that the output size still fits in an int.
  if (input.size() > static_cast<size_t>(INT_MAX - blockSize)) return Fail(name, "input is too large");
  if (!encrypt && input.size() % static_cast<size_t>(blockSize) != 0) {
    return Fail(name, "cipher text length " + std::to_string(input.size()) + " is not a multiple of " +
                          std::to_string(blockSize));
  }
  if (!encrypt && input.empty()) return Fail(name, "cipher text is empty");

  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) return Fail(name, "out of memory");
  if (EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.empty() ? nullptr : iv.data(), encrypt ? 1 : 0,
                         nullptr) != 1) {
    return Fail(name, "could not set up the cipher");
  }
  EVP_CIPHER_CTX_set_padding(context.get(), 1);

  // Padding adds between one byte and a whole block: with 16-byte blocks, 20 bytes become 32, and
  // so do 16.
  std::vector<uint8_t> out(input.size() + static_cast<size_t>(blockSize));
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return Fail(name, "cipher step failed");
  }
  int last = 0;
  if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
    // When decrypting, the final step checks the padding. A wrong key usually fails here but can
    // pass by chance, so success does not prove that the key was right.
    if (!encrypt) {
      TakeOpenSslErrors();
      return CipherResult::Failure(std::string(name) + ": bad padding in the last block (wrong key or damaged text)");
    }
    return Fail(name, "final block failed");
  }
  // Cuts the buffer to what was really written; after decrypting, this drops the padding.
  out.resize(static_cast<size_t>(written + last));
  return CipherResult::Success(std::move(out));
}

}  // namespace Vantor::platform::detail
