#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/Listener.h"

namespace Vantor {

namespace relay_detail {
/// Logs the "fewer listeners than expected" guard line of a relay pass.
void LogFewerListeners(uint32_t index, uint32_t count);
}  // namespace relay_detail

/// A binding of one listener to a relay that can be switched off and on again.
class IRelayBinding {
 public:
  virtual ~IRelayBinding() = default;
  virtual bool enabled() const = 0;
  virtual bool allowDuplicates() const = 0;
  virtual void set_allowDuplicates(bool value) = 0;
  /// The persistent listener count of the bound relay (0 once the relay is gone).
  virtual uint32_t listenerCount() const = 0;
  /// Re-adds (true) or removes (false) the listener; returns whether the state changed.
  virtual bool Enable(bool enable) = 0;
};

template <typename TDelegate>
class RelayBinding;

/// The listener lists of a relay: persistent listeners (capacity 3, doubling) and one-time listeners
/// (no array until the first, then 1, doubling). Listeners are compared by identity (see Listener).
/// Slots at and beyond a count are always empty. Arrays only grow.
template <typename TDelegate>
class RelayBase {
 public:
  static constexpr int32_t InitialSize = 3;

  RelayBase() : _cap(InitialSize), _listeners(std::make_unique<TDelegate[]>(InitialSize)) {}
  virtual ~RelayBase() = default;
  RelayBase(const RelayBase&) = delete;
  RelayBase& operator=(const RelayBase&) = delete;

  uint32_t listenerCount() const { return _count; }
  uint32_t oneTimeListenersCount() const { return _onceCount; }
  /// Array sizes, for diagnostics: 3, 6, 12 ... and 0, 1, 2, 4 ...
  uint32_t capacity() const { return _cap; }
  uint32_t oneTimeCapacity() const { return _onceCap; }

  /// Whether an equal listener is among the persistent ones.
  bool Contains(const TDelegate& listener) const { return IndexOf(_listeners.get(), _count, listener) >= 0; }

  /// Appends to the persistent list; refuses (false) an equal listener already there unless duplicates are allowed.
  bool AddListener(TDelegate listener, bool allowDuplicates = false) {
    if (!allowDuplicates && IndexOf(_listeners.get(), _count, listener) >= 0) return false;
    if (_count == _cap) Grow(_listeners, _cap, _cap * 2);
    _listeners[_count++] = std::move(listener);
    return true;
  }

  /// AddListener that returns a binding for switching the listener off and on; none when refused.
  /// The binding does nothing once this relay is gone.
  std::unique_ptr<RelayBinding<TDelegate>> BindListener(TDelegate listener, bool allowDuplicates = false) {
    if (!AddListener(listener, allowDuplicates)) return nullptr;
    if (!_alive) _alive = std::make_shared<char>(0);
    return std::unique_ptr<RelayBinding<TDelegate>>(
        new RelayBinding<TDelegate>(this, _alive, std::move(listener), allowDuplicates));
  }

  /// Appends to the one-time list (called once at the next dispatch, then dropped).
  bool AddOnce(TDelegate listener, bool allowDuplicates = false) {
    if (!allowDuplicates && IndexOf(_listenersOnce.get(), _onceCount, listener) >= 0) return false;
    if (_onceCount == _onceCap) Grow(_listenersOnce, _onceCap, _onceCap == 0 ? 1 : _onceCap * 2);
    _listenersOnce[_onceCount++] = std::move(listener);
    return true;
  }

  /// Removes the first (lowest index) equal persistent listener.
  bool RemoveListener(const TDelegate& listener) {
    int32_t i = IndexOf(_listeners.get(), _count, listener);
    if (i < 0) return false;
    RemoveAt(_listeners.get(), _count, static_cast<uint32_t>(i));
    return true;
  }

  /// Removes the first equal one-time listener.
  bool RemoveOnce(const TDelegate& listener) {
    int32_t i = IndexOf(_listenersOnce.get(), _onceCount, listener);
    if (i < 0) return false;
    RemoveAt(_listenersOnce.get(), _onceCount, static_cast<uint32_t>(i));
    return true;
  }

  void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) {
    if (removePersistentListeners) {
      for (uint32_t i = 0; i < _cap; ++i) _listeners[i] = TDelegate();
      _count = 0;
    }
    if (removeOneTimeListeners && _onceCount > 0) {
      for (uint32_t i = 0; i < _onceCap; ++i) _listenersOnce[i] = TDelegate();
      _onceCount = 0;
    }
  }

