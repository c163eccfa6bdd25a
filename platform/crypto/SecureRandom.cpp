#include "platform/crypto/SecureRandom.h"

#include <climits>

#include <openssl/rand.h>

#include "platform/crypto/OpenSslContext.h"

namespace Vantor::platform {

bool SecureRandom::Fill(std::span<uint8_t> bytes) {
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return false;
  const bool ok = RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1;
  if (!ok) detail::TakeOpenSslErrors();
  return ok;
}

}  // namespace Vantor::platform
