#pragma once

// What the board benchmarks share: the plain reference's timing, the ratio counters, and a board of plain gems
// with the same colours in a plain board.

#include <benchmark/benchmark.h>

#include <algorithm>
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

namespace Vantor::bench {

using BenchClock = std::chrono::steady_clock;

/// The reference's time per call: the best of five rounds of `calls` calls.
template <typename F>
inline double ReferenceNs(int64_t calls, F&& reference) {
  double best = 0.0;
  for (int round = 0; round < 5; ++round) {
    const auto start = BenchClock::now();
    for (int64_t i = 0; i < calls; ++i) reference();
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start).count() / static_cast<double>(calls);
    if (round == 0 || ns < best) best = ns;
  }
  return best;
}

/// Times the benchmark loop itself and sets the ratio counters.
class RatioTimer {
 public:
  explicit RatioTimer(double referenceNs) : referenceNs_(referenceNs), start_(BenchClock::now()) {}
  void Finish(benchmark::State& state) {
    const double ns = std::chrono::duration<double, std::nano>(BenchClock::now() - start_).count() /
                      static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["reference_ns"] = referenceNs_;
    state.counters["ratio"] = referenceNs_ > 0.0 ? ns / referenceNs_ : 0.0;
  }

 private:
  double referenceNs_;
  BenchClock::time_point start_;
};

/// A board of plain gems laid out from a fixed colour sequence (a few matches, many near-moves), with the
/// same colours in a plain board.
class GemBoard {
 public:
  GemBoard(int32_t size, uint32_t seed) : plain_(size, size, 5, seed) {
    platform::Log::SetConsoleEnabled(false);
    Global::ShowGemDisplay = false;
    CellGridManager::initCheckerboard(size, size);
    const Const::GemstoneType colours[] = {Const::GemstoneType::Blue, Const::GemstoneType::Green, Const::GemstoneType::Red,
                                          Const::GemstoneType::Yellow, Const::GemstoneType::Pink};
    const Const::MatchType matches[] = {Const::MatchType::Blue, Const::MatchType::Green, Const::MatchType::Red,
                                        Const::MatchType::Yellow, Const::MatchType::Pink};
    int32_t id = 1;
    for (int32_t r = 0; r < size; ++r)
      for (int32_t c = 0; c < size; ++c) {
        const auto k = static_cast<size_t>(plain_.at(c, r) - 1);
        auto* piece = platform::SceneObject::Create("piece")->AddComponent<Gemstone>();
        piece->set_InstanceId(id++);
        piece->set_gemstoneType(colours[k]);
        piece->set_matchType(matches[k]);
        piece->set_tiledId(static_cast<int32_t>(k) + 1);
        piece->set_isNormal(true);
        CellGridManager::SetGemstone(c, r, piece);
        piece->UpdatePosition(c, r);
        pieces_.push_back(piece);
      }
  }
  ~GemBoard() { CellGridManager::ClearGemstone(); }

  PlainBoard& plain() { return plain_; }
  const std::vector<Gemstone*>& pieces() const { return pieces_; }

 private:
  platform::Engine engine_;
  PlainBoard plain_;
  std::vector<Gemstone*> pieces_;
};

}  // namespace Vantor::bench