 protected:
  // Empty slots (an empty listener that was added) are skipped by look-ups: they are never "equal".
  static int32_t IndexOf(const TDelegate* list, uint32_t count, const TDelegate& listener) {
    if (!listener) return -1;
    for (uint32_t i = 0; i < count; ++i)
      if (list[i] && list[i] == listener) return static_cast<int32_t>(i);
    return -1;
  }

  static void RemoveAt(TDelegate* list, uint32_t& count, uint32_t index) {
    for (uint32_t i = index + 1; i < count; ++i) list[i - 1] = std::move(list[i]);
    list[count - 1] = TDelegate();
    --count;
  }

  static void Grow(std::unique_ptr<TDelegate[]>& list, uint32_t& cap, uint32_t newCap) {
    auto grown = std::make_unique<TDelegate[]>(newCap);
    for (uint32_t i = 0; i < cap; ++i) grown[i] = std::move(list[i]);
    list = std::move(grown);
    cap = newCap;
  }

  bool _hasLink = false;
  uint32_t _cap;
  std::unique_ptr<TDelegate[]> _listeners;
  uint32_t _count = 0;
  std::unique_ptr<TDelegate[]> _listenersOnce;
  uint32_t _onceCount = 0;
  uint32_t _onceCap = 0;

 private:
  std::shared_ptr<char> _alive;  // made for the first binding; bindings hold it weakly
};

template <typename TDelegate>
class RelayBinding final : public IRelayBinding {
 public:
  bool enabled() const override { return _enabled; }
  bool allowDuplicates() const override { return _allowDuplicates; }
  void set_allowDuplicates(bool value) override { _allowDuplicates = value; }
  uint32_t listenerCount() const override { return _alive.expired() ? 0 : _relay->listenerCount(); }
  const TDelegate& listener() const { return _listener; }

  bool Enable(bool enable) override {
    if (_alive.expired()) return false;
    if (enable) {
      if (_enabled) return false;
      if (!_relay->AddListener(_listener, _allowDuplicates)) return false;
      _enabled = true;
      return true;
    }
    if (!_enabled) return false;
    if (!_relay->RemoveListener(_listener)) return false;
    _enabled = false;
    return true;
  }

 private:
  friend class RelayBase<TDelegate>;
  RelayBinding(RelayBase<TDelegate>* relay, std::weak_ptr<char> alive, TDelegate listener, bool allowDuplicates)
      : _relay(relay), _alive(std::move(alive)), _listener(std::move(listener)), _allowDuplicates(allowDuplicates) {}

  RelayBase<TDelegate>* _relay;
  std::weak_ptr<char> _alive;
  TDelegate _listener;
  bool _enabled = true;
  bool _allowDuplicates;
};

/// A read-only view of a relay: subscribe and unsubscribe, but no dispatch.
template <typename TDelegate>
class IRelayLinkBase {
 public:
  virtual ~IRelayLinkBase() = default;
  virtual uint32_t listenerCount() const = 0;
  virtual uint32_t oneTimeListenersCount() const = 0;
  virtual bool Contains(const TDelegate& listener) const = 0;
  virtual bool AddListener(TDelegate listener, bool allowDuplicates = false) = 0;
  virtual std::unique_ptr<RelayBinding<TDelegate>> BindListener(TDelegate listener, bool allowDuplicates = false) = 0;
  virtual bool AddOnce(TDelegate listener, bool allowDuplicates = false) = 0;
  virtual bool RemoveListener(const TDelegate& listener) = 0;
  virtual bool RemoveOnce(const TDelegate& listener) = 0;
  virtual void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) = 0;
};

