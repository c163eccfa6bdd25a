#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/LevelDataReader.h"
#include "assets/LevelRecords.h"

namespace Vantor {

class ConstDataConfig;

/// Bytes of a content asset ("Assets/Config/Level/305.bytes"), or nothing when the content has no such asset.
using LevelAssetSource = std::function<std::optional<std::vector<uint8_t>>(const std::string& assetName)>;

/// Serves the assets "Assets/Config/Level/<n>.bytes" from the files "<folder>/<n>.bytes" (the packed built-in
/// levels). Any other asset name is not there. For tools and tests; the game reads through the facade.
LevelAssetSource LevelFolderAssetSource(std::filesystem::path folder);

/// Where the level manager finds its files and tables. Every empty member takes the default said beside it.
struct LevelManagerDef {
  /// The player's folder root: "<persistentDataPath>/Level/<n>.bytes" wins over the content's level.
  /// Default: Application::persistentDataPath().
  std::filesystem::path persistentDataPath;
  /// The editor's temporary level is "<dataPath>/Editor/Level/LevelTemp.bytes". Default: Application::dataPath().
  std::filesystem::path dataPath;
  /// The editor reads "<projectPath>/Assets/Config/Level/<n>.bytes" straight from disk. Default: the current folder.
  std::filesystem::path projectPath;
  /// The content's level assets. Default: the loading facade (LoadTextAssetBytes), so a content update reaches
  /// the levels.
  LevelAssetSource loadAsset;
  /// The level table (level to file number, moves). Default: the shared DataManager's, looked up at each load;
  /// a null answer means no table is loaded.
  std::function<const ConstDataConfig*()> levelTable;
  /// Tile id to piece type. Default: the board's tile table (the mechanism table first, then the built-in
  /// table), which the board library hands in through SetDefaultTileTable when it is part of the program;
  /// without it only the shared mechanism table answers (-999 for a tile it does not know).
  std::function<int32_t(int32_t)> tiledIdToGemstoneType;
  /// Whether the game is running (SaveMoveNum loads as the game or as the editor). Default: Application::isPlaying().
  std::function<bool()> isPlaying;
};

/// Turns a level number into its loaded level file and serves that level's records to the level controller,
/// the board builder, the level data checker, the tuning tools and the scripts.
///
/// A level is read from the player's folder when it has a readable file (a broken one is logged with its path
/// and passed over), else from the content. A failed load (no
/// file, or a file the reader refuses) answers false and keeps the previous level. Level names given as text
/// come from the scripts and are checked before they become a file name: a whole number, or a name of ASCII
/// letters, digits and "_"; anything else is logged and refused, so no text ever reaches a path unchecked.
///
/// The manager hands the board builder the records (getGridData, getPredefinedData, getSetData, ...); building
/// the board from them is the board controller's work.
class LevelManager {
 public:
  explicit LevelManager(LevelManagerDef def = {});
  ~LevelManager();
  LevelManager(const LevelManager&) = delete;
  LevelManager& operator=(const LevelManager&) = delete;

  /// The first manager constructed (later ones do not replace it), or null once it is gone.
  static LevelManager* Instance();
  /// The tile table a manager uses when its definition gives none. The board library installs its own when
  /// the program starts; an empty one leaves the mechanism table alone.
  static void SetDefaultTileTable(std::function<int32_t(int32_t)> table);

  /// A level name from outside as the file name it stands for: a whole number as its number ("007" is "7"),
  /// a name of letters, digits, "_" and "-" (up to 200, as the level editor saves them) as it is. Nothing, with
  /// an error log, for any other text.
  struct LevelName {
    bool numbered = false;
    int32_t number = 0;
    std::string name;  // the file name without ".bytes"
  };
  static std::optional<LevelName> ParseLevelName(std::string_view text);

  /// Loads a level through the level table (its file number and moves). True at once when this level is the
  /// one loaded.
  bool loadLevelData(int32_t level);
  /// The scripts' form: a whole number loads as above; a name loads "<name>.bytes" with no table look-up and
  /// `currentLevel` 0. False for a refused name.
  bool loadLevelData(std::string_view level);
  /// The editor's load: no same-level shortcut; the level table only when one is loaded; the project's level
  /// folder on disk instead of the content.
  bool loadLevelDataInEditor(int32_t level);
  /// The editor's temporary level; `currentLevel` becomes 0. False when there is none.
  bool loadLevelTempData();
  /// Whether the content or the player's folder has the named level's file (no table look-up).
  bool checkFileExists(std::string_view level);

