/*
 * Checks the brace-pattern formatter against exact strings for numbers, dates, time spans and
 * column widths. Each table pairs a formatted result with the text wanted, and a loop compares
 * them. The date test changes the shared local offset and puts it back to zero, while the width
 * test captures the log to count the errors that refused patterns raise.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

TEST(FormatTest, CompositePatterns) {
  struct Case {
    std::string expected;
    std::string actual;
  };
  // A zero pattern gives a minimum number of digits, so 7 becomes "07" but 123 keeps its three. An
  // index with no argument, such as {9} here, stays in the text as written.
  const Case cases[] = {
      {"level 12 need tiledId 305", Format("level {0} need tiledId {1}", 12, 305)},
      {"07", Format("{0:00}", 7)},
      {"123", Format("{0:00}", 123)},
      {"x 3.14", Format("x {1:F2}", 0, 3.14159)},
      {"0.50", Format("{0:F2}", 0.5f)},
      {"007", Format("{0:D3}", 7)},
      {"1,234,567", Format("{0:N0}", 1234567)},
      {"FF", Format("{0:X}", 255)},
      {"0.1", Format("{0}", 0.1f)},
      {"3.66", Format("{0}", 1.22f * 3.0f)},
      {"True False", Format("{0} {1}", true, false)},
      {"{0} {9}", Format("{{0}} {9}", 1)},
      {"[  ab][ab  ]", Format("[{0,4}][{0,-4}]", "ab")},
      {"-5", Format("{0}", -5)},
      {"12.5", Format("{0:0.##}", 12.5)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, DatePatternsUseTheStatedLocalOffset) {
  // 2026-12-31 23:59:58.123 UTC
  const int64_t ms = 1798761598123;
  EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime::FromUtcMs(ms)), "2026-12-31 23:59:58");
  EXPECT_EQ(Format("{0:yyyyMMddHHmmss}", DateTime::FromUtcMs(ms)), "20261231235958");
  // The offset is static state, so it has to return to 0 below or later local times would shift.
  // At 480 minutes, 23:59:58 UTC becomes 07:59:58 on the next day, which also rolls the year.
  DateTime::SetLocalOffsetMinutes(8 * 60);
  EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:ss.fff}", DateTime::FromUtcMsLocal(ms)), "2027-01-01 07:59:58.123");
  EXPECT_EQ(DateTime::FromUtcMsLocal(ms).DayOfWeek(), 5);  // a Friday
  DateTime::SetLocalOffsetMinutes(0);
  EXPECT_EQ(DateTime::FromUtcMs(0).year, 1970);
  // One millisecond before the epoch belongs to 1969, so the split into days must round down, not
  // toward zero.
  EXPECT_EQ(DateTime::FromUtcMs(-1).year, 1969);
}

TEST(FormatTest, TimeSpanPatterns) {
  // 26 hours are one day and two hours: the default form shows the day as "1.", while hh shows
  // just the remaining 02.
  TimeSpan span{(26 * 3600 + 5 * 60 + 9) * 1000LL};
  EXPECT_EQ(Format("{0}", span), "1.02:05:09");
  EXPECT_EQ(Format("{0:hh\\:mm\\:ss}", span), "02:05:09");
}

TEST(FormatTest, WidthsAndPrecisionsBeyond255AreRefusedWithOneError) {
  LogCapture log;
  struct Case {
    const char* pattern;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"[{0,1000000000}]", "[{0,1000000000}]"},
      {"[{0:D999999999}]", "[{0:D999999999}]"},
      {"[{0:F1000}]", "[{0:F1000}]"},
      {"[{0,-256}]", "[{0,-256}]"},
      {"[{0,99999999999999999999}]", "[{0,99999999999999999999}]"},
  };
  for (const Case& c : cases) {
    // Emptied for each pattern, so that the count of one error belongs to that pattern alone.
    log.Clear();
    EXPECT_EQ(Format(c.pattern, 7), c.expected) << c.pattern;
    EXPECT_EQ(log.Count(LogType::Error), 1u) << c.pattern;
  }
  // At the bound itself the item is formatted.
  log.Clear();
  // The width counts the value too: 254 spaces and one digit make 255.
  EXPECT_EQ(Format("{0,255}", 7), std::string(254, ' ') + "7");
  EXPECT_EQ(Format("{0:D255}", 7), std::string(254, '0') + "7");
  EXPECT_EQ(Format("{0:F3}", 2.5), "2.500");
  EXPECT_EQ(log.Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace Vantor::platform
