/*
 * Drives frames: Step advances the clock, then interleaves the world's updates, the scheduler's
 * resumes and the registered hooks in a fixed order. Hooks sit in one sorted list that may grow or
 * be marked during a frame, so removal is deferred until the frame ends. The constructor and
 * destructor reset the shared world, scheduler and preferences, which gives each engine a fresh
 * start. RunRealTime only adds pacing around Step, so a caller can also step frames by hand.
 */
#include "platform/runtime/Engine.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/TimeState.h"
#include "platform/scene/World.h"

namespace Vantor::platform {
namespace {

Engine* current = nullptr;
// The world and the scheduler the frames drive (both live for the whole program), looked up once.
World* frameWorld = nullptr;
Scheduler* frameScheduler = nullptr;

}  // namespace

// The check comes before any change, so a refused second engine leaves the running one's world and
// time untouched. Closing the preferences makes the next use load them again from the data root
// then in force.
Engine::Engine() {
  if (current != nullptr) throw ArgumentError("Only one Engine can run at a time.");
  current = this;
  frameScheduler = &Scheduler::Get();
  frameWorld = &World::Get();
  frameScheduler->Reset();
  frameWorld->Reset();
  Time::State& t = Time::state();
  t = Time::State{};
  t.startMs = Clock::NowUtcMs();
  Application::ResetQuitRequest();
  Prefs::Close();
}

// The quit event goes out first, while the components still exist to receive it. The current
// pointer is cleared last, so code run by the teardown still finds this engine and can remove its
// hooks.
Engine::~Engine() {
  if (!quitSent_) SendQuit();
  Scheduler::Get().Reset();
  World::Get().Reset();
  Scheduler::Get().Reset();  // routines that teardown hooks started
  Prefs::Close();
  current = nullptr;
}

Engine* Engine::Current() { return current; }

int32_t Engine::AddHook(FramePhase phase, Hook hook, int32_t order) {
  int32_t key = nextHookKey_++;
  HookEntry entry{key, phase, order, std::make_unique<Hook>(std::move(hook)), false};
  // The upper bound places a new hook behind those of equal phase and order, which keeps keys
  // ascending among equals.
  auto at = std::upper_bound(hooks_.begin(), hooks_.end(), entry, [](const HookEntry& a, const HookEntry& b) {
    if (a.phase != b.phase) return a.phase < b.phase;
    return a.order < b.order;
  });
  hooks_.insert(at, std::move(entry));
  if (int32_t* count = PhaseCount(phase)) ++*count;
  return key;
}

void Engine::RemoveHook(int32_t key) {
  for (HookEntry& h : hooks_)
    if (h.key == key && !h.removed) {
      h.removed = true;
      if (int32_t* count = PhaseCount(h.phase)) --*count;
      hooksRemoved_ = true;
    }
  // During a frame the entry is only marked, because the hook being removed may be the one now
  // running.
  if (!stepping_) DropRemovedHooks();
}

int32_t* Engine::PhaseCount(FramePhase phase) {
  const auto index = static_cast<size_t>(phase);
  return index < std::size(phaseHooks_) ? &phaseHooks_[index] : nullptr;
}

void Engine::DropRemovedHooks() {
  if (!hooksRemoved_) return;
  std::erase_if(hooks_, [](const HookEntry& h) { return h.removed; });
  hooksRemoved_ = false;
}

void Engine::RunHookPass(FramePhase phase) {
  // The hooks of this phase as the pass starts, in their order: keys only grow, so one added meanwhile (from
  // `firstNew` on) waits for the next pass; a removed one is skipped at its turn. Entries are only marked
  // removed during a frame, and a hook added meanwhile may shift the list, so the walk finds its place again
  // by key after each call.
  const int32_t firstNew = nextHookKey_;
  size_t i = 0;
  while (i < hooks_.size() && hooks_[i].phase < phase) ++i;
  for (; i < hooks_.size() && hooks_[i].phase == phase; ++i) {
    const HookEntry& h = hooks_[i];
    if (h.removed || h.key >= firstNew) continue;
    const int32_t key = h.key;
    // This pointer stays valid if the call adds a hook and the list reallocates; the reference to
    // the entry would not.
    Hook* hook = h.hook.get();
    if (*hook) World::Guard(*hook);
    // If the running hook at index 3 adds one that sorts ahead of it, it moves to index 4. The
    // search sets i to 4 and the loop goes on at 5, so the hook is not run twice.
    if (i >= hooks_.size() || hooks_[i].key != key)
      for (size_t j = 0; j < hooks_.size(); ++j)
        if (hooks_[j].key == key) i = j;
  }
}

void Engine::Step(float dt) {
  // Written as a negation so that NaN, which fails every comparison, becomes 0 just like a
  // negative value.
  if (!(dt >= 0.0f)) dt = 0.0f;
  stepping_ = true;
  World& world = *frameWorld;
  Scheduler& scheduler = *frameScheduler;
  Time::State& t = Time::state();

  ++t.frameCount;
  t.unscaledDeltaTime = dt;
  t.deltaTime = dt * t.timeScale;
  t.unscaledTime += static_cast<double>(dt);
  t.time += static_cast<double>(t.deltaTime);

  RunHooks(FramePhase::Input);

  world.RunStarts();
  const double step = static_cast<double>(t.fixedDeltaTime);
  // For example, with a maximum of 0.1, a step of 0.02, time 1.0 and fixedTime 0.5, the lag of 0.5
  // exceeds 0.12. fixedTime jumps to 0.9 and five steps run instead of twenty-five.
  if (t.time - t.fixedTime > static_cast<double>(t.maximumDeltaTime) + step)
    t.fixedTime = t.time - static_cast<double>(t.maximumDeltaTime);  // a long frame drops what it cannot catch up
  // The small tolerance lets a step run in this frame when rounding leaves the sum just above the
  // current time.
  while (t.fixedTime + step <= t.time + 1e-6) {
    t.fixedTime += step;
    t.inFixedStep = true;
    world.RunFixedUpdates();
    RunHooks(FramePhase::FixedUpdate);
    t.inFixedStep = false;
  }

  // A second pass, so that starts which became pending during the fixed steps run before the
  // updates.
  world.RunStarts();
  world.RunUpdates();
  RunHooks(FramePhase::Update);

  RunHooks(FramePhase::Poll);
  scheduler.ResumeFrame();

  world.RunLateUpdates();
  RunHooks(FramePhase::LateUpdate);

  scheduler.ResumeEndOfFrame();
  RunHooks(FramePhase::EndOfFrame);
  // Must come before the flush, so that objects whose delay has run out go in this same frame.
  if (!timedDestroys_.empty()) RunTimedDestroys();
  world.FlushDestroys();

  RunHooks(FramePhase::Present);
  world.ReleaseDestroyed();
  stepping_ = false;
  DropRemovedHooks();
}

int32_t Engine::RunRealTime(int32_t maxFrames) {
  using clock = std::chrono::steady_clock;
  int32_t frames = 0;
  auto last = clock::now();
  while (!Application::isQuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    // The rate is read anew each frame, so a change applies at once. At 60 the budget is about
    // 16.7 ms; a frame that took 5 ms sleeps about 11.7 ms.
    int32_t rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    auto budget = std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / rate));
    auto now = clock::now();
    // Measured from frame start to frame start, so it includes the sleep; the first frame gets
    // nearly zero.
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    Step(dt);
    ++frames;
    auto spent = clock::now() - now;
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  return frames;
}

