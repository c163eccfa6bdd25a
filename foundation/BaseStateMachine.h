#pragma once

#include <any>
#include <map>
#include <memory>
#include <utility>

#include "foundation/IBaseState.h"

namespace Vantor {

/// Switches an owner between states registered under keys. The machine shares ownership of its states: a
/// state removed while current stays alive (and current) until the machine moves on, and a hook may change
/// state, or remove its own state, without pulling the object from under the running call.
template <typename T1, typename T2>
class BaseStateMachine {
 public:
  using State = IBaseState<T1, T2>;

  explicit BaseStateMachine(T2 entity) : _entity(std::move(entity)) {}

  T2 Entity() const { return _entity; }
  /// The state now entered; null until the first change.
  State* CurrentState() const { return mCurrentState.get(); }
  /// The state left by the last change that had a current state; null until then.
  State* PrevState() const { return mPrevState.get(); }
  /// Keeps `*mirror` equal to the current state's key from now on (written as each state becomes current,
  /// before its OnEnter), so that the owner reads the key without reaching the state. The owner keeps
  /// `mirror` alive as long as the machine.
  void MirrorCurrentKey(T1* mirror) {
    keyMirror_ = mirror;
    if (mirror != nullptr && mCurrentState) *mirror = mCurrentState->StateKey;
  }

  /// Registers the state under its key unless one is already there: the first state for a key stays.
  /// Runs no hook and leaves the current state as it is.
  void AddState(std::shared_ptr<State> state) {
    if (!state) return;
    stateDict.try_emplace(state->StateKey, std::move(state));
  }

  /// Removes whatever state is registered under the given state's key. Runs no hook; the current and the
  /// previous state stay as they are, also when the removed one is current.
  void RemoveState(const State& state) { stateDict.erase(state.StateKey); }

  /// Enters the key's state when it is registered and no state is current yet.
  void SetDefaultState(const T1& key) {
    if (mCurrentState || stateDict.find(key) == stateDict.end()) return;
    ChangeState(key, std::any{});
  }

  State* GetState(const T1& key) const {
    auto it = stateDict.find(key);
    return it == stateDict.end() ? nullptr : it->second.get();
  }

  /// Leaves the current state and enters the key's state; false, with no hook run, for an unknown key.
  /// Changing to the current key leaves and re-enters it and records it as previous; callers that must not
  /// re-enter test the key themselves. The new state is current before its OnEnter runs, so OnEnter may
  /// change state again; inside OnLeave the leaving state is still current.
  bool ChangeState(const T1& stateKey, std::any userData = {}) {
    auto it = stateDict.find(stateKey);
    if (it == stateDict.end()) return false;
    std::shared_ptr<State> next = it->second;
    if (std::shared_ptr<State> leaving = mCurrentState) {
      leaving->OnLeave(_entity);
      mPrevState = std::move(leaving);
    }
    mCurrentState = next;
    if (keyMirror_ != nullptr) *keyMirror_ = next->StateKey;
    next->OnEnter(_entity, userData);
    return true;
  }

  /// Updates the current state, if any.
  void Update(float delta) {
    if (std::shared_ptr<State> current = mCurrentState) current->OnUpdate(_entity, delta);
  }

 private:
  T2 _entity;
  std::shared_ptr<State> mCurrentState;
  std::shared_ptr<State> mPrevState;
  std::map<T1, std::shared_ptr<State>> stateDict;
  T1* keyMirror_ = nullptr;
};

}  // namespace Vantor
