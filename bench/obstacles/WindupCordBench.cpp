// One physics step of four wind-up paint cords hanging from blinds nine cells high: 4 × 27 links and their end
// nodes, each on two hinges, built as the board builds them when it is shown, and left to settle for 2 s first.
//
// The plain reference, measured in the same run: the same 4 × 28 point masses as a flat array, one step of
// gravity and eight passes of a fixed-length constraint between neighbours (what a rope solver does at its
// simplest). The counter "ratio" is a step over it.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "assets/LevelRecords.h"
#include "obstacles/WindupPaint.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace Vantor;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr int kCords = 4;
constexpr int kPoints = 28;  // 27 links and the end node
constexpr float kLength = 0.2f;

struct Point {
  float x, y, px, py;
};

float PlainStep(std::array<std::array<Point, kPoints>, kCords>& ropes) {
  for (auto& rope : ropes) {
    for (size_t i = 1; i < rope.size(); ++i) {
      Point& p = rope[i];
      const float vx = p.x - p.px, vy = p.y - p.py;
      p.px = p.x;
      p.py = p.y;
      p.x += vx;
      p.y += vy - 9.81f * kStep * kStep;
    }
    for (int pass = 0; pass < 8; ++pass)
      for (size_t i = 1; i < rope.size(); ++i) {
        Point& a = rope[i - 1];
        Point& b = rope[i];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d <= 0.0f) continue;
        const float k = (d - kLength) / d * (i == 1 ? 1.0f : 0.5f);
        if (i > 1) {
          a.x += dx * k;
          a.y += dy * k;
        }
        b.x -= dx * k;
        b.y -= dy * k;
      }
  }
  return ropes[0][kPoints - 1].y;
}

void BM_FourHangingCordsOneStep(benchmark::State& state) {
  platform::Log::SetConsoleEnabled(false);
  Global::ShowGemDisplay = true;
  std::vector<platform::SceneObject*> nodes;
  for (int i = 0; i < kCords; ++i) {
    LevelWindupPaintRecord record;
    for (auto [key, value] : std::initializer_list<std::pair<const char*, int32_t>>{
             {"Id", i + 1}, {"ColorId", 111 + i}, {"Target", 9}, {"Width", 2}, {"Height", 9}, {"MinX", 2 * i}, {"MinY", 0}})
      record.Append(key, value);
    platform::SceneObject* node = platform::SceneObject::Create("WinUpNode" + std::to_string(i + 1));
    node->transform().set_position({static_cast<float>(2 * i) * 1.22f - 3.0f, 5.0f, 0.0f});
    auto* cord = node->AddComponent<MainWindupPaint>();
    cord->InitWinNodeData(record);
    cord->InitWinUpChain();
    if (cord->Chain().size() != 27u) {
      state.SkipWithError("a cord did not get its 27 links");
      return;
    }
    nodes.push_back(node);
  }
  for (int i = 0; i < 100; ++i) platform::Physics2D::Simulate(kStep);

  std::array<std::array<Point, kPoints>, kCords> ropes{};
  for (int c = 0; c < kCords; ++c)
    for (int i = 0; i < kPoints; ++i) {
      const float y = 5.0f - kLength * static_cast<float>(i);
      ropes[c][i] = {static_cast<float>(c), y, static_cast<float>(c), y};
    }
  constexpr int kReferenceSteps = 20000;
  const auto refStart = Clock::now();
  for (int i = 0; i < kReferenceSteps; ++i) benchmark::DoNotOptimize(PlainStep(ropes));
  const double referenceNs = std::chrono::duration<double, std::nano>(Clock::now() - refStart).count() / kReferenceSteps;

  const auto start = Clock::now();
  for (auto _ : state) platform::Physics2D::Simulate(kStep);
  const double stepNs =
      std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["links"] = kCords * 27;
  state.counters["reference_ns"] = referenceNs;
  state.counters["ratio"] = referenceNs > 0.0 ? stepNs / referenceNs : 0.0;
  for (platform::SceneObject* node : nodes) platform::DestroyImmediate(node);
  Global::ShowGemDisplay = false;
}
BENCHMARK(BM_FourHangingCordsOneStep);

}  // namespace
