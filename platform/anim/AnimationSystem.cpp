#include "platform/anim/AnimationSystem.h"

#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace Vantor::platform {
namespace {

// After the tweens (order 0), so that a frame's tweens and animations see the same updates.
constexpr int32_t kHookOrder = 10;

struct State {
  std::vector<Ref<AnimatedComponent>> components;
  std::weak_ptr<void> hook;
  bool updating = false;
};

State& state() {
  static State s;
  return s;
}

struct HookToken {
  ~HookToken() { AnimationSystem::Clear(); }
};

}  // namespace

AnimatedComponent::AnimatedComponent() { AnimationSystem::Add(this); }

void AnimationSystem::Install(Engine& engine) {
  State& s = state();
  if (!s.hook.expired()) return;
  auto token = std::make_shared<HookToken>();
  s.hook = token;
  engine.AddHook(
      FramePhase::Update, [token] { AnimationSystem::Update(Time::deltaTime(), Time::unscaledDeltaTime()); },
      kHookOrder);
}

void AnimationSystem::EnsureInstalled() {
  if (!state().hook.expired()) return;
  if (Engine* engine = Engine::Current()) Install(*engine);
}

void AnimationSystem::RegisterComponents() {
  ComponentRegistry::Register<Animator>("Animator");
  ComponentRegistry::Register<ClipAnimation>("ClipAnimation");
  ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
}

void AnimationSystem::Add(AnimatedComponent* component) {
  EnsureInstalled();
  state().components.emplace_back(component);
}

void AnimationSystem::Update(float scaledDt, float unscaledDt) {
  State& s = state();
  if (s.updating) return;
  s.updating = true;
  const size_t count = s.components.size();  // components made during the step start next frame
  for (size_t i = 0; i < count && i < s.components.size(); ++i) {
    AnimatedComponent* c = s.components[i].get();
    if (c == nullptr || !c->isActiveAndEnabled()) continue;
    float dt = c->unscaledTime ? unscaledDt : scaledDt;
    World::Guard([&] {
      // Looked up again: an earlier component's event may have destroyed this one.
      if (AnimatedComponent* live = s.components[i].get()) live->StepAnimation(dt);
    });
  }
  s.updating = false;
  std::erase_if(s.components, [](const Ref<AnimatedComponent>& r) { return !r; });
}

int32_t AnimationSystem::Count() {
  int32_t n = 0;
  for (const auto& r : state().components)
    if (r) ++n;
  return n;
}

void AnimationSystem::Clear() {
  std::vector<Ref<AnimatedComponent>> gone;
  gone.swap(state().components);
}

}  // namespace Vantor::platform
