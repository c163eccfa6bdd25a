// One frame of a scene of 10,000 objects, each with one component that moves its transform.
#include <benchmark/benchmark.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace {

using namespace Vantor::platform;

class Drifter : public Component {
 protected:
  void Update() override {
    // The step is scaled by the frame's delta time: at 1/60 s a frame adds 0.5 / 60, about 0.0083,
    // to the local x.
    Transform& t = transform();
    t.set_localPosition(t.localPosition() + Vector3(0.5f, 0.0f, 0.0f) * Time::deltaTime());
  }
};

void BM_FrameOfSceneObjects(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  // Declared before the engine, so it is destroyed after it.
  FakeClock clock;
  Engine engine;
  const auto count = static_cast<int32_t>(state.range(0));
  SceneObject* root = SceneObject::Create("Board");
  for (int32_t i = 0; i < count; ++i) {
    SceneObject* o = SceneObject::Create("Piece");
    // Even indices go under the root and odd ones stay unparented; with 10,000 objects that is
    // 5,000 of each.
    if (i % 2 == 0) o->transform().SetParent(&root->transform(), false);
    o->AddComponent<Drifter>();
  }
  // Runs before the timed loop, so first-frame work stays out of the measured frames.
  engine.Step(1.0f / 60.0f);  // starts
  for (auto _ : state) {
    engine.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfSceneObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroyObjects(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  FakeClock clock;
  Engine engine;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      SceneObject* o = SceneObject::Create("Piece");
      o->AddComponent<Drifter>();
      Destroy(o);
    }
    // Inside the timed loop, so any work that creation or Destroy leaves to the frame counts
    // towards the iteration.
    engine.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CreateAndDestroyObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
