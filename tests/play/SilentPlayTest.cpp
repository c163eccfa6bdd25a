// Nine silent plays, three built-in levels with three seeds each, recorded move by move: the board before
// every move, the move itself, and the count and a hash of the pieces' new pieces and state changes (with the
// frame each happened in) since the move before. data/silent_plays.txt holds the recording; every play must
// still match it line for line, whatever is done to make the board faster.
//
// A change of the game's rules changes the plays: VANTOR_RECORD_PLAYS=1 writes the file anew from the
// current code (check the new plays before committing them).

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/play/SilentPlay.h"
#include "board/Gemstone.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/runtime/Application.h"
#include "tests/play/PlayFixture.h"

namespace Vantor::testing {
namespace {

using platform::Format;

const std::filesystem::path& FixturePath() {
  static const std::filesystem::path path = SourceRoot() / "tests" / "play" / "data" / "silent_plays.txt";
  return path;
}

/// A private data folder for the plays, removed afterwards.
class PrivateDataRoot {
 public:
  PrivateDataRoot()
      : root_(std::filesystem::temp_directory_path() / ("vantor-silent-play-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    platform::Application::SetDataRoot(root_.string());
  }
  ~PrivateDataRoot() {
    platform::Application::SetDataRoot("");
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

 private:
  std::filesystem::path root_;
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SilentPlayTest, NinePlaysMatchTheirRecording) {
  const PrivateDataRoot dataRoot;
  bench::SilentPlay plays(SourceRoot() / "content");
  ASSERT_TRUE(plays.ready());
  std::vector<std::string> lines;
  for (const int32_t level : {1, 2, 3})
    for (const int32_t seed : {1, 2, 3}) {
      lines.push_back(Format("play level {0} seed {1}", level, seed));
      bench::PlayRecorder recorder(lines);
      const bench::SilentPlayResult result = plays.Play(level, seed, &recorder);
      EXPECT_TRUE(result.finished) << "level " << level << " seed " << seed << " did not end";
      EXPECT_GT(result.moves, 0) << "level " << level << " seed " << seed;
    }

  if (std::getenv("VANTOR_RECORD_PLAYS") != nullptr) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    std::string error;
    ASSERT_TRUE(platform::WriteFileAtomically(FixturePath(), text, &error)) << error;
    GTEST_SKIP() << "recorded " << lines.size() << " lines to " << FixturePath();
  }

  std::string error;
  const auto text = platform::ReadWholeFile(FixturePath(), &error);
  ASSERT_TRUE(text.has_value()) << error;
  const std::vector<std::string> recorded = SplitLines(*text);
  std::string play;
  for (size_t i = 0; i < std::max(lines.size(), recorded.size()); ++i) {
    const std::string now = i < lines.size() ? lines[i] : "(nothing)";
    const std::string then = i < recorded.size() ? recorded[i] : "(nothing)";
    if (then.rfind("play ", 0) == 0) play = then;
    ASSERT_EQ(then, now) << "line " << i + 1 << " of the recording, in " << play;
  }
}

}  // namespace
}  // namespace Vantor::testing
