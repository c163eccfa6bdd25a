// The cell choice of a throw: a bell bag's spawner collecting its candidate cells on a settled 9 x 9 board of
// gems (the board controller's fly-to rule per cell, column by column), headless, level started with a fixed
// seed. The plain reference, measured in the same run: the same walk over a flat array of 81 cell flags
// collecting the indices of the free ones. The counter "ratio" is one candidate walk over it.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchLevel.h"
#include "assets/LevelEditorWriter.h"
#include "board/CellGridManager.h"
#include "obstacles/Obstacles.h"
#include "obstacles/SpawnerItemModels.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int kSize = 9;

nlohmann::json BellBagLevel() {
  nlohmann::json items = nlohmann::json::array(), cells = nlohmann::json::array();
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      items.push_back(c == 4 && r == 4 ? 148 : (c + 2 * r) % 4 + 1);
      cells.push_back(nlohmann::json::object());
    }
  return {{"size", {{"x", kSize}, {"y", kSize}}},
          {"MoveNum", 30},
          {"TargetData", nlohmann::json::array({{{"gemstoneType", 41}, {"count", 9}}})},
          {"SetData", nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2, 3}}, {"cols", {1}}, {"CreateRatio", 100}}})},
          {"items", items},
          {"cellData", cells}};
}

std::vector<int> PlainCandidates(const std::array<bool, kSize * kSize>& free) {
  std::vector<int> out;
  for (int c = 0; c < kSize; ++c)
    for (int r = 0; r < kSize; ++r)
      if (free[static_cast<size_t>(r * kSize + c)]) out.push_back(r * kSize + c);
  return out;
}

void BM_BellBagCandidateCells(benchmark::State& state) {
  RegisterSpecialItems();
  RegisterObstacles();
  const std::optional<std::vector<uint8_t>> bytes = LevelEditorWriter::BuildLevelDocument(BellBagLevel());
  if (!bytes) {
    state.SkipWithError("the level could not be packed");
    return;
  }
  bench::BenchLevel level(VANTOR_CONTENT_DIR, *bytes, 120);
  GemManager* manager = &level.manager();
  auto* bag = dynamic_cast<BellBagItemModel*>(CellGridManager::GetGemstone(4, 4, true, false));
  if (!manager->gemController()->BoardInitFinish() || bag == nullptr || bag->SpurtGemCom() == nullptr) {
    state.SkipWithError("the level did not start");
    return;
  }
  constexpr int kReferenceRuns = 200000;
  std::array<bool, kSize * kSize> free{};
  for (size_t i = 0; i < free.size(); ++i) free[i] = i != 4 * kSize + 4;
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferenceRuns; ++i) benchmark::DoNotOptimize(PlainCandidates(free));
  const double referenceNs = std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferenceRuns;

  size_t found = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    found = bag->SpurtGemCom()->GetReplaceGrid().size();
    benchmark::DoNotOptimize(found);
  }
  const double runNs =
      std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["candidates"] = static_cast<double>(found);
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? runNs / referenceNs : 0.0;
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_BellBagCandidateCells);

}  // namespace
