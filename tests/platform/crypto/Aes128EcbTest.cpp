#include <gtest/gtest.h>

#include "CryptoTestUtil.h"
#include "platform/crypto/Aes128Ecb.h"
#include "platform/crypto/Base64.h"

namespace Vantor::platform {
namespace {

using test::Bytes;
using test::Text;

constexpr std::string_view kKey = "0123456789abcdef";

// Expected texts computed once with
//   printf '%s' TEXT | openssl enc -aes-128-ecb -K 30313233343536373839616263646566 | base64
TEST(Aes128EcbTest, MatchesTheOpensslCommandBothWays) {
  const struct {
    std::string_view plain;
    std::string_view base64;
  } cases[] = {{"", "N3Ii4GGpJMWRzZwn6hY+1A=="},
               {"hello", "Z0x+8454yr2c7JwSWCOmOQ=="},
               {"abcdefghijklmnop", "hWJ98EUed0DrJgsd8fT8ZDdyIuBhqSTFkc2cJ+oWPtQ="}};
  for (const auto& c : cases) {
    const auto encrypted = Aes128Ecb::Encrypt(Bytes(kKey), Bytes(c.plain));
    ASSERT_TRUE(encrypted.ok) << encrypted.error;
    EXPECT_EQ(Base64::Encode(encrypted.bytes), c.base64);
    const auto decrypted = Aes128Ecb::Decrypt(Bytes(kKey), *Base64::Decode(c.base64));
    ASSERT_TRUE(decrypted.ok) << decrypted.error;
    EXPECT_EQ(Text(decrypted.bytes), c.plain);
  }
}

TEST(Aes128EcbTest, RefusesShortKeysAndBrokenCipherText) {
  EXPECT_FALSE(Aes128Ecb::Encrypt(Bytes("short"), Bytes("x")).ok);
  EXPECT_FALSE(Aes128Ecb::Decrypt(Bytes(kKey), Bytes("0123456789")).ok);
  const auto wrongKey = Aes128Ecb::Decrypt(Bytes("fedcba9876543210"), *Base64::Decode("Z0x+8454yr2c7JwSWCOmOQ=="));
  // A wrong key fails the padding check almost always; this pair is known to.
  EXPECT_FALSE(wrongKey.ok);
  EXPECT_NE(wrongKey.error.find("padding"), std::string::npos);
}

}  // namespace
}  // namespace Vantor::platform
