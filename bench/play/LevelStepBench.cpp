// One level step of a settled 9 x 9 level, headless (no views): built-in level 1 started through the level
// controller with a fixed seed, entered, and left to settle. The step runs the special-item hooks, the time
// tasks, the stand-still detection (a hint search every second), the refill check, every piece's frame
// update, the match resolution and the end-of-level test.
//
// The plain reference, measured in the same run: one pass over the 81 pieces reading the flags a stand-still
// test must read (falling, moving, locked, disposed). The counter "ratio" is the level step over that pass.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;

/// The plain pass: every piece's stand-still flags, from a flat array.
int32_t ReferencePass(const std::vector<Gemstone*>& pieces) {
  int32_t busy = 0;
  for (const Gemstone* piece : pieces)
    busy += (piece->isFallIn() || piece->isMoveing() || piece->isLock() || piece->isDispose()) ? 1 : 0;
  return busy;
}

void BM_SettledLevelStep(benchmark::State& state) {
  const auto bytes = bench::BenchLevel::BuiltIn(VANTOR_CONTENT_DIR, 1);
  if (!bytes) {
    state.SkipWithError("content/levels/1.json could not be read");
    return;
  }
  bench::BenchLevel level(VANTOR_CONTENT_DIR, *bytes, 300);
  GemManager* manager = &level.manager();
  if (!manager->gemController()->BoardInitFinish() || !manager->IsFinishMove() || !CellGridManager::isAllStandStill()) {
    state.SkipWithError("the level did not settle");
    return;
  }
  std::vector<Gemstone*> pieces;
  for (int32_t c = 0; c < CellGridManager::columnNum; ++c)
    for (int32_t r = 0; r < CellGridManager::rowNum; ++r)
      if (Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false)) pieces.push_back(piece);

  constexpr int kReferencePasses = 200000;
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferencePasses; ++i) benchmark::DoNotOptimize(ReferencePass(pieces));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferencePasses;

  const auto stepStart = Clock::now();
  for (auto _ : state) manager->DoUpdate(kFrame);
  const double stepNs = std::chrono::duration<double, std::nano>(Clock::now() - stepStart).count() /
                        static_cast<double>(state.iterations());

  state.counters["pieces"] = static_cast<double>(pieces.size());
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? stepNs / referenceNs : 0.0;
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_SettledLevelStep);

}  // namespace
