// The game program run as a process, as a user runs it: its options and how it ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Files.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() { fs::create_directories(data()); }

  static ProgramRun Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {VANTOR_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv);
  }
  std::string data() const { return (scratch_.path() / "data").string(); }

  ScratchFolder scratch_{"vantor-program"};
};

TEST_F(ProgramTest, HelpListsTheOptionsAndEndsWell) {
  const ProgramRun run = Run({"--help"});
  EXPECT_EQ(0, run.exitCode);
  EXPECT_NE(std::string::npos, run.out.find("Usage: vantor"));
  for (const char* option : {"--headless", "--demo", "--frames N", "--data-dir DIR", "--level N", "--seed S",
                             "--play-hints K", "--boosters", "--butler-level N", "--bag", "--help"})
    EXPECT_NE(std::string::npos, run.out.find(option)) << option;
  EXPECT_EQ("", run.err);
}

TEST_F(ProgramTest, ACommandLineThatDoesNotReadIsNamedWithTheUsage) {
  // Each bad command line, and what its first line must name.
  struct Case {
    std::vector<std::string> arguments;
    std::string named;
  };
  const std::vector<Case> cases = {
      {{"--frames", "abc"}, "--frames"},
      {{"--level", "0"}, "--level"},
      {{"--level=12x"}, "--level"},
      {{"--seed", "2147483648"}, "--seed"},
      {{"--play-hints", "-1"}, "--play-hints"},
      {{"--boosters", "2,5"}, "--boosters"},
      {{"--boosters", "rocket"}, "--boosters"},
      {{"--butler-level", "-1"}, "--butler-level"},
      {{"--bag", "1000001"}, "--bag"},
      {{"--bag", "1000001:0"}, "--bag"},
      {{"--bag", "1000001:3,x:1"}, "--bag"},
      {{"--level"}, "--level"},
      {{"--window"}, "--window"},
      {{"level1"}, "level1"},
      {{"--data-dir", "/nonexistent/vantor"}, "/nonexistent/vantor: no such folder"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--headless"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(2, run.exitCode) << c.named;
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(3u, lines.size()) << run.err;
    EXPECT_EQ(0u, lines[0].rfind("vantor: ", 0)) << lines[0];
    EXPECT_NE(std::string::npos, lines[0].find(c.named)) << lines[0];
    EXPECT_EQ("Usage: vantor [OPTIONS]", lines[1]);
    EXPECT_EQ("Run with --help for more information.", lines[2]);
    EXPECT_EQ("", run.out);
  }
}

// Level 2 with seed 3 reaches a board whose only moves are special items (a pair side by side, or one alone):
// following the hints goes on through them to the win instead of stopping at "no hint for move 9".
TEST_F(ProgramTest, FollowingTheHintsPlaysSpecialItemsWhenNoLineIsOffered) {
  const ProgramRun run = Run({"--headless", "--data-dir", data(), "--level", "2", "--seed", "3", "--play-hints", "40"});
  EXPECT_EQ(0, run.exitCode) << run.err;
  EXPECT_EQ(std::string::npos, (run.out + run.err).find("no hint for move")) << run.out << run.err;
  EXPECT_NE(std::string::npos, run.out.find("result: level 2, state 2,")) << run.out;  // won
}

// The headless play makes its pieces as the window does, from their templates in the built-in content: no
// piece stands in bare and no view asks for an asset the content does not know.
TEST_F(ProgramTest, TheHeadlessPlayMakesItsPiecesFromTheirTemplates) {
  const ProgramRun run = Run({"--headless", "--data-dir", data(), "--level", "1", "--seed", "5", "--play-hints", "2"});
  EXPECT_EQ(0, run.exitCode) << run.err;
  const std::string log = run.out + run.err;
  EXPECT_EQ(std::string::npos, log.find("a bare piece object stands in")) << log;
  EXPECT_EQ(std::string::npos, log.find("非法资源key")) << log;
  EXPECT_NE(std::string::npos, run.out.find("result: level 1, state 1, moves used 2,")) << run.out;
}

TEST_F(ProgramTest, ADataFolderThatIsAFileIsRefused) {
  const fs::path file = scratch_.path() / "file";
  ASSERT_TRUE(platform::WriteFileAtomically(file, std::string_view("x")));
  const ProgramRun run = Run({"--headless", "--data-dir", file.string()});
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.err.find(file.string() + " is not a folder")) << run.err;
}

TEST_F(ProgramTest, SigtermAndCtrlCEndARunningProgramWell) {
  for (int signal : {SIGTERM, SIGINT}) {
    // A log of its own per run: the wait below must not take the last run's log for this one's first line.
    const fs::path log = scratch_.path() / ("log-" + std::to_string(signal));
    // A demo of two billion frames runs until it is told to end; what it says goes to a file.
    const std::string program = VANTOR_PROGRAM, folder = data(), logPath = log.string();
    const pid_t child = StartChild([&] {
      const int fd = ::creat(logPath.c_str(), 0600);
      if (fd < 0) ::_exit(126);
      ::dup2(fd, 1);
      ::dup2(fd, 2);
      ::execl(program.c_str(), program.c_str(), "--headless", "--demo", "--frames", "2000000000", "--data-dir",
              folder.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    });
    ASSERT_GT(child, 0);
    // Its first log line says it runs; the signals are handled before anything else happens.
    auto said = [&] { return platform::ReadWholeFile(log).value_or(""); };
    for (int i = 0; i < 3000 && said().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(said().empty()) << "the program said nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status)) << "signal " << signal << " killed it";
    EXPECT_EQ(0, WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "signal " << signal << ":\n" << said();
    EXPECT_NE(std::string::npos, said().find("demo finished after")) << "signal " << signal;
  }
}

}  // namespace
}  // namespace Vantor::testing
