/*
 * Checks how a timer turns a span of time into the text of a label on the same object, and how
 * dates convert to timestamps under a local offset. The fixture fixes the clock; the countdown
 * tests then give the timer a start and an end and step frames, each step moving the clock on by
 * its length. The conversion test needs no scene, only the offset, which is shared state.
 */
#include "ui/TimeText.h"

#include "ui/DateTimeUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/TimeManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::SceneObject;

constexpr int64_t kNowSec = 1'000'000;  // the server clock's second at the start of each test

class TimeTextTest : public platform::SceneTest {
 protected:
  TimeTextTest() {
    // The clock takes milliseconds, while `SetTime` takes its start and end in seconds.
    clock_.Set(kNowSec * 1000);
    TimeManager::Instance();
    SceneObject* object = SceneObject::CreateWithRect("timer");
    label = object->AddComponent<platform::Text>();
    timer = object->AddComponent<TimeText>();
  }

  platform::Text* label = nullptr;
  TimeText* timer = nullptr;
};

TEST_F(TimeTextTest, FormatsHoursMinutesSecondsWithDaysInFront) {
  struct Case {
    const char* format;  // null: the default
    bool ignoreSeconds;
    int64_t seconds;
    const char* expected;
  };
  // 90061 is 86400 + 3600 + 60 + 1, so one day, one hour, one minute and one second; the seconds
  // drop out only when the flag is set and there is at least one day.
  const Case cases[] = {
      {"{hh}:{mm}:{ss}", true, 90061, "1d 01:01"},
      {"{hh}:{mm}:{ss}", false, 90061, "1d 01:01:01"},
      {"{hh}:{mm}:{ss}", true, 2 * 86400 + 5 * 3600 + 7 * 60 + 9, "2d 05:07"},
      {"{hh}:{mm}:{ss}", true, 3661, "01:01:01"},  // no days: the seconds stay
      {nullptr, true, 3725, "010205"},
      {"{h}:{m}:{s}", true, 3725, "1:2:5"},
      {"{h}h{mm}m", true, 3725, "1h02m"},
      {"{hh}:{mm}:{ss}", true, 0, "00:00:00"},
  };
  for (const Case& c : cases) {
    timer->SetFormatText(c.format ? c.format : "{hh}{mm}{ss}");
    timer->set_IgnoreSecWhileDay(c.ignoreSeconds);
    EXPECT_EQ(timer->FormatSeconds(c.seconds), c.expected) << (c.format ? c.format : "default");
  }
  timer->SetFormatText("{hh}-{h}-{mm}-{m}-{ss}-{s}");
  // Hours, minutes and seconds become arguments 0, 1 and 2; a doubled letter asks for two digits.
  EXPECT_EQ(timer->formatText(), "{0:00}-{0}-{1:00}-{1}-{2:00}-{2}");
}

TEST_F(TimeTextTest, CountsDownAndUpWithinTheirEnds) {
  struct Case {
    const char* what;
    int64_t start, end;
    bool countdown;
    const char* expected;
  };
  const Case cases[] = {
      {"a countdown", 0, kNowSec + 90061, true, "1d 01:01"},
      {"a countdown past its end", 0, kNowSec - 50, true, "00:00:00"},
      {"a count-up", kNowSec - 3725, kNowSec + 1, false, "01:02:05"},
      {"a count-up before its start", kNowSec + 100, kNowSec + 200, false, "00:00:00"},
  };
  for (const Case& c : cases) {
    clock_.Set(kNowSec * 1000);
    SceneObject* object = SceneObject::CreateWithRect(c.what);
    auto* text = object->AddComponent<platform::Text>();
    auto* one = object->AddComponent<TimeText>();
    one->SetFormatText("{hh}:{mm}:{ss}");
    one->SetTime(c.start, c.end, c.countdown);
    // A frame of no length makes the timer write its text while the clock stays at `kNowSec`, so
    // the expected values are exact.
    Step(0.0f);
    EXPECT_EQ(text->text(), c.expected) << c.what;
  }
}

TEST_F(TimeTextTest, RefreshesOncePerTickAndFreezesOnAFixedText) {
  std::vector<int64_t> calls;
  timer->SetTextFunction([&calls](int64_t ms) {
    calls.push_back(ms);
    return std::string("left ") + std::to_string(ms);
  });
  timer->SetTime(0, kNowSec + 30, true);
  Step(0.0f);
  Step(0.4f);  // 400 ms on: the next tick, 500 ms on, is not due
  Step(0.1f);  // 500 ms on: due only once the clock is past it
  Step(0.1f);  // 600 ms on
  // One entry per refresh, holding the milliseconds left: 30 s at first, then 30,000 - 600. The
  // frames at 400 and 500 ms add none.
  EXPECT_EQ(calls, (std::vector<int64_t>{30'000, 29'400}));
  EXPECT_EQ(label->text(), "left 29400");

  timer->SetText("fixed");
  timer->SetTime(0, kNowSec + 60, true);
  Step(1.0f);
  EXPECT_EQ(label->text(), "fixed");
  EXPECT_EQ(calls.size(), 2u);
  // Setting the interval ends the freeze, which `SetTime` did not; the text function given earlier
  // is still in use.
  timer->set_TickInterval(0.5f);
  Step(1.0f);
  EXPECT_EQ(label->text(), "left 57400");  // 60 s less the 0.6 + 1 + 1 s gone
}

TEST_F(TimeTextTest, IdlesWithoutAnEndTime) {
  timer->SetText("idle");
  timer->set_TickInterval(0.5f);
  Step(1.0f);
  EXPECT_EQ(label->text(), "idle");
}

TEST(DateTimeUtilTest, ConvertsLocalDatesAndUnixTimestamps) {
  platform::DateTime::SetLocalOffsetMinutes(120);
  // 2026-01-01 01:02:03.500 UTC is 1767225600 + 3723.5 s; local time is two hours on.
  const platform::DateTime local{2026, 1, 1, 3, 2, 3, 500};
  EXPECT_EQ(DateTimeUtil::DateTimeToLongTimeStamp(local), 1767229323500);
  // The version in seconds drops the half second.
  EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(local), 1767229323);
  const platform::DateTime back = DateTimeUtil::LongTimeStampToDateTime(1767229323500);
  EXPECT_EQ(back.hour, 3);
  EXPECT_EQ(back.millisecond, 500);
  const platform::DateTime epoch = DateTimeUtil::TimeStampToDateTime(0);
  EXPECT_EQ(epoch.year, 1970);
  EXPECT_EQ(epoch.hour, 2);
  // The offset outlives this test, so it goes back to zero for the tests that run after it.
  platform::DateTime::SetLocalOffsetMinutes(0);
}
}  // namespace
}  // namespace Vantor
