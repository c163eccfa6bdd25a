// The joined drawing of every cell of a 9 x 9 board of covers: a level whose every cell lies under glass,
// started through the level controller, and one drawing object over a view node with the four quarter nodes
// and their six pieces each. One pass: UpdateShow of all 81 cells (eight neighbour looks through the grid and
// the filter, four quarters, six pieces switched in each).
//
// The plain reference, measured in the same run: a padded flat array of presence flags, the same piece rule
// per quarter, and the chosen piece of each quarter written to a flat array. The counter "ratio" is a pass
// over it.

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
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/TiledIdTable.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "presentation/LiquidDisplay.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int kSize = 9;
constexpr const char* kPieces[] = {"fillL", "outsideCorner", "lineV", "lineH", "connect", "corner"};

nlohmann::json CoveredLevel() {
  nlohmann::json items = nlohmann::json::array(), cells = nlohmann::json::array();
  for (int i = 0; i < kSize * kSize; ++i) {
    items.push_back(i % 4 + 1);
    cells.push_back({{"glass", 153}});
  }
  return {{"size", {{"x", kSize}, {"y", kSize}}},
          {"MoveNum", 30},
          {"TargetData", nlohmann::json::array({{{"gemstoneType", 46}, {"count", 81}}})},
          {"SetData",
           nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2, 3}}, {"cols", {1}}, {"CreateRatio", 100}}})},
          {"items", items},
          {"cellData", cells}};
}

platform::SceneObject* QuarterNodes() {
  platform::SceneObject* root = platform::SceneObject::Create("cover");
  for (const char* quarter : {"TL", "TR", "BL", "BR"}) {
    platform::SceneObject* node = platform::SceneObject::Create(quarter);
    node->transform().SetParent(&root->transform(), false);
    for (const char* piece : kPieces)
      platform::SceneObject::Create(piece)->transform().SetParent(&node->transform(), false);
  }
  return root;
}

// The reference: presence flags with a ring of absent cells around the board.
constexpr int kPadded = kSize + 2;
int64_t PlainPass(const std::array<bool, kPadded * kPadded>& present, std::array<int8_t, kSize * kSize * 4>& shown) {
  static constexpr int kRoles[4][3][2] = {
      {{0, -1}, {1, 0}, {1, -1}}, {{0, 1}, {1, 0}, {1, 1}}, {{0, 1}, {-1, 0}, {-1, 1}}, {{0, -1}, {-1, 0}, {-1, -1}}};
  int64_t sum = 0;
  for (int c = 0; c < kSize; ++c)
    for (int r = 0; r < kSize; ++r)
      for (int q = 0; q < 4; ++q) {
        auto at = [&](const int(&o)[2]) {
          return present[static_cast<size_t>((r + 1 + o[1]) * kPadded + c + 1 + o[0])];
        };
        const std::string_view piece =
            LiquidDisplay::PieceFor(at(kRoles[q][0]), at(kRoles[q][1]), at(kRoles[q][2]), true);
        const auto index = static_cast<int8_t>(piece.size());
        shown[static_cast<size_t>((c * kSize + r) * 4 + q)] = index;
        sum += index;
      }
  return sum;
}

void BM_JoinedDrawingOfANineByNineBoardOfCovers(benchmark::State& state) {
  RegisterSpecialItems();
  RegisterObstacles();
  const std::optional<std::vector<uint8_t>> bytes = LevelEditorWriter::BuildLevelDocument(CoveredLevel());
  if (!bytes) {
    state.SkipWithError("the covered level could not be packed");
    return;
  }
  bench::BenchLevel level(VANTOR_CONTENT_DIR, *bytes, 120);
  GemManager* manager = &level.manager();
  if (!level.started()) {
    state.SkipWithError("the level did not start");
    return;
  }
  platform::SceneObject* root = QuarterNodes();
  LiquidDisplay drawing(&root->transform(), [](CellGridInfo& cell) { return cell.glass.get(); });

  constexpr int kReferencePasses = 20000;
  std::array<bool, kPadded * kPadded> present{};
  for (int c = 0; c < kSize; ++c)
    for (int r = 0; r < kSize; ++r) present[static_cast<size_t>((r + 1) * kPadded + c + 1)] = true;
  std::array<int8_t, kSize * kSize * 4> shown{};
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferencePasses; ++i) benchmark::DoNotOptimize(PlainPass(present, shown));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferencePasses;

  const auto passStart = Clock::now();
  for (auto _ : state) {
    for (int32_t c = 0; c < kSize; ++c)
      for (int32_t r = 0; r < kSize; ++r) drawing.UpdateShow(c, r);
    benchmark::ClobberMemory();
  }
  const double passNs = std::chrono::duration<double, std::nano>(Clock::now() - passStart).count() /
                        static_cast<double>(state.iterations());

  state.counters["cells"] = kSize * kSize;
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? passNs / referenceNs : 0.0;
  platform::DestroyImmediate(root);
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_JoinedDrawingOfANineByNineBoardOfCovers);

}  // namespace
