// autoplay: plays levels with the automatic player, silently and without a window, N runs of each in turn,
// and writes the test results (TestDataAllLevel/TestRunAllLevel.json and the detail files TestData/*.txt)
// under --data-dir; with --tune it tunes the levels' move counts against a reference result file instead.
// One progress line: the level, the run, the moves it used and the plays per second.
//
// Exit status: 0 done, 1 input refused or the batch did not end, 2 bad command line.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "apps/cli/CommandLine.h"
#include "autoplay/GameAutoRun.h"
#include "autoplay/HeadlessAutoPlay.h"
#include "platform/core/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace Vantor;
using apps::Refuse;

constexpr const char* kProgram = "autoplay";

/// The numbers of the packed levels "<n>.bytes" of the folder, ascending.
std::vector<int32_t> LevelsIn(const fs::path& folder) {
  // Whatever stops the folder from being opened leaves this empty, and main then answers "no
  // levels to play".
  std::vector<int32_t> levels;
  std::error_code error;
  // With the error code passed, a folder that cannot be opened gives a loop without entries
  // instead of an exception.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".bytes") continue;
    const std::string stem = entry.path().stem().string();
    // Digits only and at most six of them, so std::stoi below can neither throw nor overflow:
    // "12.bytes" gives 12 and 999999 is the largest number, while "a12.bytes" and "-3.bytes" are
    // passed over.
    if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos || stem.size() > 6) continue;
    levels.push_back(std::stoi(stem));
  }
  // A folder is listed in no particular order; sorting the numbers rather than the names puts 2
  // before 10.
  std::sort(levels.begin(), levels.end());
  return levels;
}

}  // namespace

// Refuses bad option combinations first, then builds the session, hooks up the progress line,
// tells the player what to play and drives it all in one RunToEnd call.
int main(int argc, char** argv) {
  CLI::App app("autoplay: plays levels with the automatic player and writes the test results", kProgram);
  std::vector<int32_t> list;
  std::vector<int32_t> range;
  bool all = false;
  int32_t runs = 3;
  std::string dataDir;
  std::string levelDir = VANTOR_BUILTIN_LEVEL_DIR;
  std::string tablesDir = std::string(VANTOR_CONTENT_DIR) + "/tables";
  // Stays empty unless --seed is given, so a seed of 0 differs from no seed.
  std::optional<int32_t> seed;
  bool tune = false;
  std::string source;
  int64_t maxFrames = 50'000'000;
  bool verbose = false;
  app.add_option("--levels", list, "levels to play, in this order")->delimiter(',');
  app.add_option("--range", range, "the first and the last level to play")->expected(2);
  app.add_flag("--all", all, "play every packed level of --level-dir");
  app.add_option("--runs", runs, "runs of each level (tuning: runs of each round)")->check(CLI::Range(1, 100000));
  app.add_option("--data-dir", dataDir, "folder of the result files")->required();
  app.add_option("--level-dir", levelDir, "folder of the packed levels <n>.bytes")->check(apps::kExistingFolder);
  app.add_option("--tables", tablesDir, "folder of the configuration tables")->check(apps::kExistingFolder);
  app.add_option("--seed", seed, "base of the runs' seeds (default: the clock's seconds)");
  app.add_flag("--tune", tune, "tune the move counts of --range against --source");
  app.add_option("--source", source, "reference result file for --tune (default: <data-dir>/SourceLevelData.json)");
  app.add_option("--max-frames", maxFrames, "give up after this many frames");
  app.add_flag("--verbose", verbose, "write the game's log to the console");
  if (auto stop = apps::ParseCommandLine(app, argc, argv)) return *stop;
  // Counts the ways of choosing levels that were used: none gives 0 and "--levels 3 --all" gives
  // 2, and both are refused.
  const int choices = (list.empty() ? 0 : 1) + (range.empty() ? 0 : 1) + (all ? 1 : 0);
  if (choices != 1) return Refuse(kProgram, "give exactly one of --levels, --range and --all");
  if (tune && range.empty()) return Refuse(kProgram, "--tune needs --range");
  // A range that is not empty holds both ends, as the option expects two values; equal ends such
  // as 5 5 pass.
  if (!range.empty() && range[0] > range[1]) return Refuse(kProgram, "--range: the first level is above the last");
  std::error_code error;
  // A folder that already exists is no error. This comes after the option checks, so a refused
  // combination leaves no new folder behind.
  fs::create_directories(dataDir, error);
  if (error) return Refuse(kProgram, "cannot make " + dataDir + ": " + error.message());
  platform::Log::SetConsoleEnabled(verbose);

  HeadlessAutoPlay session({tablesDir, levelDir, dataDir, seed});
  if (!session.ready()) return Refuse(kProgram, "the configuration tables in " + tablesDir + " did not load");
  GameAutoRun& player = session.player();
  const auto start = std::chrono::steady_clock::now();
  int64_t plays = 0;
  // Set before anything starts, so that no run goes uncounted. The captured locals outlive the
  // calls because RunToEnd returns within main.
  player.onRunEnd = [&](int32_t level, int32_t run, int32_t moves) {
    ++plays;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The run number counts from 0, so the first of three shows as 1/3. The rate is the average
    // since the start: 30 plays in 12 seconds show 2.5. The carriage return rewrites the same
    // line, and the trailing blanks cover the end of a longer one before it.
    std::fprintf(stderr, "\rlevel %d  run %d/%d  moves %d  %.1f plays/s   ", level, run + 1, runs, moves,
                 seconds > 0 ? static_cast<double>(plays) / seconds : 0.0);
    std::fflush(stderr);
  };
  player.SetLoopCount(runs);
  if (tune) {
    if (!player.StartMoveAdjust(range[0], range[1], runs, source.empty() ? std::nullopt : std::optional(source)))
      return Refuse(kProgram, "no level of the range has reference data");
  } else if (!range.empty()) {
    player.SetAutoRunLevelRange(range[0], range[1], true);
  } else {
    if (all) list = LevelsIn(levelDir);
    // Only --all can end here, with a folder that holds no packed level: --levels brings at least
    // one number.
    if (list.empty()) return Refuse(kProgram, "no levels to play");
    player.levelList = list;
    player.SetAutoRunDefineLevel(true);
  }
  const bool ended = session.RunToEnd(maxFrames);
  // Ends the progress line, which has no line break of its own, before a refusal or the summary is
  // written.
  std::fprintf(stderr, "\n");
  if (!ended) return Refuse(kProgram, "the batch did not end within --max-frames");
  std::cout << kProgram << ": " << plays << " plays; results in " << dataDir << "\n";
  return 0;
}
