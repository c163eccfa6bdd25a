/*
 * Checks the key length and leaves the rest to the shared cipher runner; the two directions differ
 * only in one flag.
 */
#include "platform/crypto/Aes128Ecb.h"

#include <string>

#include "platform/crypto/OpenSslContext.h"

namespace Vantor::platform {
namespace {

CipherResult Run(std::span<const uint8_t> key, std::span<const uint8_t> input, bool encrypt) {
  // RunCipher passes the key to OpenSSL as a bare pointer, so a shorter key would be read past its
  // end.
  if (key.size() != Aes128Ecb::kKeySize) {
    return CipherResult::Failure("AES-128-ECB: the key must be 16 bytes, not " + std::to_string(key.size()));
  }
  return detail::RunCipher("AES-128-ECB", key, {}, input, encrypt);
}

}  // namespace

CipherResult Aes128Ecb::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain) {
  return Run(key, plain, true);
}

CipherResult Aes128Ecb::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher) {
  return Run(key, cipher, false);
}

}  // namespace Vantor::platform
