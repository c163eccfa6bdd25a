/*
 * Keeps a level's moves as inputs paired with board snapshots, and turns them into bytes and back.
 * A new input goes in through PutInput, which then snapshots the step before it, so the caller
 * must record an input before that input changes the board. Snapshots are taken from and compared
 * with the live board in CellGridManager, whose column and row numbers give the cell order.
 * Reading fills temporaries and replaces the record only once the last entry has passed.
 */
#include "play/BoardRecord.h"

#include <utility>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/PlayTexts.h"

namespace Vantor {

using platform::Format;
using platform::Log;

namespace {

// A record of a long level is a few megabytes; a file far beyond that is no record.
constexpr uint64_t kMaxRecordFileBytes = 64ull << 20;
// The least one step entry takes: its input kind, the shorter input and its cell count.
constexpr size_t kLeastEntryBytes = 8 + UseItemInput::kByteLength;

int32_t TypeOf(const Gemstone* piece) { return piece != nullptr ? static_cast<int32_t>(piece->gemstoneType()) : 0; }

// A position without a cell keeps its coordinates and three zero types, so gaps in the board
// compare equal like any other cell.
BoardStone LiveStone(int32_t column, int32_t row) {
  BoardStone stone;
  stone.Pos = {column, row};
  if (const CellGridInfo* cell = CellGridManager::GetCellGrid(column, row)) {
    stone.GemstoneTypeTop = TypeOf(cell->GetTopGemstone());
    stone.GemstoneTypeMiddle = TypeOf(cell->gem());
    stone.GemstoneTypeBottom = TypeOf(cell->GetBottomGemstone());
  }
  return stone;
}

int32_t LiveCellCount() { return CellGridManager::columnNum * CellGridManager::rowNum; }

}  // namespace

// ---- one step ----

void BoardStepRecord::CaptureGridData() {
  const int32_t columns = CellGridManager::columnNum;
  const int32_t cells = LiveCellCount();
  if (static_cast<int32_t>(boardStones.size()) != cells) boardStones.assign(static_cast<size_t>(cells), BoardStone{});
  // Cells run row by row: with 9 columns, index 20 is column 2, row 2. Check walks the same order,
  // so the two must change together.
  for (int32_t i = 0; i < cells; ++i) boardStones[static_cast<size_t>(i)] = LiveStone(i % columns, i / columns);
  captured = true;
}

bool BoardStepRecord::Check() const {
  // A board of another size fails here, before indices are turned into cells with the wrong column
  // count.
  if (!captured || static_cast<int32_t>(boardStones.size()) != LiveCellCount()) return false;
  const int32_t columns = CellGridManager::columnNum;
  bool same = true;
  for (size_t i = 0; i < boardStones.size(); ++i) {
    const BoardStone& stored = boardStones[i];
    const BoardStone live = LiveStone(static_cast<int32_t>(i) % columns, static_cast<int32_t>(i) / columns);
    if (live.GemstoneTypeTop == stored.GemstoneTypeTop && live.GemstoneTypeMiddle == stored.GemstoneTypeMiddle &&
        live.GemstoneTypeBottom == stored.GemstoneTypeBottom)
      continue;
    Log::Info(
        Format(PlayTexts::RecordUnmatch, live.Pos.x, live.Pos.y, live.GemstoneTypeMiddle, stored.GemstoneTypeMiddle));
    // The loop goes on after a difference, so one call logs every cell that does not match.
    same = false;
  }
  return same;
}

int32_t BoardStepRecord::GetByteLength() const {
  const int32_t inputBytes = input ? input->GetByteLength() : 0;
  // The 8 bytes are the input kind and the cell count. A swap on 81 cells takes 8 + 24 + 20 * 81 =
  // 1652 bytes.
  return 8 + inputBytes + kCellBytes * static_cast<int32_t>(boardStones.size());
}

void BoardStepRecord::ToByteArray(platform::LittleEndianWriter& out) const {
  // This must skip the same steps as the count in BoardRecord::ToByteArray, or the header would
  // announce a wrong number of entries.
  if (!input || !captured) return;
  out.Int32(static_cast<int32_t>(input->GetInputType()));
  input->ToByteArray(out);
  out.Int32(static_cast<int32_t>(boardStones.size()));
  for (const BoardStone& stone : boardStones)
    for (int32_t value :
         {stone.Pos.x, stone.Pos.y, stone.GemstoneTypeTop, stone.GemstoneTypeMiddle, stone.GemstoneTypeBottom})
      out.Int32(value);
}

bool BoardStepRecord::FromByteArray(platform::LittleEndianReader& in, int32_t expectedCells, std::string& why) {
  const int32_t inputType = in.Int32();
  // A read past the end returns false with the reason left empty; BoardRecord::FromByteArray then
  // puts in its own text.
  if (in.failed()) return false;
  std::unique_ptr<IBoardInput> read = IBoardInput::Make(inputType);
  if (!read) {
    why = Format(PlayTexts::RecordBadInputType, inputType);
    return false;
  }
  read->FromByteArray(in);
  const int32_t cells = in.Int32();
  if (in.failed()) return false;
  // The product is taken in 64 bits because a count from the file can overflow 32: 200,000,000
  // cells would need 4,000,000,000 bytes. The negative test comes first, since the cast would turn
  // such a count into a huge one.
  if (cells < 0 || static_cast<uint64_t>(cells) * kCellBytes > in.left()) {
    in.Fail();
    return false;
  }
  if (cells != expectedCells) {
    why = Format(PlayTexts::RecordCellCount, cells, expectedCells);
    return false;
  }
  boardStones.assign(static_cast<size_t>(cells), BoardStone{});
  for (BoardStone& stone : boardStones) {
    stone.Pos.x = in.Int32();
    stone.Pos.y = in.Int32();
    stone.GemstoneTypeTop = in.Int32();
    stone.GemstoneTypeMiddle = in.Int32();
    stone.GemstoneTypeBottom = in.Int32();
  }
  // The input and the captured flag are set last, so an entry refused earlier does not pass for a
  // captured step.
  input = std::move(read);
  captured = true;
  return !in.failed();
}

// ---- the record ----

void BoardRecord::PutInput(std::shared_ptr<const IBoardInput> input, int32_t step) {
  // Callers have checked that the step lies within 0 to the count, so the step either goes on the
  // end or indexes an existing record.
  if (step == StepCount()) {
    stepRecords.emplace_back().SetInput(std::move(input));
  } else {
    stepRecords[static_cast<size_t>(step)].SetInput(std::move(input));
  }
  // Captures the step before this one, not the new input's own; step 0 has none before it and
  // captures nothing.
  Capture(step);
}

void BoardRecord::NextSwapStep(const Gemstone* gemA, const Gemstone* gemB, int32_t step) {
  if (gemA == nullptr || gemB == nullptr || step < 0 || step > StepCount()) return;
  PutInput(std::make_shared<SwapInput>(*gemA, *gemB), step);
}

void BoardRecord::NextUseItemStep(const Gemstone* gem, int32_t step) {
  if (gem == nullptr || !gem->isItem() || step < 0 || step > StepCount()) return;
  PutInput(std::make_shared<UseItemInput>(*gem), step);
}

void BoardRecord::Capture(int32_t step) {
  // The upper limit includes the count itself, which is how the last move gets its snapshot: with
  // 3 steps, Capture(3) fills index 2.
  if (step < 1 || step > StepCount()) return;
  BoardStepRecord& record = stepRecords[static_cast<size_t>(step - 1)];
  // The first snapshot stays. When a failed swap is replaced by another attempt at the same step,
  // the step before it is not captured again.
  if (record.Input() != nullptr && !record.IsCapture()) record.CaptureGridData();
}

const BoardStepRecord* BoardRecord::GetStepRecord(int32_t step) const {
  if (step < 0 || step >= StepCount()) return nullptr;
  return &stepRecords[static_cast<size_t>(step)];
}

std::vector<uint8_t> BoardRecord::ToByteArray() const {
  size_t length = kHeaderBytes;
  // The count stands ahead of the entries in the file, so a first pass finds it, along with the
  // size to reserve.
  int32_t written = 0;
  for (const BoardStepRecord& record : stepRecords) {
    if (record.Input() == nullptr || !record.IsCapture()) continue;
    length += static_cast<size_t>(record.GetByteLength());
    ++written;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(length);
  platform::LittleEndianWriter out(bytes);
  out.Int32(seed);
  out.Int32(level);
  out.Int32(written);
  for (const BoardStepRecord& record : stepRecords) record.ToByteArray(out);
  return bytes;
}

bool BoardRecord::FromByteArray(platform::LittleEndianReader& in, int32_t expectedCells, std::string& why) {
  const int32_t readSeed = in.Int32();
  const int32_t readLevel = in.Int32();
  const int32_t count = in.Int32();
  if (in.failed()) {
    why = std::string(PlayTexts::RecordHeaderShort);
    return false;
  }
  // Dividing the bytes left avoids an overflowing product. An entry takes at least 20 bytes, so
  // 100 bytes left allow a count of 5 at most.
  if (count < 0 || static_cast<uint64_t>(count) > in.left() / kLeastEntryBytes) {
    why = Format(PlayTexts::RecordCountPastEnd, count);
    return false;
  }
  std::vector<BoardStepRecord> read;
  for (int32_t i = 0; i < count; ++i) {
    BoardStepRecord& record = read.emplace_back();
    std::string stepWhy;
    if (!record.FromByteArray(in, expectedCells, stepWhy)) {
      why = Format(PlayTexts::RecordStepFault, i + 1, stepWhy.empty() ? PlayTexts::RecordStepPastEnd : stepWhy);
      return false;
    }
  }
  // Nothing of the record has changed before this point, so every failed return above leaves the
  // old steps, seed and level in place.
  stepRecords = std::move(read);
  seed = readSeed;
  level = readLevel;
  return true;
}

bool BoardRecord::SaveTo(const std::filesystem::path& path, std::string* error) const {
  return platform::WriteFileAtomically(path, ToByteArray(), error);
}

RecordReadResult BoardRecord::ReadFromFile(const std::filesystem::path& path, int32_t expectedCells) {
  std::string error;
  const std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFileBytes(path, &error, kMaxRecordFileBytes);
  // A failed read, which includes a file the reader turns down for its size, counts as Refused;
  // Empty is returned for a file that was read but holds no bytes.
  if (!bytes) {
    Log::Error(Format(PlayTexts::RecordRefused, path.string(), error));
    return RecordReadResult::Refused;
  }
  if (bytes->empty()) {
    Log::Error(std::string(PlayTexts::RecordReadFailed) + path.string());
    return RecordReadResult::Empty;
  }
  platform::LittleEndianReader in(*bytes);
  std::string why;
  if (!FromByteArray(in, expectedCells, why)) {
    Log::Error(Format(PlayTexts::RecordRefused, path.string(), why));
    return RecordReadResult::Refused;
  }
  return RecordReadResult::Read;
}

}  // namespace Vantor
