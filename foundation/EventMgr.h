#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "foundation/FoundationTexts.h"
#include "foundation/Relay.h"
#include "platform/core/Boxed.h"
#include "platform/core/Listener.h"

namespace Vantor::Event {

using platform::Boxed;
using platform::Listener;

/// The untyped face of an event name's dispatcher: zero to three boxed values.
class IEventDispatcher {
 public:
  virtual ~IEventDispatcher() = default;
  virtual void Dispatch() = 0;
  virtual void Dispatch(const Boxed& param) = 0;
  virtual void Dispatch(const Boxed& param, const Boxed& param1) = 0;
  virtual void Dispatch(const Boxed& param, const Boxed& param1, const Boxed& param2) = 0;
  /// Number of listener parameters.
  virtual int32_t ParamCount() const = 0;
  /// Identifies the parameter types: equal only for the same types in the same order.
  virtual const void* TypeKey() const = 0;
};

template <typename... P>
class EventDispatcher;
template <typename T>
using EventDispatcherOne = EventDispatcher<T>;
template <typename T, typename U>
using EventDispatcherTwo = EventDispatcher<T, U>;
template <typename T, typename U, typename V>
using EventDispatcherThree = EventDispatcher<T, U, V>;
using EventDispatcherZero = EventDispatcher<>;

/// The process-wide manager of named events. An event name's first listener fixes its number and
/// types of parameters until Cleanup; later listeners and senders that differ are logged at the error
/// level (a sender is still served as far as its values fit). Listeners run from the last added to the
/// first, one-time listeners after the persistent ones. Main thread only.
class EventMgr {
 public:
  static EventMgr& Instance();

  /// Adds a persistent listener; an equal listener already there is refused silently.
  void ListenEvent(std::string_view eventId, Listener<void()> action) { Change<>(eventId, std::move(action), kAdd); }
  template <typename T>
  void ListenEvent(std::string_view eventId, Listener<void(T)> action) {
    Change<T>(eventId, std::move(action), kAdd);
  }
  template <typename T, typename U>
  void ListenEvent(std::string_view eventId, Listener<void(T, U)> action) {
    Change<T, U>(eventId, std::move(action), kAdd);
  }
  template <typename T, typename U, typename V>
  void ListenEvent(std::string_view eventId, Listener<void(T, U, V)> action) {
    Change<T, U, V>(eventId, std::move(action), kAdd);
  }

  /// Adds a listener called at the next send of the name only. UnListenEvent cannot withdraw it.
  void ListenOnce(std::string_view eventId, Listener<void()> action) { Change<>(eventId, std::move(action), kOnce); }
  template <typename T>
  void ListenOnce(std::string_view eventId, Listener<void(T)> action) {
    Change<T>(eventId, std::move(action), kOnce);
  }
  template <typename T, typename U>
  void ListenOnce(std::string_view eventId, Listener<void(T, U)> action) {
    Change<T, U>(eventId, std::move(action), kOnce);
  }
  template <typename T, typename U, typename V>
  void ListenOnce(std::string_view eventId, Listener<void(T, U, V)> action) {
    Change<T, U, V>(eventId, std::move(action), kOnce);
  }

  /// Removes the first equal persistent listener.
  void UnListenEvent(std::string_view eventId, const Listener<void()>& action) { Change<>(eventId, action, kRemove); }
  template <typename T>
  void UnListenEvent(std::string_view eventId, const Listener<void(T)>& action) {
    Change<T>(eventId, action, kRemove);
  }
  template <typename T, typename U>
  void UnListenEvent(std::string_view eventId, const Listener<void(T, U)>& action) {
    Change<T, U>(eventId, action, kRemove);
  }
  template <typename T, typename U, typename V>
  void UnListenEvent(std::string_view eventId, const Listener<void(T, U, V)>& action) {
    Change<T, U, V>(eventId, action, kRemove);
  }

  /// Sends without values: listeners of any arity run with default values; no mismatch is logged.
  void SendEvent(std::string_view eventId);
  /// Typed sends. A name fixed to other types gets the values untyped, then the type message.
  template <typename T>
  void SendEvent(std::string_view eventId, T param) {
    SendTyped<Param<T>>(eventId, Param<T>(std::move(param)));
  }
  template <typename T, typename U>
  void SendEvent(std::string_view eventId, T param, U param1) {
    SendTyped<Param<T>, Param<U>>(eventId, Param<T>(std::move(param)), Param<U>(std::move(param1)));
  }
  template <typename T, typename U, typename V>
  void SendEvent(std::string_view eventId, T param, U param1, V param2) {
    SendTyped<Param<T>, Param<U>, Param<V>>(eventId, Param<T>(std::move(param)), Param<U>(std::move(param1)),
                                            Param<V>(std::move(param2)));
  }
  /// Untyped sends, for values whose type is known only at run time.
  void SendEvent(std::string_view eventId, const Boxed& param);
  void SendEvent(std::string_view eventId, const Boxed& param, const Boxed& param1);
  void SendEvent(std::string_view eventId, const Boxed& param, const Boxed& param1, const Boxed& param2);

  /// Drops every name with its listeners; the next listener of a name fixes its types anew.
  void Cleanup();

