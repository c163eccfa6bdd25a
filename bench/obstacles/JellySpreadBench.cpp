// A frame in which jelly spreads into 20 cells of a 9 x 9 board: a level with one jelly, started through the
// level controller, views on for the jelly made during play. One pass: a level step whose delay publishes 20
// "ExpandJelly" messages (each a new jelly piece with its view, counted, its spread look), the end-of-frame
// notices to each new cell and its eight neighbours, then the next frame's redraws of every view told. Between
// passes, untimed, the 20 jellies are taken off the board again.
//
// The plain reference, measured in the same run: the same 20 cells marked in a flat array, their nine-cell
// neighbourhoods told once each through a flat array of frame marks, and one counter per told cell. The
// counter "ratio" is a pass over it.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/BenchLevel.h"

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "assets/LevelEditorWriter.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "foundation/TimeManager.h"
#include "obstacles/JellyItemModel.h"
#include "obstacles/Obstacles.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "presentation/Presentation.h"
#include "presentation/ViewAssets.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int kSize = 9;
constexpr int kSpread = 20;

nlohmann::json JellyLevel() {
  nlohmann::json items = nlohmann::json::array(), cells = nlohmann::json::array();
  for (int i = 0; i < kSize * kSize; ++i) {
    const int c = i % kSize, r = i / kSize;
    items.push_back((c + 2 * r) % 4 + 1);
    cells.push_back(i == 4 * kSize + 4 ? nlohmann::json{{"jelly", 156}} : nlohmann::json::object());
  }
  return {{"size", {{"x", kSize}, {"y", kSize}}},
          {"MoveNum", 30},
          {"TargetData", nlohmann::json::array({{{"gemstoneType", 49}, {"count", 80}}})},
          {"SetData",
           nlohmann::json::array({{{"name", "set1"}, {"items", {1, 2, 3}}, {"cols", {1}}, {"CreateRatio", 100}}})},
          {"items", items},
          {"cellData", cells}};
}

// The 20 cells around the seed jelly at (4, 4): rows 2 to 6 of columns 2 to 6 but for the seed and four corners.
std::vector<platform::Vector2Int> SpreadCells() {
  std::vector<platform::Vector2Int> cells;
  for (int r = 2; r <= 6; ++r)
    for (int c = 2; c <= 6; ++c) {
      const bool corner = (c == 2 || c == 6) && (r == 2 || r == 6);
      if (!corner && !(c == 4 && r == 4)) cells.emplace_back(c, r);
    }
  return cells;
}

int64_t PlainPass(const std::vector<platform::Vector2Int>& spread, std::array<int8_t, kSize * kSize>& jelly,
                  std::array<int32_t, kSize * kSize>& told, std::array<int32_t, kSize * kSize>& redraws,
                  int32_t frame) {
  for (const auto& cell : spread) jelly[static_cast<size_t>(cell.y * kSize + cell.x)] = 1;
  int64_t sum = 0;
  for (const auto& cell : spread)
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const int c = cell.x + dc, r = cell.y + dr;
        if (c < 0 || r < 0 || c >= kSize || r >= kSize) continue;
        const size_t key = static_cast<size_t>(r * kSize + c);
        if (told[key] == frame || jelly[key] == 0) continue;
        told[key] = frame;
        sum += ++redraws[key];
      }
  for (const auto& cell : spread) jelly[static_cast<size_t>(cell.y * kSize + cell.x)] = 0;
  return sum;
}

void BM_JellySpreadsIntoTwentyCellsInOneFrame(benchmark::State& state) {
  RegisterSpecialItems();
  RegisterObstacles();
  RegisterPresentation();
  const std::optional<std::vector<uint8_t>> bytes = LevelEditorWriter::BuildLevelDocument(JellyLevel());
  if (!bytes) {
    state.SkipWithError("the jelly level could not be packed");
    return;
  }
  bench::BenchLevel level(VANTOR_CONTENT_DIR, *bytes, 120);
  GemManager* manager = &level.manager();
  JellyItemManager* jelly = manager->gemController()->GetSpecialItemMgr<JellyItemManager>();
  if (!level.started() || jelly == nullptr) {
    state.SkipWithError("the level did not start with its jelly");
    return;
  }
  // Views on from here: the jellies made during the passes get theirs from the content.
  std::map<std::string, std::unique_ptr<platform::Template>> templates;
  ViewAssets::SetTemplateLoader([&templates](const std::string& key) -> const platform::Template* {
    if (auto it = templates.find(key); it != templates.end()) return it->second.get();
    std::ifstream in(std::string(VANTOR_CONTENT_DIR) + "/" + key);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    return (templates[key] = platform::Template::Parse(text.str(), key)).get();
  });
  ViewAssets::SetSpriteLoader([](const std::string&) -> platform::Sprite* { return nullptr; });
  TimeManager::Instance();
  Global::ShowGemDisplay = true;
  const std::vector<platform::Vector2Int> spread = SpreadCells();

  constexpr int kReferencePasses = 20000;
  std::array<int8_t, kSize * kSize> flags{};
  std::array<int32_t, kSize * kSize> told{}, redraws{};
  const auto refStart = Clock::now();
  for (int i = 1; i <= kReferencePasses; ++i) benchmark::DoNotOptimize(PlainPass(spread, flags, told, redraws, i));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferencePasses;

  double passNs = 0.0;
  int64_t madeTotal = 0;
  for (auto _ : state) {
    manager->WaitTime(0.0f, [&spread] {
      for (const auto& cell : spread) platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), cell);
    });
    const auto start = Clock::now();
    level.Step(2);  // the spread and its notices, then the redraws
    passNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    state.PauseTiming();
    for (const auto& cell : spread) {
      CellGridInfo* grid = CellGridManager::GetCellGrid(cell.x, cell.y);
      if (Gemstone* made = grid != nullptr ? grid->jelly.get() : nullptr) {
        ++madeTotal;
        grid->jelly = GemstoneRef();
        platform::DestroyImmediate(&made->sceneObject());
      }
    }
    jelly->BoardInit();
    state.ResumeTiming();
  }
  passNs /= static_cast<double>(state.iterations());

  state.counters["cells"] = kSpread;
  state.counters["made"] = static_cast<double>(madeTotal) / static_cast<double>(state.iterations());
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? passNs / referenceNs : 0.0;
  Global::ShowGemDisplay = false;
  ViewAssets::SetTemplateLoader(nullptr);
  ViewAssets::SetSpriteLoader(nullptr);
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_JellySpreadsIntoTwentyCellsInOneFrame);

}  // namespace
