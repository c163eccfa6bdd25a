// A light sphere swapped with a horizontal rocket on a full 9 x 9 board, headless: a board of four colours
// ((c + 2r) mod 4 + 1, no lines) with the sphere at (4, 4) and the rocket at (5, 4), started through the
// level controller and settled. One round: the pair is used and the level stepped at 60 fps until the strike
// phase is over (every gem of the chosen colour, some twenty of them, struck one per tick and made a rocket).
// Set-up and settling are not timed.
//
// The plain reference, measured in the same run: the same ticks over a flat array of the 81 cells, each tick
// searching the array for the colour and turning one cell into a rocket. The counter "ratio" is a level step
// of the round over a step of the reference; "step_ns" is one level step of the round.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/LevelEditorWriter.h"
#include "bench/support/BenchLevel.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/LightSphereItemModel.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int kSize = 9;
// A tick every eighth frame at 60 fps, as the sphere's 0.1 s interval gives.
constexpr int kFramesPerTick = 8;

std::vector<uint8_t> Level() {
  nlohmann::json items = nlohmann::json::array();
  nlohmann::json cells = nlohmann::json::array();
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      int tile = (c + 2 * r) % 4 + 1;
      if (c == 4 && r == 4) tile = 50;
      if (c == 5 && r == 4) tile = 30;
      items.push_back(tile);
      cells.push_back(r == kSize - 1 ? nlohmann::json{{"fill", 1}} : nlohmann::json::object());
    }
  const nlohmann::json doc = {
      {"size", {{"x", kSize}, {"y", kSize}}},
      {"MoveNum", 30},
      {"TargetData", nlohmann::json::array({{{"gemstoneType", 1}, {"count", 80}}})},
      {"SetData",
       nlohmann::json::array(
           {{{"name", "set1"}, {"items", {1, 2, 3, 4}}, {"cols", {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {"CreateRatio", 100}}})},
      {"items", items},
      {"cellData", cells}};
  return *LevelEditorWriter::BuildLevelDocument(doc);
}

/// The reference: as many ticks, each a search of the flat board for the colour and one cell made a rocket.
int32_t PlainStrikes(std::array<int32_t, kSize * kSize>& board, int32_t colour, int frames) {
  int32_t struck = 0;
  for (int frame = 0; frame < frames; ++frame) {
    if (frame % kFramesPerTick != 0) continue;
    for (int32_t& cell : board)
      if (cell == colour) {
        cell = 30;
        ++struck;
        break;
      }
  }
  return struck;
}

void BM_LightSphereWithARocketStrikesAFullBoard(benchmark::State& state) {
  RegisterSpecialItems();
  const std::vector<uint8_t> bytes = Level();
  double roundNs = 0.0;
  int64_t steps = 0;
  int32_t strikes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<bench::BenchLevel>(VANTOR_CONTENT_DIR, bytes, 90);
    GemManager& manager = level->manager();
    auto* sphere = dynamic_cast<LightSphereItemModel*>(CellGridManager::GetGemstone(4, 4, true, false));
    Gemstone* rocket = CellGridManager::GetGemstone(5, 4, true, false);
    if (sphere == nullptr || rocket == nullptr) {
      state.SkipWithError("the level has no sphere and rocket");
      return;
    }
    sphere->set_swapGemstone(rocket);
    rocket->set_swapGemstone(sphere);
    state.ResumeTiming();
    const auto start = Clock::now();
    manager.AutoUseItem(sphere);
    int frames = 0;
    while (frames < 600 && (frames < 10 || sphere->isRuning())) {
      level->Step(1);
      ++frames;
    }
    roundNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    steps += frames;
    strikes = sphere->targetCount();
    state.PauseTiming();
    manager.exitGame(false);
    platform::DestroyImmediate(&manager.sceneObject());
    CellGridManager::ClearGemstone();
    level.reset();
    state.ResumeTiming();
  }
  const int framesPerRound = steps > 0 ? static_cast<int>(steps / state.iterations()) : 0;
  constexpr int kReferenceRounds = 20000;
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferenceRounds; ++i) {
    std::array<int32_t, kSize * kSize> board{};
    for (int c = 0; c < kSize; ++c)
      for (int r = 0; r < kSize; ++r) board[static_cast<size_t>(c + r * kSize)] = (c + 2 * r) % 4 + 1;
    benchmark::DoNotOptimize(PlainStrikes(board, 1, framesPerRound));
  }
  const double referenceStepNs = std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() /
                                 kReferenceRounds / std::max(framesPerRound, 1);
  const double stepNs = steps > 0 ? roundNs / static_cast<double>(steps) : 0.0;
  state.counters["strikes"] = strikes;
  state.counters["frames"] = framesPerRound;
  state.counters["step_ns"] = stepNs;
  state.counters["reference_ns"] = referenceStepNs;
  state.counters["ratio"] = referenceStepNs > 0.0 ? stepNs / referenceStepNs : 0.0;
}
BENCHMARK(BM_LightSphereWithARocketStrikesAFullBoard)->Iterations(20);

}  // namespace