/// The link view a relay hands out; lives as long as its relay.
template <typename TDelegate>
class RelayLinkBase : public IRelayLinkBase<TDelegate> {
 public:
  explicit RelayLinkBase(RelayBase<TDelegate>* relay) : _relay(relay) {}
  uint32_t listenerCount() const override { return _relay->listenerCount(); }
  uint32_t oneTimeListenersCount() const override { return _relay->oneTimeListenersCount(); }
  bool Contains(const TDelegate& listener) const override { return _relay->Contains(listener); }
  bool AddListener(TDelegate listener, bool allowDuplicates = false) override {
    return _relay->AddListener(std::move(listener), allowDuplicates);
  }
  std::unique_ptr<RelayBinding<TDelegate>> BindListener(TDelegate listener, bool allowDuplicates = false) override {
    return _relay->BindListener(std::move(listener), allowDuplicates);
  }
  bool AddOnce(TDelegate listener, bool allowDuplicates = false) override {
    return _relay->AddOnce(std::move(listener), allowDuplicates);
  }
  bool RemoveListener(const TDelegate& listener) override { return _relay->RemoveListener(listener); }
  bool RemoveOnce(const TDelegate& listener) override { return _relay->RemoveOnce(listener); }
  void RemoveAll(bool removePersistentListeners = true, bool removeOneTimeListeners = true) override {
    _relay->RemoveAll(removePersistentListeners, removeOneTimeListeners);
  }

 protected:
  RelayBase<TDelegate>* _relay;
};

template <typename... Args>
using IRelayLink = IRelayLinkBase<platform::Listener<void(Args...)>>;

template <typename... Args>
class RelayLink final : public RelayLinkBase<platform::Listener<void(Args...)>> {
 public:
  using RelayLinkBase<platform::Listener<void(Args...)>>::RelayLinkBase;
};

/// A relay of listeners taking Args (zero to four values). Dispatch calls the persistent listeners from
/// the last added to the first, then the one-time listeners, also last added first, dropping each after
/// its call. Dispatch allocates nothing. A listener's exception stops the dispatch and reaches the caller.
template <typename... Args>
class Relay : public RelayBase<platform::Listener<void(Args...)>> {
  static_assert(sizeof...(Args) <= 4, "relays take up to four values");

 public:
  using ListenerType = platform::Listener<void(Args...)>;

  /// The relay's link view, made on first use and then kept.
  IRelayLink<Args...>& link() {
    if (!_link) {
      _link = std::make_unique<RelayLink<Args...>>(this);
      this->_hasLink = true;
    }
    return *_link;
  }

  void Invoke(Args... args) { Dispatch(args...); }

  void Dispatch(Args... args) {
    // Persistent pass, from the end. A call may shrink the list: report it and go on from the new end.
    uint32_t i = this->_count;
    while (i != 0) {
      if (i > this->_count) {
        relay_detail::LogFewerListeners(i, this->_count);
        i = this->_count;
        if (i == 0) break;
      }
      --i;
      if (this->_listeners[i]) {
        ListenerType listener = this->_listeners[i];  // the call may move or grow the array
        listener(args...);
      } else {
        this->RemoveAt(this->_listeners.get(), this->_count, i);
      }
    }
    // One-time pass over the listeners present now; those added during the pass wait for the next one.
    for (uint32_t j = this->_onceCount; j-- > 0;) {
      if (!this->_listenersOnce[j]) continue;
      ListenerType listener = this->_listenersOnce[j];
      listener(args...);
      if (j < this->_onceCount && this->_listenersOnce[j] == listener)
        this->RemoveAt(this->_listenersOnce.get(), this->_onceCount, j);
    }
  }

 private:
  std::unique_ptr<RelayLink<Args...>> _link;
};

/// A relay with + and - in the shape of a multicast field: `onHit += listener; onHit -= listener;`.
/// Adding refuses duplicates.
template <typename... Args>
class RAction : public Relay<Args...> {
 public:
  using ListenerType = typename Relay<Args...>::ListenerType;

  RAction& operator+=(ListenerType listener) {
    this->AddListener(std::move(listener));
    return *this;
  }
  RAction& operator-=(const ListenerType& listener) {
    this->RemoveListener(listener);
    return *this;
  }
};

/// The + and - of an RAction that may not exist yet: both make the relay first when it is none.
template <typename... Args>
std::unique_ptr<RAction<Args...>>& operator+=(std::unique_ptr<RAction<Args...>>& relay,
                                              typename RAction<Args...>::ListenerType listener) {
  if (!relay) relay = std::make_unique<RAction<Args...>>();
  *relay += std::move(listener);
  return relay;
}
template <typename... Args>
std::unique_ptr<RAction<Args...>>& operator-=(std::unique_ptr<RAction<Args...>>& relay,
                                              const typename RAction<Args...>::ListenerType& listener) {
  if (!relay) relay = std::make_unique<RAction<Args...>>();
  *relay -= listener;
  return relay;
}

}  // namespace Vantor
