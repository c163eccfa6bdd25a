// The automatic player's silent plays of built-in level 1 (9 x 9) per second on one core, against the plain
// silent-play driver (the first hint of a fresh search on every idle board) playing the same level in the same
// run. The counter "ratio" is the automatic player's time per play over the plain driver's; at most 2 is the
// goal (at least half the plain driver's plays a second). The automatic player waits as the game does (a
// second before the first move, 1.2 s of idle board between moves), so its plays are longer by design.

#include <chrono>
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "autoplay/GameAutoRun.h"
#include "autoplay/HeadlessAutoPlay.h"
#include "bench/play/SilentPlay.h"
#include "platform/core/Log.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int32_t kLevel = 1;
constexpr int kReferencePlays = 5;

double PlainPlayNs() {
  bench::SilentPlay plain(VANTOR_CONTENT_DIR);
  const auto start = Clock::now();
  for (int i = 0; i < kReferencePlays; ++i) benchmark::DoNotOptimize(plain.Play(kLevel, 100 + i));
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kReferencePlays;
}

void BM_AutoPlayerSilentPlay(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  const double referenceNs = PlainPlayNs();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "vantor-bench-autoplay";
  HeadlessAutoPlay session({std::filesystem::path(VANTOR_CONTENT_DIR) / "tables", VANTOR_BUILTIN_LEVEL_DIR, data, 100});
  int64_t plays = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    session.ClearFinished();
    session.player().SetLoopCount(1);
    session.player().SetAutoRunLevel(kLevel, true);
    benchmark::DoNotOptimize(session.RunToEnd(2'000'000));
    ++plays;
  }
  const double playNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(plays);
  state.counters["plays/s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
  state.counters["ratio"] = referenceNs > 0.0 ? playNs / referenceNs : 0.0;
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_AutoPlayerSilentPlay)->Unit(benchmark::kMillisecond);

}  // namespace