  static void PrintParamsAmountMatchError(std::string_view eventID);
  static void PrintParamsTypeMatchError(std::string_view eventID, std::string_view msg);
  static void PrintParamsMatchError(int32_t registerCount, int32_t dispatchCount);

 private:
  EventMgr() = default;

  enum Mode : int32_t { kAdd = 0, kOnce = 1, kRemove = 2 };

  // Text literals travel as strings.
  template <typename T>
  using Param =
      std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*>,
                         std::string, std::decay_t<T>>;

  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::shared_ptr<IEventDispatcher> Find(std::string_view eventId) const {
    auto it = _eventDictParam.find(eventId);
    return it == _eventDictParam.end() ? nullptr : it->second;
  }

  template <typename... P>
  void Change(std::string_view eventId, Listener<void(P...)> action, Mode mode);

  template <typename... P>
  void SendTyped(std::string_view eventId, const P&... values);

  template <typename F>
  void Guarded(std::string_view eventId, F&& send);

  std::unordered_map<std::string, std::shared_ptr<IEventDispatcher>, NameHash, std::equal_to<>> _eventDictParam;
};

/// The dispatcher of one event name, with its relay of listeners taking P.
template <typename... P>
class EventDispatcher final : public IEventDispatcher {
  static_assert((std::is_default_constructible_v<P> && ...), "event parameters need a default value");
  static_assert(((!std::is_reference_v<P> && !std::is_const_v<P>)&&...), "event parameters are plain value types");

 public:
  using Action = Listener<void(P...)>;

  static const void* Key() {
    static const char key = 0;
    return &key;
  }

  void DispatchTyped(const P&... values) { m_action.Dispatch(values...); }
  bool AddListener(Action action) { return m_action.AddListener(std::move(action)); }
  bool RemoveListener(const Action& action) { return m_action.RemoveListener(action); }
  bool AddOnce(Action action) { return m_action.AddOnce(std::move(action)); }
  const Relay<P...>& relay() const { return m_action; }

  void Dispatch() override { DispatchValues(nullptr, 0); }
  void Dispatch(const Boxed& param) override {
    const Boxed* values[] = {&param};
    DispatchValues(values, 1);
  }
  void Dispatch(const Boxed& param, const Boxed& param1) override {
    const Boxed* values[] = {&param, &param1};
    DispatchValues(values, 2);
  }
  void Dispatch(const Boxed& param, const Boxed& param1, const Boxed& param2) override {
    const Boxed* values[] = {&param, &param1, &param2};
    DispatchValues(values, 3);
  }
  int32_t ParamCount() const override { return static_cast<int32_t>(sizeof...(P)); }
  const void* TypeKey() const override { return Key(); }

 private:
  // The first values are cast to the parameter types (left to right), missing ones take their default,
  // extra ones are dropped and reported after the listeners ran.
  void DispatchValues(const Boxed* const* values, size_t count) {
    DispatchAt(values, count, std::index_sequence_for<P...>{});
    if (count > sizeof...(P))
      EventMgr::PrintParamsMatchError(static_cast<int32_t>(sizeof...(P)), static_cast<int32_t>(count));
  }

  template <size_t... I>
  void DispatchAt([[maybe_unused]] const Boxed* const* values, [[maybe_unused]] size_t count,
                  std::index_sequence<I...>) {
    std::tuple<P...> args{(I < count ? values[I]->template Unbox<P>() : P{})...};
    std::apply([this](const P&... a) { m_action.Dispatch(a...); }, args);
  }

  Relay<P...> m_action;
};

template <typename... P>
void EventMgr::Change(std::string_view eventId, Listener<void(P...)> action, Mode mode) {
  auto it = _eventDictParam.find(eventId);
  if (it == _eventDictParam.end()) {
    if (mode == kRemove) return;
    it = _eventDictParam.emplace(std::string(eventId), std::make_shared<EventDispatcher<P...>>()).first;
  }
  if (it->second->TypeKey() != EventDispatcher<P...>::Key()) {
    PrintParamsAmountMatchError(eventId);
    return;
  }
  auto& dispatcher = static_cast<EventDispatcher<P...>&>(*it->second);
  switch (mode) {
    case kAdd: dispatcher.AddListener(std::move(action)); break;
    case kOnce: dispatcher.AddOnce(std::move(action)); break;
    case kRemove: dispatcher.RemoveListener(action); break;
  }
}

template <typename F>
void EventMgr::Guarded(std::string_view eventId, F&& send) {
  try {
    send();
  } catch (const platform::CastError& error) {
    PrintParamsTypeMatchError(eventId, platform::CastErrorText(error));
  }
}

template <typename... P>
void EventMgr::SendTyped(std::string_view eventId, const P&... values) {
  // Held for the whole send: a listener may call Cleanup.
  std::shared_ptr<IEventDispatcher> dispatcher = Find(eventId);
  if (!dispatcher) return;
  Guarded(eventId, [&] {
    if (dispatcher->TypeKey() == EventDispatcher<P...>::Key()) {
      static_cast<EventDispatcher<P...>&>(*dispatcher).DispatchTyped(values...);
      return;
    }
    dispatcher->Dispatch(Boxed(values)...);
    PrintParamsTypeMatchError(eventId, Texts::kEventAmountOrTypeNotMatch);
  });
}

}  // namespace Vantor::Event
