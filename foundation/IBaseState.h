#pragma once

#include <any>
#include <utility>

namespace Vantor {

/// A state registered in a BaseStateMachine under StateKey. T1 is the key type, T2 the owner handed to every
/// hook (a pointer to the owner in practice). The base hooks do nothing; the machine never calls OnInit, a
/// derived state may use it on its own.
template <typename T1, typename T2>
class IBaseState {
 public:
  IBaseState() = default;
  explicit IBaseState(T1 key) : StateKey(std::move(key)) {}
  virtual ~IBaseState() = default;

  virtual void OnInit(T2 /*entity*/) {}
  virtual void OnEnter(T2 /*entity*/, const std::any& /*userData*/) {}
  virtual void OnUpdate(T2 /*entity*/, float /*deltaTime*/) {}
  virtual void OnLeave(T2 /*entity*/) {}

  /// The key the state registers under; each derived state sets it in its constructor.
  T1 StateKey{};
};

}  // namespace Vantor
