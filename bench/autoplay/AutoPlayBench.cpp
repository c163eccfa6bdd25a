// The automatic player's silent plays of built-in level 1 (9 x 9) per second on one core, against the plain
// silent-play driver (the first hint of a fresh search on every idle board) playing the same level with the
// same five seeds in the same run. Both sides play with the special items, obstacles and components
// registered, so a four in a row leaves a rocket on both boards. The counter "ratio" is the automatic
// player's time per play over the plain driver's; at most 2 is the goal (at least half the plain driver's
// plays a second). "cpu_ratio" is the same with processor time, which leaves out the waits for the disk
// (the automatic player writes its result files after every play).
//
// The two sides step the board differently: the plain driver one frame of 1/60 s per engine frame; the
// automatic player in silent mode up to 100 frames of 1/30 s per engine frame, after a second of engine
// frames before its first move, and it waits 1.2 s of idle board between moves as the game does. "frames"
// and "moves" are the automatic player's board frames and moves per play, "ref_frames" and "ref_moves" the
// plain driver's, and "frame_ratio" compares the time of one board frame.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "autoplay/GameAutoRun.h"
#include "autoplay/HeadlessAutoPlay.h"
#include "bench/play/SilentPlay.h"
#include "components/Components.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Log.h"
#include "play/GemManager.h"
#include "specials/SpecialItems.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int32_t kLevel = 1;
constexpr int32_t kFirstSeed = 100;
constexpr int32_t kSeeds = 5;
constexpr int kReferenceRounds = 3;

double CpuNs() { return static_cast<double>(std::clock()) * (1e9 / CLOCKS_PER_SEC); }

struct Reference {
  double ns = 0.0;  // per play, the best round
  double cpuNs = 0.0;
  double frames = 0.0;
  double moves = 0.0;
  std::string error;
};

/// The plain driver's time per play over the seeds, the best of a few rounds (the plays repeat exactly).
Reference PlainPlays() {
  Reference ref;
  bench::SilentPlay plain(VANTOR_CONTENT_DIR);
  if (!plain.ready()) {
    ref.error = "the configuration tables did not load";
    return ref;
  }
  for (int round = 0; round < kReferenceRounds; ++round) {
    int64_t frames = 0, moves = 0;
    const auto start = Clock::now();
    const double cpuStart = CpuNs();
    for (int32_t i = 0; i < kSeeds; ++i) {
      const bench::SilentPlayResult result = plain.Play(kLevel, kFirstSeed + i);
      if (!result.finished) ref.error = "the plain play of seed " + std::to_string(kFirstSeed + i) + " did not end";
      frames += result.frames;
      moves += result.moves;
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kSeeds;
    const double cpuNs = (CpuNs() - cpuStart) / kSeeds;
    if (round == 0 || ns < ref.ns) ref.ns = ns;
    if (round == 0 || cpuNs < ref.cpuNs) ref.cpuNs = cpuNs;
    ref.frames = static_cast<double>(frames) / kSeeds;
    ref.moves = static_cast<double>(moves) / kSeeds;
  }
  return ref;
}

void BM_AutoPlayerSilentPlay(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  // The automatic player's session registers these; the reference plays after them, on the same rules.
  RegisterSpecialItems();
  RegisterObstacles();
  RegisterComponents();
  const Reference ref = PlainPlays();
  if (!ref.error.empty()) {
    state.SkipWithError(ref.error.c_str());
    return;
  }
  // The play's result files go to memory where the machine has it: the benchmark weighs the play against the
  // plain driver, which writes nothing, not the disk's sync of each result file.
  std::error_code noShm;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm", noShm) ? std::filesystem::path("/dev/shm")
                                                       : std::filesystem::temp_directory_path();
  const std::filesystem::path data = base / "vantor-bench-autoplay";
  HeadlessAutoPlay session(
      {std::filesystem::path(VANTOR_CONTENT_DIR) / "tables", VANTOR_BUILTIN_LEVEL_DIR, data, kFirstSeed});
  int64_t moves = 0;
  session.player().onRunEnd = [&moves](int32_t, int32_t, int32_t used) { moves += used; };
  int64_t plays = 0;
  const int64_t firstEngineFrame = session.frames();
  const int32_t firstFrame = session.manager().frameCount;
  const auto start = Clock::now();
  const double cpuStart = CpuNs();
  for (auto _ : state) {
    // Each play is a batch of one run, whose seed is the batch's base.
    session.ClearFinished();
    session.player().seedBase = kFirstSeed + static_cast<int32_t>(plays % kSeeds);
    session.player().SetLoopCount(1);
    session.player().SetAutoRunLevel(kLevel, true);
    if (!session.RunToEnd(2'000'000)) {
      state.SkipWithError("an automatic play did not end");
      break;
    }
    ++plays;
  }
  const double played = static_cast<double>(std::max<int64_t>(plays, 1));
  const double playNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / played;
  const double playCpuNs = (CpuNs() - cpuStart) / played;
  const double frames = static_cast<double>(session.manager().frameCount - firstFrame) / played;
  session.player().onRunEnd = {};
  state.counters["plays/s"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
  state.counters["ratio"] = playNs / ref.ns;
  state.counters["cpu_ratio"] = ref.cpuNs > 0.0 ? playCpuNs / ref.cpuNs : 0.0;
  state.counters["reference_ms"] = ref.ns / 1e6;
  state.counters["frames"] = frames;
  state.counters["engine_frames"] = static_cast<double>(session.frames() - firstEngineFrame) / played;
  state.counters["moves"] = static_cast<double>(moves) / played;
  state.counters["ref_frames"] = ref.frames;
  state.counters["ref_moves"] = ref.moves;
  state.counters["frame_ratio"] = frames > 0.0 ? (playNs / frames) / (ref.ns / ref.frames) : 0.0;
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_AutoPlayerSilentPlay)->Unit(benchmark::kMillisecond);

}  // namespace
