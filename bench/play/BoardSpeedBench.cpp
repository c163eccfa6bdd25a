// The board's hot paths against the plain reference of PlainBoard.h, each measured in the same run: a silent
// play of level 1, the hint search on 9 x 9 and 20 x 20, the whole-board match scan, a grid frame of a still
// board and of a board whose every piece falls. The counter "ratio" is the benchmark's time over the
// reference's; "reference_ns" is the reference's own time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "assets/Global.h"
#include "bench/play/BoardBench.h"
#include "bench/play/PlainBoard.h"
#include "bench/play/SilentPlay.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/HintManager.h"
#include "play/MatchManager.h"

namespace {

using namespace Vantor;
using Vantor::bench::PlainBoard;
using Vantor::bench::PlainFall;
using Vantor::bench::GemBoard;
using Vantor::bench::RatioTimer;
using Vantor::bench::ReferenceNs;
using GT = Const::GemstoneType;

constexpr float kFrame = 1.0f / 60.0f;

// ---- a silent play of level 1 ----

void BM_SilentPlayLevel1(benchmark::State& state) {
  bench::SilentPlay plays(std::filesystem::path(VANTOR_CONTENT_DIR));
  if (!plays.ready()) {
    state.SkipWithError("the configuration tables did not load");
    return;
  }
  uint32_t plainSeed = 1;
  const double reference = ReferenceNs(200, [&] {
    PlainBoard board(9, 9, 4, plainSeed++);
    benchmark::DoNotOptimize(board.Play(25));
  });
  int32_t frames = 0;
  int32_t seed = 0;
  RatioTimer timer(reference);
  for (auto _ : state) {
    const bench::SilentPlayResult result = plays.Play(1, 1 + seed++ % 3);
    frames += result.frames;
    if (!result.finished) state.SkipWithError("a play did not finish");
  }
  timer.Finish(state);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["plays_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  // The time a frame takes, for comparing plays whose length differs (a level played under other rules).
  state.counters["s_per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SilentPlayLevel1)->Unit(benchmark::kMicrosecond);

// ---- hint search ----

void HintSearch(benchmark::State& state, int32_t size) {
  GemBoard board(size, 12345u);
  HintManager hints(nullptr);
  const double reference = ReferenceNs(2000, [&] { benchmark::DoNotOptimize(board.plain().AllMoves()); });
  RatioTimer timer(reference);
  for (auto _ : state) {
    hints.ManualUpdate(true);
    benchmark::DoNotOptimize(hints.GetHintcount());
  }
  timer.Finish(state);
  state.counters["hints"] = static_cast<double>(hints.GetHintcount());
  state.counters["plain_moves"] = static_cast<double>(board.plain().AllMoves());
}
void BM_HintSearch9x9(benchmark::State& state) { HintSearch(state, 9); }
void BM_HintSearch20x20(benchmark::State& state) { HintSearch(state, 20); }
BENCHMARK(BM_HintSearch9x9);
BENCHMARK(BM_HintSearch20x20);

// ---- whole-board match scan ----

void BM_WholeBoardMatchScan9x9(benchmark::State& state) {
  GemBoard board(9, 12345u);
  MatchManager finder;
  std::vector<uint8_t> marks;
  const double reference = ReferenceNs(20000, [&] { benchmark::DoNotOptimize(board.plain().FindRuns(marks)); });
  size_t groups = 0;
  RatioTimer timer(reference);
  for (auto _ : state) {
    auto found = finder.FindMatches({4, 4}, 9, true, GT::None);
    groups = found.size();
    benchmark::DoNotOptimize(found);
  }
  timer.Finish(state);
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["plain_runs"] = static_cast<double>(board.plain().FindRuns(marks));
}
BENCHMARK(BM_WholeBoardMatchScan9x9);

// ---- grid frames ----

void BM_StillBoardFrame9x9(benchmark::State& state) {
  GemBoard board(9, 12345u);
  PlainFall plain(9, 9, 0.0f);
  const double reference = ReferenceNs(20000, [&] { benchmark::DoNotOptimize(plain.Step(kFrame)); });
  RatioTimer timer(reference);
  for (auto _ : state) CellGridManager::updateGemstonesByFrame(kFrame);
  timer.Finish(state);
}
BENCHMARK(BM_StillBoardFrame9x9);

void LiftAll(const std::vector<Gemstone*>& pieces, float lift) {
  for (Gemstone* piece : pieces) {
    GemstoneDataModel& model = piece->DataModel();
    if (!model.IsState(GemstoneState::Idle)) model.ChangeIdle();
    platform::Vector3 p = GemstoneDataModel::CellToLocalPosition(piece->ColumnIndex(), piece->RowIndex());
    p.y += lift;
    model.set_LocalPosition(p);
    piece->transform().set_localPosition(p);
    model.ChangeFallin(model.CellPosition());
  }
}

void BM_FallingBoardFrame9x9(benchmark::State& state) {
  constexpr float kLift = 200.0f;  // high enough to fall for many frames
  GemBoard board(9, 12345u);
  PlainFall plain(9, 9, kLift);
  const double reference = ReferenceNs(20000, [&] {
    if (plain.Step(kFrame) == 0) plain.Lift();
  });
  LiftAll(board.pieces(), kLift);
  RatioTimer timer(reference);
  for (auto _ : state) {
    CellGridManager::updateGemstonesByFrame(kFrame);
    if (!board.pieces().front()->isFallIn()) LiftAll(board.pieces(), kLift);
  }
  timer.Finish(state);
}
BENCHMARK(BM_FallingBoardFrame9x9);

}  // namespace
