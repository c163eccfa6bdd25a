#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Vantor {

/// DES text encryption under a caller's password and MD5 digests, for the rest of the application
/// (the script bridge among others). Keeps no state but the initialisation vector.
///
/// DES: CBC mode, PKCS#7 padding, the key is the first 8 characters of the password (the rest is ignored,
/// so passwords sharing their first 8 characters encrypt alike), the cipher text travels as Base64.
class CCrypto {
 public:
  using IV = std::array<uint8_t, 16>;

  /// The initialisation vector used unless the application sets another: the 16 ASCII bytes
  /// "VantorCryptoIV16". DES takes only its first 8 bytes ("VantorCr"). Text encrypted under one vector
  /// decrypts only under the same one, so a build that changes it cannot read older texts.
  static constexpr IV kDefaultIV = {'V', 'a', 'n', 't', 'o', 'r', 'C', 'r', 'y', 'p', 't', 'o', 'I', 'V', '1', '6'};

  /// Replaces the vector, once at start-up from the application's settings.
  static void SetIV(const IV& iv);
  static const IV& GetIV();

  /// The Base64 text of the encrypted UTF-8 bytes; "" for a password that gives no valid key (fewer than
  /// 8 characters, a non-ASCII character among the first 8, or a weak DES key). Encryption fails silently.
  static std::string DESEncrypt(std::string_view strPlainText, std::string_view strPassword);
  static std::string DESEncrypt(std::span<const uint8_t> bPlainText, std::string_view strPassword);
  /// The decrypted text; on any failure (bad key, bad Base64, bad length or padding) logs the reason as an
  /// error and returns "". The bytes come back as they were encrypted, without re-encoding.
  static std::string DESDecrypt(std::string_view strEncrypted, std::string_view strPassword);

  /// 32 upper-case hexadecimal digits. A missing or unreadable file throws std::runtime_error: the
  /// caller decides what a missing file means.
  static std::string MD5HashFromFile(const std::string& strFileName);
  static std::string MD5HashFromString(std::string_view strSrc);
  static std::string MD5HashFromBytes(std::span<const uint8_t> sources);

 private:
  static IV mIV;
};

}  // namespace Vantor
