#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Time.h"

namespace Vantor::platform {

/// A routine that runs across frames (C++20 coroutine), started on a component:
///
///     Coroutine Blink(Ref<Sprite> s) { while (true) { s->Toggle(); co_await WaitForSeconds(0.5f); } }
///     StartCoroutine(*this, Blink(sprite));
///
/// It runs at once up to its first wait, then resumes in the frame's coroutine phase. It stops when stopped,
/// when its component is destroyed or its object becomes inactive (checked each frame before resuming).
/// A routine that throws is logged at the exception level and ends. Awaiting another Coroutine runs it as
/// part of this one (its exception reaches the awaiter).
///
/// Compiler note (g++ 12): a temporary with a destructor made inside a `co_await` expression is destroyed
/// twice, e.g. `co_await WaitUntil([ptr = sharedPtr] { ... })` or `co_await Foo(Bar{text})`. Build such an
/// argument or the awaiter into a local first (`auto wait = WaitUntil(pred); co_await wait;`). Lambdas that
/// capture only references or plain values, and arguments passed as named variables, are fine.
class Coroutine {
 public:
  struct promise_type : PromiseBase {
    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.rootId != 0) Scheduler::Get().OnRootFinished(p.rootId);
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Coroutine() {
    if (handle_) handle_.destroy();
  }

  struct Awaiter {
    std::coroutine_handle<promise_type> child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
      child.promise().rootId = parent.promise().rootId;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() const {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  Awaiter operator co_await() && noexcept { return Awaiter{handle_}; }

  /// Hands the frame over (StartCoroutine uses it).
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

 private:
  explicit Coroutine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

/// A started coroutine, for StopCoroutine.
struct CoroutineHandle {
  int32_t id = 0;
  bool isRunning() const { return id != 0 && Scheduler::Get().IsRootRunning(id); }
  explicit operator bool() const { return id != 0; }
};

/// Starts a routine on a component. On a destroyed component or an inactive object the routine does not
/// start: an error is logged and the handle is empty.
CoroutineHandle StartCoroutine(Component& owner, Coroutine routine);
/// Stops a started routine; stopping one that already ended does nothing. Safe from inside the routine
/// itself (it ends at its next wait).
void StopCoroutine(CoroutineHandle handle);
void StopAllCoroutines(const Component& owner);

/// The awaitable of every wait: suspends the frame in the scheduler until its condition holds. When its
/// token fires the awaiting frame gets OperationCanceledError; a throwing predicate hands its exception on.
class WaitAwaiter {
 public:
  explicit WaitAwaiter(Scheduler::WaitSpec spec) : spec_(std::move(spec)) {}
  bool await_ready() {
    if (spec_.token.IsCancellationRequested()) {
      cancelled_ = true;
      return true;
    }
    if (spec_.kind == WaitKind::Predicate) {
      try {
        return spec_.predicate();
      } catch (...) {
        error_ = std::current_exception();
        return true;
      }
    }
    return false;
  }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    PromiseBase& promise = h.promise();
    promise.waitId = Scheduler::Get().Register(std::move(spec_), h, promise, &cancelled_, &error_);
  }
  void await_resume() const {
    if (error_) std::rethrow_exception(error_);
    if (cancelled_) throw OperationCanceledError();
  }

 private:
  Scheduler::WaitSpec spec_;
  bool cancelled_ = false;
  std::exception_ptr error_;
};

/// Resumes in the next frame's coroutine phase.
inline WaitAwaiter NextFrame(CancellationToken token = {}) {
  return WaitAwaiter({WaitKind::NextFrame, 0.0, {}, std::move(token)});
}
/// Resumes in the first later frame whose scaled time has gone `seconds` past now.
inline WaitAwaiter WaitForSeconds(float seconds, CancellationToken token = {}) {
  return WaitAwaiter({WaitKind::Seconds, Time::timeAsDouble() + static_cast<double>(seconds), {}, std::move(token)});
}
/// The same in unscaled time.
inline WaitAwaiter WaitForSecondsRealtime(float seconds, CancellationToken token = {}) {
  return WaitAwaiter(
      {WaitKind::SecondsRealtime, Time::unscaledTimeAsDouble() + static_cast<double>(seconds), {}, std::move(token)});
}
/// Goes on at once when the predicate already holds; otherwise checks it once a frame.
inline WaitAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {}) {
  return WaitAwaiter({WaitKind::Predicate, 0.0, std::move(predicate), std::move(token)});
}
inline WaitAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {}) {
  return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token));
}
/// Resumes at the end of this frame (after the late updates), or of the next one when asked from there.
inline WaitAwaiter WaitForEndOfFrame(CancellationToken token = {}) {
  return WaitAwaiter({WaitKind::EndOfFrame, 0.0, {}, std::move(token)});
}
/// Waits for an operation: anything with `bool isDone() const` (load handles, web requests). The operation
/// must outlive the wait.
template <typename Operation>
WaitAwaiter WaitFor(const Operation& operation, CancellationToken token = {}) {
  return WaitUntil([&operation] { return operation.isDone(); }, std::move(token));
}

}  // namespace Vantor::platform
