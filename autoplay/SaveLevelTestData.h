#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/RunTestResult.h"
#include "platform/data/Json.h"

namespace Vantor {

/// The difficulty model's bounds as the result file reads them.
struct DifficultyBounds {
  bool inGameEnable = false;
  int32_t diffcultMax = 0;
  int32_t diffcultMin = 0;
  int32_t diffcultBMax = 0;
  int32_t diffcultBMin = 0;
  std::string userABMode;
};

/// An in-memory table: named columns in order, rows of cells by column name.
struct DataTable {
  std::vector<std::string> columns;
  std::vector<std::map<std::string, std::string>> rows;
};

/// The test-run files of the automatic player: one result file with an entry per level (statistics, and the
/// restarts of a level that ran over the move cap), one detail text file per finished level, and the
/// developer tools that read them back. Every file is written whole through the atomic writer.
class SaveLevelTestData {
 public:
  /// The comment line that heads the result file.
  static constexpr const char* kResultComment =
      "//key 为关卡  ,value 为步数 , 如果是金币关卡则为金币的数量, 关卡存在错误 ，trytimes 为尝试了多少次！";

  /// The per-installation folder the player writes to, and the folder of the tools' inputs and outputs.
  static void SetFolders(std::filesystem::path persistentDataPath, std::filesystem::path dataPath);
  static const std::filesystem::path& PersistentDataPath();
  static const std::filesystem::path& DataPath();
  /// "<persistent>/TestDataAllLevel/TestRunAllLevel.json".
  static std::filesystem::path ResultFilePath();

  /// Writes or updates the level's entry; `levelMoves` is the level's move limit, `model` the board's
  /// difficulty model (none: disabled). A mean above `moveCap` on a non-coin level is stored as -1. Returns
  /// the file's path.
  static std::string SaveAutoRunAllLevel(RunTestResult& result, int32_t levelMoves, const DifficultyBounds& model,
                                         int32_t moveCap = 200);
  /// Sets the level entry's "TryTimes"; the entry's other keys stay.
  static std::string SaveAutoRunErrorData(const std::string& level, int32_t tryTimes);
  /// A new detail file "<level>_<n>.txt", n the first free number from 1; returns its path.
  static std::string saveData(const std::string& level, int32_t moveNum,
                              const std::vector<std::vector<int32_t>>& fillInGem,
                              const std::vector<std::vector<std::vector<int32_t>>>& matchGem,
                              const std::vector<std::vector<int32_t>>& planeTarget,
                              const std::vector<std::vector<int32_t>>& lightSphereTarget,
                              const std::vector<std::vector<int32_t>>& crossPoint);

  // ---- developer tools ----
  /// Writes the table to `file` + ".csv" (a byte-order mark, names then rows joined by ","; a field holding a
  /// comma, a quote or a line break is quoted, its quotes doubled); a table without columns is refused.
  static bool DataTableToCsv(const DataTable& table, const std::string& file);
  /// The table of a CSV file: the first line names the columns; none for fewer than two lines.
  static std::optional<DataTable> ReadCSV(const std::filesystem::path& filePath);
  /// "<data>/TestRunAllLevel.json" as a table of levels 1 to 2500 (pass fraction, pass and fail means), written
  /// to "<data>/level.csv".
  static void FillAutoRunAllLevelData();
  /// "<data>/LevelGem.json" as a table of levels 500 to 6100 (the items within the first 500 levels and the
  /// items built), written to "<data>/level_Item.csv".
  static void FillAutoRunLevelGemData();
  /// Logs the levels of "<data>/TestRunAllLevel.json" with at most 4 runs listed.
  static void FindCantPassLevel();
  /// Logs the move count at which level 299 passes at 0.09 of the result file's runs.
  static void RateToLevelPassNumber();
  /// The same for levels 1151 to 1160, each with its own rate.
  static void RateToTenLevelPassNumber();
  /// The move count among the level's runs at the pass rate: sorted, i = ceil(rate × count) limited to
  /// count − 1; none (logged) without the level or its runs.
  static std::optional<int32_t> PassNumberAt(const std::string& level, float rate);
  /// A detail file read back ("<persistent>/TestData/<name>.txt"): "moveNum" as an integer, the captures as
  /// lists; empty when missing. A line whose value does not read is logged and left out.
  static std::map<std::string, platform::OrderedJson> loadData(const std::string& level);
  /// Checks "<data>/Editor/LevelAdjustResult.txt" ("n:v;n:v;..."): gaps in n and repeated v are logged.
  static void TestAdjustLevel();
  /// The same check over the text.
  static void TestAdjustLevelText(const std::string& text);
};

}  // namespace Vantor
