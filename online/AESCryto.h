#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// The string cipher of the game server protocol: AES-128 in ECB mode with PKCS#7 padding under a
/// 16-character key that the server shares, the cipher bytes travelling as Base64 text. ECB uses no
/// initialisation vector. The key comes from the settings; it is never logged.
class AESCryto {
 public:
  explicit AESCryto(std::string key);

  /// Whether the key is 16 bytes; a cipher with any other key refuses every text.
  bool HasValidKey() const;
  /// Base64 of the enciphered UTF-8 bytes; "" when the key is refused (logged once per cipher object).
  std::string AESEncrypt(std::string_view text) const;
  /// The deciphered text; "" after logging "AESDecrypt error:<reason>" for bad Base64, a wrong length or
  /// bad padding (the key is not part of the reason).
  std::string AESDecrypt(std::string_view text) const;

 private:
  std::string key_;
  mutable bool refusedLogged_ = false;
};

}  // namespace Vantor
