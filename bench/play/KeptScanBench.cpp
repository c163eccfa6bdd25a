// The whole-board match scan when one column changed since the last scan (the scan keeps the answers of the
// columns that did not), against the plain run finder of PlainBoard.h measured in the same run. The counter
// "ratio" is the benchmark's time over the reference's; "reference_ns" is the reference's own time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "assets/Global.h"
#include "bench/play/PlainBoard.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/MatchManager.h"

namespace {

using namespace Vantor;
using Vantor::bench::PlainBoard;
using GT = Const::GemstoneType;
using Clock = std::chrono::steady_clock;

void BM_MatchScanOneColumnChanged9x9(benchmark::State& state) {
  constexpr int32_t kSize = 9;
  platform::Engine engine;
  platform::Log::SetConsoleEnabled(false);
  Global::ShowGemDisplay = false;
  PlainBoard plain(kSize, kSize, 5, 12345u);
  CellGridManager::initCheckerboard(kSize, kSize);
  const GT colours[] = {GT::Blue, GT::Green, GT::Red, GT::Yellow, GT::Pink};
  const Const::MatchType matches[] = {Const::MatchType::Blue, Const::MatchType::Green, Const::MatchType::Red,
                                      Const::MatchType::Yellow, Const::MatchType::Pink};
  std::vector<Gemstone*> bottom;
  int32_t id = 1;
  for (int32_t r = 0; r < kSize; ++r)
    for (int32_t c = 0; c < kSize; ++c) {
      const auto k = static_cast<size_t>(plain.at(c, r) - 1);
      auto* piece = platform::SceneObject::Create("piece")->AddComponent<Gemstone>();
      piece->set_InstanceId(id++);
      piece->set_gemstoneType(colours[k]);
      piece->set_matchType(matches[k]);
      piece->set_tiledId(static_cast<int32_t>(k) + 1);
      piece->set_isNormal(true);
      CellGridManager::SetGemstone(c, r, piece);
      piece->UpdatePosition(c, r);
      if (r == 0) bottom.push_back(piece);
    }
  MatchManager finder;
  std::vector<uint8_t> marks;
  double reference = 0.0;
  for (int round = 0; round < 5; ++round) {
    constexpr int64_t kCalls = 20000;
    const auto start = Clock::now();
    for (int64_t i = 0; i < kCalls; ++i) benchmark::DoNotOptimize(plain.FindRuns(marks));
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kCalls;
    if (round == 0 || ns < reference) reference = ns;
  }
  size_t groups = 0;
  size_t column = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    // A write the scan does not depend on, through a setter: the column's answers are worked out again.
    Gemstone* piece = bottom[column];
    piece->set_isChecked(!piece->isChecked());
    column = (column + 1) % bottom.size();
    auto found = finder.FindMatches({4, 4}, 9, true, GT::None);
    groups = found.size();
    benchmark::DoNotOptimize(found);
  }
  const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                    static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["reference_ns"] = reference;
  state.counters["ratio"] = reference > 0.0 ? ns / reference : 0.0;
  state.counters["groups"] = static_cast<double>(groups);
  CellGridManager::ClearGemstone();
}
BENCHMARK(BM_MatchScanOneColumnChanged9x9);

}  // namespace