void Engine::DestroyAfter(Object* object, float seconds) {
  if (object == nullptr) return;
  if (seconds <= 0.0f) {
    World::Get().RequestDestroy(object);
    return;
  }
  timedDestroys_.emplace_back(object, Time::timeAsDouble() + static_cast<double>(seconds));
}

void Engine::RunTimedDestroys() {
  if (timedDestroys_.empty()) return;
  double now = Time::timeAsDouble();
  std::vector<std::pair<Ref<Object>, double>> waiting;
  for (auto& [ref, due] : timedDestroys_) {
    // An entry whose reference is already empty is dropped; those not yet due are kept in their
    // order.
    if (!ref) continue;
    if (due <= now + 1e-9)
      World::Get().RequestDestroy(ref.get());
    else
      waiting.emplace_back(std::move(ref), due);
  }
  timedDestroys_ = std::move(waiting);
}

ScopedHook::ScopedHook(FramePhase phase, Engine::Hook hook, int32_t order) : engine_(Engine::Current()) {
  if (engine_ == nullptr) throw ArgumentError("A frame hook needs a running Engine.");
  key_ = engine_->AddHook(phase, std::move(hook), order);
}

ScopedHook& ScopedHook::operator=(ScopedHook&& o) noexcept {
  if (this != &o) {
    Reset();
    engine_ = std::exchange(o.engine_, nullptr);
    key_ = std::exchange(o.key_, 0);
  }
  return *this;
}

void ScopedHook::Reset() {
  // The stored pointer is followed only while it equals the live engine, so a hook that outlives
  // its engine just clears its fields.
  if (engine_ != nullptr && engine_ == Engine::Current() && key_ != 0) engine_->RemoveHook(key_);
  engine_ = nullptr;
  key_ = 0;
}

void Destroy(Object* object, float delaySeconds) {
  // Without an engine there is no list to hold a due time, so the delay is ignored and the request
  // is made at once.
  if (Engine* engine = Engine::Current())
    engine->DestroyAfter(object, delaySeconds);
  else if (object != nullptr)
    World::Get().RequestDestroy(object);
}

void Engine::SetPaused(bool paused) { World::Get().SendApplicationPause(paused); }
void Engine::SetFocused(bool focused) { World::Get().SendApplicationFocus(focused); }
void Engine::SendQuit() {
  if (quitSent_) return;
  // Set before sending, so a handler that calls SendQuit again returns at once. Preferences are
  // saved afterwards to include what the handlers changed.
  quitSent_ = true;
  World::Get().SendApplicationQuit();
  Prefs::SaveIfDirty();
}

}  // namespace Vantor::platform
