#include "platform/anim/AnimationSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Ref.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace Vantor::platform {
namespace {

// After the tweens (order 0), so that a frame's tweens and animations see the same updates.
constexpr int32_t kHookOrder = 10;

// One slot of the stepped list. The sequence stays when the component leaves (its ref cleared), so the list
// stays sorted by creation order for the binary search of a wake.
struct Entry {
  uint64_t sequence;
  Ref<AnimatedComponent> component;
};

struct State {
  std::vector<Entry> components;  // by creation order
  std::weak_ptr<void> hook;
  uint64_t nextSequence = 1;
  size_t cursor = 0;  // slot being stepped while updating
  bool updating = false;
  bool holes = false;  // slots left empty by components that left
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

void AnimatedComponent::Wake() {
  if (!listed_) AnimationSystem::Insert(this);
}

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
  ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
  TimelinePlayer::Register();
}

void AnimationSystem::Add(AnimatedComponent* component) {
  EnsureInstalled();
  State& s = state();
  component->sequence_ = s.nextSequence++;
  component->listed_ = true;
  s.components.push_back({component->sequence_, Ref<AnimatedComponent>(component)});
}

void AnimationSystem::Insert(AnimatedComponent* component) {
  State& s = state();
  auto at = std::upper_bound(s.components.begin(), s.components.end(), component->sequence_,
                             [](uint64_t sequence, const Entry& e) { return sequence < e.sequence; });
  const size_t index = static_cast<size_t>(at - s.components.begin());
  s.components.insert(at, {component->sequence_, Ref<AnimatedComponent>(component)});
  component->listed_ = true;
  // Woken during the step: one behind the cursor waits for the next frame, one ahead is stepped now.
  if (s.updating && index <= s.cursor) ++s.cursor;
}

void AnimationSystem::Update(float scaledDt, float unscaledDt) {
  State& s = state();
  if (s.updating) return;
  s.updating = true;
  const uint64_t limit = s.nextSequence;  // components made during the step start next frame
  for (s.cursor = 0; s.cursor < s.components.size(); ++s.cursor) {
    Entry& entry = s.components[s.cursor];
    if (entry.sequence >= limit) break;
    AnimatedComponent* c = entry.component.get();
    if (c == nullptr) {
      s.holes = true;
      continue;
    }
    if (!c->NeedsStep()) {
      c->listed_ = false;
      entry.component.reset();
      s.holes = true;
      continue;
    }
    if (!c->isActiveAndEnabled()) continue;
    float dt = c->unscaledTime ? unscaledDt : scaledDt;
    const size_t at = s.cursor;
    World::Guard([&] {
      // Looked up again: an earlier component's event may have destroyed this one, or woken others.
      if (AnimatedComponent* live = s.components[at].component.get()) live->StepAnimation(dt);
    });
  }
  s.updating = false;
  if (s.holes) {
    std::erase_if(s.components, [](const Entry& e) { return !e.component; });
    s.holes = false;
  }
}

int32_t AnimationSystem::Count() {
  int32_t n = 0;
  for (const Entry& e : state().components)
    if (e.component) ++n;
  return n;
}

void AnimationSystem::Clear() {
  std::vector<Entry> gone;
  gone.swap(state().components);
  for (Entry& e : gone)
    if (AnimatedComponent* c = e.component.get()) c->listed_ = false;
}

}  // namespace Vantor::platform
