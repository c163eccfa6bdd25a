#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/IBaseState.h"
#include "platform/core/SmallBlocks.h"

namespace Vantor {

/// Switches an owner between states registered under keys. The machine shares ownership of its states: a
/// state removed while current stays alive (and current) until the machine moves on, and a hook may change
/// state, or remove its own state, without pulling the object from under the running call.
template <typename T1, typename T2>
class BaseStateMachine : public platform::SmallBlockAllocated {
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
    if (!state || Find(state->StateKey) != nullptr) return;
    if (count_ < kInline) {
      Entry& entry = inline_[count_++];
      entry.key = state->StateKey;
      entry.state = std::move(state);
      return;
    }
    more_.push_back(Entry{state->StateKey, std::move(state)});
  }

  /// Removes whatever state is registered under the given state's key. Runs no hook; the current and the
  /// previous state stay as they are, also when the removed one is current.
  void RemoveState(const State& state) {
    Entry* entry = Find(state.StateKey);
    if (entry == nullptr) return;
    // The last entry takes the freed place: keys are unique, so their order decides nothing.
    Entry& last = more_.empty() ? inline_[count_ - 1] : more_.back();
    if (entry != &last) *entry = std::move(last);
    if (more_.empty()) {
      inline_[--count_] = Entry{};
    } else {
      more_.pop_back();
    }
  }

  /// Enters the key's state when it is registered and no state is current yet.
  void SetDefaultState(const T1& key) {
    if (mCurrentState || Find(key) == nullptr) return;
    ChangeState(key);
  }

  State* GetState(const T1& key) const {
    const Entry* entry = Find(key);
    return entry == nullptr ? nullptr : entry->state.get();
  }

  /// Leaves the current state and enters the key's state; false, with no hook run, for an unknown key.
  /// Changing to the current key leaves and re-enters it and records it as previous; callers that must not
  /// re-enter test the key themselves. The new state is current before its OnEnter runs, so OnEnter may
  /// change state again; inside OnLeave the leaving state is still current.
  /// `userData` is handed to the new state's OnEnter; without it OnEnter gets an empty std::any.
  bool ChangeState(const T1& stateKey, const std::any& userData) {
    const Entry* entry = Find(stateKey);
    if (entry == nullptr) return false;
    std::shared_ptr<State> next = entry->state;
    if (std::shared_ptr<State> leaving = mCurrentState) {
      leaving->OnLeave(_entity);
      mPrevState = std::move(leaving);
    }
    mCurrentState = next;
    if (keyMirror_ != nullptr) *keyMirror_ = next->StateKey;
    next->OnEnter(_entity, userData);
    return true;
  }

  bool ChangeState(const T1& stateKey) { return ChangeState(stateKey, noUserData_); }

  /// Updates the current state, if any.
  void Update(float delta) {
    if (std::shared_ptr<State> current = mCurrentState) current->OnUpdate(_entity, delta);
  }

 private:
  struct Entry {
    T1 key{};
    std::shared_ptr<State> state;
  };
  // A machine has a handful of states: the first few sit in the machine itself, found by a walk.
  static constexpr size_t kInline = 4;

  static inline const std::any noUserData_{};

  const Entry* Find(const T1& key) const {
    for (size_t i = 0; i < count_; ++i)
      if (inline_[i].key == key) return &inline_[i];
    for (const Entry& entry : more_)
      if (entry.key == key) return &entry;
    return nullptr;
  }
  Entry* Find(const T1& key) { return const_cast<Entry*>(std::as_const(*this).Find(key)); }

  T2 _entity;
  std::shared_ptr<State> mCurrentState;
  std::shared_ptr<State> mPrevState;
  std::array<Entry, kInline> inline_{};
  size_t count_ = 0;
  std::vector<Entry> more_;
  T1* keyMirror_ = nullptr;
};

}  // namespace Vantor
