#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/runtime/Coroutine.h"

namespace Vantor::platform {

namespace detail {

void LogTaskFailure(const std::exception_ptr& error);

template <typename T>
struct TaskValue {
  std::optional<T> value;
  template <typename U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};
template <>
struct TaskValue<void> {
  void return_void() {}
};

}  // namespace detail

/// An awaitable asynchronous result. A task starts at once when called and runs up to its first wait;
/// awaiting it gives its value, or rethrows its exception in the awaiter. The Task object owns the running
/// frame: dropping it stops the work, unless it was handed to the engine with Forget(). Tasks are not bound to
/// a component; pass a cancellation token (GetCancellationTokenOnDestroy) to their waits.
///
///     Task<int> CountDown(CancellationToken token) { co_await WaitForSeconds(1, token); co_return 3; }
template <typename T = void>
class Task {
 public:
  struct promise_type : PromiseBase, detail::TaskValue<T> {
    bool detached = false;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.continuation) return p.continuation;
        if (p.detached) {
          if (p.error) detail::LogTaskFailure(p.error);
          Scheduler::Get().RemoveDetached(h);
          h.destroy();
        }
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->error = std::current_exception(); }
  };

  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Drop();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Task() { Drop(); }

  bool isDone() const { return !handle_ || handle_.done(); }
  /// True when the task ended with an exception.
  bool isFaulted() const { return handle_ && handle_.done() && handle_.promise().error != nullptr; }
  /// The value of a finished task; rethrows its exception. Calling it before the end throws std::logic_error.
  decltype(auto) result() const {
    if (!handle_ || !handle_.done()) throw std::logic_error("Task is not finished");
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    if constexpr (!std::is_void_v<T>) return *handle_.promise().value;
  }

  /// Lets the task run to its end on its own; its exception, if any, is logged (cancellation quietly).
  void Forget() {
    if (!handle_) return;
    auto h = std::exchange(handle_, {});
    if (h.done()) {
      if (h.promise().error) detail::LogTaskFailure(h.promise().error);
      h.destroy();
      return;
    }
    h.promise().detached = true;
    Scheduler::Get().AddDetached(h);
  }

  struct Awaiter {
    std::coroutine_handle<promise_type> task;
    bool await_ready() const noexcept { return !task || task.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { task.promise().continuation = awaiting; }
    T await_resume() const {
      if (!task) throw std::logic_error("Task was moved away");
      if (task.promise().error) std::rethrow_exception(task.promise().error);
      if constexpr (!std::is_void_v<T>) return std::move(*task.promise().value);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

  /// A finished task holding a value.
  template <typename U = T>
  static Task FromResult(U value) requires(!std::is_void_v<T>) {
    co_return value;
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Drop() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

/// A task finished from outside, for callback-based operations: the task completes at the next coroutine
/// phase after SetResult or SetException.
template <typename T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<State>()) {}

  template <typename U = T>
  void SetResult(U value) requires(!std::is_void_v<T>) {
    if (state_->done) return;
    state_->value.emplace(std::move(value));
    state_->done = true;
  }
  void SetResult() requires std::is_void_v<T> { state_->done = true; }
  void SetException(std::exception_ptr error) {
    if (state_->done) return;
    state_->error = std::move(error);
    state_->done = true;
  }
  bool isDone() const { return state_->done; }

  /// A task that finishes with the result; each call gives a new task over the same result.
  Task<T> GetTask(CancellationToken token = {}) const { return Await(state_, std::move(token)); }

 private:
  struct State {
    bool done = false;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr error;
  };
  static Task<T> Await(std::shared_ptr<State> state, CancellationToken token) {
    State* raw = state.get();  // kept alive by the parameter for the whole frame
    WaitAwaiter wait = WaitUntil([raw] { return raw->done; }, std::move(token));
    co_await wait;
    if (state->error) std::rethrow_exception(state->error);
    if constexpr (!std::is_void_v<T>) co_return *state->value;
  }
  std::shared_ptr<State> state_;
};

}  // namespace Vantor::platform
