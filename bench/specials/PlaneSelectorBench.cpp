// Eight planes re-aiming in one frame on a full 9 x 9 board, headless: a level of normal gems whose blue gems
// are the targets (about one cell in five), started through the level controller and left to settle. One
// pass is one frame of a flight: a fresh scan of the board target table, then each of eight single-target
// selectors asked again (UpdateTargetGemstone), each keeping or changing its piece.
//
// The plain reference, measured in the same run: target flags read straight off the grid, then eight picks,
// each taking the first target cell not yet taken by an earlier pick. The counter "ratio" is a pass over it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
#include "specials/DamageTargetSelector.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/ITargetScanner.h"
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

constexpr int32_t kPlanes = 8;

/// The reference pass: target flags off the grid, then eight first-free picks.
int32_t PlainPass(int32_t size, std::vector<uint8_t>& flags) {
  for (int32_t r = 0; r < size; ++r)
    for (int32_t c = 0; c < size; ++c) {
      Gemstone* piece = CellGridManager::GetGemstone(c, r, false, false);
      flags[static_cast<size_t>(c + r * size)] = piece != nullptr && piece->GetIsTarget() ? 1 : 0;
    }
  int32_t sum = 0;
  size_t from = 0;
  for (int32_t plane = 0; plane < kPlanes; ++plane) {
    while (from < flags.size() && flags[from] == 0) ++from;
    if (from == flags.size()) break;
    flags[from] = 2;
    sum += static_cast<int32_t>(from);
  }
  return sum;
}

void EightPlanes(benchmark::State& state) {
  constexpr int32_t size = 9;
  platform::Log::SetConsoleEnabled(false);
  Global::ShowGemDisplay = false;
  RegisterSpecialItems();
  DataManager::Instance().Init(FolderTextSource(std::filesystem::path(VANTOR_CONTENT_DIR) / "tables"));
  const auto bytes = FullBoard(size);
  if (!bytes) {
    state.SkipWithError("the level document could not be built");
    return;
  }
  LevelManagerDef def;
  def.loadAsset = [&bytes](const std::string& name) -> std::optional<std::vector<uint8_t>> {
    if (name != "Assets/Config/Level/1.bytes") return std::nullopt;
    return *bytes;
  };
  def.levelTable = [] { return static_cast<const ConstDataConfig*>(nullptr); };
  def.tiledIdToGemstoneType = [](int32_t id) { return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(id)); };
  LevelManager levels(def);
  platform::Engine engine;
  platform::SceneObject* board = platform::SceneObject::Create("GemManager");
  GemManager* manager = board->AddComponent<GemManager>();
  manager->SetFixedSeed(7);
  manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  manager->CheckEnterScene();
  for (int frame = 0; frame < 300; ++frame) engine.Step(kFrame);
  auto* table = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
  if (!manager->gemController()->BoardInitFinish() || table == nullptr) {
    state.SkipWithError("the level did not start with the board target table");
    return;
  }

  std::vector<GemstoneDamageTargetComponent*> components;
  std::vector<DamageTargetSelector> selectors;
  for (int32_t i = 0; i < kPlanes; ++i) {
    platform::SceneObject* flyer = platform::SceneObject::Create("flyer");
    components.push_back(flyer->AddComponent<GemstoneDamageTargetComponent>());
    selectors.emplace_back(DamageTargetSelector::TargetType::Single, components.back(), ScanInput{});
  }
  for (DamageTargetSelector& selector : selectors) selector.UpdateTargetGemstone();

  constexpr int kReferencePasses = 2000;
  std::vector<uint8_t> flags(static_cast<size_t>(size * size));
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferencePasses; ++i) benchmark::DoNotOptimize(PlainPass(size, flags));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferencePasses;

  int32_t aimed = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    table->ClearScanFlag();
    table->Scan();
    aimed = 0;
    for (DamageTargetSelector& selector : selectors) aimed += selector.UpdateTargetGemstone() != nullptr ? 1 : 0;
    benchmark::DoNotOptimize(aimed);
  }
  const double passNs =
      std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["aimed"] = static_cast<double>(aimed);
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? passNs / referenceNs : 0.0;
  selectors.clear();
  manager->exitGame(false);
  platform::DestroyImmediate(board);
  CellGridManager::ClearGemstone();
  DamageTargetSelector::ClearNormalTargets();
}

void BM_EightPlanesReaimNineByNine(benchmark::State& state) { EightPlanes(state); }
BENCHMARK(BM_EightPlanesReaimNineByNine);

}  // namespace