  int32_t currentLevel() const { return currentLevel_; }
  /// The scripts' editor sets 0 after saving a level of its own. The next load reads the files again, so a level
  /// saved under the name last loaded is not served from memory.
  void set_currentLevel(int32_t level) {
    currentLevel_ = level;
    loadedKey_.reset();
  }
  /// The level table's moves for the loaded level; 0 when the table has none.
  int32_t realMoveNum() const { return realMoveNum_; }
  /// The set record of the loaded level; none before the first load.
  const std::optional<LevelSetRecord>& SetData() const { return setData_; }
  /// The piece types the level's active random sets can create.
  const std::set<int32_t>& SetGemstoneTypes() const { return setGemstoneTypes_; }
  const LevelDataReader& dataReader() const { return dataReader_; }

  /// The level table's moves when it has them, else the file's.
  int32_t getMoveNum() const;
  /// The gift chest weights by the tile id of the item given: LightSphere 50, Bomb 40, Plane 10, RocketH 30,
  /// RocketV 20 (in this order).
  RecordMap<int32_t, int32_t> getGiftChestRation() const;
  GridPoint getGridSize() const { return dataReader_.getGridSize(); }
  /// A fresh read each call: the board controller changes the "cols" lists of its copy.
  LevelSetRecord getSetData() const { return dataReader_.getSetData(); }
  std::optional<std::vector<LevelWindupPaintRecord>> getWindupPaintData() const {
    return dataReader_.getWindupPaintData();
  }
  LevelWheelRecord getWheelRation() const { return dataReader_.getWheelRation(); }
  std::optional<std::vector<LevelSafeDoorData>> GetSafeDataList() const { return dataReader_.GetSafeDataList(); }
  LevelGridRecord getGridData() const { return dataReader_.getGridData(); }
  /// The same grid, read once per loaded file and shared (the board controller only reads it).
  std::shared_ptr<const LevelGridRecord> sharedGridData() const { return dataReader_.sharedGridData(); }
  LevelPredefinedRecord getPredefinedData() const { return dataReader_.getPredefinedData(); }
  LevelTargetRecord getTargetData() const { return dataReader_.getTargetData(); }
  int32_t GetLuckLockerReward() const { return dataReader_.GetLuckLockerReward(); }

  /// False before any load; true when the loaded level has no set of this name or the set has no ids.
  bool IsSetEmpty(const std::string& setName) const;

  /// Loads the level (as the game while it runs, else as the editor) and writes it with this move count to
  /// "<persistentDataPath>/Level/<level>.bytes". False when the level cannot be loaded or written (logged).
  bool SaveMoveNum(int32_t level, int32_t moveNum);
  /// Writes the loaded level with these targets (or this grid) to "<persistentDataPath>/Level/<currentLevel>.bytes".
  /// Nothing, and false, for the temporary level (`currentLevel` 0) or when the rewrite or the write fails.
  bool UpdateTargetData(const LevelTargetRecord& targets);
  bool UpdateGridData(const LevelGridRecord& grid);

  /// The piece type of a tile id, by the table this manager was given.
  int32_t TiledIdToGemstoneType(int32_t tiledId) const;

  std::filesystem::path persistentDataPath() const;
  /// The player's level folder: "<persistentDataPath>/Level".
  std::filesystem::path playerLevelFolder() const;

 private:
  bool LoadNumbered(int32_t level, bool inEditor);
  bool LoadNamed(const std::string& name);
  std::optional<std::vector<uint8_t>> ReadLevelBytes(const std::string& fileName, bool inEditor) const;
  std::optional<std::vector<uint8_t>> LoadContentAsset(const std::string& assetName) const;
  bool Commit(std::vector<uint8_t> bytes, int32_t level, int32_t realMoveNum, std::optional<std::string> key);
  void InitSetData();
  bool WriteToPlayerFolder(const std::vector<uint8_t>& bytes);
  const ConstDataConfig* LevelTable() const;

  LevelManagerDef def_;
  LevelDataReader dataReader_;
  int32_t currentLevel_ = 0;
  int32_t realMoveNum_ = 0;
  std::optional<LevelSetRecord> setData_;
  std::set<int32_t> setGemstoneTypes_;
  // What the loaded level was asked as ("12" or a name); none for the temporary level or before any load.
  std::optional<std::string> loadedKey_;
};

}  // namespace Vantor
