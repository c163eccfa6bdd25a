// The totems' per-frame check, headless: four totems on a 9 x 9 board (two facing right on rows 1 and 5, two
// facing left on rows 3 and 7) and 30 falling special items that none of the rays reach, so every frame
// checks all of them against every ray. "x_plain" is its time per frame over that of the same walk of the
// board's special items with only the falling and age test, measured in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>

#include "assets/DataManager.h"
#include "bench/support/MechanismTable.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneModelFactory.h"
#include "board/GemstoneState.h"
#include "components/Components.h"
#include "components/TotemItem.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int32_t kSize = 9;
constexpr float kFrame = 1.0f / 60.0f;

void UseMechanismTable() {
  bench::UseMechanismRows(bench::OneCellMechanismRows({1038, 1039}, 1009));
}

Gemstone* Plain(int32_t c, int32_t r, int32_t id, bool item) {
  auto* piece = platform::SceneObject::Create("piece")->AddComponent<Gemstone>();
  piece->init(0);
  piece->set_InstanceId(id);
  piece->set_gemstoneType(item ? Const::GemstoneType::Rocket : Const::GemstoneType::Red);
  piece->set_tiledId(item ? 20 : 3);
  piece->set_isNormal(!item);
  piece->set_isItem(item);
  CellGridManager::SetGemstone(c, r, piece);
  piece->UpdatePosition(c, r);
  if (item) {
    piece->DataModel().ChangeState(GemstoneState::Fallin);
    piece->liveTime = 1.0f;
    // High in its cell: its lower half stays above the band of its row's ray.
    platform::Vector3 at = piece->transform().localPosition();
    at.y += 0.3f;
    piece->transform().set_localPosition(at);
  }
  return piece;
}

void MakeBoard(TotemItemManager& manager) {
  CellGridManager::initCheckerboard(kSize, kSize);
  struct Spot {
    int32_t c, r, tile;
  };
  const Spot totems[] = {{0, 1, 1039}, {8, 3, 1038}, {0, 5, 1039}, {8, 7, 1038}};
  int32_t id = 100000;
  int32_t items = 0;
  for (int32_t r = 0; r < kSize; ++r)
    for (int32_t c = 0; c < kSize; ++c) {
      bool isTotem = false;
      for (const Spot& t : totems) isTotem = isTotem || (t.c == c && t.r == r);
      if (isTotem) continue;
      // Items on the rows just above each ray (rows 2, 4, 6, 8: 36 cells), the first 30 of them.
      const bool item = r % 2 == 0 && r > 0 && items < 30;
      if (item) ++items;
      Plain(c, r, id++, item);
    }
  for (const Spot& t : totems) {
    Gemstone* piece = GemstoneModelFactory::createModel(t.c, t.r, t.tile, nullptr, false);
    CellGridManager::SetGemstone(t.c, t.r, piece);
    piece->UpdatePosition(t.c, t.r);
    auto* totem = static_cast<GemstoneEntity*>(piece)->GetEntityComponent<TotemItem>();
    totem->InitRayBounds();
    manager.RegisterTotemComponent(totem);
  }
}

template <typename F>
double SecondsPerFrame(F frame) {
  for (int i = 0; i < 100; ++i) frame();
  constexpr int kFrames = 5000;
  double best = 0.0;
  for (int round = 0; round < 5; ++round) {
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) frame();
    const double perFrame = std::chrono::duration<double>(Clock::now() - start).count() / kFrames;
    if (round == 0 || perFrame < best) best = perFrame;
  }
  return best;
}

int32_t PlainWalk() {
  int32_t seen = 0;
  for (Gemstone* item : CellGridManager::GetGemAllItem(false))
    if (item->DataModel().IsState(GemstoneState::Fallin) && item->LiveTime() > TotemItemManager::MIN_LIVE_TIME) ++seen;
  return seen;
}

void BM_TotemManagerAfterUpdate(benchmark::State& state) {
  Global::ShowGemDisplay = false;
  platform::Log::SetErrorsOnly(true);
  UseMechanismTable();
  RegisterComponents();
  platform::Engine engine;
  TotemItemManager manager;
  MakeBoard(manager);
  const double plain = SecondsPerFrame([] { benchmark::DoNotOptimize(PlainWalk()); });
  if (PlainWalk() != 30) state.SkipWithError("the board does not hold 30 falling items");
  for (int i = 0; i < 100; ++i) manager.AfterUpdate(kFrame);
  const auto start = Clock::now();
  for (auto _ : state) manager.AfterUpdate(kFrame);
  const double perFrame =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["x_plain"] = perFrame / plain;
  if (PlainWalk() != 30) state.SkipWithError("a ray hit an item");
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_TotemManagerAfterUpdate);

}  // namespace
