/*
 * Checks splitting text into strings or integers, and the null-or-empty test in its pointer and
 * string forms. Integer parsing is all or nothing: one bad piece empties the whole result and logs
 * one error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/StringUtils.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

TEST(StringUtilsTest, SplitsOnAnySeparatorAndDropsEmptyPieces) {
  EXPECT_EQ(StringUtils::splitToInt("1,2,,30,", StringUtils::SEP_comma), (std::vector<int32_t>{1, 2, 30}));
  // Spaces around a number and a leading plus sign are accepted.
  EXPECT_EQ(StringUtils::splitToInt(" -4 , +5", StringUtils::SEP_comma), (std::vector<int32_t>{-4, 5}));
  // A separator may be longer than one character.
  EXPECT_EQ(StringUtils::splitToStr("a;b||c", {";", "||"}), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(StringUtils::splitToInt("", StringUtils::SEP_comma).empty());
  EXPECT_EQ(StringUtils::splitToInt("-2147483648,2147483647", StringUtils::SEP_comma),
            (std::vector<int32_t>{INT32_MIN, INT32_MAX}));
}

TEST(StringUtilsTest, APieceThatIsNoIntegerFailsTheCallWithAnError) {
  // The failing pieces are a letter, a value one above the 32-bit maximum, a fraction, and a sign
  // parted from its digits.
  for (const char* bad : {"1,x,3", "1,2147483648", "1,2.5", "- 3"}) {
    platform::LogCapture log;
    // The valid 1 before a bad piece is dropped as well, so callers never see a partial list.
    EXPECT_TRUE(StringUtils::splitToInt(bad, StringUtils::SEP_comma).empty()) << bad;
    ASSERT_EQ(log.entries().size(), 1u) << bad;
    EXPECT_EQ(log.entries()[0].type, platform::LogType::Error);
  }
}

TEST(StringUtilsTest, NullOrEmpty) {
  const std::string text = "x";
  const std::string empty;
  const char* none = nullptr;
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(none));
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(&empty));
  EXPECT_TRUE(StringUtils::IsNullOrEmpty(""));
  EXPECT_FALSE(StringUtils::IsNullOrEmpty(&text));
  EXPECT_FALSE(StringUtils::IsNullOrEmpty(text));
}

}  // namespace
}  // namespace Vantor
