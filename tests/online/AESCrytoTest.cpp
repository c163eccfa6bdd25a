#include <gtest/gtest.h>

#include <string>

#include "online/AESCryto.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

// Known answers from `openssl enc -aes-128-ecb -K 30313233343536373839616263646566 -base64 -A`.
TEST(AESCrytoTest, EnciphersAsOpensslDoesUnderTheSameKey) {
  const AESCryto cipher("0123456789abcdef");
  struct Case {
    std::string plain;
    std::string base64;
  };
  const Case cases[] = {
      {"", "N3Ii4GGpJMWRzZwn6hY+1A=="},                                      // one block of padding alone
      {R"({"a":1})", "4Bu2yOikMUYfFkhodEsv7w=="},                            // padded to one block
      {"0123456789abcdef", "cnJ+iB7c/QEApxhoeQm1ZTdyIuBhqSTFkc2cJ+oWPtQ="},  // a full block gains a pad block
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cipher.AESEncrypt(c.plain), c.base64) << c.plain;
    EXPECT_EQ(cipher.AESDecrypt(c.base64), c.plain) << c.base64;
  }
}

TEST(AESCrytoTest, ABadCipherTextIsLoggedAndGivesNothing) {
  const AESCryto cipher("0123456789abcdef");
  platform::LogCapture log;
  EXPECT_EQ(cipher.AESDecrypt("not base64!"), "");
  EXPECT_EQ(cipher.AESDecrypt("AAAA"), "");  // three bytes: no whole block
  EXPECT_EQ(cipher.AESDecrypt("4Bu2yOikMUYfFkhodEsv7w=="), R"({"a":1})");
  // The same block under another key deciphers to garbage padding.
  EXPECT_EQ(AESCryto("fedcba9876543210").AESDecrypt("4Bu2yOikMUYfFkhodEsv7w=="), "");
  const auto errors = log.Texts(platform::LogType::Error);
  ASSERT_EQ(errors.size(), 3u);
  for (const std::string& line : errors) EXPECT_EQ(line.rfind("AESDecrypt error:", 0), 0u) << line;
}

TEST(AESCrytoTest, AKeyOfAnotherLengthRefusesEveryTextWithoutShowingTheKey) {
  const AESCryto cipher("short-key");
  platform::LogCapture log;
  EXPECT_FALSE(cipher.HasValidKey());
  EXPECT_EQ(cipher.AESEncrypt("x"), "");
  EXPECT_EQ(cipher.AESEncrypt("y"), "");
  ASSERT_EQ(log.Count(platform::LogType::Error), 1u);  // said once
  EXPECT_EQ(log.entries()[0].text.find("short-key"), std::string::npos);
}

}  // namespace
}  // namespace Vantor
