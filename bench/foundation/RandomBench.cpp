#include <benchmark/benchmark.h>

#include "foundation/RandomUtils.h"

namespace Vantor {
namespace {

// Board refills and drop choices draw from the level generator many times per frame.
void BM_LevelRangeInt(benchmark::State& state) {
  RandomUtils::InitLevelRandom(1766000001);
  for (auto _ : state) benchmark::DoNotOptimize(RandomUtils::LevelRange(0, 6));
}
BENCHMARK(BM_LevelRangeInt);

void BM_LevelRangeFloat(benchmark::State& state) {
  RandomUtils::InitLevelRandom(1766000001);
  for (auto _ : state) benchmark::DoNotOptimize(RandomUtils::LevelRange(0.0f, 1.0f));
}
BENCHMARK(BM_LevelRangeFloat);

// Seeding happens once per level start.
void BM_InitLevelRandom(benchmark::State& state) {
  int32_t seed = 1;
  for (auto _ : state) RandomUtils::InitLevelRandom(seed++);
}
BENCHMARK(BM_InitLevelRandom);

}  // namespace
}  // namespace Vantor
