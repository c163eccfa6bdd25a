#include "platform/tween/TweenManager.h"

#include <memory>
#include <string>

#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tween.h"

namespace Vantor::platform {
namespace {

struct State {
  std::vector<TweenPtr> tweens;
  std::weak_ptr<void> hook;  // expires when the hooked engine drops its hooks
  bool updating = false;
  float timeScale = 1.0f;
  Ease defaultEase = Ease::OutQuad;
};

State& state() {
  static State s;
  return s;
}

// Lives inside the engine hook: when the engine goes, the tweens of its world go with it.
struct HookToken {
  ~HookToken() { TweenManager::Clear(); }
};

void Purge(State& s) {
  std::erase_if(s.tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); });
}

template <class Pick>
int32_t KillWhere(Pick pick, bool complete) {
  State& s = state();
  // Copy first: completing fires callbacks that may add or kill tweens.
  std::vector<TweenPtr> picked;
  for (const TweenPtr& t : s.tweens)
    if (t->IsActive() && !t->IsNested() && pick(*t)) picked.push_back(t);
  int32_t count = 0;
  for (const TweenPtr& t : picked) {
    if (!t->IsActive()) continue;
    t->Kill(complete);
    ++count;
  }
  if (!s.updating) Purge(s);
  return count;
}

}  // namespace

void TweenManager::Install(Engine& engine) {
  State& s = state();
  if (!s.hook.expired() && Engine::Current() == &engine) return;
  auto token = std::make_shared<HookToken>();
  s.hook = token;
  engine.AddHook(FramePhase::Update, [token] {
    if (!state().tweens.empty()) TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
  });
}

void TweenManager::EnsureInstalled() {
  if (!state().hook.expired()) return;
  if (Engine* engine = Engine::Current()) Install(*engine);
}

void TweenManager::Add(const TweenPtr& tween) {
  if (!tween) return;
  EnsureInstalled();
  state().tweens.push_back(tween);
}

int32_t TweenManager::Kill(const Object& target, bool complete) {
  return KillWhere([&](const Tween& t) { return t.UsesTarget(&target); }, complete);
}

int32_t TweenManager::KillById(std::string_view id, bool complete) {
  return KillWhere([&](const Tween& t) { return !t.id().empty() && t.id() == id; }, complete);
}

int32_t TweenManager::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

int32_t TweenManager::Complete(const Object& target) {
  State& s = state();
  std::vector<TweenPtr> picked;
  for (const TweenPtr& t : s.tweens)
    if (t->IsActive() && !t->IsNested() && t->UsesTarget(&target)) picked.push_back(t);
  int32_t count = 0;
  for (const TweenPtr& t : picked) {
    if (!t->IsActive() || t->IsComplete()) continue;
    t->Complete();
    ++count;
  }
  if (!s.updating) Purge(s);
  return count;
}

bool TweenManager::IsTweening(const Object& target) {
  for (const TweenPtr& t : state().tweens)
    if (t->IsActive() && !t->IsNested() && t->UsesTarget(&target)) return true;
  return false;
}

std::vector<TweenPtr> TweenManager::TweensOf(const Object& target) {
  std::vector<TweenPtr> out;
  for (const TweenPtr& t : state().tweens)
    if (t->IsActive() && !t->IsNested() && t->UsesTarget(&target)) out.push_back(t);
  return out;
}

int32_t TweenManager::ActiveCount() {
  int32_t n = 0;
  for (const TweenPtr& t : state().tweens)
    if (t->IsActive() && !t->IsNested()) ++n;
  return n;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
  State& s = state();
  // Most frames run no tween: nothing to step or purge.
  if (s.updating || s.tweens.empty()) return;
  s.updating = true;
  const float scale = s.timeScale;
  const size_t count = s.tweens.size();  // tweens made during the step wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    TweenPtr tween = s.tweens[i];  // held: a callback may clear the list
    if (!tween->IsActive() || tween->IsNested()) continue;
    float dt = tween->time() == TweenTime::Unscaled ? unscaledDt : scaledDt;
    tween->Step(dt * scale);
    if (s.tweens.size() < count) break;  // cleared from a callback
  }
  s.updating = false;
  Purge(s);
}

float TweenManager::timeScale() { return state().timeScale; }
void TweenManager::set_timeScale(float scale) { state().timeScale = scale >= 0.0f ? scale : 0.0f; }
Ease TweenManager::defaultEase() { return state().defaultEase; }
void TweenManager::set_defaultEase(Ease ease) { state().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

void TweenManager::Clear() {
  State& s = state();
  std::vector<TweenPtr> gone;
  gone.swap(s.tweens);  // destroyed after the list is empty, in case a destructor asks the manager
}

}  // namespace Vantor::platform
