#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Listener.h"
#include "platform/core/SmallBlocks.h"

namespace Vantor::platform {

/// Plain base of event-argument records handed to event handlers.
class EventArgs {
 public:
  virtual ~EventArgs() = default;
};

template <typename Signature>
class Delegate;

/// A multicast callback: listeners run in the order added; the same listener added twice runs twice.
/// A call in progress keeps the list it started with (adding or removing from inside a handler takes
/// effect at the next call). A handler that throws stops the call and the exception reaches the caller.
template <typename... Args>
class Delegate<void(Args...)> {
 public:
  using ListenerType = Listener<void(Args...)>;

  Delegate() = default;

  /// Appends a listener; an empty listener is ignored.
  void Add(ListenerType listener) {
    if (!listener) return;
    // A list held by nobody else (no call in progress, no copy of this delegate) grows in place.
    if (list_ && list_.use_count() == 1) {
      Owned().push_back(std::move(listener));
      return;
    }
    auto next = list_ ? std::allocate_shared<List>(SmallBlockAllocator<List>(), *list_)
                      : std::allocate_shared<List>(SmallBlockAllocator<List>());
    next->push_back(std::move(listener));
    list_ = std::move(next);
  }

  /// Removes the last added listener equal to `listener` (one occurrence); false when none is equal.
  bool Remove(const ListenerType& listener) {
    if (!list_ || !listener) return false;
    for (size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == listener) {
        if (list_.use_count() == 1) {
          List& own = Owned();
          own.erase(i);
          if (own.empty()) list_ = nullptr;
          return true;
        }
        auto next = std::allocate_shared<List>(SmallBlockAllocator<List>(), *list_);
        next->erase(i);
        list_ = next->empty() ? nullptr : std::move(next);
        return true;
      }
    }
    return false;
  }

  Delegate& operator+=(ListenerType listener) {
    Add(std::move(listener));
    return *this;
  }
  Delegate& operator-=(const ListenerType& listener) {
    Remove(listener);
    return *this;
  }

  void Clear() { list_.reset(); }
  bool empty() const { return !list_ || list_->empty(); }
  explicit operator bool() const { return !empty(); }
  size_t Count() const { return list_ ? list_->size() : 0; }
  bool Contains(const ListenerType& listener) const {
    if (!list_) return false;
    for (size_t i = 0; i < list_->size(); ++i)
      if ((*list_)[i] == listener) return true;
    return false;
  }

  /// Calls every listener in the order added, on the list as it stood when the call began.
  void Invoke(Args... args) const {
    auto snapshot = list_;  // shared, not copied: no allocation per call
    if (!snapshot) return;
    for (size_t i = 0; i < snapshot->size(); ++i) (*snapshot)[i](args...);
  }
  void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

 private:
  // The listeners in the order added. Most lists hold one or two, which sit in the list's own block (made
  // with its shared count): a first listener costs one allocation, not two.
  class List {
   public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const ListenerType& operator[](size_t i) const { return i < kInline ? head_[i] : tail_[i - kInline]; }
    ListenerType& operator[](size_t i) { return i < kInline ? head_[i] : tail_[i - kInline]; }
    void push_back(ListenerType listener) {
      if (count_ < kInline)
        head_[count_] = std::move(listener);
      else
        tail_.push_back(std::move(listener));
      ++count_;
    }
    /// Removes the listener at `at`; the later ones move up, keeping their order.
    void erase(size_t at) {
      for (size_t i = at; i + 1 < count_; ++i) (*this)[i] = std::move((*this)[i + 1]);
      if (count_ > kInline)
        tail_.pop_back();
      else
        head_[count_ - 1] = ListenerType();
      --count_;
    }

   private:
    static constexpr size_t kInline = 2;
    size_t count_ = 0;
    std::array<ListenerType, kInline> head_;
    std::vector<ListenerType> tail_;
  };

  // The list this delegate alone holds; it was made modifiable and is shared only as const.
  List& Owned() { return const_cast<List&>(*list_); }

  std::shared_ptr<const List> list_;
};

}  // namespace Vantor::platform
