/*
 * Finds the file behind a level number or name, gives its bytes to one LevelDataReader and keeps
 * what belongs to the loaded level, such as its number, table moves, cache key and sets. A load
 * runs from ParseLevelName through LoadNumbered or LoadNamed to ReadLevelBytes, which prefers the
 * player's copy to the shipped one, and ends in Commit, which updates this state only after the
 * reader has accepted the bytes. The update and save methods write the rewritten level to the
 * player's folder and leave the level in memory as it was loaded.
 */
#include "assets/LevelManager.h"

#include <algorithm>
#include <climits>
#include <system_error>

#include "assets/Const.h"
#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/MechanismDataConfig.h"
#include "assets/TextAssetSource.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/runtime/Application.h"

namespace Vantor {

namespace {

using platform::Application;
using platform::Format;
using platform::Log;

// Where the content keeps level files, and the player's and editor's level files.
constexpr std::string_view kLevelAssetFolder = "Assets/Config/Level/";
constexpr const char* kPlayerLevelFolder = "Level";
constexpr const char* kLevelFileExtension = ".bytes";
constexpr const char* kTempLevelFile = "Editor/Level/LevelTemp.bytes";
// A name longer than this is no level of ours (nor a file name the level editor may save).
constexpr size_t kMaxLevelNameLength = 200;

// TiledIdToGemstoneType answers this when the mechanism table is absent or gives 0 for a tile.
constexpr int32_t kNoGemstoneType = -999;

// Not owned: the manager that registers here clears the pointer in its destructor.
LevelManager* gInstance = nullptr;

std::function<int32_t(int32_t)>& DefaultTileTable() {
  // A function-local static is built at first use, so a table can be installed even while other
  // static objects are still being initialised.
  static std::function<int32_t(int32_t)> table;
  return table;
}

std::string FileNameOf(const std::string& level) { return level + kLevelFileExtension; }

std::string AssetNameOf(const std::string& level) { return std::string(kLevelAssetFolder) + FileNameOf(level); }

bool IsFile(const std::filesystem::path& path) {
  // The overload with an error code answers false when the query fails, where the other one would
  // throw.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The text as it may appear in a log line: control bytes would break the line apart.
std::string Printable(std::string_view text) {
  std::string out;
  // Cut at 400 bytes, and "a\nb" becomes "a?b". Without the cast, bytes from 0x80 up could be
  // negative chars, compare below 0x20 and turn UTF-8 text into question marks.
  for (char c : text.substr(0, kMaxLevelNameLength * 2)) out += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  return out;
}

// The names the level editor saves under: a plain file name without a dot, so the name is the whole file
// name before ".bytes" and what the editor saved reads back.
bool IsLevelFileName(std::string_view text) {
  return platform::IsSafeFileName(text) && text.find('.') == std::string_view::npos;
}

}  // namespace

// The returned function owns its copy of the folder. It maps "Assets/Config/Level/12.bytes" to
// "12.bytes" inside that folder and answers nothing for names under any other prefix.
LevelAssetSource LevelFolderAssetSource(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& assetName) -> std::optional<std::vector<uint8_t>> {
    if (!assetName.starts_with(kLevelAssetFolder)) return std::nullopt;
    const std::string fileName = assetName.substr(kLevelAssetFolder.size());
    // Only plain file names live in the level folder.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName.starts_with("."))
      return std::nullopt;
    const auto path = folder / fileName;
    // A missing file is a normal answer here; going on to ReadLevelFile would log it as an error.
    if (!IsFile(path)) return std::nullopt;
    return ReadLevelFile(path);
  };
}

LevelManager::LevelManager(LevelManagerDef def) : def_(std::move(def)) {
  // The first manager becomes the instance. Later ones neither replace it nor, thanks to the test
  // in the destructor, clear it when they go.
  if (gInstance == nullptr) gInstance = this;
}

LevelManager::~LevelManager() {
  if (gInstance == this) gInstance = nullptr;
}

LevelManager* LevelManager::Instance() { return gInstance; }

void LevelManager::SetDefaultTileTable(std::function<int32_t(int32_t)> table) { DefaultTileTable() = std::move(table); }

std::optional<LevelManager::LevelName> LevelManager::ParseLevelName(std::string_view text) {
  const auto refuse = [&]() -> std::optional<LevelName> {
    Log::Error(Format("level name \"{0}\" refused: a level is a whole number or a name of letters, digits, _ and -",
                      Printable(text)));
    return std::nullopt;
  };
  if (text.empty() || text.size() > kMaxLevelNameLength) return refuse();

  const bool negative = text.front() == '-';
  // The sign is removed only for the digit test; the parse below gets the whole text. A lone "-"
  // has no digits and is judged as a name.
  const std::string_view digits = negative ? text.substr(1) : text;
  const bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  if (allDigits) {
    const auto number = platform::ParseInteger<int32_t>(text);
    // Digits that do not fit an int32_t are refused here and do not fall through to the name
    // rules.
    if (!number) return refuse();
    LevelName level;
    level.numbered = true;
    level.number = *number;
    // Rebuilt from the number, so different spellings of one number share a file name and a cache
    // key.
    level.name = std::to_string(level.number);
    return level;
  }
  if (!IsLevelFileName(text)) return refuse();
  LevelName level;
  level.name = std::string(text);
  return level;
}

bool LevelManager::loadLevelData(int32_t level) {
  // The key is the requested level, not the file number the level table maps it to. The temporary
  // level has no key and therefore never matches.
  if (loadedKey_ && *loadedKey_ == std::to_string(level) && dataReader_.isLoaded()) return true;
  return LoadNumbered(level, false);
}

bool LevelManager::loadLevelData(std::string_view level) {
  const auto parsed = ParseLevelName(level);
  if (!parsed) return false;
  if (parsed->numbered) return loadLevelData(parsed->number);
  if (loadedKey_ && *loadedKey_ == parsed->name && dataReader_.isLoaded()) return true;
  return LoadNamed(parsed->name);
}

// Goes past the shortcut in loadLevelData, so the file is read afresh at each call.
bool LevelManager::loadLevelDataInEditor(int32_t level) { return LoadNumbered(level, true); }

bool LevelManager::LoadNumbered(int32_t level, bool inEditor) {
  // Without a level table a level is its own file and has no table moves.
  int32_t fileNumber = level;
  int32_t tableMoves = 0;
  if (const ConstDataConfig* table = LevelTable()) {
    // Several numbers can share a file: if the table maps 1200 to 200, the bytes come from
    // 200.bytes and the moves are looked up for 200, while the current level and the cache key
    // remain 1200.
    fileNumber = table->GetRealLevel(level);
    tableMoves = table->GetRealMoveNum(fileNumber);
  }
  auto bytes = ReadLevelBytes(std::to_string(fileNumber), inEditor);
  if (!bytes) {
    Log::Error(Format("level {0} not found: no file {1}", level, FileNameOf(std::to_string(fileNumber))));
    return false;
  }
  return Commit(std::move(*bytes), level, tableMoves, std::to_string(level));
}

bool LevelManager::LoadNamed(const std::string& name) {
  auto bytes = ReadLevelBytes(name, false);
  if (!bytes) {
    Log::Error(Format("level {0} not found: no file {1}", name, FileNameOf(name)));
    return false;
  }
  // Level number 0 makes UpdateTargetData and UpdateGridData decline, as they name their file by
  // number; 0 table moves lets getMoveNum use the file's own count.
  return Commit(std::move(*bytes), 0, 0, name);
}

bool LevelManager::loadLevelTempData() {
  const std::filesystem::path dataPath =
      def_.dataPath.empty() ? std::filesystem::path(Application::dataPath()) : def_.dataPath;
  const auto path = dataPath / kTempLevelFile;
  // Having no temporary level is an ordinary case, so it returns false without a log.
  if (!IsFile(path)) return false;
  auto bytes = ReadLevelFile(path);
  if (!bytes) return false;
  // The temporary level is the editor's own: no level table row stands behind it, so its moves are the file's.
  return Commit(std::move(*bytes), 0, 0, std::nullopt);
}

bool LevelManager::checkFileExists(std::string_view level) {
  const auto parsed = ParseLevelName(level);
  if (!parsed) return false;
  // Tests only that a file is there, not that it is a sound level, so loadLevelData may still fail
  // after true. A number is looked up as its own file name, without the level table.
  if (LoadContentAsset(AssetNameOf(parsed->name))) return true;
  return IsFile(playerLevelFolder() / FileNameOf(parsed->name));
}

std::optional<std::vector<uint8_t>> LevelManager::ReadLevelBytes(const std::string& fileName, bool inEditor) const {
  // `fileName` is a number or a checked name: it never leaves the level folders.
  const auto playerFile = playerLevelFolder() / FileNameOf(fileName);
  if (IsFile(playerFile)) {
    // The player's copy wins only when it reads: a broken one must not hide the level that ships.
    auto bytes = ReadLevelFile(playerFile);
    // Tried on a temporary reader with a copy of the bytes, so dataReader_ keeps its level and the
    // bytes remain to be returned.
    if (bytes && LevelDataReader().loadLevelData(*bytes)) return bytes;
    Log::Error(Format("player level file {0} cannot be read; the built-in level is used", playerFile.string()));
  }
  // The editor reads the project's own file and does not fall back to the packed content when it
  // is missing.
  if (inEditor) {
    const std::filesystem::path project = def_.projectPath.empty() ? std::filesystem::current_path() : def_.projectPath;
    const auto projectFile = project / AssetNameOf(fileName);
    if (!IsFile(projectFile)) return std::nullopt;
    return ReadLevelFile(projectFile);
  }
  return LoadContentAsset(AssetNameOf(fileName));
}

std::optional<std::vector<uint8_t>> LevelManager::LoadContentAsset(const std::string& assetName) const {
  // A loader given in the definition replaces the default one entirely; when it finds nothing, the
  // default is not tried.
  return def_.loadAsset ? def_.loadAsset(assetName) : LoadTextAssetBytes(assetName);
}

bool LevelManager::Commit(std::vector<uint8_t> bytes, int32_t level, int32_t realMoveNum,
                          std::optional<std::string> key) {
  // The reader refuses a broken file and keeps the level it had: so do we.
  if (!dataReader_.loadLevelData(std::move(bytes))) return false;
  // Set before InitSetData, whose warning prints the current level.
  currentLevel_ = level;
  realMoveNum_ = realMoveNum;
  loadedKey_ = std::move(key);
  InitSetData();
  return true;
}

// Works in two passes over the sets: the first counts how many sets name each column, the second
// collects the gemstone types of the sets that can take part. The second needs the finished
// counts, so the passes cannot be merged.
void LevelManager::InitSetData() {
  setGemstoneTypes_.clear();
  const GridPoint size = dataReader_.getGridSize();
  std::vector<int32_t> columnSets(static_cast<size_t>(std::max(size.x, 0)), 0);

  setData_ = dataReader_.getSetData();
  for (const auto& [name, set] : *setData_) {
    const auto* cols = set.Find(LevelKey::cols);
    if (!cols) continue;
    for (int32_t column : *cols) {
      // Columns are 1-based; a 0 or one past the board is a data fault, not a column.
      if (column >= 1 && column <= static_cast<int32_t>(columnSets.size()))
        ++columnSets[static_cast<size_t>(column - 1)];
      else
        Log::Warning(Format("=====Set Col 超出范围===={0}", currentLevel_));
    }
  }
  // Sets with an empty column list matter only while some column has no set of its own. On a board
  // 3 wide, a set for columns 1 and 2 leaves 3 uncovered, so a set without columns still adds its
  // types; once the first also names 3, that set is passed over.
  const bool allCovered = std::all_of(columnSets.begin(), columnSets.end(), [](int32_t n) { return n > 0; });

  for (const auto& [name, set] : *setData_) {
    const auto* cols = set.Find(LevelKey::cols);
    if (!cols || (allCovered && cols->empty())) continue;
    const auto* createRatio = set.Find(LevelKey::CreateRatio);
    // A set whose CreateRatio is missing or 0 adds no types.
    if (!createRatio || createRatio->empty() || createRatio->front() == 0) continue;
    const auto* ids = set.Find(LevelKey::ids);
    if (!ids || ids->empty()) continue;
    const auto* ratios = set.Find(LevelKey::Ratios);
    // Id i belongs to ratio i, so the shorter list sets the limit. Types are resolved here, at
    // load time; a tile table installed later has no effect until another level is committed.
    const size_t count = ratios ? std::min(ids->size(), ratios->size()) : 0;
    for (size_t i = 0; i < count; ++i)
      if ((*ratios)[i] > 0) setGemstoneTypes_.insert(TiledIdToGemstoneType((*ids)[i]));
  }
}

// A table count above 0 wins over the file: 25 in the table and 30 in the file gives 25, while 0
// in the table gives 30.
int32_t LevelManager::getMoveNum() const { return realMoveNum_ > 0 ? realMoveNum_ : dataReader_.getMoveNum(); }

RecordMap<int32_t, int32_t> LevelManager::getGiftChestRation() const {
  const std::vector<int32_t> ratios = dataReader_.getGiftChestRation();
  const auto at = [&](size_t i) { return i < ratios.size() ? ratios[i] : 0; };
  RecordMap<int32_t, int32_t> byTile;
  // The indexes follow the order of LevelDataReader::getGiftChestRation: light sphere, bomb,
  // plane, horizontal rocket, vertical rocket.
  byTile.Append(static_cast<int32_t>(Const::TiledId::LightSphere), at(0));
  byTile.Append(static_cast<int32_t>(Const::TiledId::Bomb), at(1));
  byTile.Append(static_cast<int32_t>(Const::TiledId::Plane), at(2));
  byTile.Append(static_cast<int32_t>(Const::TiledId::RocketH), at(3));
  byTile.Append(static_cast<int32_t>(Const::TiledId::RocketV), at(4));
  return byTile;
}

bool LevelManager::IsSetEmpty(const std::string& setName) const {
  // Before any level is loaded the answer is false, whereas a loaded level without this set
  // answers true. Names are looked up as given and stored in lowercase, so pass them in lowercase.
  if (!setData_) return false;
  const LevelSetInfo* set = setData_->Find(setName);
  if (!set) return true;
  const auto* ids = set->Find(LevelKey::ids);
  return !ids || ids->empty();
}

bool LevelManager::SaveMoveNum(int32_t level, int32_t moveNum) {
  const bool playing = def_.isPlaying ? def_.isPlaying() : Application::isPlaying();
  // The reader rewrites whatever it holds, so the level is loaded first and becomes the current
  // one. Outside play mode it is read the editor's way.
  const bool loaded = playing ? loadLevelData(level) : loadLevelDataInEditor(level);
  if (!loaded) return false;
  return dataReader_.SaveMoveNum(level, moveNum, persistentDataPath());
}

bool LevelManager::UpdateTargetData(const LevelTargetRecord& targets) {
  // The file is named by the current number, so named and temporary levels, which carry 0, cannot
  // be written this way.
  if (currentLevel_ <= 0) return false;
  return WriteToPlayerFolder(dataReader_.UpdateTargetData(targets));
}

bool LevelManager::UpdateGridData(const LevelGridRecord& grid) {
  if (currentLevel_ <= 0) return false;
  return WriteToPlayerFolder(dataReader_.UpdateGridData(grid));
}

bool LevelManager::WriteToPlayerFolder(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return false;  // the reader has logged why
  const auto folder = playerLevelFolder();
  std::string error;
  if (!platform::WriteFileAtomically(folder / FileNameOf(std::to_string(currentLevel_)), bytes, &error)) {
    Log::Error(Format("level {0} not saved: {1}", currentLevel_, error));
    return false;
  }
  Log::Info(Format("成功保存关卡{0}数据， 保存路径:{1}", currentLevel_, folder.string()));
  return true;
}

int32_t LevelManager::TiledIdToGemstoneType(int32_t tiledId) const {
  // The first source present decides: the function of this manager, then the table shared by all
  // managers, then the mechanism data.
  if (def_.tiledIdToGemstoneType) return def_.tiledIdToGemstoneType(tiledId);
  if (const auto& board = DefaultTileTable()) return board(tiledId);
  const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
  const int32_t type = mechanism ? mechanism->GetGemstoneTypeByTiledId(tiledId) : 0;
  return type != 0 ? type : kNoGemstoneType;
}

std::filesystem::path LevelManager::persistentDataPath() const {
  return def_.persistentDataPath.empty() ? std::filesystem::path(Application::persistentDataPath())
                                         : def_.persistentDataPath;
}

std::filesystem::path LevelManager::playerLevelFolder() const { return persistentDataPath() / kPlayerLevelFolder; }

const ConstDataConfig* LevelManager::LevelTable() const {
  // When the definition supplies a function its answer is final, null included; LoadNumbered then
  // treats each level as its own file.
  if (def_.levelTable) return def_.levelTable();
  return DataManager::Instance().ConstDataConfig();
}

}  // namespace Vantor
