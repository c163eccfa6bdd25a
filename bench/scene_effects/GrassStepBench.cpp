// One frame step of a grass field with 1000 moving blades (a 20 x 20 field, every block pushed). The
// plain reference is the same decay, smoothing and colour writes over flat arrays of 1000 blades, timed
// in the same run; "x_plain" is the field's step over it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/RenderModule.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "scene_effects/InteractGrassUtils.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;
constexpr int kBlades = 1000;

struct Plain {
  std::vector<float> fx, fy, vx, vy, timer;
  std::vector<platform::Color> colors;
  Plain() : fx(kBlades, 1.0f), fy(kBlades, 0.5f), vx(kBlades), vy(kBlades), timer(kBlades), colors(kBlades * 4) {}
  void Step(float dt) {
    const float k = std::clamp(dt * 5.0f, 0.0f, 1.0f);
    for (int i = 0; i < kBlades; ++i) {
      fx[i] -= dt * fx[i];
      fy[i] -= dt * fy[i];
      vx[i] += (fx[i] - vx[i]) * k;
      vy[i] += (fy[i] - vy[i]) * k;
      timer[i] += dt;
      colors[size_t(i) * 4] = colors[size_t(i) * 4 + 1] = platform::Color(1.0f, vx[i], vy[i], timer[i]);
    }
  }
};

double PlainSeconds() {
  static const double seconds = [] {
    Plain plain;
    double best = 0.0;
    for (int round = 0; round < 5; ++round) {
      const auto start = Clock::now();
      constexpr int kRuns = 2000;
      for (int i = 0; i < kRuns; ++i) {
        plain.Step(0.001f);
        benchmark::DoNotOptimize(plain.colors.data());
      }
      const double each = std::chrono::duration<double>(Clock::now() - start).count() / kRuns;
      if (round == 0 || each < best) best = each;
    }
    return best;
  }();
  return seconds;
}

void BM_GrassStepWithEveryBladePushed(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  platform::Engine engine;
  platform::Random::InitState(7);
  auto* grass = platform::SceneObject::Create("Grass")->AddComponent<InteractGrassUtils>();
  grass->grassNum = kBlades;
  grass->initProp();
  for (int i = 0; i < kBlades; ++i) {
    GrassData data;
    data.pos = {platform::Random::Range(0.0f, 20.0f), 0.0f, platform::Random::Range(0.0f, 20.0f)};
    data.size = {1.0f, 1.2f};
    grass->addSprite(data);
  }
  grass->initVertex();
  Clock::duration spent{};
  for (auto _ : state) {
    // Pushed again every round, so every blade moves in every measured step.
    state.PauseTiming();
    for (int c = 1; c < 20; c += 3)
      for (int r = 1; r < 20; r += 3) grass->addForce({float(c) + 0.5f, 0.0f, float(r) + 0.5f}, 1.0f, 1, 5.0f);
    state.ResumeTiming();
    const auto start = Clock::now();
    grass->Step(0.001f);
    spent += Clock::now() - start;
    benchmark::DoNotOptimize(grass->colors().data());
  }
  state.counters["moved_blocks"] = double(grass->movedBlocks().size());
  const double each = std::chrono::duration<double>(spent).count() / double(state.iterations());
  state.counters["x_plain"] = each / PlainSeconds();
}
BENCHMARK(BM_GrassStepWithEveryBladePushed)->Unit(benchmark::kMicrosecond);

}  // namespace
