/*
 * Checks that log calls reach captures and hooks with the right text and kind. The errors-only
 * switch and the hook list are shared by the whole log, so each test undoes what it set before it
 * ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

TEST(LogTest, CaptureRecordsExactTextsAndKinds) {
  LogCapture capture;
  Log::Info("hello");
  Log::Warning("careful");
  Log::Error("broken");
  Log::Exception(std::runtime_error("thrown"));
  Log::Assert(true, "never");
  Log::Assert(false, "asserted");
  EXPECT_TRUE(capture.Contains(LogType::Log, "hello"));
  EXPECT_TRUE(capture.Contains(LogType::Warning, "careful"));
  EXPECT_TRUE(capture.Contains(LogType::Error, "broken"));
  EXPECT_TRUE(capture.Contains(LogType::Exception, "thrown"));
  EXPECT_TRUE(capture.Contains(LogType::Assert, "asserted"));
  EXPECT_FALSE(capture.Contains("never"));
  // Six calls leave five entries, because an assertion that holds logs nothing.
  EXPECT_EQ(capture.entries().size(), 5u);
}

TEST(LogTest, ErrorsOnlyFilterDropsInfoAndWarnings) {
  LogCapture capture;
  Log::SetErrorsOnly(true);
  Log::Info("info");
  Log::Warning("warning");
  Log::Error("error");
  // Left on, the filter would swallow information and warnings in later tests.
  Log::SetErrorsOnly(false);
  EXPECT_EQ(capture.Texts(LogType::Error), std::vector<std::string>{"error"});
  EXPECT_EQ(capture.entries().size(), 1u);
}

TEST(LogTest, HooksRunInOrderAndMayRemoveThemselves) {
  std::vector<std::string> calls;
  // Declared before the hook is added because the lambda captures it by reference and reads the id
  // only when a message arrives.
  int32_t first = 0;
  first = Log::AddHook([&](const std::string& text, const std::string&, LogType) {
    calls.push_back("first:" + text);
    // Removing a hook from inside its own call must not make the second hook miss the message
    // being delivered, hence "second:a" below.
    Log::RemoveHook(first);
  });
  int32_t second = Log::AddHook([&](const std::string& text, const std::string&, LogType) {
    calls.push_back("second:" + text);
  });
  Log::Info("a");
  Log::Info("b");
  // This hook refers to the local list of calls, so it has to go before that list does.
  Log::RemoveHook(second);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:a", "second:a", "second:b"}));
}

}  // namespace
}  // namespace Vantor::platform
