#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "foundation/TimeManager.h"
#include "foundation/TimeTaskManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"

namespace Vantor {
namespace {

// One engine frame with the given number of live timers on the clock, each ticking every few frames.
void BM_ClockFrameWithLiveTimers(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::FakeClock clock;
  platform::Engine engine;
  TimeManager::initMgr();
  int64_t ticks = 0;
  std::vector<std::shared_ptr<Timer>> timers;
  for (int64_t i = 0; i < state.range(0); ++i)
    timers.push_back(TimeManager::addTimerFunc(0.0f, 0.05f, 0, [&ticks](const TimerDatas&) { ++ticks; }));
  for (auto _ : state) {
    clock.Advance(16);
    engine.Step(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(ticks);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ClockFrameWithLiveTimers)->Arg(0)->Arg(1000);

// A level's time tasks: 100 pending delays advanced each frame, one coming due and re-armed per frame.
void BM_TimeTaskUpdate(benchmark::State& state) {
  platform::FakeClock clock;
  TimeTaskManager tasks;
  for (int32_t i = 0; i < 100; ++i) tasks.WaitTime("GemManager", 1000.0f, [] {});
  for (auto _ : state) {
    tasks.WaitNextFrame("GemManager", [] {});
    tasks.UpdateTimeTask(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(tasks.Count());
}
BENCHMARK(BM_TimeTaskUpdate);

}  // namespace
}  // namespace Vantor
