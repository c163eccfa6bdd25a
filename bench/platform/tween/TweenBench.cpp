#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Vantor::platform {
namespace {

// 5,000 tweens running at once on 1,000 nodes (move, scale, rotate, a path and a sequence each),
// stepped one frame at a time through the engine. Tweens loop forever, so every frame has them all.
void BM_FiveThousandTweensPerFrame(benchmark::State& state) {
  FakeClock clock;
  Engine engine;
  std::vector<Transform*> nodes;
  for (int i = 0; i < 1000; ++i) nodes.push_back(&SceneObject::Create("node")->transform());
  TweenDef def(1.0f);
  def.loops = -1;
  def.loopType = LoopType::Yoyo;
  def.ease = Ease::InOutSine;
  for (Transform* t : nodes) {
    Tweens::LocalMove(*t, Vector3(1, 2, 0), def);
    Tweens::Scale(*t, 0.5f, def);
    Tweens::LocalRotate(*t, Vector3(0, 0, 90), def);
    Tweens::LocalMovePath(*t, TweenPath::Quadratic(Vector3(), Vector3(1, 3, 0), Vector3(2, 0, 0)), def);
    TweenDef seqDef;
    seqDef.loops = -1;
    SequencePtr seq = Tweens::NewSequence(seqDef);
    seq->Append(Tweens::ScaleX(*t, 2.0f, 0.5f)).Append(Tweens::ScaleX(*t, 1.0f, 0.5f));
  }
  for (auto _ : state) {
    clock.Advance(16);
    engine.Step(1.0f / 60.0f);
  }
  state.counters["tweens"] = static_cast<double>(TweenManager::ActiveCount());
}
BENCHMARK(BM_FiveThousandTweensPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vantor::platform
