// Whole-board match scans and hint searches on a full 9 x 9 board of normal gems.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "play/HintManager.h"
#include "play/MatchManager.h"

namespace {

using namespace Vantor;
using GT = Const::GemstoneType;

/// A 9 x 9 board laid out from a fixed colour pattern (a few matches, many near-moves).
class Board {
 public:
  Board() {
    Global::ShowGemDisplay = false;
    CellGridManager::initCheckerboard(9, 9);
    const GT colours[] = {GT::Blue, GT::Green, GT::Red, GT::Yellow, GT::Pink};
    const Const::MatchType matches[] = {Const::MatchType::Blue, Const::MatchType::Green, Const::MatchType::Red,
                                        Const::MatchType::Yellow, Const::MatchType::Pink};
    int32_t id = 1;
    uint32_t state = 12345u;
    for (int32_t r = 0; r < 9; ++r)
      for (int32_t c = 0; c < 9; ++c) {
        state = state * 1103515245u + 12345u;
        const size_t k = (state >> 16) % 5;
        auto* piece = platform::SceneObject::Create("piece")->AddComponent<Gemstone>();
        piece->set_InstanceId(id++);
        piece->set_gemstoneType(colours[k]);
        piece->set_matchType(matches[k]);
        piece->set_tiledId(static_cast<int32_t>(k) + 1);
        piece->set_isNormal(true);
        CellGridManager::SetGemstone(c, r, piece);
      }
  }
  ~Board() { CellGridManager::ClearGemstone(); }

 private:
  platform::Engine engine_;
};

void BM_WholeBoardMatchScan(benchmark::State& state) {
  Board board;
  MatchManager finder;
  size_t groups = 0;
  for (auto _ : state) {
    auto found = finder.FindMatches({4, 4}, 9, true, GT::None);
    groups = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_WholeBoardMatchScan);

void BM_MatchAroundACell(benchmark::State& state) {
  Board board;
  MatchManager finder;
  for (auto _ : state) benchmark::DoNotOptimize(finder.FindMatches({4, 4}, 3, true, GT::None));
}
BENCHMARK(BM_MatchAroundACell);

void BM_HintSearch(benchmark::State& state) {
  Board board;
  HintManager hints(nullptr);
  for (auto _ : state) {
    hints.ManualUpdate(true);
    benchmark::DoNotOptimize(hints.GetHintcount());
  }
  state.counters["hints"] = static_cast<double>(hints.GetHintcount());
}
BENCHMARK(BM_HintSearch);

}  // namespace
