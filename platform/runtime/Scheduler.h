#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/runtime/Cancellation.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// What every coroutine frame of ours carries, so that waits can find their way back.
struct PromiseBase {
  uint64_t waitId = 0;  // the scheduler wait this frame is suspended in (0: none)
  int32_t rootId = 0;   // the started coroutine this frame runs for (0: a task)
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  ~PromiseBase();
};

enum class WaitKind : int32_t { NextFrame = 0, Seconds = 1, SecondsRealtime = 2, Predicate = 3, EndOfFrame = 4 };

/// Resumes suspended coroutines and tasks at their frame phase, and keeps the coroutines started on
/// components. The engine drives it; game code uses StartCoroutine, the waits and Task.
class Scheduler {
 public:
  static Scheduler& Get();

  struct WaitSpec {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0.0;
    std::function<bool()> predicate;
    CancellationToken token;
  };
  /// Registers a suspended frame; `cancelled` and `error` live in the awaiter and are written before resuming.
  uint64_t Register(WaitSpec spec, std::coroutine_handle<> handle, PromiseBase& promise, bool* cancelled,
                    std::exception_ptr* error);
  void Unregister(uint64_t id);

  /// Coroutines started on components.
  /// Takes over the frame and runs it to its first suspension; gives 0 when the owner cannot run coroutines.
  int32_t StartRoot(Component* owner, std::coroutine_handle<> handle, PromiseBase& promise);
  void StopRoot(int32_t id);
  void StopRoots(const Component* owner);
  bool IsRootRunning(int32_t id) const;
  void OnRootFinished(int32_t id);

  /// Tasks left to run on their own (`Task::Forget`); destroyed by Reset if never finished.
  void AddDetached(std::coroutine_handle<> handle);
  void RemoveDetached(std::coroutine_handle<> handle);

  /// The frame's and the frame end's resumes; mostly nothing waits and no coroutine runs, and they return at once.
  void ResumeFrame() {
    if (!waits_.empty() || !roots_.empty()) Resume(false);
  }
  void ResumeEndOfFrame() {
    if (!waits_.empty() || !roots_.empty()) Resume(true);
  }
  void Reset();

 private:
  struct Wait {
    uint64_t id;
    WaitSpec spec;
    std::coroutine_handle<> handle;
    uint64_t* waitSlot;
    bool* cancelled;
    std::exception_ptr* error;
    int32_t frame;
    int32_t rootId;
    bool active;
  };
  struct Root {
    int32_t id;
    Ref<Component> owner;
    std::coroutine_handle<> handle;
    PromiseBase* promise;
    bool finished = false;  // ended, or asked to stop: destroyed once no coroutine code is on the stack
    bool dead = false;
  };
  void Resume(bool endOfFrame);
  void CheckOwners();
  void Sweep();
  void DestroyRoot(Root& root);
  Root* FindRoot(int32_t id);

  std::vector<Wait> waits_;
  std::vector<std::unique_ptr<Root>> roots_;
  std::vector<std::coroutine_handle<>> detached_;
  uint64_t nextWaitId_ = 1;
  int32_t nextRootId_ = 1;
  int32_t depth_ = 0;  // resumes in progress: frames are only destroyed at depth 0
};

}  // namespace Vantor::platform
