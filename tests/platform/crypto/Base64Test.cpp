/*
 * Checks Base64 against fixed pairs in both directions, then feeds the decoder text it must
 * tolerate or refuse. Refusal shows as an empty result.
 */
#include <gtest/gtest.h>

#include "CryptoTestUtil.h"
#include "platform/crypto/Base64.h"

namespace Vantor::platform {
namespace {

using test::Bytes;
using test::Text;

TEST(Base64Test, EncodesAndDecodesEveryPaddingLength) {
  const struct {
    std::string plain;
    std::string_view encoded;
  } cases[] = {{"", ""},
               {"f", "Zg=="},
               {"fo", "Zm8="},
               {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="},
               {"fooba", "Zm9vYmE="},
               {"foobar", "Zm9vYmFy"},
               {std::string("\xff\xfe\x00?", 4), "//4APw=="}};
  // The last pair holds a zero byte, kept by its explicit length of 4, and encodes to slashes.
  for (const auto& c : cases) {
    EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded) << c.encoded;
    const auto decoded = Base64::Decode(c.encoded);
    ASSERT_TRUE(decoded) << c.encoded;
    EXPECT_EQ(Text(*decoded), c.plain);
  }
}

TEST(Base64Test, SkipsLineBreaksAndRefusesBrokenText) {
  EXPECT_EQ(Text(*Base64::Decode("Zm9v\r\nYmFy\n")), "foobar");
  // In turn: a short group, a stray character, one lone digit, data after padding, padding too
  // early, a URL-alphabet character, leading padding.
  for (std::string_view bad : {"Zm9", "Zm9v!", "Z===", "Zg==Zm9v", "Zm=v", "Zm9-", "=Zm9"}) {
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
  }
}

}  // namespace
}  // namespace Vantor::platform
