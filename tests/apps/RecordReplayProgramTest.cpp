// The game program recording a headless level and replaying it from the record file, as a user runs it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

namespace fs = std::filesystem;

// What the level run prints on standard output, without the log lines.
std::vector<std::string> Printed(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    if (text[from] != '[') lines.push_back(text.substr(from, end - from));
  return lines;
}

class RecordReplayProgramTest : public ::testing::Test {
 protected:
  ProgramRun Run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {VANTOR_PROGRAM, "--headless", "--data-dir", scratch_.path().string()});
    return RunProgram(arguments);
  }
  fs::path RecordFile() const { return scratch_.path() / "data" / "1_record.bytes"; }

  ScratchFolder scratch_{"vantor-record"};
};

TEST_F(RecordReplayProgramTest, AReplayEndsWhereTheRecordedRunEndedWithEveryStepChecked) {
  // A seed whose first six hinted moves never stop at two items side by side (the hints then offer only
  // the item pair, which the program does not play).
  const ProgramRun recorded = Run({"--level", "1", "--seed", "5", "--play-hints", "6", "--record"});
  ASSERT_EQ(0, recorded.exitCode) << recorded.err;
  // Six captured steps of the 9 x 9 board: 12 + 6 x (8 + 24 + 81 x 20) bytes.
  std::error_code error;
  EXPECT_EQ(12u + 6 * 1652, fs::file_size(RecordFile(), error));

  const ProgramRun replayed = Run({"--level", "1", "--replay"});
  ASSERT_EQ(0, replayed.exitCode) << replayed.err;
  std::vector<std::string> expected = Printed(recorded.out);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(0u, expected.front().rfind("result: level 1, state 1, moves used 6, targets left ", 0)) << expected[0];
  expected.push_back("replay: 6 steps checked");
  EXPECT_EQ(expected, Printed(replayed.out));
}

TEST_F(RecordReplayProgramTest, AReplayThatDriftsPrintsTheFirstError) {
  ASSERT_EQ(0, Run({"--level", "1", "--seed", "9", "--play-hints", "2", "--record"}).exitCode);
  // The first step's snapshot claims another piece at (0, 0): the seed, the level, the count, the input
  // kind, the swap, the cell count, then the cell's column, row and top before its main piece.
  std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFileBytes(RecordFile());
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GT(bytes->size(), 60u);
  (*bytes)[56] = 99;
  ASSERT_TRUE(platform::WriteFileAtomically(RecordFile(), *bytes));
  const ProgramRun replayed = Run({"--level", "1", "--replay"});
  EXPECT_EQ(1, replayed.exitCode);
  const std::vector<std::string> printed = Printed(replayed.out);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ("replay: 回放第1步结果校验出错", printed.back());
}

TEST_F(RecordReplayProgramTest, ReplayTakesItsSeedAndMovesFromTheRecordOnly) {
  for (const char* other : {"--record", "--seed", "--play-hints"}) {
    std::vector<std::string> arguments = {"--replay", other};
    if (std::string(other) != "--record") arguments.emplace_back("3");
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(2, run.exitCode) << other;
  }
  // Without a record file there is nothing to replay.
  const ProgramRun run = Run({"--level", "1", "--replay"});
  EXPECT_EQ(1, run.exitCode);
}

}  // namespace
}  // namespace Vantor::testing
