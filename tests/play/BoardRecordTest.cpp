#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlayFixture.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/runtime/Application.h"
#include "play/BoardRecord.h"
#include "play/BoardRecordPlayer.h"
#include "support/ScratchFolder.h"

namespace Vantor::testing {
namespace {

using GS = Const::GameState;
using Bytes = std::vector<uint8_t>;

// A record file written out by hand: 32-bit integers, least significant byte first.
void Put(Bytes& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}
int32_t IntAt(const Bytes& bytes, size_t offset) {
  uint32_t bits = 0;
  for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
  return static_cast<int32_t>(bits);
}
void SetIntAt(Bytes& bytes, size_t offset, int32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Where the fields of a one-step record of a swap lie: the header, the input kind, the swap's six integers,
// the cell count, then five integers a cell.
constexpr size_t kTypeAOffset = 12 + 4 + 16;
constexpr size_t kFirstCellOffset = 12 + 4 + 24 + 4;
constexpr size_t kMiddleOfCell = 12;

class BoardRecordTest : public PlayTest {
 protected:
  void Start(int32_t fill = 0) {
    AddLevel(3, LevelDoc(kOneMatch, 12, {{1, 5}}, fill));
    StartLevel(3);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  /// The board's tiles, bottom row first.
  static std::vector<int32_t> Tiles() {
    std::vector<int32_t> out;
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
      for (int32_t c = 0; c < CellGridManager::columnNum; ++c) out.push_back(At(c, r) ? At(c, r)->tiledId() : 0);
    return out;
  }
  template <typename F>
  int FramesUntil(F done, int max = 600) {
    for (int i = 1; i <= max; ++i) {
      Step(0.02f);
      if (done()) return i;
    }
    return 0;
  }
  int FramesUntilIdle() {
    return FramesUntil([this] { return manager->IsFinishMove() && manager->MatchGroupList().empty(); });
  }
  std::filesystem::path RecordFile() const {
    return std::filesystem::path(platform::Application::dataPath()) / "3_record.bytes";
  }
  /// A one-step record file for the 4x4 level: a swap of the bottom row's cells 2 and 3, and a snapshot
  /// of 16 cells (or `cells` of them) whose middle types are all 1.
  static Bytes OneStepFile(int32_t count = 1, int32_t inputType = 1, int32_t cells = 16) {
    Bytes out;
    for (int32_t v : {77, 3, count, inputType}) Put(out, v);
    const std::vector<int32_t> input =
        inputType == 2 ? std::vector<int32_t>{2, 0, 7} : std::vector<int32_t>{2, 0, 3, 0, 2, 1};
    for (int32_t v : input) Put(out, v);
    Put(out, cells);
    for (int32_t i = 0; i < cells; ++i)
      for (int32_t v : {i % 4, i / 4, 0, 1, 0}) Put(out, v);
    return out;
  }
};

TEST_F(BoardRecordTest, AFileHoldsTheCapturedStepsOnlyEachWithItsWholeBoard) {
  Start();
  BoardRecord record;
  record.set_Seed(1234);
  record.set_Level(3);
  record.NextSwapStep(At(0, 0), At(1, 0), 0);
  record.NextSwapStep(At(2, 0), At(3, 0), 1);
  record.NextSwapStep(At(2, 3), At(3, 3), 2);
  // The last step waits for its snapshot: two entries of 8 + 24 + 16 x 20 bytes.
  EXPECT_EQ(3, record.StepCount());
  Bytes bytes = record.ToByteArray();
  EXPECT_EQ(12u + 2 * 352, bytes.size());
  EXPECT_EQ(2, IntAt(bytes, 8));
  record.Capture(3);
  bytes = record.ToByteArray();
  ASSERT_EQ(12u + 3 * 352, bytes.size());
  EXPECT_EQ(1234, IntAt(bytes, 0));
  EXPECT_EQ(3, IntAt(bytes, 4));
  EXPECT_EQ(3, IntAt(bytes, 8));
  // The first entry: a swap of (0, 0), a blue gem, with (1, 0), another blue one.
  const std::vector<int32_t> firstInput = {1, 0, 0, 1, 0, 1, 1, 16};
  for (size_t i = 0; i < firstInput.size(); ++i) EXPECT_EQ(firstInput[i], IntAt(bytes, 12 + 4 * i)) << i;
  // Its cells run along row 0 first: (0, 0) blue, (1, 0), ..., then (0, 1), a green gem (tile 2).
  const std::vector<int32_t> cell0 = {0, 0, 0, 1, 0}, cell1 = {1, 0, 0, 1, 0}, cell4 = {0, 1, 0, 2, 0};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(cell0[i], IntAt(bytes, kFirstCellOffset + 4 * i));
    EXPECT_EQ(cell1[i], IntAt(bytes, kFirstCellOffset + 20 + 4 * i));
    EXPECT_EQ(cell4[i], IntAt(bytes, kFirstCellOffset + 80 + 4 * i));
  }
  // The third entry starts after two swaps: (2, 3), a pink gem (tile 5), with (3, 3), a yellow one (tile 4).
  const size_t third = 12 + 2 * 352;
  const std::vector<int32_t> thirdInput = {1, 2, 3, 3, 3, 5, 6, 16};
  for (size_t i = 0; i < thirdInput.size(); ++i) EXPECT_EQ(thirdInput[i], IntAt(bytes, third + 4 * i)) << i;

  // Read back, it is the same record.
  BoardRecord read;
  platform::LittleEndianReader in(bytes);
  std::string why;
  ASSERT_TRUE(read.FromByteArray(in, 16, why)) << why;
  EXPECT_EQ(1234, read.Seed());
  EXPECT_EQ(3, read.Level());
  ASSERT_EQ(3, read.StepCount());
  EXPECT_EQ(BoardInputType::Swap, read.GetStepRecord(2)->Input()->GetInputType());
  EXPECT_EQ(bytes, read.ToByteArray());
  // The JSON form of a swap names the second type "type_v".
  EXPECT_EQ(R"({"posA_x":0,"posA_y":0,"posB_x":1,"posB_y":0,"type_a":1,"type_v":1})",
            read.GetStepRecord(0)->Input()->ToJsonObject().dump());
  UseItemInput use;
  use.Pos = {3, 3};
  use.Type = 7;
  EXPECT_EQ(R"({"pos_x":3,"pos_y":3,"type":7})", use.ToJsonObject().dump());
}

TEST_F(BoardRecordTest, ASwapThatIsNoMoveGivesWayToTheMoveAtTheSameStep) {
  manager->RecordPlayer().set_recordEnable(true);
  Start();
  const BoardRecord& record = manager->GetGemResult().boardRecord;
  // The top row's first two gems make nothing: they swap back and no move is counted.
  manager->DoSwap(At(0, 3), 1, 3);
  ASSERT_NE(0, FramesUntilIdle());
  EXPECT_EQ(0, manager->MovesCounted());
  ASSERT_EQ(1, record.StepCount());
  // The bottom row's swap lines up three blue gems.
  manager->DoSwap(At(2, 0), 3, 0);
  ASSERT_NE(0, FramesUntilIdle());
  EXPECT_EQ(1, manager->MovesCounted());
  ASSERT_EQ(1, record.StepCount());
  const auto* swap = dynamic_cast<const SwapInput*>(record.GetStepRecord(0)->Input());
  ASSERT_NE(nullptr, swap);
  EXPECT_EQ((platform::Vector2Int{2, 0}), swap->PosA);
  EXPECT_EQ((platform::Vector2Int{3, 0}), swap->PosB);
  // The next input captures the settled board into the step before it.
  EXPECT_FALSE(record.GetStepRecord(0)->IsCapture());
  manager->RecordSwap(At(0, 0), At(1, 0), manager->MovesCounted());
  EXPECT_EQ(2, record.StepCount());
  EXPECT_TRUE(record.GetStepRecord(0)->IsCapture());
  EXPECT_TRUE(record.GetStepRecord(0)->Check());

  // With recording off the same moves leave no record.
  manager->exitGame(false);
  manager->RecordPlayer().set_recordEnable(false);
  Start();
  manager->DoSwap(At(2, 0), 3, 0);
  ASSERT_NE(0, FramesUntilIdle());
  EXPECT_EQ(0, manager->GetGemResult().boardRecord.StepCount());
}

TEST_F(BoardRecordTest, ABrokenFileIsRefusedWholeWithoutACrash) {
  ScratchFolder folder;
  struct Case {
    const char* what;
    Bytes bytes;
    RecordReadResult result;
    const char* reason;  // the logged reason of a refusal
  };
  Bytes truncated = OneStepFile();
  truncated.resize(truncated.size() - 4);
  Bytes shortHeader = OneStepFile();
  shortHeader.resize(8);
  Bytes longCount = OneStepFile();
  SetIntAt(longCount, 8, 0x7fffffff);
  Bytes negativeCount = OneStepFile();
  SetIntAt(negativeCount, 8, -1);
  Bytes hugeCells = OneStepFile();
  SetIntAt(hugeCells, 12 + 4 + 24, 0x7fffffff);
  const Case cases[] = {
      {"empty", {}, RecordReadResult::Empty, nullptr},
      {"shorter than the header", shortHeader, RecordReadResult::Refused, "it is shorter than its header"},
      {"a count past the end", longCount, RecordReadResult::Refused,
       "its count 2147483647 runs past the end of the file"},
      {"a negative count", negativeCount, RecordReadResult::Refused, "its count -1 runs past the end of the file"},
      {"two steps announced, one there", OneStepFile(2), RecordReadResult::Refused,
       "step 2 runs past the end of the file"},
      {"cut inside the cells", truncated, RecordReadResult::Refused, "step 1 runs past the end of the file"},
      {"an input of kind 3", OneStepFile(1, 3), RecordReadResult::Refused,
       "step 1 has the input type 3, which is neither 1 nor 2"},
      {"a cell count past the end", hugeCells, RecordReadResult::Refused, "step 1 runs past the end of the file"},
      {"a board of 9 cells", OneStepFile(1, 1, 9), RecordReadResult::Refused,
       "step 1 holds 9 cells where the board has 16"},
      {"a swap", OneStepFile(), RecordReadResult::Read, nullptr},
      {"an item use", OneStepFile(1, 2), RecordReadResult::Read, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path path = folder.path() / "3_record.bytes";
    ASSERT_TRUE(platform::WriteFileAtomically(path, c.bytes));
    BoardRecord record;
    record.set_Seed(5);
    log_.Clear();
    EXPECT_EQ(c.result, record.ReadFromFile(path, 16));
    if (c.result == RecordReadResult::Read) {
      EXPECT_EQ(77, record.Seed());
      EXPECT_EQ(1, record.StepCount());
      EXPECT_EQ(OneStepFile(1, c.bytes == OneStepFile(1, 2) ? 2 : 1), record.ToByteArray());
      continue;
    }
    // The record is as it was.
    EXPECT_EQ(5, record.Seed());
    EXPECT_EQ(0, record.StepCount());
    const std::string expected = c.reason == nullptr ? "BoardRecord读取失败:" + path.string()
                                                     : "move record " + path.string() + " refused: " + c.reason +
                                                           "; the level starts on a fresh seed";
    EXPECT_TRUE(log_.Contains(platform::LogType::Error, expected)) << expected;
  }
}

TEST_F(BoardRecordTest, AReplayStartsOnTheRecordsSeedAndARefusedFileOnAFreshOne) {
  manager->SetFixedSeed(4242);
  AddLevel(3, LevelDoc(kOneMatch, 12, {{1, 5}}, 0));
  struct Case {
    const char* what;
    std::optional<Bytes> file;
    int32_t seed;
    int32_t moves;
  };
  const Case cases[] = {
      {"a good record", OneStepFile(), 77, 0},
      {"an empty file: seed 0", Bytes{}, 0, 0},
      {"a broken record", OneStepFile(1, 3), 4242, 12},
      {"no record file", std::nullopt, 4242, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(RecordFile());
    if (c.file) {
      ASSERT_TRUE(platform::WriteFileAtomically(RecordFile(), *c.file));
    }
    manager->selectGame(3, Const::GameType::Normal, Const::GameRunType::Replay, "");
    EXPECT_EQ(c.seed, manager->GetGemResult().RandomSeed);
    EXPECT_EQ(c.moves, manager->MoveNum());
    EXPECT_EQ(c.seed == 77 ? 1 : 0, manager->GetGemResult().boardRecord.StepCount());
    manager->exitGame(false);
  }
}

// Records one move on the level with refills, saves the file and hands back the board it left.
class RecordAndReplayTest : public BoardRecordTest {
 protected:
  std::vector<int32_t> RecordOneMove() {
    platform::Random::InitState(31);
    manager->SetFixedSeed(9);
    manager->RecordPlayer().set_recordEnable(true);
    Start(1);
    manager->DoSwap(At(2, 0), 3, 0);
    EXPECT_NE(0, FramesUntilIdle());
    BoardRecord& record = manager->GetGemResult().boardRecord;
    record.Capture(record.StepCount());
    EXPECT_TRUE(record.SaveTo(RecordFile()));
    const std::vector<int32_t> board = Tiles();
    manager->exitGame(false);
    manager->RecordPlayer().set_recordEnable(false);
    manager->SetFixedSeed(std::nullopt);
    return board;
  }
  void StartReplay() {
    platform::Random::InitState(31);
    manager->selectGame(3, Const::GameType::Normal, Const::GameRunType::Replay, "");
    manager->CheckEnterScene();
  }
  BoardRecordPlayer& player() { return manager->RecordPlayer(); }
};

TEST_F(RecordAndReplayTest, AReplayRepeatsTheRecordedGameAndChecksEachStep) {
  const std::vector<int32_t> recorded = RecordOneMove();
  StartReplay();
  EXPECT_EQ(9, manager->GetGemResult().RandomSeed);
  // Counting its moves up from 0, the replay is not over for want of moves; the first input waits 4 s.
  ASSERT_NE(0, FramesUntil([this] { return manager->MovesCounted() == 1; }, 1000));
  EXPECT_GT(manager->newGameRunTime(), 4.0f);
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
  ASSERT_NE(0, FramesUntil([this] { return player().IsFinish(); }, 1000));
  EXPECT_EQ("", player().FirstError());
  EXPECT_EQ(1, player().CheckedSteps());
  EXPECT_EQ(1, manager->MoveNum());
  EXPECT_EQ(recorded, Tiles());
  EXPECT_EQ(GS::IsGameing, manager->NowGameState());
}

TEST_F(RecordAndReplayTest, AReplayThatDriftsStopsAtTheFirstDifferenceAndTheLevelGoesOn) {
  RecordOneMove();
  Bytes bytes = *platform::ReadWholeFileBytes(RecordFile());
  struct Case {
    const char* what;
    size_t offset;
    const char* error;
    int32_t moves;
  };
  const Case cases[] = {
      {"a snapshot that differs at (0, 0)", kFirstCellOffset + kMiddleOfCell, "回放第1步结果校验出错", 1},
      {"a swapped piece of another type", kTypeAOffset, "回放第1步输入校验出错", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes spoiled = bytes;
    SetIntAt(spoiled, c.offset, 99);
    ASSERT_TRUE(platform::WriteFileAtomically(RecordFile(), spoiled));
    log_.Clear();
    StartReplay();
    ASSERT_NE(0, FramesUntil([this] { return player().IsFinish(); }, 1000));
    EXPECT_EQ(c.error, player().FirstError());
    EXPECT_TRUE(log_.Contains(platform::LogType::Error, c.error));
    EXPECT_EQ(0, player().CheckedSteps());
    EXPECT_EQ(c.moves, manager->MoveNum());
    EXPECT_EQ(GS::IsGameing, manager->NowGameState());
    if (c.moves == 1) {
      // The difference is named by its cell, the live type first.
      const auto live = static_cast<int32_t>(CellGridManager::GetCellGrid(0, 0)->gem()->gemstoneType());
      EXPECT_TRUE(log_.Contains("Unmatch 0,0:" + std::to_string(live) + " vs 99"));
    }
    manager->exitGame(false);
  }
}

TEST_F(RecordAndReplayTest, ALevelThatEndsOnAReplayedMoveHasThatMoveCheckedAtTheEnd) {
  const std::vector<int32_t> recorded = RecordOneMove();
  StartReplay();
  // The replayed move's cascade comes to rest (its target gems still on their way to the counter), and the
  // level ends before the board has been idle for a second.
  ASSERT_NE(0, FramesUntil([this] { return manager->MovesCounted() == 1; }, 1000));
  ASSERT_NE(0, FramesUntil([this] {
              return manager->isAllGemIdle() && CellGridManager::isAllStandStill() &&
                     manager->MatchGroupList().empty() && manager->PendingMatchGroups() == 0;
            }));
  manager->set_NowGameState(GS::IsWin);
  Step(0.02f, 100);
  // The tick runs only during play, so the replay has not got to the move's check.
  EXPECT_FALSE(player().IsFinish());
  EXPECT_EQ(0, player().CheckedSteps());
  player().CheckEndedLevel();
  EXPECT_TRUE(player().IsFinish());
  EXPECT_EQ(1, player().CheckedSteps());
  EXPECT_EQ("", player().FirstError());
  EXPECT_EQ(recorded, Tiles());
}

}  // namespace
}  // namespace Vantor::testing
