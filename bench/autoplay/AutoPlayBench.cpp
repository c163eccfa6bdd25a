// The automatic player's silent plays of built-in level 1 (9 x 9) per second on one core, against the plain
// silent-play driver (the first hint of a fresh search on every idle board) playing the same level in the same
// run. The counter "ratio" is the automatic player's time per play over the plain driver's; at most 2 is the
// goal (at least half the plain driver's plays a second). The reference times only plays the plain driver
// finishes ("reference_unfinished" counts the seeds passed over), with the item kinds registered as the
// automatic player has them. The automatic player waits as the game does (a
// second before the first move, 1.2 s of idle board between moves), so its plays are longer by design.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "autoplay/GameAutoRun.h"
#include "autoplay/HeadlessAutoPlay.h"
#include "bench/play/SilentPlay.h"
#include "components/Components.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Log.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int32_t kLevel = 1;
constexpr int kReferencePlays = 5;

// A play of level 1 that the plain driver finishes takes about 700-900 frames; one still going at this many
// has stalled (a board whose only moves are special items, which the first-hint driver does not use).
constexpr int32_t kReferenceFrameLimit = 4000;
constexpr int kReferenceSeeds = 40;

/// The plain driver's finished plays of the reference: their time and frames each, and how many seeds it
/// passed over because their plays stalled.
struct PlainPlays {
  double ns = 0.0;
  double frames = 0.0;
  int unfinished = 0;
};

PlainPlays PlainPlayNs() {
  bench::SilentPlay plain(VANTOR_CONTENT_DIR);
  PlainPlays plays;
  int finished = 0;
  for (int seed = 100; seed < 100 + kReferenceSeeds && finished < kReferencePlays; ++seed) {
    const auto start = Clock::now();
    const bench::SilentPlayResult result = plain.Play(kLevel, seed, nullptr, kReferenceFrameLimit);
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (!result.finished) {
      ++plays.unfinished;
      continue;
    }
    ++finished;
    plays.ns += ns;
    plays.frames += result.frames;
  }
  if (finished > 0) {
    plays.ns /= finished;
    plays.frames /= finished;
  }
  return plays;
}

void BM_AutoPlayerSilentPlay(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  // The reference plays the same game as the automatic player: with every item kind registered (the
  // session registers them too; without them the level's special pieces stay plain stand-ins).
  RegisterSpecialItems();
  RegisterObstacles();
  RegisterComponents();
  const PlainPlays reference = PlainPlayNs();
  const double referenceNs = reference.ns;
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
  const double playNs =
      std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(plays);
  state.counters["plays/s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
  state.counters["ratio"] = referenceNs > 0.0 ? playNs / referenceNs : 0.0;
  state.counters["reference_ms"] = referenceNs / 1e6;
  state.counters["reference_frames"] = reference.frames;
  state.counters["reference_unfinished"] = reference.unfinished;
  state.counters["frames"] = static_cast<double>(session.frames()) / static_cast<double>(std::max<int64_t>(plays, 1));
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_AutoPlayerSilentPlay)->Unit(benchmark::kMillisecond);

}  // namespace
