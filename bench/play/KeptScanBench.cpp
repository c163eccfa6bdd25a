// The whole-board match scan when one column changed since the last scan (the scan keeps the answers of the
// columns that did not), against the plain run finder of PlainBoard.h measured in the same run. The counter
// "ratio" is the benchmark's time over the reference's; "reference_ns" is the reference's own time.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/play/BoardBench.h"
#include "board/Gemstone.h"
#include "play/MatchManager.h"

namespace {

using namespace Vantor;
using Vantor::bench::GemBoard;
using Vantor::bench::RatioTimer;
using Vantor::bench::ReferenceNs;
using GT = Const::GemstoneType;

void BM_MatchScanOneColumnChanged9x9(benchmark::State& state) {
  constexpr int32_t kSize = 9;
  GemBoard board(kSize, 12345u);
  // The pieces come row by row from the bottom: the first row's are the first kSize.
  const std::vector<Gemstone*> bottom(board.pieces().begin(), board.pieces().begin() + kSize);
  MatchManager finder;
  std::vector<uint8_t> marks;
  const double reference = ReferenceNs(20000, [&] { benchmark::DoNotOptimize(board.plain().FindRuns(marks)); });
  size_t groups = 0;
  size_t column = 0;
  RatioTimer timer(reference);
  for (auto _ : state) {
    // A write the scan does not depend on, through a setter: the column's answers are worked out again.
    Gemstone* piece = bottom[column];
    piece->set_isChecked(!piece->isChecked());
    column = (column + 1) % bottom.size();
    auto found = finder.FindMatches({4, 4}, 9, true, GT::None);
    groups = found.size();
    benchmark::DoNotOptimize(found);
  }
  timer.Finish(state);
  state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_MatchScanOneColumnChanged9x9);

}  // namespace
