/*
 * Loads the built-in levels one after another, runs the checker over each and logs what it finds.
 * BuiltinLevelNumbers supplies the order, LevelManager holds the level now loaded, and
 * StartingBoard turns that state into the board the checker's runtime pass takes. Problems come
 * back by two routes, as strings returned from CheckLevelData and as records in the shared
 * collector, and the loop joins them in one report per level.
 */
#include "LevelCheckDemo.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "QuitSignals.h"
#include "assets/ConfigText.h"
#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/LevelDataChecker.h"
#include "assets/LevelManager.h"
#include "assets/LogCollector.h"
#include "board/TiledIdTable.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor {

namespace {

using platform::Format;
using platform::Log;

// The level numbers of the packed built-in levels ("<n>.bytes"), in order.
std::vector<int32_t> BuiltinLevelNumbers(const std::filesystem::path& folder) {
  std::vector<int32_t> numbers;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty list instead of
  // an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".bytes") continue;
    const std::string stem = entry.path().stem().string();
    // Accepts digits only: "12.bytes" gives 12, "12b.bytes" is passed over. Nine digits at most
    // keep the number within int32_t, whose largest value has ten.
    if (stem.empty() || stem.size() > 9 || stem.find_first_not_of("0123456789") != std::string::npos) continue;
    numbers.push_back(platform::ParseInteger<int32_t>(stem).value_or(0));
  }
  // Directory order is unspecified; sorting the numbers rather than the names puts 2 before 10.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// What stands on the board as the level starts: every placed piece and layer item, and the first drops.
LevelRuntimeBoard StartingBoard(const LevelManager& levels) {
  LevelRuntimeBoard board;
  board.level = levels.currentLevel();
  board.targetData = levels.getTargetData();
  // Takes each non-zero id in a cell except those under the two excluded keys, so a cell can add
  // several entries, and the same id appears once for each place it stands.
  for (const LevelCellRecord& cell : levels.getGridData())
    for (const auto& [key, id] : cell)
      if (key != LevelKey::fillType && key != LevelKey::windupPaint && id != 0) board.pieceTileIds.push_back(id);
  board.fillInGemstoneList = levels.getPredefinedData();
  return board;
}

}  // namespace

int RunLevelCheckDemo() {
  const std::filesystem::path levelFolder = VANTOR_BUILTIN_LEVEL_DIR;
  DataManager& tables = DataManager::Instance();
  // A failed load is only a warning: the check goes on with what there is.
  if (!tables.Init(FolderTextSource(std::filesystem::path(VANTOR_CONTENT_DIR) / "tables")))
    Log::Warning("level check: the configuration tables did not all load");

  LevelManagerDef def;
  def.loadAsset = LevelFolderAssetSource(levelFolder);
  def.tiledIdToGemstoneType = [](int32_t id) { return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id)); };
  LevelManager levels(def);
  // Declared before the checker, which keeps working with its address; it gathers records over the
  // whole run.
  MemoryLogCollector collector;
  LevelDataChecker checker(levels, &collector);

  const std::vector<int32_t> numbers = BuiltinLevelNumbers(levelFolder);
  Log::Info(Format("level check: {0} built-in levels in {1}", numbers.size(), levelFolder.string()));
  int failed = 0;
  int withProblems = 0;
  for (int32_t level : numbers) {
    if (QuitRequested()) break;
    if (!levels.loadLevelData(level)) {
      Log::Error(Format("level check: level {0} cannot be loaded", level));
      // A level that does not load counts here alone, never among those with problems.
      ++failed;
      continue;
    }
    const std::vector<std::string> findings = checker.CheckLevelData();
    checker.OnLevelStart();
    // Marks where this level's records begin. If the collector holds 5 now and 7 after the runtime
    // check, the level has 2 reports, and the loop below prints records 5 and 6.
    const size_t recordsBefore = collector.records().size();
    checker.CheckRuntime(StartingBoard(levels));

    // Without the constants table the level number itself stands in as the file number.
    const int32_t file = tables.ConstDataConfig() ? tables.ConstDataConfig()->GetRealLevel(level) : level;
    const GridPoint size = levels.getGridSize();
    const size_t reports = collector.records().size() - recordsBefore;
    // Counts levels, not problems: one with both findings and records still adds 1.
    if (!findings.empty() || reports > 0) ++withProblems;
    Log::Info(Format(
        "level {0} (file {1}): {2}x{3}, {4} moves, {5} targets, {6} random piece types: {7}", level, file, size.x,
        size.y, levels.getMoveNum(), levels.getTargetData().size(), levels.SetGemstoneTypes().size(),
        findings.empty() && reports == 0 ? std::string("ok")
                                         : Format("{0} problems, {1} LevelError records", findings.size(), reports)));
    for (const std::string& finding : findings) Log::Info(Format("  problem: {0}", finding));
    for (size_t i = recordsBefore; i < collector.records().size(); ++i) {
      const auto& record = collector.records()[i];
      std::string parameters;
      // Joins the pairs as "a=1, b=2"; the separator is left out while the text is still empty.
      for (const auto& [key, value] : record.parameters)
        parameters += (parameters.empty() ? "" : ", ") + key + "=" + value;
      Log::Info(Format("  {0} ({1}): {2}", record.type, record.category, parameters));
    }
  }
  Log::Info(Format("level check finished: {0} levels, {1} with problems, {2} not loaded", numbers.size(), withProblems,
                   failed));
  // Only levels that failed to load make the result non-zero; problems found in loaded levels show
  // in the log alone.
  return failed;
}

}  // namespace Vantor
