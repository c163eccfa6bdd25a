#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace Vantor::platform {

/// Where in a frame a hook runs. Other modules hook in here: input at Input, tweens and animators at Update,
/// web requests and file loads at Poll (just before coroutines resume), presenters at Present.
enum class FramePhase : int32_t {
  Input = 0,        // first in the frame
  FixedUpdate = 1,  // after the components' fixed updates, once per fixed step
  Update = 2,       // after the components' updates
  Poll = 3,         // after Update hooks, before coroutines and tasks resume
  LateUpdate = 4,   // after the components' late updates
  EndOfFrame = 5,   // after end-of-frame waits, before the deferred destroys
  Present = 6,      // last: the frame's model is final
};

/// The frame driver. One engine lives at a time; it owns the scene graph's state for its life and tears
/// everything down when it goes. One frame, `Step(dt)`, runs in this order:
///  1. frame count and times advance (dt scaled by the time scale);
///  2. Input hooks;
///  3. starts pending, then the fixed steps that the accumulated scaled time allows, each: FixedUpdate of the
///     components, then FixedUpdate hooks;
///  4. starts pending, Update of the components in creation order, then Update hooks;
///  5. Poll hooks, then coroutines and tasks resume (next frame, seconds, predicates, operations);
///  6. LateUpdate of the components, then LateUpdate hooks;
///  7. end-of-frame waits resume, EndOfFrame hooks, then the destroys requested during the frame;
///  8. Present hooks; the memory of destroyed objects is released.
/// Every hook is called inside a catch that logs the exception and goes on.
class Engine {
 public:
  using Hook = std::function<void()>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The live engine, or null.
  static Engine* Current();

  /// Runs one frame of `dt` unscaled seconds.
  void Step(float dt);
  /// The program's loop: steps frames in real time at the target frame rate until Application::Quit() is
  /// requested or `maxFrames` frames have run (-1: no limit). Returns the frames run.
  int32_t RunRealTime(int32_t maxFrames = -1);

  /// Adds a hook to a phase; hooks of one phase run by `order`, then in the order added. Returns a key for
  /// RemoveHook. Safe to call from a hook: a hook added now first runs at its phase's next pass.
  int32_t AddHook(FramePhase phase, Hook hook, int32_t order = 0);
  void RemoveHook(int32_t key);

  /// Destroys the object (scene object or component) at the end of the first frame whose scaled time has gone
  /// `seconds` past now; 0 or less is the end of this frame.
  void DestroyAfter(Object* object, float seconds);

  /// Application events, delivered to every enabled component on an active object.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  /// Sends the quit event once (also done by the destructor when not sent before).
  void SendQuit();

 private:
  struct HookEntry {
    int32_t key;
    FramePhase phase;
    int32_t order;
    // Held apart from the entry, so that a hook added during a pass (the list may grow and move) leaves the
    // running one in place; removed entries are dropped only after the frame.
    std::unique_ptr<Hook> hook;
    bool removed;
  };
  // Most phases hold no hook: those are passed without a call.
  void RunHooks(FramePhase phase) {
    const auto index = static_cast<size_t>(phase);
    if (index >= std::size(phaseHooks_) || phaseHooks_[index] != 0) RunHookPass(phase);
  }
  void RunHookPass(FramePhase phase);
  void DropRemovedHooks();
  int32_t* PhaseCount(FramePhase phase);  // null for a phase the frame never runs
  void RunTimedDestroys();

  std::vector<HookEntry> hooks_;  // sorted by phase, then order, then key
  // Per phase, the hooks not removed: a phase without any is passed at once.
  int32_t phaseHooks_[7] = {};
  // Some entry is marked removed and waits to be dropped.
  bool hooksRemoved_ = false;
  std::vector<std::pair<Ref<Object>, double>> timedDestroys_;  // in the order asked
  int32_t nextHookKey_ = 1;
  bool quitSent_ = false;
  bool stepping_ = false;
};

/// A frame hook that removes itself when it goes out of scope (or when the engine is gone first).
/// Keep one as a member of whatever owns the hook.
class ScopedHook {
 public:
  ScopedHook() = default;
  ScopedHook(FramePhase phase, Engine::Hook hook, int32_t order = 0);
  ScopedHook(ScopedHook&& o) noexcept : engine_(std::exchange(o.engine_, nullptr)), key_(std::exchange(o.key_, 0)) {}
  ScopedHook& operator=(ScopedHook&& o) noexcept;
  ~ScopedHook() { Reset(); }
  void Reset();
  explicit operator bool() const { return key_ != 0; }

 private:
  Engine* engine_ = nullptr;
  int32_t key_ = 0;
};

/// Destroy after a delay in scaled seconds, through the live engine (at once at the end of this frame when
/// no engine runs).
void Destroy(Object* object, float delaySeconds);
template <typename T>
void Destroy(const Ref<T>& ref, float delaySeconds) {
  Destroy(static_cast<Object*>(ref.get()), delaySeconds);
}

}  // namespace Vantor::platform
