// The board target table on a full board, headless: a level of normal gems whose blue gems are the targets
// (about one cell in five), started through the level controller and left to settle. One pass: a fresh scan
// (every entry, its lives and running counts), then the best 5 x 5 neighbourhoods around the alive cells
// (GetRectMaxTargetOfAliveTargets(2, 2)) and the best row (GetRowMaxTarget), on a 9 x 9 and a 20 x 20 board.
//
// The plain reference, measured in the same run: the same answers from a flat array of target flags read
// straight off the grid, each neighbourhood and row counted cell by cell. The counter "ratio" is a pass over
// it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchLevel.h"
#include "assets/ConfigText.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/LevelEditorWriter.h"
#include "assets/LevelManager.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/TiledIdTable.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/BoardTargetScanner.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;

/// A size x size level of gems (c + 2r) mod 5 + 1 without refills, whose blue gems are the targets.
std::optional<std::vector<uint8_t>> FullBoard(int32_t size) {
  nlohmann::json items = nlohmann::json::array();
  nlohmann::json cells = nlohmann::json::array();
  for (int32_t r = 0; r < size; ++r)
    for (int32_t c = 0; c < size; ++c) {
      items.push_back((c + 2 * r) % 5 + 1);
      cells.push_back(nlohmann::json::object());
    }
  const nlohmann::json doc{
      {"size", {{"x", size}, {"y", size}}},
      {"MoveNum", 20},
      {"TargetData", nlohmann::json::array({{{"gemstoneType", 1}, {"count", 500}}})},
      {"SetData",
       nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2, 3}}, {"cols", {1}}, {"CreateRatio", 100}}})},
      {"items", items},
      {"cellData", cells}};
  return LevelEditorWriter::BuildLevelDocument(doc);
}

/// The reference pass: target flags off the grid, the best clipped 5 x 5 around each target and the best row.
int32_t PlainPass(int32_t size, std::vector<uint8_t>& flags) {
  for (int32_t r = 0; r < size; ++r)
    for (int32_t c = 0; c < size; ++c) {
      Gemstone* piece = CellGridManager::GetGemstone(c, r, false, false);
      flags[static_cast<size_t>(c + r * size)] = piece != nullptr && piece->GetIsTarget() ? 1 : 0;
    }
  int32_t bestArea = 0, ties = 0;
  for (int32_t r = 0; r < size; ++r)
    for (int32_t c = 0; c < size; ++c) {
      if (flags[static_cast<size_t>(c + r * size)] == 0) continue;
      int32_t count = 0;
      for (int32_t y = std::max(0, r - 2); y <= std::min(size - 1, r + 2); ++y)
        for (int32_t x = std::max(0, c - 2); x <= std::min(size - 1, c + 2); ++x)
          count += flags[static_cast<size_t>(x + y * size)];
      if (count > bestArea) {
        bestArea = count;
        ties = 1;
      } else if (count == bestArea) {
        ++ties;
      }
    }
  int32_t bestRow = -1, bestRowCount = 0;
  for (int32_t r = 0; r < size; ++r) {
    int32_t count = 0;
    for (int32_t c = 0; c < size; ++c) count += flags[static_cast<size_t>(c + r * size)];
    if (count > bestRowCount) {
      bestRowCount = count;
      bestRow = r;
    }
  }
  return bestArea + ties + bestRow;
}

void ScanAndAim(benchmark::State& state, int32_t size) {
  RegisterSpecialItems();
  const auto bytes = FullBoard(size);
  if (!bytes) {
    state.SkipWithError("the level document could not be built");
    return;
  }
  bench::BenchLevel level(VANTOR_CONTENT_DIR, *bytes, 300);
  GemManager* manager = &level.manager();
  auto* table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
  if (!manager->gemController()->BoardInitFinish() || table == nullptr) {
    state.SkipWithError("the level did not start with the board target table");
    return;
  }

  constexpr int kReferencePasses = 2000;
  std::vector<uint8_t> flags(static_cast<size_t>(size * size));
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferencePasses; ++i) benchmark::DoNotOptimize(PlainPass(size, flags));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferencePasses;

  int32_t alive = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    table->ClearScanFlag();
    table->Scan();
    const auto best = table->GetRectMaxTargetOfAliveTargets(nullptr, 2, 2);
    const auto row = table->GetRowMaxTarget(nullptr);
    benchmark::DoNotOptimize(best.second + row.x);
    alive = table->AliveCount();
  }
  const double passNs =
      std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["alive"] = static_cast<double>(alive);
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? passNs / referenceNs : 0.0;
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}

void BM_ScanAndAimNineByNine(benchmark::State& state) { ScanAndAim(state, 9); }
void BM_ScanAndAimTwentyByTwenty(benchmark::State& state) { ScanAndAim(state, 20); }
BENCHMARK(BM_ScanAndAimNineByNine);
BENCHMARK(BM_ScanAndAimTwentyByTwenty);

}  // namespace
