/*
 * Checks authenticated encryption against results from another implementation, then checks that
 * opening fails once a byte, the key, the nonce or the header differs. Sealed data is the cipher
 * text followed by a 16-byte tag, and the header is covered by that tag without being part of the
 * output. Results carry an ok flag, the bytes and an error text, so the tests look at ok before
 * using the bytes. The last test covers the random byte source.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CryptoTestUtil.h"
#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/SecureRandom.h"

namespace Vantor::platform {
namespace {

using test::Bytes;
using test::Text;

std::vector<uint8_t> FromHex(std::string_view text) { return Hex::Decode(text).value(); }

const std::vector<uint8_t> kKey256 = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const std::vector<uint8_t> kNonce = FromHex("cafebabefacedbaddecaf888");
// Four letters and a byte of 1. The header case further down changes only that last byte, which is
// enough to make the tag fail.
constexpr std::string_view kHeader("VPRF\x01", 5);

// Expected texts computed once with Python's cryptography package:
//   AESGCM(key).encrypt(nonce, plain, associated).hex()
// The first two are also the first cases of the mode's published test vectors.
TEST(AesGcmTest, MatchesAnOutsideImplementationBothWays) {
  // Key, nonce and sealed text are hex, so 32 digits are a 16-byte key and 24 a 12-byte nonce. The
  // associated and plain texts are raw bytes, which is why sixteen '\0' characters stand there and
  // not digits.
  const struct {
    std::string key, nonce, associated, plain, sealed;
  } cases[] = {
      {std::string(32, '0'), std::string(24, '0'), "", "", "58e2fccefa7e3061367f1d57a4e7455a"},
      {std::string(32, '0'), std::string(24, '0'), "", std::string(16, '\0'),
       "0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf"},
      {Hex::Encode(kKey256), Hex::Encode(kNonce), std::string(kHeader), "hello, store",
       "e2c6cc4ac5566f6832642fb875454149d2b4da2e7d1b51bcaaa78e10"},
  };
  for (const auto& c : cases) {
    const auto key = FromHex(c.key);
    const auto nonce = FromHex(c.nonce);
    const auto sealed = AesGcm::Seal(key, nonce, Bytes(c.associated), Bytes(c.plain));
    ASSERT_TRUE(sealed.ok) << sealed.error;
    // The result is 16 bytes longer than the plain text: the 12 bytes of "hello, store" give 28,
    // or 56 hex digits, and empty text gives the tag alone.
    EXPECT_EQ(Hex::Encode(sealed.bytes), c.sealed);
    const auto opened = AesGcm::Open(key, nonce, Bytes(c.associated), FromHex(c.sealed));
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(Text(opened.bytes), c.plain);
  }
}

TEST(AesGcmTest, OpenRefusesAnythingAlteredCutOrUnderAnotherKey) {
  // Bytes 0 to 11 are cipher text and 12 to 27 the tag, so flipping the first and the last byte
  // tests one of each.
  const std::vector<uint8_t> good = FromHex("e2c6cc4ac5566f6832642fb875454149d2b4da2e7d1b51bcaaa78e10");
  // Works on a copy, so each case differs from the good data by a single bit.
  auto flipped = [&](size_t at) {
    auto bytes = good;
    bytes[at] ^= 0x01;
    return bytes;
  };
  std::vector<uint8_t> otherKey = kKey256;
  // One bit in the last byte of the key is enough to count as another key.
  otherKey[31] ^= 0x80;
  std::vector<uint8_t> otherNonce = kNonce;
  otherNonce[0] ^= 0x01;
  const struct {
    const char* what;
    std::vector<uint8_t> key, nonce;
    std::string associated;
    std::vector<uint8_t> sealed;
    const char* error;
  } cases[] = {
      {"cipher byte flipped", kKey256, kNonce, std::string(kHeader), flipped(0), "tag does not match"},
      {"tag byte flipped", kKey256, kNonce, std::string(kHeader), flipped(good.size() - 1), "tag does not match"},
      {"last cipher byte cut", kKey256, kNonce, std::string(kHeader),
       std::vector<uint8_t>(good.begin() + 1, good.end()), "tag does not match"},
      {"shorter than a tag", kKey256, kNonce, std::string(kHeader),
       std::vector<uint8_t>(good.begin(), good.begin() + 15), "shorter than its tag"},
      {"header changed", kKey256, kNonce, "VPRF\x02", good, "tag does not match"},
      {"another key", otherKey, kNonce, std::string(kHeader), good, "tag does not match"},
      {"another nonce", kKey256, otherNonce, std::string(kHeader), good, "tag does not match"},
      {"15-byte key", std::vector<uint8_t>(15), kNonce, std::string(kHeader), good, "key must be 16 or 32 bytes"},
      {"8-byte nonce", kKey256, std::vector<uint8_t>(8), std::string(kHeader), good, "nonce must be 12 bytes"},
  };
  for (const auto& c : cases) {
    const auto opened = AesGcm::Open(c.key, c.nonce, Bytes(c.associated), c.sealed);
    EXPECT_FALSE(opened.ok) << c.what;
    // A failed open must hand out no bytes, so a caller who forgets to look at ok still cannot use
    // unverified text.
    EXPECT_TRUE(opened.bytes.empty()) << c.what;
    // Only a part of the message is compared. Wrong sizes have errors of their own, while altered
    // data, key, nonce and header all end in the same tag error.
    EXPECT_NE(opened.error.find(c.error), std::string::npos) << c.what << ": " << opened.error;
  }
  EXPECT_FALSE(AesGcm::Seal(std::vector<uint8_t>(24), kNonce, {}, Bytes("x")).ok);  // AES-192 is not offered
}

TEST(AesGcmTest, SecureRandomGivesFreshBytesEachTime) {
  // Both start as zeros, so a Fill that reported success without writing would leave them equal
  // and fail the last check.
  std::array<uint8_t, 12> a{}, b{};
  ASSERT_TRUE(SecureRandom::Fill(a));
  ASSERT_TRUE(SecureRandom::Fill(b));
  EXPECT_NE(a, b);  // equal by chance once in 2^96
}

}  // namespace
}  // namespace Vantor::platform
