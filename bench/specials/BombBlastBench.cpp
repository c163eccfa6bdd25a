// Six bombs exploding and six rockets flying over a full 9 x 9 board, headless (no views): built-in level 1
// started through the level controller with a fixed seed and left to settle; every piece then counts its hits
// and never breaks, so the board stays full from one blast to the next. One blast: six 5 x 5 rectangle blasts
// at (1, 1), (4, 1), (7, 1), (1, 7), (4, 7) and (7, 7) started through the board controller, and three
// horizontal rockets from column 4 on rows 3, 4 and 5 and three vertical ones from row 4 on columns 2, 4 and
// 6; then 14 level steps at 60 fps (the blasts end on their tenth, the rockets leave the board by their
// thirteenth), each a full level step of the level controller with the rockets stepped beside it.
//
// The plain reference, measured in the same run: the same six squares grown ring by ring and the same twelve
// heads moved over a flat array of the 81 pieces, each cell's counter raised once per blast or head. The
// counter "ratio" is a blast over it; "step_ns" is one level step of the blast.

#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "specials/RectDamager.h"
#include "specials/RocketAnimation.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;
using Layout = RocketAnimation::ConfigType;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBlastSteps = 14;
constexpr int kSize = 9;
constexpr std::array<platform::Vector2Int, 6> kBombs{{{1, 1}, {4, 1}, {7, 1}, {1, 7}, {4, 7}, {7, 7}}};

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

/// One blast: the six bombs' blasts and the six rockets, stepped with the level until all is over.
int32_t Blast(GemManager& manager, const std::vector<Launcher>& launchers) {
  GemController& board = *manager.gemController();
  for (const platform::Vector2Int& cell : kBombs)
    if (RectDamager* blast = board.AddRectDamager(cell, {2, 2}, {1, 1}, false))
      blast->SetTrigger(Const::Trigger::Bomb, 1);
  std::array<std::unique_ptr<RocketAnimation>, 6> animations;
  for (size_t i = 0; i < launchers.size(); ++i) {
    const Launcher& l = launchers[i];
    l.target->SetTargetCell(std::vector<platform::Vector2Int>{});
    animations[i] = std::make_unique<RocketAnimation>(l.owner);
    animations[i]->set_TargetComponent(l.target);
    animations[i]->AddRocket(&l.owner->transform(), l.layout, l.cell);
  }
  for (int step = 0; step < kBlastSteps; ++step) {
    manager.DoUpdate(kFrame);
    for (auto& animation : animations) animation->Update(kFrame);
  }
  int32_t handled = static_cast<int32_t>(board.TimeEffects().size());  // 0 once every blast has ended
  for (const Launcher& l : launchers) handled += static_cast<int32_t>(l.target->Target().TargetCells().size());
  return handled;
}

/// The plain reference: six squares grown a ring every third step and twelve heads over a flat board.
int32_t PlainBlast(std::array<int32_t, kSize * kSize>& hits) {
  struct Head {
    float position;
    float step;
    int32_t line;
    bool horizontal;
    int32_t last;
  };
  std::array<Head, 12> heads;
  for (int i = 0; i < 3; ++i) {
    heads[static_cast<size_t>(4 * i)] = {4.0f, 0.25f, 3 + i, true, 4};
    heads[static_cast<size_t>(4 * i + 1)] = {4.0f, -0.25f, 3 + i, true, 4};
    heads[static_cast<size_t>(4 * i + 2)] = {4.0f, 0.25f, 2 + 2 * i, false, 4};
    heads[static_cast<size_t>(4 * i + 3)] = {4.0f, -0.25f, 2 + 2 * i, false, 4};
  }
  int32_t entered = 0;
  for (int step = 0; step < kBlastSteps; ++step) {
    if (step % 3 == 0 && step <= 6) {
      const int32_t ring = step / 3;
      for (const platform::Vector2Int& bomb : kBombs)
        for (int32_t c = std::max(0, bomb.x - ring); c <= std::min(kSize - 1, bomb.x + ring); ++c)
          for (int32_t r = std::max(0, bomb.y - ring); r <= std::min(kSize - 1, bomb.y + ring); ++r)
            if (std::max(std::abs(c - bomb.x), std::abs(r - bomb.y)) == ring) {
              ++hits[static_cast<size_t>(c + r * kSize)];
              ++entered;
            }
    }
    for (Head& head : heads) {
      head.position += head.step;
      const auto cell = static_cast<int32_t>(std::floor(head.position + 0.5f));
      if (cell == head.last || cell < 0 || cell >= kSize) continue;
      head.last = cell;
      const int32_t index = head.horizontal ? cell + head.line * kSize : head.line + cell * kSize;
      ++hits[static_cast<size_t>(index)];
      ++entered;
    }
  }
  return entered;
}

void BM_SixBombsAndSixRocketsOnAFullBoard(benchmark::State& state) {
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
  for (int32_t i = 0; i < 3; ++i) {
    launchers.push_back(MakeLauncher(layer, Layout::Horizontal, {4, 3 + i}));
    launchers.push_back(MakeLauncher(layer, Layout::Vertical, {2 + 2 * i, 4}));
  }

  constexpr int kReferenceBlasts = 20000;
  std::array<int32_t, kSize * kSize> plainHits{};
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferenceBlasts; ++i) benchmark::DoNotOptimize(PlainBlast(plainHits));
  const double referenceNs =
      std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferenceBlasts;

  int32_t handled = 0;
  const auto blastStart = Clock::now();
  for (auto _ : state) handled = Blast(*manager, launchers);
  const double blastNs = std::chrono::duration<double, std::nano>(Clock::now() - blastStart).count() /
                         static_cast<double>(state.iterations());

  state.counters["pieces"] = static_cast<double>(pieces);
  state.counters["cells_handled"] = static_cast<double>(handled);
  state.counters["step_ns"] = blastNs / kBlastSteps;
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? blastNs / referenceNs : 0.0;
  manager->exitGame(false);
  platform::DestroyImmediate(&manager->sceneObject());
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_SixBombsAndSixRocketsOnAFullBoard);

}  // namespace
