// Eight rockets crossing a full 9 x 9 board, headless (no views): built-in level 1 started through the level
// controller with a fixed seed and left to settle; every piece then counts its hits and never breaks, so the
// board stays full from one flight to the next. One flight: four horizontal rockets launched from column 4 on
// rows 1, 3, 5 and 7 and four vertical ones from row 4 on columns 1, 3, 5 and 7, stepped 20 frames at 60 fps
// (their heads leave the board by frame 13), every passed cell handled and every piece hit through the damage
// processor and the level's removal.
//
// The plain reference, measured in the same run: the same sixteen heads moved over a flat array of the 81
// pieces, each cell entered once and its piece's hit counter raised. The counter "ratio" is a flight over it.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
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
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "board/TiledIdTable.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/RocketAnimation.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;
using Layout = RocketAnimation::ConfigType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFlightFrames = 20;
constexpr int kSize = 9;

/// A rocket that is no board piece: it stands at its launch cell and only carries the animation's parent.
struct Launcher {
  Gemstone* owner = nullptr;
  GemstoneDamageTargetComponent* target = nullptr;
  Layout layout = Layout::Horizontal;
  platform::Vector2Int cell;
};

Launcher MakeLauncher(platform::Transform* layer, Layout layout, platform::Vector2Int cell) {
  platform::SceneObject* object = platform::SceneObject::Create("rocket");
  object->transform().SetParent(layer, false);
  auto* owner = object->AddComponent<Gemstone>();
  owner->init(layout == Layout::Horizontal ? 30 : 20);
  owner->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
  owner->set_gemstoneType(Const::GemstoneType::Rocket);
  owner->set_isItem(true);
  owner->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  owner->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  owner->SetPosition(cell.x, cell.y, true);
  owner->transform().set_localPosition(owner->DataModel().LocalPosition());
  return {owner, object->AddComponent<GemstoneDamageTargetComponent>(), layout, cell};
}

/// One flight of the eight rockets: fresh animations, targets cleared, launched and stepped.
int32_t Flight(const std::vector<Launcher>& launchers) {
  std::array<std::unique_ptr<RocketAnimation>, 8> animations;
  for (size_t i = 0; i < launchers.size(); ++i) {
    const Launcher& l = launchers[i];
    l.target->SetTargetCell(std::vector<platform::Vector2Int>{});
    animations[i] = std::make_unique<RocketAnimation>(l.owner);
    animations[i]->set_TargetComponent(l.target);
    animations[i]->AddRocket(&l.owner->transform(), l.layout, l.cell);
  }
  for (int frame = 0; frame < kFlightFrames; ++frame)
    for (auto& animation : animations) animation->Update(kFrame);
  int32_t handled = 0;
  for (const Launcher& l : launchers) handled += static_cast<int32_t>(l.target->Target().TargetCells().size());
  return handled;
}

/// The plain reference: sixteen heads over a flat board, each cell entered once raising its piece's counter.
struct PlainHead {
  float position;
  float step;
  int32_t line;
  bool horizontal;
  int32_t last;
};

int32_t PlainFlight(std::array<int32_t, kSize * kSize>& hits) {
  std::array<PlainHead, 16> heads;
  for (int i = 0; i < 4; ++i) {
    const int32_t line = 1 + 2 * i;
    heads[static_cast<size_t>(4 * i)] = {4.0f, 0.25f, line, true, 4};
    heads[static_cast<size_t>(4 * i + 1)] = {4.0f, -0.25f, line, true, 4};
    heads[static_cast<size_t>(4 * i + 2)] = {4.0f, 0.25f, line, false, 4};
    heads[static_cast<size_t>(4 * i + 3)] = {4.0f, -0.25f, line, false, 4};
  }
  int32_t entered = 0;
  for (int frame = 0; frame < kFlightFrames; ++frame)
    for (PlainHead& head : heads) {
      head.position += head.step;
      const auto cell = static_cast<int32_t>(std::floor(head.position + 0.5f));
      if (cell == head.last || cell < 0 || cell >= kSize) continue;
      head.last = cell;
      const int32_t index = head.horizontal ? cell + head.line * kSize : head.line + cell * kSize;
      ++hits[static_cast<size_t>(index)];
      ++entered;
    }
  return entered;
}

void BM_EightRocketsCrossingAFullBoard(benchmark::State& state) {
  RegisterSpecialItems();
  const auto bytes = bench::BenchLevel::BuiltIn(VANTOR_CONTENT_DIR, 1);
  if (!bytes) {
    state.SkipWithError("content/levels/1.json could not be read");
    return;
  }
  bench::BenchLevel level(VANTOR_CONTENT_DIR, *bytes, 300);
  GemManager* manager = &level.manager();
  if (!manager->gemController()->BoardInitFinish() || !CellGridManager::isAllStandStill()) {
    state.SkipWithError("the level did not settle");
    return;
  }
  // Every piece counts its hits and stays.
  int32_t pieces = 0;
  for (int32_t c = 0; c < kSize; ++c)
    for (int32_t r = 0; r < kSize; ++r)
      if (Gemstone* piece = CellGridManager::GetGemstone(c, r, true, false)) {
        piece->DataModel().set_HitStrategy(std::make_unique<LoopHitStrategt>());
        ++pieces;
      }
  platform::Transform* layer = &manager->gemController()->CheckBoardGem()->transform();
  std::vector<Launcher> launchers;
  for (int32_t i = 0; i < 4; ++i) {
    launchers.push_back(MakeLauncher(layer, Layout::Horizontal, {4, 1 + 2 * i}));
    launchers.push_back(MakeLauncher(layer, Layout::Vertical, {1 + 2 * i, 4}));
  }

  constexpr int kReferenceFlights = 20000;
  std::array<int32_t, kSize * kSize> plainHits{};
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferenceFlights; ++i) benchmark::DoNotOptimize(PlainFlight(plainHits));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferenceFlights;

  int32_t handled = 0;
  const auto flightStart = Clock::now();
  for (auto _ : state) handled = Flight(launchers);
  const double flightNs = std::chrono::duration<double, std::nano>(Clock::now() - flightStart).count() /
                          static_cast<double>(state.iterations());

  state.counters["pieces"] = static_cast<double>(pieces);
  state.counters["cells_handled"] = static_cast<double>(handled);
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? flightNs / referenceNs : 0.0;
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_EightRocketsCrossingAFullBoard);

}  // namespace
