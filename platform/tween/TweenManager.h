#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Fwd.h"

namespace Vantor::platform {

class Engine;
class Object;

/// Holds every running top-level tween and steps them once per frame, in the order they were created,
/// after the components' updates (an Engine hook at FramePhase::Update). The hook is added on the first
/// tween made while an engine runs, or by Install; when that engine goes, its tweens go with it (no
/// callbacks). A tween made during the tween step first moves in the next frame.
///
/// Kill calls are safe at any time, also from inside tween callbacks: killed tweens are skipped at once
/// and dropped at the end of the step.
class TweenManager {
 public:
  /// Hooks the manager into `engine` (done automatically on first use).
  static void Install(Engine& engine);

  /// Adds a new tween to be stepped; the Tweens helpers call it.
  static void Add(const TweenPtr& tween);

  /// Kills every tween whose target is `target` (sequences holding a tween of it included); with
  /// `complete` each first jumps to its end. Returns the number killed.
  static int32_t Kill(const Object& target, bool complete = false);
  static int32_t KillById(std::string_view id, bool complete = false);
  static int32_t KillAll(bool complete = false);
  /// Completes every tween of `target` (see Tween::Complete).
  static int32_t Complete(const Object& target);
  static bool IsTweening(const Object& target);
  /// The live tweens of `target`.
  static std::vector<TweenPtr> TweensOf(const Object& target);
  /// Live top-level tweens.
  static int32_t ActiveCount();

  /// One step of every tween: scaled tweens move `scaledDt`, unscaled ones `unscaledDt`, both times the
  /// global time scale. The engine hook calls it with the frame times; benchmarks may call it directly.
  static void Update(float scaledDt, float unscaledDt);

  /// A factor on every tween's time (default 1).
  static float timeScale();
  static void set_timeScale(float scale);
  /// The ease of tweens that set none (default out-quad; sequences default to linear).
  static Ease defaultEase();
  static void set_defaultEase(Ease ease);

  /// Drops every tween without callbacks (engine teardown, tests).
  static void Clear();

 private:
  static void EnsureInstalled();
};

}  // namespace Vantor::platform
