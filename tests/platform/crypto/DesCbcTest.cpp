/*
 * Pins DES-CBC to fixed answers in both directions, then checks which keys and inputs it refuses.
 * Each call gives back a result with ok, bytes and error, and the tests match errors by substring.
 * Cipher bytes are written as Base64, so a Base64 failure shows up here too.
 */
#include <gtest/gtest.h>

#include <array>

#include "CryptoTestUtil.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"

namespace Vantor::platform {
namespace {

using test::Bytes;
using test::Text;

constexpr std::string_view kKey = "12345678";
constexpr std::array<uint8_t, 8> kIv = {1, 2, 3, 4, 5, 6, 7, 8};

// Expected texts computed once with
//   printf '%s' TEXT | openssl enc -des-cbc -provider legacy -provider default
//     -K 3132333435363738 -iv 0102030405060708 | base64
struct DesCase {
  std::string plain;
  std::string_view base64;
};
// Padding always adds 1 to 8 bytes: the empty text gives one block of 8, the 8-byte text gives 16,
// and the 43-byte sentence gives 48.
const DesCase kKnownAnswers[] = {
    {"", "b6RZDpUyxSI="},
    {"abcdefgh", "RK++DHKXuviBN4IlnQ2miQ=="},
    {"The quick brown fox jumps over the lazy dog", "ozuT/vzr0lCRsS0HvL4q0xD7IYEFfzlsSg7g7PH2JuOzTf086YHTdho/epXJDGWu"},
    {std::string("\x00\xff\x10\x80\x7f", 5), "JD1S6oouzJM="},
};

TEST(DesCbcTest, MatchesTheOpensslCommandBothWays) {
  for (const auto& c : kKnownAnswers) {
    const auto encrypted = DesCbc::Encrypt(Bytes(kKey), kIv, Bytes(c.plain));
    ASSERT_TRUE(encrypted.ok) << encrypted.error;
    EXPECT_EQ(Base64::Encode(encrypted.bytes), c.base64);
    const auto decrypted = DesCbc::Decrypt(Bytes(kKey), kIv, *Base64::Decode(c.base64));
    ASSERT_TRUE(decrypted.ok) << decrypted.error;
    EXPECT_EQ(Text(decrypted.bytes), c.plain);
  }
}

TEST(DesCbcTest, RefusesWeakAndSemiWeakKeysWhateverTheirParity) {
  const std::array<uint64_t, 16> weak = {
      0x0101010101010101, 0xFEFEFEFEFEFEFEFE, 0x1F1F1F1F0E0E0E0E, 0xE0E0E0E0F1F1F1F1,
      0x01FE01FE01FE01FE, 0xFE01FE01FE01FE01, 0x1FE01FE00EF10EF1, 0xE01FE01FF10EF10E,
      0x01E001E001F101F1, 0xE001E001F101F101, 0x1FFE1FFE0EFE0EFE, 0xFE1FFE1FFE0EFE0E,
      0x011F011F010E010E, 0x1F011F010E010E01, 0xE0FEE0FEF1FEF1FE, 0xFEE0FEE0FEF1FEF1};
  for (uint64_t value : weak) {
    // DES ignores the lowest bit of each key byte, so flipping that bit in all eight bytes leaves
    // an equally weak key.
    for (uint8_t parityFlip : {0x00, 0x01}) {
      std::array<uint8_t, 8> key{};
      // Takes the highest byte first: for 0x01FE01FE01FE01FE, i = 1 shifts by 48 and the cast
      // keeps 0xFE, or 0xFF with the flip.
      for (int i = 0; i < 8; ++i) key[i] = static_cast<uint8_t>((value >> (56 - 8 * i)) ^ parityFlip);
      EXPECT_TRUE(DesCbc::IsWeakKey(key)) << std::hex << value;
      const auto encrypted = DesCbc::Encrypt(key, kIv, Bytes("secret"));
      EXPECT_FALSE(encrypted.ok);
      EXPECT_NE(encrypted.error.find("weak"), std::string::npos);
      EXPECT_FALSE(DesCbc::Decrypt(key, kIv, *Base64::Decode("b6RZDpUyxSI=")).ok);
    }
  }
  EXPECT_FALSE(DesCbc::IsWeakKey(Bytes(kKey)));
  // 0x03 differs from 0x01 in a bit DES does use, so this near miss must pass.
  EXPECT_FALSE(DesCbc::IsWeakKey(Bytes("\x01\x01\x01\x01\x01\x01\x01\x03")));
}

TEST(DesCbcTest, FailsCleanlyOnBadInput) {
  const auto cipher = *Base64::Decode("RK++DHKXuviBN4IlnQ2miQ==");
  const struct {
    std::string_view key;
    std::vector<uint8_t> iv;
    std::vector<uint8_t> cipher;
    std::string_view errorPart;
  } cases[] = {
      {"1234567", {kIv.begin(), kIv.end()}, cipher, "8 bytes"},
      {"123456789", {kIv.begin(), kIv.end()}, cipher, "8 bytes"},
      {kKey, {1, 2, 3}, cipher, "vector"},
      {kKey, {kIv.begin(), kIv.end()}, {}, "empty"},
      {kKey, {kIv.begin(), kIv.end()}, {cipher.begin(), cipher.begin() + 13}, "multiple of 8"},
      {"87654321", {kIv.begin(), kIv.end()}, cipher, "padding"},
  };
  // Each row breaks one thing. The 13-byte cut of a 16-byte cipher text fails on length, while the
  // wrong key is noticed through the padding it garbles.
  for (const auto& c : cases) {
    const auto result = DesCbc::Decrypt(Bytes(c.key), c.iv, c.cipher);
    EXPECT_FALSE(result.ok) << c.errorPart;
    EXPECT_TRUE(result.bytes.empty());
    EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
  }
}

}  // namespace
}  // namespace Vantor::platform
