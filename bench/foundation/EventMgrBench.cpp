/*
 * Times the passing of one int32_t to 1, 10 or 100 listeners of the shared event manager, by a
 * typed send and by a boxed one. Both benchmarks register their listeners through Listen, which
 * first empties the manager, and clean up after the loop because the manager outlives the run.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/EventMgr.h"

namespace {

using Vantor::Event::EventMgr;
using Vantor::platform::Boxed;
using Vantor::platform::Listener;

int64_t gSink = 0;

void Listen(int32_t listeners) {
  EventMgr& mgr = EventMgr::Instance();
  mgr.Cleanup();
  for (int32_t i = 0; i < listeners; ++i) {
    std::string key = std::to_string(i);
    mgr.ListenEvent<int32_t>("MoveStepFinish", Listener<void(int32_t)>(key, [](int32_t v) { gSink += v; }));
  }
}

// A typed send to a name whose listeners take exactly the sent type.
void BM_EventMgrTypedDispatch(benchmark::State& state) {
  Listen(static_cast<int32_t>(state.range(0)));
  EventMgr& mgr = EventMgr::Instance();
  for (auto _ : state) mgr.SendEvent<int32_t>("MoveStepFinish", 1);
  benchmark::DoNotOptimize(gSink);
  // Items are listener calls: 1000 sends to 10 listeners count as 10000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  mgr.Cleanup();
}
BENCHMARK(BM_EventMgrTypedDispatch)->Arg(1)->Arg(10)->Arg(100);

// An untyped send: the boxed value is cast once per send.
void BM_EventMgrUntypedDispatch(benchmark::State& state) {
  Listen(static_cast<int32_t>(state.range(0)));
  EventMgr& mgr = EventMgr::Instance();
  // Boxed once before the loop, so the boxing itself is not timed.
  const Boxed value(1);
  for (auto _ : state) mgr.SendEvent("MoveStepFinish", value);
  benchmark::DoNotOptimize(gSink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  mgr.Cleanup();
}
BENCHMARK(BM_EventMgrUntypedDispatch)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
