/*
 * Turns elapsed time into loops, eased fractions and callbacks. Step uses up the delay and hands
 * the remaining time to Goto, which reads the start values once, shows the loop ends it crosses
 * and then the landing position; Complete goes through Goto as well, with the full length as its
 * goal. RenderLoop converts a position to a fraction and passes it to the virtual Apply. User code
 * can kill the tween at almost any point, so killed_ is checked again after callbacks and
 * rendering before more state is touched.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace Vantor::platform {
namespace {

// A step that crosses more loop ends than this (a tiny loop and a long frame) skips the rest.
constexpr int64_t kMaxLoopsPerStep = 256;

}  // namespace

Tween::Tween() = default;
Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EaseValue prefers a custom curve, so a leftover one would hide the named ease.
  customEase_ = nullptr;
  return *this;
}
Tween& Tween::SetEase(std::function<float(float)> curve) {
  customEase_ = std::move(curve);
  return *this;
}
Tween& Tween::SetEaseParams(float overshoot, float period) {
  overshoot_ = overshoot;
  period_ = period;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds > 0.0f ? seconds : 0.0;
  return *this;
}
Tween& Tween::SetLoops(int32_t loops, LoopType type) {
  // Any negative count is stored as -1 (endless), and 0 becomes a single loop, so loops_ is never
  // 0 here.
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}
Tween& Tween::SetTime(TweenTime time) {
  time_ = time;
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  timeScale_ = scale >= 0.0f ? scale : 0.0f;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}
Tween& Tween::SetTarget(Ref<Object> target) {
  // Remembers that a target was given, which lets TargetsAlive tell a destroyed target from one
  // that was never set. It is read before the move, which may empty the argument.
  hasTarget_ = static_cast<bool>(target);
  target_ = std::move(target);
  return *this;
}
Tween& Tween::SetLink(Ref<Object> link) {
  hasLink_ = static_cast<bool>(link);
  link_ = std::move(link);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}
Tween& Tween::OnStart(Callback callback) {
  onStart_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  onUpdate_ = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
  onStepComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  onKill_ = std::move(callback);
  return *this;
}

// Delay, loops, time, time scale and auto-kill are overwritten even by the def's defaults. An
// unset ease, a false relative flag, an empty id, a null reference or an empty callback leaves the
// earlier setting in place.
Tween& Tween::Apply(const TweenDef& def) {
  SetDelay(def.delay);
  if (def.ease != Ease::Unset) SetEase(def.ease);
  SetLoops(def.loops, def.loopType);
  SetTime(def.time);
  SetTimeScale(def.timeScale);
  if (def.relative) SetRelative(true);
  SetAutoKill(def.autoKill);
  if (!def.id.empty()) SetId(def.id);
  if (def.target) SetTarget(def.target);
  if (def.link) SetLink(def.link);
  if (def.onStart) onStart_ = def.onStart;
  if (def.onUpdate) onUpdate_ = def.onUpdate;
  if (def.onStepComplete) onStepComplete_ = def.onStepComplete;
  if (def.onComplete) onComplete_ = def.onComplete;
  if (def.onKill) onKill_ = def.onKill;
  return *this;
}

float Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(delay_ + TotalLoopsDuration());
}

double Tween::TotalLoopsDuration() const {
  // Endless loops are stored as -1, so multiplying would give a negative length. Otherwise 3 loops
  // of 0.5 s give 1.5 s, delay excluded.
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return duration_ * loops_;
}

bool Tween::UsesTarget(const Object* object) const {
  return object != nullptr && hasTarget_ && target_.get() == object;
}

bool Tween::TargetsAlive() const {
  if (hasTarget_ && !target_) return false;
  if (hasLink_ && !link_) return false;
  return true;
}

float Tween::EaseValue(float fraction) const {
  if (customEase_) return customEase_(fraction);
  // The default is looked up at each evaluation, so changing it also affects running tweens whose
  // ease is unset.
  Ease ease = ease_ == Ease::Unset ? TweenManager::defaultEase() : ease_;
  return Easing::Evaluate(ease, fraction, overshoot_, period_);
}

void Tween::LogFailure(const std::exception* error) {
  if (error != nullptr)
    Log::Exception(*error);
  else
    Log::Exception("tween callback threw a non-standard exception");
}

void Tween::Fire(const Callback& callback) {
  if (!callback || killed_) return;
  Callback copy = callback;  // the callback may replace itself
  Guarded(copy);
}

void Tween::KillNow() {
  if (killed_) return;
  // Set before any callback runs, so a Kill or Complete made from the kill callback returns at
  // once.
  killed_ = true;
  playing_ = false;
  // Keep the tween alive while its kill callbacks run, even if the last owner lets go meanwhile.
  std::shared_ptr<Tween> self = weak_from_this().lock();
  OnKilled();
  if (onKill_) {
    Callback copy = onKill_;
    // Fire can't be used here because it ignores killed tweens, and Guarded would call back into
    // KillNow.
    try {
      copy();
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception("tween kill callback threw a non-standard exception");
    }
  }
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (nested_) {
    Log::Warning("a tween inside a sequence is controlled by its sequence; kill the sequence instead");
    return;
  }
  std::shared_ptr<Tween> self = weak_from_this().lock();
  // With auto-kill on, completing normally kills the tween already; the KillNow that follows then
  // does nothing.
  if (complete && !complete_) Complete();
  KillNow();
}

void Tween::Complete() {
  if (killed_ || complete_ || completing_) return;
  if (nested_) {
    Log::Warning("a tween inside a sequence is controlled by its sequence; complete the sequence instead");
    return;
  }
  std::shared_ptr<Tween> self = weak_from_this().lock();
  delayElapsed_ = delay_;
  // An endless tween gets a finite count that ends with the current loop: after 3 finished loops
  // it becomes 4, and Goto moves to 4 durations.
  if (loops_ < 0) loops_ = static_cast<int32_t>(std::min<int64_t>(completedLoops_ + 1, 0x7fffffff));
  completing_ = true;  // an update fired on the way may ask again
  Goto(TotalLoopsDuration());
  completing_ = false;
  if (!killed_ && complete_ && !autoKill_) playing_ = false;
}

void Tween::Pause() { playing_ = false; }
void Tween::Play() {
  if (!killed_) playing_ = true;
}

void Tween::Step(float dt) {
  if (killed_ || complete_ || !playing_ || nested_) return;
  double t = static_cast<double>(dt) * timeScale_;
  if (delayElapsed_ < delay_) {
    delayElapsed_ += t;
    if (delayElapsed_ < delay_) return;
    // Time beyond the delay is carried into the first loop: with a 0.5 s delay, 0.4 s already
    // waited and a 0.3 s step, play begins at 0.2 s.
    t = delayElapsed_ - delay_;
    delayElapsed_ = delay_;
  }
  Goto(elapsed_ + t);
}

void Tween::RenderLoop(double position, int64_t loop) {
  if (!TargetsAlive()) {
    KillNow();
    return;
  }
  double fraction = duration_ > 0.0 ? position / duration_ : 1.0;
  if (fraction > 1.0) fraction = 1.0;
  if (fraction < 0.0) fraction = 0.0;
  // Odd loops of a yoyo run backwards: a quarter of the way into loop 1 gives 0.75. Mirroring
  // comes before easing, so the way back retraces the same eased values.
  if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) fraction = 1.0 - fraction;
  float f = static_cast<float>(fraction);
  // Both ends are pinned to exactly 0 and 1 without asking the curve, so a custom curve can't
  // shift the resting values.
  float eased = f <= 0.0f ? 0.0f : (f >= 1.0f ? 1.0f : EaseValue(f));
  Guarded([&] { Apply(eased, f); });
}

void Tween::Goto(double total) {
  if (killed_) return;
  std::shared_ptr<Tween> self = weak_from_this().lock();  // a callback may drop the last owner
  if (!TargetsAlive()) {
    KillNow();
    return;
  }
  if (!started_) {
    // Set before Startup and the start callback, so a nested Goto from either doesn't start the
    // tween twice.
    started_ = true;
    if (!Guarded([this] { Startup(); })) return;
    Fire(onStart_);
    if (killed_) return;
  }

  const double full = TotalLoopsDuration();
  const double d = duration_;
  if (total < 0.0) total = 0.0;
  if (total > full) total = full;
  const double previous = elapsed_;
  const int64_t lastLoop = loops_ < 0 ? std::numeric_limits<int64_t>::max() : loops_ - 1;

  if (d <= 0.0) {
    // Nothing to play: straight to the end.
    RenderLoop(0.0, lastLoop == std::numeric_limits<int64_t>::max() ? 0 : lastLoop);
    if (killed_) return;
    // An endless tween without duration would have an infinite total and never pass the completion
    // test below; as one loop its total is 0.
    if (loops_ < 0) loops_ = 1;
    total = 0.0;
  } else {
    // Maps a time to its loop index. A time on an inner boundary belongs to the next loop, but the
    // full length stays in the last loop, so the tween rests at its end instead of wrapping to a
    // start.
    auto loopOf = [&](double t) -> int64_t {
      if (t >= full) return lastLoop;
      double l = std::floor(t / d);
      return l >= static_cast<double>(lastLoop) ? lastLoop : static_cast<int64_t>(l);
    };
    const int64_t to = loopOf(total);
    if (total >= previous) {
      int64_t from = loopOf(previous);
      // Older loop ends are dropped without rendering or step callbacks; the most recent ones are
      // kept.
      if (to - from > kMaxLoopsPerStep) from = to - kMaxLoopsPerStep;
      for (int64_t l = from; l < to; ++l) {
        // Each crossed loop is shown at its exact end first. With 1 s loops, going from 0.8 to 2.3
        // renders the ends of loops 0 and 1, then 0.3 s into loop 2.
        RenderLoop(d, l);
        if (killed_) return;
        completedLoops_ = l + 1;
        OnLoopEnded();
        Fire(onStepComplete_);
        if (killed_) return;
      }
    } else {
      // Moving back reopens a completed tween, so reaching the end again fires its completion
      // callbacks again. Loop ends crossed backwards fire nothing.
      complete_ = false;
    }
    completedLoops_ = to;
    double position = total >= full ? d : total - static_cast<double>(to) * d;
    RenderLoop(position, to);
    if (killed_) return;
  }

  elapsed_ = total;
  Fire(onUpdate_);
  if (killed_) return;
  // The total is computed again because loops_ may have changed above or in the update callback.
  // The last loop's step callback fires here, since the crossing loop stops before it.
  if (total >= TotalLoopsDuration() && !complete_) {
    complete_ = true;
    completedLoops_ = loops_;
    Fire(onStepComplete_);
    if (killed_) return;
    Fire(onComplete_);
    if (killed_) return;
    if (!nested_ && autoKill_) KillNow();
  }
}

}  // namespace Vantor::platform
