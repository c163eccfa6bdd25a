#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Fwd.h"

namespace Vantor::platform {

/// What a tween does at the end of a loop: start over, or play back the other way.
enum class LoopType : int32_t { Restart = 0, Yoyo = 1 };
/// Which frame time moves a tween: the scaled one (stops with a time scale of 0) or the unscaled one.
enum class TweenTime : int32_t { Scaled = 0, Unscaled = 1 };

/// Settings of a new tween, filled on the stack and passed by const&. A bare float converts to a def
/// with that duration, so `Tweens::LocalMove(t, p, 0.3f)` and `Tweens::LocalMove(t, p, def)` both read.
struct TweenDef {
  TweenDef() = default;
  TweenDef(float duration_) : duration(duration_) {}  // NOLINT: a duration alone is a def

  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = Ease::Unset;
  int32_t loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  TweenTime time = TweenTime::Scaled;
  float timeScale = 1.0f;
  bool relative = false;  // the end value is an offset from the start value
  bool autoKill = true;   // false: a completed tween stays (paused at its end) until killed
  std::string id;         // for TweenManager::KillById
  Ref<Object> target;     // for kill by target; a destroyed target kills the tween (helpers set it)
  Ref<Object> link;       // another object whose destruction kills the tween
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

/// A running animation of values over time. Tweens are stepped by TweenManager once per frame with the
/// engine's frame time. The manager (or the sequence a tween was put in) holds the tween; callers may keep
/// the returned shared pointer: control calls on a killed tween do nothing.
///
/// Timing: after `delay`, one loop lasts `duration`; `loops` loops run (Restart or Yoyo), then the tween
/// completes and, with autoKill, is killed. Callbacks fire in this order: start (once, when the delay has
/// passed and the start values are read), update (after each step), step complete (each loop), complete,
/// kill. A callback, getter or setter that throws is logged and its tween killed. Completing or killing
/// from inside any callback is safe. A tween whose target (or link) is destroyed is killed before it
/// touches anything, and never runs again.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings (fluent). Changing them after the start is allowed but takes effect from the next step.
  Tween& SetEase(Ease ease);
  /// A custom curve from [0, 1] to the eased fraction.
  Tween& SetEase(std::function<float(float)> curve);
  Tween& SetEaseParams(float overshoot, float period);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
  Tween& SetTime(TweenTime time);
  Tween& SetTimeScale(float scale);
  Tween& SetId(std::string id);
  Tween& SetTarget(Ref<Object> target);
  Tween& SetLink(Ref<Object> link);
  Tween& SetRelative(bool relative = true);
  Tween& SetAutoKill(bool autoKill);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);
  /// Takes every setting of `def` except the duration.
  Tween& Apply(const TweenDef& def);

  /// Kills the tween; with `complete` it first jumps to its end and fires complete. A tween inside a
  /// sequence is controlled by its sequence: killing it alone is refused with a warning.
  void Kill(bool complete = false);
  /// Jumps to the end (the end of the current loop for endless loops), fires complete and, with autoKill, kills.
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsStarted() const { return started_; }
  bool IsNested() const { return nested_; }
  float duration() const { return static_cast<float>(duration_); }
  /// Delay plus all loops; infinite for endless loops.
  float FullDuration() const;
  float delay() const { return static_cast<float>(delay_); }
  int32_t loops() const { return loops_; }
  int32_t completedLoops() const { return static_cast<int32_t>(completedLoops_); }
  /// Seconds played since the delay ended, loops included.
  float elapsed() const { return static_cast<float>(elapsed_); }
  TweenTime time() const { return time_; }
  const std::string& id() const { return id_; }
  Object* target() const { return target_.get(); }

  /// Whether `object` is this tween's target (or, for a sequence, the target of a tween inside it).
  virtual bool UsesTarget(const Object* object) const;

 protected:
  Tween();

  /// Reads the start values (called once, when the tween first plays past its delay).
  virtual void Startup() {}
  /// Shows the tween at `eased` (the eased fraction of the loop, mirrored on the way back of a yoyo);
  /// `fraction` is the same before easing.
  virtual void Apply(float eased, float fraction) = 0;
  /// False when the target or link (or for a sequence, any inner target) has been destroyed.
  virtual bool TargetsAlive() const;
  /// Called when a loop ends and the next one begins.
  virtual void OnLoopEnded() {}
  virtual void OnKilled() {}

  /// Moves to `total` seconds after the delay (clamped to the loops) and fires the callbacks on the way.
  /// Inner tweens of a sequence move both ways; a top-level tween only forward.
  void Goto(double total);
  /// Runs `f` inside a catch: an exception is logged and the tween killed; false then.
  template <class F>
  bool Guarded(F&& f) {
    try {
      f();
      return true;
    } catch (const std::exception& error) {
      LogFailure(&error);
    } catch (...) {
      LogFailure(nullptr);
    }
    KillNow();
    return false;
  }
  static void LogFailure(const std::exception* error);
  void Fire(const Callback& callback);
  void KillNow();
  void SetNested() { nested_ = true; }
  float EaseValue(float fraction) const;
  LoopType loopType() const { return loopType_; }
  bool killed() const { return killed_; }

  double duration_ = 0.0;

 private:
  friend class TweenManager;
  friend class Sequence;

  /// A frame of `dt` seconds for a top-level tween (the manager picks scaled or unscaled time).
  void Step(float dt);
  void RenderLoop(double position, int64_t loop);
  double TotalLoopsDuration() const;

  double delay_ = 0.0;
  double delayElapsed_ = 0.0;
  double elapsed_ = 0.0;
  int64_t completedLoops_ = 0;
  int32_t loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  TweenTime time_ = TweenTime::Scaled;
  float timeScale_ = 1.0f;
  Ease ease_ = Ease::Unset;
  std::function<float(float)> customEase_;
  float overshoot_ = 1.70158f;
  float period_ = 0.0f;
  bool relative_ = false;
  bool autoKill_ = true;
  std::string id_;
  Ref<Object> target_;
  Ref<Object> link_;
  bool hasTarget_ = false;
  bool hasLink_ = false;
  Callback onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;

  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
  bool completing_ = false;

 protected:
  bool relative() const { return relative_; }
};

}  // namespace Vantor::platform
