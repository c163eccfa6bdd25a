/*
 * Checks how LogDebugger filters log lines, holds them in a buffer and writes them to a file named
 * after the start time. Lines enter through platform::Log, and Init chooses between keeping errors
 * only and keeping everything. The buffer reaches the file when it grows past twenty lines or on
 * pause, focus change and End. Other tests cover the trimming of old files, a failed write and the
 * unhooking on Dispose. Time comes from the fixture's clock_, which makes names and stamps exact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/LogDebugger.h"
#include "platform/core/Format.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::LogType;

class LogDebuggerTest : public platform::SceneTest {
 protected:
  // LogDebugger is a singleton, so one left over from elsewhere would bring its buffer and flags
  // into this test.
  LogDebuggerTest() { LogDebugger::Dispose(); }
  ~LogDebuggerTest() override {
    LogDebugger::Dispose();
    // The offset is shared by the whole process and would shift the times expected by later tests.
    platform::DateTime::SetLocalOffsetMinutes(0);
  }

  LogDebugger& debugger() { return LogDebugger::Instance(); }

  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Old log files "<name>.txt", each written `age` minutes before now.
  static void MakeOldLog(const std::string& name, int age) {
    const fs::path path = fs::path(LogDebugger::LogDirectory()) / (name + ".txt");
    std::ofstream(path) << name;
    // Must follow the write, which would otherwise set the time back to now.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(age));
  }

  static std::vector<std::string> LogFolderNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(LogDebugger::LogDirectory()))
      names.push_back(entry.path().filename().string());
    // Gives a fixed order to index into. Subfolders are listed as well, and the digits of log
    // names sort before letters.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(LogDebuggerTest, ReleaseModeKeepsOnlyErrorsAndFlushesAtTheTwentyFirstLine) {
  // The clock starts at 2026-01-01 00:00:00, so 90 minutes give 01:30:00 and the name
  // 20260101013000.
  platform::DateTime::SetLocalOffsetMinutes(90);  // names and times are local
  debugger().Init(false);
  EXPECT_EQ(debugger().fileName(), "20260101013000.txt");
  EXPECT_EQ(debugger().LogFilePath(), LogDebugger::LogDirectory() + "/20260101013000.txt");
  EXPECT_FALSE(debugger().IsPrintStackTrace);
  EXPECT_TRUE(debugger().IsOnlyPrintError);

  Log::Info("dropped info");
  Log::Warning("dropped warning");
  for (int i = 0; i < 20; ++i) Log::Error(platform::Format("error {0}", i));
  EXPECT_EQ(debugger().bufferedLines().size(), 20u);
  EXPECT_FALSE(fs::exists(debugger().LogFilePath()));  // twenty lines write nothing, not even the file

  // 61000 ms move the clock from 01:30:00 to 01:31:01. The twenty waiting lines must keep the time
  // at which they were logged, not that of the flush.
  clock_.Advance(61000);
  Log::Exception("the 21st");
  EXPECT_TRUE(debugger().bufferedLines().empty());
  const std::string text = Read(debugger().LogFilePath());
  EXPECT_EQ(text.substr(0, 39), "[Error]2026-01-01 01:30:00\nerror 0\n\n[Er");
  EXPECT_NE(text.find("[Error]2026-01-01 01:30:00\nerror 19\n\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("[Exception]2026-01-01 01:31:01\nthe 21st\n\n")) << text;
  size_t records = 0;
  // Without a stack trace each record ends in one blank line, so counting those counts records.
  // The step of 2 skips the pair just found.
  for (size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++records;
  EXPECT_EQ(records, 21u);
  EXPECT_EQ(text.find("dropped"), std::string::npos);
  EXPECT_EQ(text.find("LogDebugger begin"), std::string::npos);

  // Asserts are kept too, under their own tag.
  Log::Assert(false, "broken");
  debugger().End();
  EXPECT_TRUE(Read(debugger().LogFilePath()).ends_with("[Fatal]2026-01-01 01:31:01\nbroken\n\n"));
}

TEST_F(LogDebuggerTest, DebugModeKeepsEveryLineWithItsStackTrace) {
  debugger().Init(true);
  EXPECT_TRUE(debugger().IsPrintStackTrace);
  EXPECT_FALSE(debugger().IsOnlyPrintError);
  // The stack trace follows the message on its own line. The debugger's own messages have an empty
  // trace, which is why they end in three newlines below and this one in two.
  Log::Write(LogType::Warning, "careful", "at Board.Update");
  debugger().OnPause(true);

  // The game-mode line came while only errors were kept; the pause line is the flush's last.
  EXPECT_EQ(Read(debugger().LogFilePath()),
            "[Info]2026-01-01 00:00:00\nLogDebugger begin\n\n\n"
            "[Warning]2026-01-01 00:00:00\ncareful\nat Board.Update\n\n"
            "[Info]2026-01-01 00:00:00\nLogDebugger OnPause:True\n\n\n");
  EXPECT_TRUE(log_.Contains(LogType::Log, "gameMode is Global.GameMode.Debug"));

  debugger().OnFocus(false);
  debugger().End();
  const std::string text = Read(debugger().LogFilePath());
  EXPECT_TRUE(text.ends_with("LogDebugger OnFocus:False\n\n\n[Info]2026-01-01 00:00:00\nLogDebugger end\n\n\n"))
      << text;
}

TEST_F(LogDebuggerTest, PauseFocusAndQuitFlushEvenWithNothingBuffered) {
  debugger().Init(false);
  // A pause creates the file even with an empty buffer, unlike plain logging, which leaves it
  // absent until the limit is passed. The pause message is plain info, so release mode keeps it
  // out of the file.
  debugger().OnPause(false);
  ASSERT_TRUE(fs::exists(debugger().LogFilePath()));
  EXPECT_EQ(Read(debugger().LogFilePath()), "");
  Log::Error("kept");
  debugger().OnFocus(true);
  EXPECT_EQ(Read(debugger().LogFilePath()), "[Error]2026-01-01 00:00:00\nkept\n\n");
  EXPECT_TRUE(log_.Contains(LogType::Log, "LogDebugger OnPause:False"));
  EXPECT_TRUE(log_.Contains(LogType::Log, "LogDebugger OnFocus:True"));
}

TEST_F(LogDebuggerTest, NothingIsWrittenBeforeInitOrWhileSwitchedOff) {
  debugger().OnPause(true);
  debugger().End();
  EXPECT_FALSE(fs::exists(LogDebugger::LogDirectory()));

  debugger().Init(false);
  debugger().IsOpenLogPrint = false;
  // Release mode would keep an error, so just the switch can be what holds it back.
  Log::Error("ignored");
  EXPECT_TRUE(debugger().bufferedLines().empty());
}

TEST_F(LogDebuggerTest, StartKeepsTheTenNewestFilesAndLeavesSubFoldersAlone) {
  fs::create_directories(LogDebugger::LogDirectory());
  // Ages run from 100 minutes for file 00 down to 89 for file 11, so age and name agree on which
  // are oldest.
  for (int i = 0; i < 12; ++i) MakeOldLog(platform::Format("202501010000{0:00}", i), 100 - i);  // 00 is oldest
  fs::create_directories(fs::path(LogDebugger::LogDirectory()) / "crash-dumps");
  // Far older than the files, so the folder would be the first to go if it were counted.
  fs::last_write_time(fs::path(LogDebugger::LogDirectory()) / "crash-dumps",
                      fs::file_time_type::clock::now() - std::chrono::hours(1000));

  debugger().Init(false);
  const auto names = LogFolderNames();
  // Ten files and the folder. This run's own file does not exist yet, as nothing has been flushed.
  ASSERT_EQ(names.size(), 11u);
  EXPECT_EQ(names.front(), "20250101000002.txt");  // 00 and 01 are gone
  EXPECT_EQ(names[9], "20250101000011.txt");
  EXPECT_EQ(names.back(), "crash-dumps");
  EXPECT_FALSE(log_.Contains("delete exception:"));

  // Once this run has flushed, eleven files are there; the next start trims back to ten.
  debugger().End();
  // End has written this run's file, giving eleven files and the folder.
  EXPECT_EQ(LogFolderNames().size(), 12u);
  debugger().DeleteOldLog();
  EXPECT_EQ(LogFolderNames().size(), 11u);
}

TEST_F(LogDebuggerTest, FilesWrittenInTheSameInstantAreTrimmedByName) {
  fs::create_directories(LogDebugger::LogDirectory());
  // Taken once before the loop, so all twelve files carry exactly the same time and the name alone
  // decides.
  const auto when = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  for (int i = 0; i < 12; ++i) {
    const fs::path path = fs::path(LogDebugger::LogDirectory()) / platform::Format("202501010000{0:00}.txt", i);
    std::ofstream(path) << i;
    fs::last_write_time(path, when);
  }
  debugger().DeleteOldLog();
  const auto names = LogFolderNames();
  ASSERT_EQ(names.size(), 10u);
  EXPECT_EQ(names.front(), "20250101000002.txt");

  LogDebugger::FileComparer less;
  const LogDebugger::FileComparer::Entry a{"a.txt", when}, b{"b.txt", when};
  // At equal times the greater name goes first. An entry is not less than itself, which std::sort
  // requires of a comparer.
  EXPECT_TRUE(less(b, a));
  EXPECT_FALSE(less(a, b));
  EXPECT_FALSE(less(a, a));
}

TEST_F(LogDebuggerTest, FailedFlushLosesItsLinesAndTheNextStartsEmpty) {
  debugger().Init(true);
  // Opening a folder for writing fails, which forces the error path without touching permissions.
  fs::create_directories(debugger().LogFilePath());  // a folder where the file should go
  Log::Error("lost");
  debugger().OnPause(true);
  EXPECT_TRUE(
      log_.Contains(LogType::Log, "PrintLog exception:cannot write " + debugger().LogFilePath() + ": Is a directory"));
  // Only the failure message itself is waiting now.
  ASSERT_EQ(debugger().bufferedLines().size(), 1u);
  EXPECT_EQ(debugger().bufferedLines()[0].message.rfind("PrintLog exception:", 0), 0u);
}

TEST_F(LogDebuggerTest, DisposeUnhooksFromTheLog) {
  debugger().Init(false);
  LogDebugger::Dispose();
  Log::Error("after dispose");  // must not reach a dead handler
  // Asked through HasInstance because Instance() would create a new one.
  EXPECT_FALSE(LogDebugger::HasInstance());
}

}  // namespace
}  // namespace Vantor
