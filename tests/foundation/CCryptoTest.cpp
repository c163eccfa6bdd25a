#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "foundation/CCrypto.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

using platform::LogCapture;
using platform::LogType;

constexpr std::string_view kPassword = "passw0rd";

// Restores the built-in vector after a test that changes it.
struct IvGuard {
  ~IvGuard() { CCrypto::SetIV(CCrypto::kDefaultIV); }
};

// Expected texts computed once with the default vector ("VantorCr" = 56616e746f724372):
//   printf '%s' TEXT | openssl enc -des-cbc -provider legacy -provider default
//     -K 7061737377307264 -iv 56616e746f724372 | base64
TEST(CCryptoTest, DesMatchesTheOpensslCommandAndHasThePaddedLengths) {
  const struct {
    std::string_view plain;
    std::string_view encrypted;
  } cases[] = {
      {"", "pQVStgsjgo4="},                      // one whole padding block: 8 bytes, 12 characters
      {"abcdefgh", "VyffQgXhDeFcm2nTK+eZbQ=="},  // 8 bytes always gain a padding block: 16 bytes, 24 characters
      {"\xe6\xb6\x88\xe9\x99\xa4\xe6\xb8\xb8\xe6\x88\x8f level 12", "SUGjM4IAU8hv1hNyv809T1BrlK/oY8gm"},
  };
  LogCapture capture;
  for (const auto& c : cases) {
    EXPECT_EQ(CCrypto::DESEncrypt(c.plain, kPassword), c.encrypted);
    EXPECT_EQ(CCrypto::DESDecrypt(c.encrypted, kPassword), c.plain);
  }
  EXPECT_EQ(CCrypto::DESEncrypt("", kPassword).size(), 12u);
  EXPECT_EQ(CCrypto::DESEncrypt("abcdefgh", kPassword).size(), 24u);
  // Only the first 8 characters make the key; a non-ASCII character after them is ignored.
  EXPECT_EQ(CCrypto::DESEncrypt("abcdefgh", "passw0rd and the rest \xe2\x82\xac"), "VyffQgXhDeFcm2nTK+eZbQ==");
  const std::string bytes = "abcdefgh";
  EXPECT_EQ(CCrypto::DESEncrypt(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), kPassword),
            "VyffQgXhDeFcm2nTK+eZbQ==");
  EXPECT_EQ(capture.entries().size(), 0u);
}

TEST(CCryptoTest, PasswordsWithoutAValidKeyEncryptToNothingSilentlyAndLogOnDecrypt) {
  const std::string passwords[] = {
      "",
      "passw0r",                                           // 7 characters
      "p\xc3\xa4ssw0rd",                                   // a non-ASCII character among the first 8
      "\x1f\x1f\x1f\x1f\x0e\x0e\x0e\x0e",                  // weak DES key
      "\x01\x1f\x01\x1f\x01\x0e\x01\x0e",                  // semi-weak DES key
      std::string("\x01\x01\x01\x01\x01\x01\x01\x01", 8),  // weak with its parity bits set
  };
  for (const auto& password : passwords) {
    LogCapture capture;
    EXPECT_EQ(CCrypto::DESEncrypt("hello", password), "");
    EXPECT_EQ(capture.entries().size(), 0u);
    EXPECT_EQ(CCrypto::DESDecrypt("pQVStgsjgo4=", password), "");
    EXPECT_EQ(capture.Count(LogType::Error), 1u) << password;
  }
}

TEST(CCryptoTest, BrokenCipherTextLogsAnErrorAndGivesNothing) {
  for (std::string_view broken : {"not base64!", "pQVStgsjgo4", "pQVStg==", "", "VyffQgXhDeFcm2nTK+eZbQ"}) {
    LogCapture capture;
    EXPECT_EQ(CCrypto::DESDecrypt(broken, kPassword), "") << broken;
    EXPECT_EQ(capture.Count(LogType::Error), 1u) << broken;
  }
  LogCapture capture;
  EXPECT_EQ(CCrypto::DESDecrypt("VyffQgXhDeFcm2nTK+eZbQ==", "otherpwd"), "");
  ASSERT_EQ(capture.Count(LogType::Error), 1u);
  EXPECT_NE(capture.Texts(LogType::Error)[0].find("padding"), std::string::npos);
}

TEST(CCryptoTest, TheVectorIsASettingAndOnlyItsFirstBlockCounts) {
  IvGuard guard;
  // printf 'secret' | openssl enc -des-cbc ... -K 7061737377307264 -iv 0001020304050607 | base64
  CCrypto::IV iv{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  CCrypto::SetIV(iv);
  EXPECT_EQ(CCrypto::DESEncrypt("secret", kPassword), "cb1iiZSQ5Fs=");
  iv[15] = 0xFF;
  CCrypto::SetIV(iv);
  EXPECT_EQ(CCrypto::DESEncrypt("secret", kPassword), "cb1iiZSQ5Fs=");
  CCrypto::SetIV(CCrypto::kDefaultIV);
  EXPECT_NE(CCrypto::DESEncrypt("secret", kPassword), "cb1iiZSQ5Fs=");
}

// Expected digests computed once with `printf '%s' TEXT | md5sum`, upper-cased.
TEST(CCryptoTest, Md5GivesUpperCaseHexOfStringsBytesAndFiles) {
  const struct {
    std::string_view text;
    std::string_view hex;
  } cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
      {"\xe6\xb6\x88\xe9\x99\xa4\xe6\xb8\xb8\xe6\x88\x8f", "CC46B31B8B39E73BF5363A3F0E0A21BC"},
  };
  const auto dir = std::filesystem::temp_directory_path() / ("vantor_ccrypto_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const auto& c : cases) {
    EXPECT_EQ(CCrypto::MD5HashFromString(c.text), c.hex);
    EXPECT_EQ(CCrypto::MD5HashFromBytes(std::span(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size())),
              c.hex);
    const auto path = dir / "file.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_EQ(CCrypto::MD5HashFromFile(path.string()), c.hex);
  }
  EXPECT_THROW(CCrypto::MD5HashFromFile((dir / "missing.txt").string()), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Vantor
