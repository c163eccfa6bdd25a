// One level frame of a full 9x9 board of component-built pieces, headless (no views): snails standing on
// every cell with new grass under each, made by the piece factory with their components (the snail's roll
// and collect parts, the board and bottom targets). The frame is the grid's per-frame update, which runs each
// entity's own frame and then its components. "x_plain" is its time per frame over that of the same board of
// plain pieces (one gem class, no components), measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "assets/DataManager.h"
#include "assets/Global.h"
#include "bench/support/MechanismTable.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "components/Components.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int32_t kSize = 9;
constexpr float kFrame = 1.0f / 60.0f;

void UseMechanismTable() {
  bench::UseMechanismRows(bench::OneCellMechanismRows({1008, 1009, 1031}));
}

void MakeEntityBoard() {
  CellGridManager::initCheckerboard(kSize, kSize);
  for (int32_t c = 0; c < kSize; ++c)
    for (int32_t r = 0; r < kSize; ++r) {
      Gemstone* grass = GemstoneModelFactory::createModel(c, r, 1031, nullptr, false);
      CellGridManager::SetCellItem(c, r, grass);
      Gemstone* snail = GemstoneModelFactory::createModel(c, r, (c + r) % 2 == 0 ? 1008 : 1009, nullptr, false);
      CellGridManager::SetGemstone(c, r, snail);
      snail->UpdatePosition(c, r);
    }
}

void MakePlainBoard() {
  CellGridManager::initCheckerboard(kSize, kSize);
  int32_t id = 100000;
  for (int32_t c = 0; c < kSize; ++c)
    for (int32_t r = 0; r < kSize; ++r) {
      auto* piece = platform::SceneObject::Create("piece")->AddComponent<Gemstone>();
      piece->set_InstanceId(id++);
      piece->set_gemstoneType(Const::GemstoneType::Red);
      piece->set_tiledId(3);
      piece->set_isNormal(true);
      CellGridManager::SetGemstone(c, r, piece);
      piece->UpdatePosition(c, r);
    }
}

double SecondsPerFrame(void (*make)()) {
  platform::Engine engine;
  make();
  for (int i = 0; i < 100; ++i) CellGridManager::updateGemstonesByFrame(kFrame);
  constexpr int kFrames = 2000;
  double best = 0.0;
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) CellGridManager::updateGemstonesByFrame(kFrame);
    const double perFrame = std::chrono::duration<double>(Clock::now() - start).count() / kFrames;
    if (round == 0 || perFrame < best) best = perFrame;
  }
  CellGridManager::ClearGemstone();
  return best;
}

void SetUp() {
  Global::ShowGemDisplay = false;
  platform::Log::SetErrorsOnly(true);
  UseMechanismTable();
  RegisterComponents();
}

void BM_EntityBoardFrame(benchmark::State& state) {
  SetUp();
  const double plain = SecondsPerFrame(&MakePlainBoard);
  platform::Engine engine;
  MakeEntityBoard();
  for (int i = 0; i < 100; ++i) CellGridManager::updateGemstonesByFrame(kFrame);
  const auto start = Clock::now();
  for (auto _ : state) CellGridManager::updateGemstonesByFrame(kFrame);
  const double perFrame =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["x_plain"] = perFrame / plain;
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_EntityBoardFrame);

}  // namespace
