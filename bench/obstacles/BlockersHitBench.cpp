// A frame of a 9 x 9 board of single-cell blockers all taking a hit, headless (no views): a level of boxes,
// apple basins, colour boxes, soap ducks, scallops and gift chests started through the level controller with
// a fixed seed and left to settle. One frame: every blocker's life is put back to full with the plain setter
// (no event), every blocker takes one plain hit (its hit strategy lowers the life, the data model raises
// "LifeChange", the kind passes it on to the piece's bus), then one 60 fps level step.
//
// The plain reference, measured in the same run: a flat array of the 81 lives, each lowered by one and
// its new value added to a listener's sum. The counter "ratio" is a frame over it.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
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
#include "board/GemstoneEventType.h"
#include "board/TiledIdTable.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Listener.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSize = 9;
// Kinds of two or more lives, so that one hit never breaks them.
constexpr int32_t kTiles[] = {24, 207, 103, 157, 86, 151};

nlohmann::json BlockerLevel() {
  nlohmann::json items = nlohmann::json::array(), cells = nlohmann::json::array();
  for (int i = 0; i < kSize * kSize; ++i) {
    items.push_back(kTiles[static_cast<size_t>(i) % std::size(kTiles)]);
    cells.push_back(nlohmann::json::object());
  }
  return {{"size", {{"x", kSize}, {"y", kSize}}},
          {"MoveNum", 30},
          {"TargetData", nlohmann::json::array({{{"gemstoneType", 11}, {"count", 99}}})},
          {"SetData", nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2, 3}}, {"cols", {1}}, {"CreateRatio", 100}}})},
          {"items", items},
          {"cellData", cells}};
}

struct PlainBlocker {
  int32_t life;
  int32_t full;
};

int64_t PlainFrame(std::array<PlainBlocker, kSize * kSize>& blockers) {
  int64_t heard = 0;
  for (PlainBlocker& b : blockers) {
    b.life = b.full;
    if (b.life > 0) heard += --b.life;
  }
  return heard;
}

void BM_NineByNineBlockersAllHit(benchmark::State& state) {
  RegisterSpecialItems();
  RegisterObstacles();
  const std::optional<std::vector<uint8_t>> bytes = LevelEditorWriter::BuildLevelDocument(BlockerLevel());
  if (!bytes) {
    state.SkipWithError("the blocker level could not be packed");
    return;
  }
  bench::BenchLevel level(VANTOR_CONTENT_DIR, *bytes, 120);
  GemManager* manager = &level.manager();
  if (!manager->gemController()->BoardInitFinish()) {
    state.SkipWithError("the level did not start");
    return;
  }
  std::vector<Gemstone*> pieces;
  std::vector<int32_t> full;
  int64_t heard = 0;
  for (int32_t c = 0; c < kSize; ++c)
    for (int32_t r = 0; r < kSize; ++r)
      if (Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false)) {
        pieces.push_back(piece);
        full.push_back(piece->life());
        piece->Event().AddEventListener(GemstoneEventType::LifeChange,
                                        platform::Listener<void(int32_t)>("bench", [&heard](int32_t life) { heard += life; }));
      }

  constexpr int kReferenceFrames = 200000;
  std::array<PlainBlocker, kSize * kSize> plain{};
  for (size_t i = 0; i < plain.size(); ++i) plain[i] = {0, i < full.size() ? full[i] : 2};
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferenceFrames; ++i) benchmark::DoNotOptimize(PlainFrame(plain));
  const double referenceNs = std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferenceFrames;

  const auto frameStart = Clock::now();
  for (auto _ : state) {
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->set_life(full[i]);
    for (Gemstone* piece : pieces) piece->Dispose();
    manager->DoUpdate(kFrame);
    benchmark::DoNotOptimize(heard);
  }
  const double frameNs =
      std::chrono::duration<double, std::nano>(Clock::now() - frameStart).count() / static_cast<double>(state.iterations());

  state.counters["blockers"] = static_cast<double>(pieces.size());
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? frameNs / referenceNs : 0.0;
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_NineByNineBlockersAllHit);

}  // namespace
