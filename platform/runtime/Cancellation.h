#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/Object.h"

namespace Vantor::platform {

/// Thrown into an awaiting coroutine or task when its cancellation token fires. A coroutine or a forgotten
/// task that ends with it ends quietly (no log line).
class OperationCanceledError : public std::runtime_error {
 public:
  OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

/// A cancellation signal that waits check each frame. The default token never fires.
class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const {
    return state_ != nullptr && (state_->cancelled || (state_->bound != nullptr && state_->bound->object == nullptr));
  }
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
  }

 private:
  friend class CancellationTokenSource;
  friend CancellationToken GetCancellationTokenOnDestroy(const Object& object);
  struct State {
    bool cancelled = false;
    std::shared_ptr<ObjectHandle> bound;  // fires once this object is destroyed
  };
  explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

/// Fires its tokens on Cancel().
class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<CancellationToken::State>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel() { state_->cancelled = true; }
  bool IsCancellationRequested() const { return state_->cancelled; }

 private:
  std::shared_ptr<CancellationToken::State> state_;
};

/// A token that fires once the object (a scene object or component) is destroyed.
inline CancellationToken GetCancellationTokenOnDestroy(const Object& object) {
  auto state = std::make_shared<CancellationToken::State>();
  state->bound = object.handle();
  return CancellationToken(std::move(state));
}

}  // namespace Vantor::platform
