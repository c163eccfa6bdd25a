// The game program run as a process, as a user runs it: its options and how it ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The program started with its output in files of a scratch folder; a data folder waits there too.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    folder_ = fs::temp_directory_path() /
              ("vantor-program-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  ~ProgramTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  pid_t Start(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {VANTOR_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (folder_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (folder_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int failed = posix_spawn(&child, all[0].c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(0, failed) << "cannot start " << all[0];
    return failed == 0 ? child : -1;
  }
  /// Waits up to a minute; the exit code, or -1 when the program was killed by a signal or did not end.
  static int Finish(pid_t child) {
    int status = 0;
    for (int i = 0; i < 6000; ++i) {
      if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
  }
  int Run(const std::vector<std::string>& arguments) { return Finish(Start(arguments)); }
  std::string out() const { return ReadFile(folder_ / "out"); }
  std::string err() const { return ReadFile(folder_ / "err"); }
  std::string data() const { return (folder_ / "data").string(); }

  fs::path folder_;
};

TEST_F(ProgramTest, HelpListsTheOptionsAndEndsWell) {
  EXPECT_EQ(0, Run({"--help"}));
  const std::string text = out();
  EXPECT_NE(std::string::npos, text.find("usage: vantor"));
  for (const char* option : {"--headless", "--demo", "--frames N", "--data-dir DIR", "--level N", "--seed S",
                             "--play-hints K", "--help"})
    EXPECT_NE(std::string::npos, text.find(option)) << option;
  EXPECT_EQ("", err());
}

TEST_F(ProgramTest, ACommandLineThatDoesNotReadIsNamedWithTheUsage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string firstLine;
  };
  const std::vector<Case> cases = {
      {{"--frames", "abc"}, "vantor: --frames: 'abc' is not a whole number from 0 to 2147483647"},
      {{"--level", "0"}, "vantor: --level: '0' is not a whole number from 1 to 100000"},
      {{"--level=12x"}, "vantor: --level: '12x' is not a whole number from 1 to 100000"},
      {{"--seed", "2147483648"}, "vantor: --seed: '2147483648' is not a whole number from -2147483648 to 2147483647"},
      {{"--play-hints", "-1"}, "vantor: --play-hints: '-1' is not a whole number from 0 to 100000"},
      {{"--level"}, "vantor: --level needs a value (N)"},
      {{"--window"}, "vantor: unknown option '--window'"},
      {{"--headless=yes"}, "vantor: --headless takes no value"},
      {{"level1"}, "vantor: unexpected argument 'level1'"},
      {{"--data-dir", "/nonexistent/vantor"}, "vantor: --data-dir: '/nonexistent/vantor' is not a folder"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"--headless"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(2, Run(arguments)) << c.firstLine;
    const std::vector<std::string> lines = Lines(err());
    ASSERT_EQ(2u, lines.size()) << err();
    EXPECT_EQ(c.firstLine, lines[0]);
    EXPECT_EQ(0u, lines[1].rfind("usage: vantor [--help]", 0)) << lines[1];
    EXPECT_EQ("", out());
  }
}

TEST_F(ProgramTest, ADataFolderThatIsAFileIsRefused) {
  std::ofstream(folder_ / "file") << "x";
  EXPECT_EQ(2, Run({"--headless", "--data-dir", (folder_ / "file").string()}));
  EXPECT_EQ(0u, err().rfind("vantor: --data-dir:", 0)) << err();
}

TEST_F(ProgramTest, SigtermAndCtrlCEndARunningProgramWell) {
  for (int signal : {SIGTERM, SIGINT}) {
    // A demo of two billion frames runs until it is told to end.
    const pid_t child = Start({"--headless", "--demo", "--frames", "2000000000", "--data-dir", data()});
    ASSERT_GT(child, 0);
    // Its first log line says it runs (and that the signals are handled, which comes before anything else).
    for (int i = 0; i < 3000 && err().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_FALSE(err().empty()) << "the program said nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(child, signal);
    EXPECT_EQ(0, Finish(child)) << "signal " << signal << ":\n" << err();
    EXPECT_NE(std::string::npos, err().find("demo finished after")) << "signal " << signal;
  }
}

}  // namespace
