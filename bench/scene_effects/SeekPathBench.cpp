// Path finding on a scene-sized navigation mesh: a 64 x 64 grid of unit cells (about 3900 polygons once the
// walls are cut out), with walls across every eighth row, each open at one end, so that a walk from one
// corner to the other zig-zags through the whole mesh. The plain reference is a breadth-first search over
// the same cells in flat arrays, timed in the same run; "x_bfs" is seekPath's time over it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"
#include "scene_effects/PathFindingUtils.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr int kSize = 64;

bool Open(int c, int r) {
  if (r % 8 != 4) return true;
  // The wall of this row leaves one cell open, at the right and the left end in turn.
  return (r / 8) % 2 == 0 ? c == kSize - 1 : c == 0;
}

std::shared_ptr<platform::NavMeshData> MakeMesh() {
  auto mesh = std::make_shared<platform::NavMeshData>();
  std::vector<int32_t> vertex((kSize + 1) * (kSize + 1));
  for (int z = 0; z <= kSize; ++z)
    for (int x = 0; x <= kSize; ++x) vertex[z * (kSize + 1) + x] = mesh->AddVertex({float(x), 0.0f, float(z)});
  auto at = [&](int x, int z) { return vertex[z * (kSize + 1) + x]; };
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c)
      if (Open(c, r)) mesh->AddPolygon({at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)});
  return mesh;
}

/// Cells walked from corner to corner by a breadth-first search over flat arrays.
int32_t PlainSearch() {
  std::vector<int32_t> distance(kSize * kSize, -1);
  std::deque<int32_t> queue{0};
  distance[0] = 0;
  while (!queue.empty()) {
    const int32_t cell = queue.front();
    queue.pop_front();
    const int c = cell % kSize, r = cell / kSize;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      const int nc = c + s[0], nr = r + s[1];
      if (nc < 0 || nr < 0 || nc >= kSize || nr >= kSize || !Open(nc, nr)) continue;
      const int32_t next = nr * kSize + nc;
      if (distance[next] >= 0) continue;
      distance[next] = distance[cell] + 1;
      queue.push_back(next);
    }
  }
  return distance[kSize * kSize - 1];
}

double PlainSeconds() {
  static const double seconds = [] {
    for (int i = 0; i < 50; ++i) benchmark::DoNotOptimize(PlainSearch());
    double best = 0.0;
    for (int round = 0; round < 5; ++round) {
      const auto start = Clock::now();
      constexpr int kRuns = 200;
      for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(PlainSearch());
      const double each = std::chrono::duration<double>(Clock::now() - start).count() / kRuns;
      if (round == 0 || each < best) best = each;
    }
    return best;
  }();
  return seconds;
}

void BM_SeekPathAcrossTheMesh(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  auto mesh = MakeMesh();
  platform::NavMesh::SetActive(mesh);
  size_t corners = 0;
  Clock::duration spent{};
  for (auto _ : state) {
    const auto start = Clock::now();
    auto path = PathFindingUtils::seekPath({0.5f, 0, 0.5f}, {kSize - 0.5f, 0, kSize - 0.5f}, -1, 2.0f);
    spent += Clock::now() - start;
    corners = path ? path->size() : 0;
    benchmark::DoNotOptimize(path);
  }
  state.counters["polygons"] = static_cast<double>(mesh->polygonCount());
  state.counters["corners"] = static_cast<double>(corners);
  const double each = std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
  state.counters["x_bfs"] = each / PlainSeconds();
  platform::NavMesh::Clear();
}
BENCHMARK(BM_SeekPathAcrossTheMesh)->Unit(benchmark::kMicrosecond);

}  // namespace
