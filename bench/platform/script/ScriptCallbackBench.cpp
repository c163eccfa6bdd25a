#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/script/ScriptState.h"

namespace Vantor::platform {
namespace {

using FrameCallback = std::function<void(float deltaTime, float realtimeSinceStartup, float time)>;

double NanosecondsPerCall(std::chrono::steady_clock::time_point start, int64_t calls) {
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return calls > 0 ? std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(calls) : 0.0;
}

// Stands in for the clock: scripts hand it their per-frame callback through a bound static.
struct FrameHooks {
  static inline FrameCallback update;
};

// The scripts' per-frame callback as the clock keeps it (a plain function of three floats over a script
// function, handed over through the binding), against the same sum in a plain C++ function, measured right
// after with as many calls. "ratio" is the script call's time over the plain call's.
void BM_ScriptFrameCallback(benchmark::State& state) {
  ScriptRegistry registry;
  registry.Class<FrameHooks>("FrameHooks").Static("RegisterUpdate", [](FrameCallback update) {
    FrameHooks::update = std::move(update);
  });
  ScriptState script(ScriptStateDef{&registry, nullptr});
  script.DoString(
      "total = 0\n"
      "FrameHooks.RegisterUpdate(function(dt, realtime, time) total = total + dt * realtime + time end)",
      "bench");
  const FrameCallback update = std::move(FrameHooks::update);
  if (!update) {
    state.SkipWithError("the script registered no callback");
    return;
  }
  double total = 0.0;
  const FrameCallback plain = [&total](float dt, float realtime, float time) { total = total + dt * realtime + time; };

  float time = 0.0f;
  const auto scriptStart = std::chrono::steady_clock::now();
  for (auto _ : state) {
    update(1.0f / 60.0f, time, time);
    time += 1.0f / 60.0f;
  }
  const double scriptNs = NanosecondsPerCall(scriptStart, state.iterations());

  time = 0.0f;
  const auto plainStart = std::chrono::steady_clock::now();
  for (int64_t i = 0; i < state.iterations(); ++i) {
    plain(1.0f / 60.0f, time, time);
    benchmark::DoNotOptimize(total);
    time += 1.0f / 60.0f;
  }
  const double plainNs = NanosecondsPerCall(plainStart, state.iterations());

  state.counters["script_ns"] = scriptNs;
  state.counters["plain_ns"] = plainNs;
  state.counters["ratio"] = plainNs > 0.0 ? scriptNs / plainNs : 0.0;
}
BENCHMARK(BM_ScriptFrameCallback);

}  // namespace
}  // namespace Vantor::platform
