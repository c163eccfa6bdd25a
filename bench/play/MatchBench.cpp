// The match scan around one cell, on the full 9 x 9 board of normal gems the board benchmarks use (the whole-board
// scan and the hint search, with their ratios to the plain reference, are in BoardSpeedBench.cpp).

#include <benchmark/benchmark.h>

#include "bench/play/BoardBench.h"
#include "play/MatchManager.h"

namespace {

using namespace Vantor;
using GT = Const::GemstoneType;

void BM_MatchAroundACell(benchmark::State& state) {
  bench::GemBoard board(9, 12345u);
  MatchManager finder;
  for (auto _ : state) benchmark::DoNotOptimize(finder.FindMatches({4, 4}, 3, true, GT::None));
}
BENCHMARK(BM_MatchAroundACell);

}  // namespace
