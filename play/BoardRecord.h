#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/LittleEndian.h"
#include "platform/core/Vector.h"
#include "play/BoardRecordInput.h"

namespace Vantor {

class Gemstone;

/// One captured cell: the types of its top cover, its main piece and its bottom layer (0 when absent).
struct BoardStone {
  platform::Vector2Int Pos;
  int32_t GemstoneTypeTop = 0;
  int32_t GemstoneTypeMiddle = 0;
  int32_t GemstoneTypeBottom = 0;
};

/// One move of a record: its input, and the board as it stood once the move had settled (captured when the
/// next input arrives, or by the recorder at the end).
class BoardStepRecord {
 public:
  /// Bytes of one captured cell in the record file.
  static constexpr int32_t kCellBytes = 20;

  int32_t Step() const { return step; }
  const IBoardInput* Input() const { return input.get(); }
  void SetInput(std::shared_ptr<const IBoardInput> value) { input = std::move(value); }
  const std::vector<BoardStone>& BoardStones() const { return boardStones; }

  /// Takes the live board, cell index column + row x columns.
  void CaptureGridData();
  bool IsCapture() const { return captured; }
  /// Compares the live board with the snapshot, logging each cell that differs; false without a snapshot.
  bool Check() const;
  int32_t GetByteLength() const;
  /// The step's entry of the record file; nothing without an input or a snapshot.
  void ToByteArray(platform::LittleEndianWriter& out) const;
  /// Reads one entry; false (with the reason) for an unknown input kind, an entry that runs past the end,
  /// or a snapshot whose cell count is not `expectedCells`. Nothing is allocated before its size is
  /// weighed against the bytes left.
  bool FromByteArray(platform::LittleEndianReader& in, int32_t expectedCells, std::string& why);

 private:
  int32_t step = 0;
  std::shared_ptr<const IBoardInput> input;
  std::vector<BoardStone> boardStones;
  bool captured = false;
};

/// How reading a record file went.
enum class RecordReadResult : int32_t {
  /// The file's steps, seed and level are the record's now.
  Read = 0,
  /// The file was empty (or could not be read): logged, the record is as it was.
  Empty = 1,
  /// The file broke a rule of the format: logged, the record is as it was.
  Refused = 2,
};

/// A level's move record: its seed, its level and one step record per move, index = step. The result record
/// holds it; the swap road and the automatic player add to it while recording is on, the recorder saves it
/// and a replay reads it back.
class BoardRecord {
 public:
  /// Bytes before the step entries: seed, level and count.
  static constexpr int32_t kHeaderBytes = 12;

  int32_t Level() const { return level; }
  void set_Level(int32_t value) { level = value; }
  int32_t Seed() const { return seed; }
  void set_Seed(int32_t value) { seed = value; }
  int32_t StepCount() const { return static_cast<int32_t>(stepRecords.size()); }

  /// Records a swap at `step`: a new step when it is the next one, else the input of that step is replaced
  /// (a swap that did not become a move gives way to the next attempt). Missing pieces and steps outside 0
  /// to the count are ignored. Then captures the step before it.
  void NextSwapStep(const Gemstone* gemA, const Gemstone* gemB, int32_t step);
  /// The same for the use of a special item.
  void NextUseItemStep(const Gemstone* gem, int32_t step);
  /// Takes the live board into step `step` - 1 when it has an input and no snapshot yet.
  void Capture(int32_t step);
  /// The record at `step`, or null.
  const BoardStepRecord* GetStepRecord(int32_t step) const;

  /// The record file: seed, level, count and the captured steps only.
  std::vector<uint8_t> ToByteArray() const;
  /// Replaces the record with the one the bytes hold; false (with the reason) and the record unchanged when
  /// they break the format or their snapshots are not of `expectedCells` cells.
  bool FromByteArray(platform::LittleEndianReader& in, int32_t expectedCells, std::string& why);
  /// Writes the record file through the atomic writer; false with the reason in `error`.
  bool SaveTo(const std::filesystem::path& path, std::string* error = nullptr) const;
  /// Reads a record file written for a board of `expectedCells` cells.
  RecordReadResult ReadFromFile(const std::filesystem::path& path, int32_t expectedCells);

 private:
  void PutInput(std::shared_ptr<const IBoardInput> input, int32_t step);

  std::vector<BoardStepRecord> stepRecords;
  int32_t level = 0;
  int32_t seed = 0;
};

}  // namespace Vantor
