/*
 * Verifies a level file's bytes, keeps them in memory and decodes their sections into working
 * records, or builds a new buffer with one section replaced. loadLevelData is the gate: buffer_
 * and leveldata_ change only after the flatbuffers verifier and RefusalReason have both passed, so
 * the getters can rely on a Grid whose Items and Cells match its size. The getters decode from the
 * buffer at each call; sharedGridData alone keeps its result. Rewrite passes the getters' records
 * on to LevelSaveData and LevelTableWriter, so an entry a getter skips is gone from the rewritten
 * file as well.
 */
#include "assets/LevelDataReader.h"

#include "assets/LevelSaveData.h"
#include "assets/LevelTableWriter.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

namespace {

using platform::Format;
using platform::Log;
namespace ltw = LevelTableWriter;

// Far above any real level (a 20 x 20 board is a few kilobytes); keeps a stray file from being read whole.
constexpr std::uintmax_t kMaxLevelFileBytes = 16u * 1024u * 1024u;

// An absent vector and an index past the end both read as 0, so callers may index optional or
// short lists: entry 5 of a list of three is 0.
int32_t ValueOr0(const flatbuffers::Vector<int32_t>* values, flatbuffers::uoffset_t i) {
  return values && i < values->size() ? values->Get(i) : 0;
}

// An absent vector and an empty one give the same empty list; a caller that must tell them apart
// has to test the pointer first.
std::vector<int32_t> ToList(const flatbuffers::Vector<int32_t>* values) {
  return values ? std::vector<int32_t>(values->begin(), values->end()) : std::vector<int32_t>{};
}

// Changes A..Z only and ignores the locale, so the bytes of non-ASCII UTF-8 letters stay as they
// are.
std::string AsciiLower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Why a verified buffer still cannot be a level; empty when it can.
std::string RefusalReason(const fb::FBGameData& root) {
  const auto* grid = root.Grid();
  if (!grid) return "it has no Grid";
  // The range check must come before the product below: with both sides in range, width * height
  // is at most 400.
  const int64_t width = grid->Width();
  const int64_t height = grid->Height();
  if (width < 1 || width > kLevelFileMaxColumn || height < 1 || height > kLevelFileMaxColumn)
    return Format("its size {0}x{1} is outside 1..{2}", width, height, kLevelFileMaxColumn);
  // Absent vectors count as 0 and a board has at least one cell, so the comparison refuses them
  // too. A 9x8 board needs exactly 72 of each. getGridData depends on this when it uses both
  // vectors without a null test.
  const int64_t items = grid->Items() ? grid->Items()->size() : 0;
  const int64_t cells = grid->Cells() ? grid->Cells()->size() : 0;
  if (items != cells || items != width * height)
    return Format("it has {0} Items and {1} Cells for a {2}x{3} board", items, cells, width, height);
  return {};
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadLevelFile(const std::filesystem::path& path) {
  std::string error;
  // Failures are logged as errors here, so a caller for whom a missing file is normal tests for it
  // first, as LevelFolderAssetSource does.
  auto bytes = platform::ReadWholeFileBytes(path, &error, kMaxLevelFileBytes);
  if (!bytes) Log::Error(Format("level file {0} cannot be read: {1}", path.string(), error));
  return bytes;
}

bool LevelDataReader::loadLevelData(std::vector<uint8_t> buffer) {
  // The limit is tested again because a buffer can be handed in without having passed through
  // ReadLevelFile.
  if (buffer.size() > kMaxLevelFileBytes) {
    Log::Error(Format("level file is refused: {0} bytes is too large for a level", buffer.size()));
    return false;
  }
  // Verification has to precede GetRoot's use: the generated accessors follow the offsets in the
  // buffer without checking them.
  flatbuffers::Verifier verifier(buffer.data(), buffer.size());
  // The identifier is written by every writer but never required: older tools left it out.
  if (!verifier.VerifyBuffer<fb::FBGameData>(nullptr)) {
    Log::Error(Format("level file is refused: its {0} bytes are not a sound level buffer", buffer.size()));
    return false;
  }
  const auto* root = flatbuffers::GetRoot<fb::FBGameData>(buffer.data());
  // Still judged on the local buffer. No member has been touched yet, which is what keeps the
  // former level usable after a refusal.
  if (const std::string reason = RefusalReason(*root); !reason.empty()) {
    Log::Error(Format("level file is refused: {0}", reason));
    return false;
  }
  // The vector's heap block does not move when the vector itself is moved.
  buffer_ = std::move(buffer);
  // leveldata_ points into buffer_, so the two must change together, and a root pointer obtained
  // before this load is no longer valid.
  leveldata_ = flatbuffers::GetRoot<fb::FBGameData>(buffer_.data());
  // The cached grid was decoded from the old buffer. Holders of the shared pointer keep their old
  // grid; the next sharedGridData call decodes the new one.
  sharedGrid_.reset();
  return true;
}

bool LevelDataReader::loadLevelFile(const std::filesystem::path& path) {
  auto bytes = ReadLevelFile(path);
  if (!bytes) return false;
  if (!loadLevelData(std::move(*bytes))) {
    // loadLevelData does not know where its bytes came from, so this second log line adds the path
    // to the reason.
    Log::Error(Format("level file {0} was not loaded", path.string()));
    return false;
  }
  return true;
}

int32_t LevelDataReader::getMoveNum() const { return leveldata_ ? leveldata_->Move() : 0; }

int32_t LevelDataReader::GetLuckLockerReward() const { return leveldata_ ? leveldata_->LuckyLockerReward() : 0; }

GridPoint LevelDataReader::getGridSize() const {
  if (!leveldata_) return {};
  return {leveldata_->Grid()->Width(), leveldata_->Grid()->Height()};
}

LevelGridRecord LevelDataReader::getGridData() const {
  LevelGridRecord grid;
  if (!leveldata_) return grid;
  const auto* board = leveldata_->Grid();
  const auto* items = board->Items();
  const auto* cells = board->Cells();
  grid.reserve(cells->size());
  for (flatbuffers::uoffset_t i = 0; i < cells->size(); ++i) {
    const auto* cell = cells->Get(i);
    LevelCellRecord record;
    // Matches the ten entries appended below; raise it when a layer is added.
    record.Reserve(10);
    record.Append(LevelKey::tiledId, ValueOr0(items, i));
    record.Append(LevelKey::grass, cell->Grass());
    record.Append(LevelKey::icecream, cell->Icecream());
    record.Append(LevelKey::windupPaint, cell->WindupPaint());
    record.Append(LevelKey::chain, cell->Chain());
    record.Append(LevelKey::glass, cell->Glass());
    // Two layers change their name between file and record: Marble is kept under jelly, and Cage
    // under cape.
    record.Append(LevelKey::jelly, cell->Marble());
    record.Append(LevelKey::mapJigsaw, cell->MapJigsaw());
    record.Append(LevelKey::cape, cell->Cage());
    record.Append(LevelKey::fillType, cell->FillType());
    grid.push_back(std::move(record));
  }
  return grid;
}

std::shared_ptr<const LevelGridRecord> LevelDataReader::sharedGridData() const {
  if (!leveldata_) return nullptr;
  // Fills a mutable member from a const method and takes no lock, so calls from several threads
  // need ordering by the caller.
  if (!sharedGrid_) sharedGrid_ = std::make_shared<const LevelGridRecord>(getGridData());
  return sharedGrid_;
}

LevelTargetRecord LevelDataReader::getTargetData() const {
  LevelTargetRecord targets;
  if (!leveldata_ || !leveldata_->Targets()) return targets;
  for (const auto* target : *leveldata_->Targets()) targets.Set(target->Target(), target->Count());
  return targets;
}

LevelPredefinedRecord LevelDataReader::getPredefinedData() const {
  LevelPredefinedRecord lists;
  if (!leveldata_ || !leveldata_->Predefined()) return lists;
  for (const auto* preset : *leveldata_->Predefined()) {
    const int32_t x = preset->X();
    // Only the first id of an entry counts: Ids [7, 9] gives 7. A missing or empty list reads as
    // 0, which the next line skips.
    const int32_t id = ValueOr0(preset->Ids(), 0);
    if (x < 0 || id == 0) continue;
    if (x >= kLevelFileMaxColumn) {
      Log::Error(Format("level file predefined tile {0} names column {1}, beyond the last column {2}: skipped", id, x,
                        kLevelFileMaxColumn - 1));
      continue;
    }
    // x is 0-based here and within 0..19 by now. Ids of the same column keep the order they have
    // in the file.
    lists[static_cast<size_t>(x)].push_back(id);
  }
  return lists;
}

LevelSetRecord LevelDataReader::getSetData() const {
  LevelSetRecord sets;
  if (!leveldata_ || !leveldata_->Sets()) return sets;
  for (const auto* set : *leveldata_->Sets()) {
    // Strings are optional in a verified buffer, and the record is keyed by name, so a set without
    // one has no place in it.
    if (!set->Name()) {
      Log::Error("level file set without a Name: skipped");
      continue;
    }
    LevelSetInfo info;
    std::vector<int32_t> ids;
    std::vector<int32_t> ratios;
    if (const auto* elements = set->Elements()) {
      for (const auto* element : *elements) ids.push_back(element->Id());
      // Ratios are not read from the file but shared out evenly in whole numbers: three elements
      // get 33 each, 99 in total. The size test prevents a division by zero.
      if (elements->size() > 0) ratios.assign(elements->size(), static_cast<int32_t>(100 / elements->size()));
    }
    info.Set(LevelKey::ids, std::move(ids));
    info.Set(LevelKey::cols, ToList(set->TargetColumns()));
    info.Set(LevelKey::Ratios, std::move(ratios));
    // The values of a LevelSetInfo are lists, so the single number is stored as a list of one;
    // LevelManager::InitSetData reads it back with front().
    info.Set(LevelKey::CreateRatio, std::vector<int32_t>{set->CreateRatio()});
    // Keys are lowercase from here on, so names that differ only in ASCII case meet at one key and
    // lookups have to use the lowercase form.
    sets.Set(AsciiLower(set->Name()->str()), std::move(info));
  }
  return sets;
}

std::optional<std::vector<LevelWindupPaintRecord>> LevelDataReader::getWindupPaintData() const {
  // An absent section and an empty one both give nullopt, so a returned list holds at least one
  // paint.
  if (!leveldata_ || !leveldata_->WindupPaints() || leveldata_->WindupPaints()->size() == 0) return std::nullopt;
  std::vector<LevelWindupPaintRecord> paints;
  for (const auto* paint : *leveldata_->WindupPaints()) {
    LevelWindupPaintRecord record;
    record.Set(LevelKey::Id, paint->Id());
    record.Set(LevelKey::ColorId, paint->ColorId());
    record.Set(LevelKey::CellCount, paint->CellCount());
    record.Set(LevelKey::Target, paint->Target());
    record.Set(LevelKey::MinX, paint->MinX());
    record.Set(LevelKey::MinY, paint->MinY());
    record.Set(LevelKey::Width, paint->Width());
    record.Set(LevelKey::Height, paint->Height());
    record.Set(LevelKey::Order, paint->Order());
    paints.push_back(std::move(record));
  }
  return paints;
}

std::optional<std::vector<LevelSafeDoorData>> LevelDataReader::GetSafeDataList() const {
  if (!leveldata_ || !leveldata_->Save() || leveldata_->Save()->size() == 0) return std::nullopt;
  std::vector<LevelSafeDoorData> doors;
  for (const auto* door : *leveldata_->Save()) {
    // The arguments are positional, two lists followed by seven numbers. Their order must follow
    // the LevelSafeDoorData constructor, since the compiler would not notice two swapped numbers.
    doors.emplace_back(ToList(door->ColorId()), ToList(door->Target()), door->Id(), door->Order(), door->CellCount(),
                       door->Width(), door->Height(), door->MinX(), door->MinY());
  }
  return doors;
}

std::vector<int32_t> LevelDataReader::getGiftChestRation() const {
  std::vector<int32_t> ratios{2, 2, 2, 1, 1};
  const auto* config = leveldata_ ? leveldata_->GiftChestConfig() : nullptr;
  if (!config) return ratios;
  // Added in 64 bits so that five large weights cannot overflow. Only the sum decides: 0, 0, 5, 0,
  // 0 is taken as it stands, while five zeros keep the default.
  const int64_t sum = int64_t{config->LightSphereRatio()} + config->BombRatio() + config->PlaneRatio() +
                      config->RocketHorizontalRatio() + config->RocketVerticalRatio();
  if (sum > 0)
    ratios = {config->LightSphereRatio(), config->BombRatio(), config->PlaneRatio(), config->RocketHorizontalRatio(),
              config->RocketVerticalRatio()};
  return ratios;
}

LevelWheelRecord LevelDataReader::getWheelRation() const {
  LevelWheelRecord wheel;
  for (int32_t key = 1; key <= 6; ++key) wheel.Set(key, 1);
  const auto* config = leveldata_ ? leveldata_->WheelConfig() : nullptr;
  if (!config || config->size() == 0) return wheel;
  int64_t sum = 0;
  for (int32_t weight : *config) sum += weight;
  // Weights that add up to nothing could not choose an entry, so the even wheel set above stays.
  if (sum <= 0) return wheel;
  // A weighted wheel holds six entries; a shorter list weighs its missing keys 0 rather than reading past it.
  if (config->size() < 6)
    Log::Error(
        Format("level file WheelConfig holds {0} weights instead of 6: the missing ones weigh 0", config->size()));
  // Key 1 takes entry 0 and key 6 takes entry 5; with four weights in the file, keys 5 and 6
  // become 0.
  for (int32_t key = 1; key <= 6; ++key) wheel.Set(key, ValueOr0(config, static_cast<flatbuffers::uoffset_t>(key - 1)));
  return wheel;
}

// A null argument means "keep what the loaded file has"; each public caller passes one replacement
// and leaves the other two null.
std::vector<uint8_t> LevelDataReader::Rewrite(const int32_t* moveNum, const LevelTargetRecord* targets,
                                              const LevelGridRecord* grid) {
  if (!leveldata_) {
    Log::Error("level rewrite failed: no level is loaded");
    return {};
  }
  // Kept as a member so that fbb() can show it. Each rewrite destroys the previous builder, and
  // pointers into it with it. The starting size of 1 is no limit, as the builder grows.
  fbb_ = std::make_unique<flatbuffers::FlatBufferBuilder>(1);
  auto& fbb = *fbb_;

  ltw::GameDataParts parts;
  // The size comes from the loaded file even when a new grid is given, so the cell count must
  // already fit; UpdateGridData checks that beforehand.
  parts.grid = LevelSaveData::GetFtileGrid(grid ? *grid : getGridData(), getGridSize(), fbb);
  parts.targets = LevelSaveData::GetTargetsData(targets ? *targets : getTargetData(), fbb);
  parts.predefined = LevelSaveData::GetPreDefinedData(getPredefinedData(), fbb);
  const auto paints = getWindupPaintData();
  if (paints && !paints->empty()) parts.windupPaints = LevelSaveData::GetPreWinUpPaintData(paints, fbb);
  parts.sets = LevelSaveData::GetSetData(getSetData(), fbb);
  parts.save = LevelSaveData::GetSafeData(GetSafeDataList(), fbb);
  parts.name = fbb.CreateString("g1");
  // The remaining sections are copied as the loaded file has them; nested tables must be built before the root.
  if (const auto* chest = leveldata_->GiftChestConfig()) {
    // Taken straight from the file, not from getGiftChestRation, so five zeros stay zeros instead
    // of turning into 2, 2, 2, 1, 1. The order differs as well: the plane comes last here but
    // third in that getter.
    parts.giftChest =
        ltw::WriteGiftChest(fbb, {chest->LightSphereRatio(), chest->BombRatio(), chest->RocketHorizontalRatio(),
                                  chest->RocketVerticalRatio(), chest->PlaneRatio()});
  }
  if (const auto* wheel = leveldata_->WheelConfig()) parts.wheel = fbb.CreateVector(ToList(wheel));
  // A pointer leaves the whole range of int32_t usable as a new count, 0 included.
  parts.move = moveNum ? *moveNum : leveldata_->Move();
  parts.luckyLockerReward = leveldata_->LuckyLockerReward();
  return ltw::Finish(fbb, ltw::WriteGameData(fbb, parts));
}

std::vector<uint8_t> LevelDataReader::RewriteMoveNum(int32_t moveNum) { return Rewrite(&moveNum, nullptr, nullptr); }

bool LevelDataReader::SaveMoveNum(int32_t level, int32_t moveNum, const std::filesystem::path& persistentDataPath) {
  const auto bytes = RewriteMoveNum(moveNum);
  if (bytes.empty()) return false;  // the rewrite has logged why
  // `level` only names the file; the content is whatever level is loaded. The caller must load the
  // matching level first, as LevelManager::SaveMoveNum does.
  const auto folder = persistentDataPath / "Level";
  std::string error;
  if (!platform::WriteFileAtomically(folder / (std::to_string(level) + ".bytes"), bytes, &error)) {
    Log::Error(Format("level {0} not saved: {1}", level, error));
    return false;
  }
  Log::Info(Format("成功保存关卡{0}数据， 保存路径:{1}", level, folder.string()));
  return true;
}

std::vector<uint8_t> LevelDataReader::UpdateTargetData(const LevelTargetRecord& targets) {
  return Rewrite(nullptr, &targets, nullptr);
}

std::vector<uint8_t> LevelDataReader::UpdateGridData(const LevelGridRecord& grid) {
  // With nothing loaded there is no size to compare with; Rewrite then logs the reason and returns
  // the empty result.
  if (leveldata_) {
    const GridPoint size = getGridSize();
    if (grid.size() != static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {
      // Such a file would be refused by every reader; keep the level file sound instead.
      Log::Error(Format("level grid update refused: {0} cells for a {1}x{2} board", grid.size(), size.x, size.y));
      return {};
    }
  }
  return Rewrite(nullptr, nullptr, &grid);
}

}  // namespace Vantor
