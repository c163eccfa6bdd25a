#pragma once

#include <cstdint>

#include "platform/anim/Fwd.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class Engine;

/// Base of the components the animation system steps: animators, clip animations, skeletal players.
/// A component joins when it is made and is stepped each frame while active and enabled, in creation
/// order, with the scaled frame time (or the unscaled one when `unscaledTime` is set). One that has
/// nothing to do leaves the system's list (`Sleep`, or `NeedsStep` false when visited) and joins it again
/// at its place in creation order when it has (`Wake`): idle ones cost nothing per frame.
class AnimatedComponent : public Component {
 public:
  AnimatedComponent();

  /// Follow the unscaled frame time (interface animations that run while the game is paused).
  bool unscaledTime = false;

 protected:
  friend class AnimationSystem;
  /// One frame of `dt` seconds.
  virtual void StepAnimation(float dt) = 0;
  /// False when a step would do nothing; the system then drops the component until its next Wake.
  virtual bool NeedsStep() const { return true; }
  /// Joins the stepped list again (at once, at the place of its creation order); cheap when listed.
  void Wake();

 private:
  uint64_t sequence_ = 0;  // creation order
  bool listed_ = false;
};

/// Steps every animated component once per frame, after the components' updates (an Engine hook at
/// FramePhase::Update, after the tweens). Added on first use while an engine runs, or by Install; it goes
/// with its engine. Each component's step runs inside a catch that logs and goes on.
class AnimationSystem {
 public:
  static void Install(Engine& engine);
  /// Registers the component types by name for templates: "Animator", "ClipAnimation", "SkeletonAnimation".
  static void RegisterComponents();

  static void Add(AnimatedComponent* component);
  /// One step of every live component (the hook calls it with the frame times).
  static void Update(float scaledDt, float unscaledDt);
  /// The components in the stepped list (idle ones have left it).
  static int32_t Count();
  static void Clear();

 private:
  friend class AnimatedComponent;
  static void EnsureInstalled();
  static void Insert(AnimatedComponent* component);
};

}  // namespace Vantor::platform
