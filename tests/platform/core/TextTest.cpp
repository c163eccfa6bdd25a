/*
 * Checks the text helpers and path rules, mostly through tables of input and expected result. The
 * parsers report bad input as an empty optional and not as a partial value. The UTF-8 checks tie
 * validation and repair together, and the path checks accept only names that stay below a base
 * folder.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Paths.h"

namespace Vantor::platform {
namespace {

TEST(TextTest, IntegersAreTheWholeTextOrNothing) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  };
  // One leading sign is allowed, but it needs digits after it. Spaces, trailing characters and
  // values one past the range give nothing at all, so "1x" is not read as 1.
  const std::vector<Case> cases = {
      {"0", 0},           {"42", 42},         {"+7", 7},       {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX},
      {"2147483648", {}}, {"", {}},           {"+", {}},       {"-", {}},                  {"+-1", {}},
      {"++1", {}},        {" 1", {}},         {"1 ", {}},      {"1x", {}},                 {"0x10", {}},
      {"1.0", {}},        {"abc", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInteger<int32_t>(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseInteger<uint8_t>("255"), uint8_t{255});
  EXPECT_EQ(ParseInteger<uint8_t>("256"), std::nullopt);
  // A negative number for an unsigned type is refused, not wrapped round to 255.
  EXPECT_EQ(ParseInteger<uint8_t>("-1"), std::nullopt);
}

TEST(TextTest, TrimSplitCaseAndHex) {
  EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
  EXPECT_EQ(Trim(" \t\r\n"), "");
  EXPECT_EQ(Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  // The number of pieces is one more than the number of separators, so empty text still gives one
  // empty piece.
  EXPECT_EQ(Split("", ','), (std::vector<std::string>{""}));
  EXPECT_EQ(Split(",", ','), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(ToLowerAscii("MiXeD 9 \xC3\x84"), "mixed 9 \xC3\x84");  // bytes past ASCII are left alone
  EXPECT_TRUE(EqualsIgnoreCaseAscii("Content-Length", "content-LENGTH"));
  EXPECT_FALSE(EqualsIgnoreCaseAscii("abc", "abcd"));
  const std::vector<uint8_t> bytes = {0x00, 0x7f, 0xab, 0xff};
  EXPECT_EQ(ToHex(bytes), "007fabff");
  EXPECT_EQ(ToHex(bytes, true), "007FABFF");
  EXPECT_EQ(FromHex("007fABff"), bytes);
  // Three digits leave half a byte over, which fails the whole text.
  EXPECT_EQ(FromHex("abc"), std::nullopt);
  EXPECT_EQ(FromHex("zz"), std::nullopt);
  EXPECT_TRUE(IsLowerHex("0123456789abcdef", 16));
  EXPECT_FALSE(IsLowerHex("0123456789ABCDEF", 16));
}

TEST(TextTest, IllFormedUtf8IsFoundAndReplaced) {
  struct Case {
    const char* what;
    std::string text;
    std::string shown;  // ToValidUtf8; the same as `text` when it is well formed
  };
  const std::string replacement = "\xEF\xBF\xBD";
  // A sequence that began properly and was cut short becomes one replacement, as in "ok\xE2\x82".
  // Where the second byte can never follow the first, each byte is replaced by itself: the
  // surrogate gives three and the value past the limit gives four.
  const std::vector<Case> cases = {
      {"ASCII", "level 1", "level 1"},
      {"two-byte", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
      {"four-byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"a lone continuation byte", "a\x80z", "a" + replacement + "z"},
      {"a Latin-1 name", "caf\xE9", "caf" + replacement},
      {"an overlong slash", "\xC0\xAF", replacement + replacement},
      {"a surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
      {"past U+10FFFF", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
      {"cut short", "ok\xE2\x82", "ok" + replacement},
  };
  for (const Case& c : cases) {
    // Text is valid exactly when repair leaves it alone, so the table needs no separate column for
    // validity.
    EXPECT_EQ(IsValidUtf8(c.text), c.text == c.shown) << c.what;
    EXPECT_EQ(ToValidUtf8(c.text), c.shown) << c.what;
    EXPECT_TRUE(IsValidUtf8(ToValidUtf8(c.text))) << c.what;
  }
}

TEST(TextTest, OnlyPlainRelativePathsAreSafe) {
  struct Case {
    std::string path;
    bool safe;
  };
  // Refused are absolute paths, empty or dot segments, backslashes, colons, control characters,
  // broken UTF-8 and a length of 1025. The case with a zero byte passes its length of 3, since
  // otherwise the string would end after "a" and count as a good path.
  const std::vector<Case> cases = {
      {"Assets/Config/data.json", true},
      {"a", true},
      {"niveau/\xC3\xA9t\xC3\xA9.bytes", true},
      {"", false},
      {"/etc/passwd", false},
      {"a/../../b", false},
      {"a/./b", false},
      {"a//b", false},
      {"a/", false},
      {"..", false},
      {"a\\b", false},
      {"C:/x", false},
      {std::string("a\nb"), false},
      {std::string("a\0b", 3), false},
      {"caf\xE9", false},
      {std::string(1025, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeRelativePath(c.path), c.safe) << c.path;
  EXPECT_TRUE(IsSafeFileName("DefaultPackage_1-0.version"));
  EXPECT_FALSE(IsSafeFileName(".hidden"));
  EXPECT_FALSE(IsSafeFileName("a/b"));
  // File names have a tighter length limit than paths: 201 characters are already too many.
  EXPECT_FALSE(IsSafeFileName(std::string(201, 'a')));
}

}  // namespace
}  // namespace Vantor::platform
