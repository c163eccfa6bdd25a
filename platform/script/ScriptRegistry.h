#pragma once

// The one registration table of what scripts can reach. Each bridged class adds itself beside its own code:
//
//     static void BindScript(ScriptRegistry& registry) {
//       registry.Class<Gemstone>("Gemstone")
//           .Base<Component>()
//           .Method("Shake", &Gemstone::Shake)
//           .Property("isSwaping", &Gemstone::isSwaping, &Gemstone::set_isSwaping)
//           .Static("Find", &Gemstone::Find);
//       registry.Enum<GemstoneType>("Const.GemstoneType").Value("Red", GemstoneType::Red);
//     }
//
// A state installs every class and enum of its registry each time it opens (and after each reset), in the
// order they were registered. A name with dots nests: "Const.GemstoneType" is the field GemstoneType of the
// global Const. Instances are userdata: `obj:Method(...)`, `obj.property`, `obj.property = v`; statics and the
// constructor live on the class table: `Class.Static(...)`, `Class.field`, `Class(...)`. Members of the base
// class are reachable from a derived one; statics are not inherited. Reading an unknown member gives nil,
// writing one is an error. An engine object always shows as its most derived bound class; a borrowed plain
// object shows as the class it was handed over as, and passes where one of that class's bases is asked. A
// service resolved from a container is a handle that finds the registered service again at each use.
// The registry must outlive every state that uses it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/script/ScriptBinder.h"
#include "platform/script/ScriptNames.h"

namespace Vantor::platform {

class ScriptRegistry;

struct ScriptMember {
  std::string name;
  std::unique_ptr<ScriptThunk> thunk;
};

/// Everything a state needs to install one class.
struct ScriptClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  int slot = -1;
  const ScriptClassInfo* base = nullptr;
  void* (*toBase)(void*) = nullptr;  // a pointer of this class as a pointer of its base
  bool isObject = false;             // an engine Object: boxed by weak Ref

  // Copyable classes can also live in a script as a value.
  void (*copyValue)(void* to, const void* from) = nullptr;
  void (*destroyValue)(void* value) = nullptr;
  bool (*equalValue)(const void* a, const void* b) = nullptr;
  size_t valueSize = 0;

  std::vector<ScriptMember> methods, getters, setters;
  std::vector<ScriptMember> statics, staticGetters, staticSetters;
  std::vector<ScriptMember> metas;  // "__add", "__tostring"...
  ScriptMember constructor;

  /// Pushes the service registered for this class (by name when given); false when there is none.
  bool (*resolve)(lua_State* L, const ServiceContainer& services, const std::string* name) = nullptr;
  /// The service registered for this class now (by name when given), as a pointer of this class; null when none.
  void* (*findService)(const ServiceContainer& services, const std::string* name) = nullptr;

  /// This class, or one derived from `other`.
  bool IsA(const ScriptClassInfo& other) const {
    for (const ScriptClassInfo* c = this; c != nullptr; c = c->base)
      if (c == &other) return true;
    return false;
  }
};

struct ScriptEnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> values;
};

/// Builds one class of the registry; returned by ScriptRegistry::Class<T>.
template <typename T>
class ScriptClass {
 public:
  ScriptClass(ScriptRegistry& registry, ScriptClassInfo& info) : registry_(registry), info_(info) {}

  /// Members of B become reachable on T, and T objects pass where B is asked. B must be bound first.
  template <typename B>
  ScriptClass& Base();

  /// A member function pointer, or a callable whose first parameter is the object (T& or T*), or a
  /// ScriptStackFunction reading the stack itself (self at index 1).
  template <typename F>
  ScriptClass& Method(std::string name, F f) {
    Add(info_.methods, std::move(name), f);
    return *this;
  }
  /// Read-only: a const member function, a callable taking the object, or a data member (then also writable).
  template <typename G>
  ScriptClass& Property(std::string name, G getter) {
    if constexpr (std::is_member_object_pointer_v<G>) {
      info_.setters.push_back({name, std::make_unique<script_detail::FieldThunk<T, G, true>>(Qualified(name), getter)});
    }
    Add(info_.getters, std::move(name), getter);
    return *this;
  }
  /// The setter: a member function taking the value, or a callable taking the object and the value.
  template <typename G, typename S>
  ScriptClass& Property(std::string name, G getter, S setter) {
    Add(info_.getters, name, getter);
    Add(info_.setters, std::move(name), setter);
    return *this;
  }
  /// A function on the class table (no object).
  template <typename F>
  ScriptClass& Static(std::string name, F f) {
    info_.statics.push_back({name, script_detail::MakeFunction(Qualified(name), std::move(f))});
    return *this;
  }
  /// A static value: a function returning it, or a pointer to a static variable (then also writable).
  template <typename G>
  ScriptClass& StaticProperty(std::string name, G getter) {
    if constexpr (std::is_pointer_v<G> && !std::is_function_v<std::remove_pointer_t<G>>) {
      using V = std::remove_pointer_t<G>;
      info_.staticGetters.push_back(
          {name, std::make_unique<script_detail::VariableThunk<V, false>>(Qualified(name), getter)});
      info_.staticSetters.push_back(
          {name, std::make_unique<script_detail::VariableThunk<V, true>>(Qualified(name), getter)});
    } else {
      info_.staticGetters.push_back({name, script_detail::MakeFunction(Qualified(name), std::move(getter))});
    }
    return *this;
  }
  template <typename G, typename S>
  ScriptClass& StaticProperty(std::string name, G getter, S setter) {
    info_.staticGetters.push_back({name, script_detail::MakeFunction(Qualified(name), std::move(getter))});
    info_.staticSetters.push_back({name, script_detail::MakeFunction(Qualified(name), std::move(setter))});
    return *this;
  }
  /// `Class(a...)` builds a T from those arguments and hands the script a copy.
  template <typename... A>
  ScriptClass& Constructor() {
    info_.constructor = {"new", script_detail::MakeFunction(info_.name, [](A... args) { return T(args...); })};
    return *this;
  }
  /// `Class(...)` calls the factory (any callable; its result goes to the script).
  template <typename F>
  ScriptClass& Factory(F factory) {
    info_.constructor = {"new", script_detail::MakeFunction(info_.name, std::move(factory))};
    return *this;
  }
  /// A metamethod of the instances ("__add", "__tostring", ...): a callable or a ScriptStackFunction.
  template <typename F>
  ScriptClass& Meta(std::string name, F f) {
    info_.metas.push_back({name, script_detail::MakeFunction(Qualified(name), std::move(f))});
    return *this;
  }

 private:
  std::string Qualified(const std::string& member) const { return info_.name + "." + member; }
  template <typename F>
  void Add(std::vector<ScriptMember>& list, std::string name, F f) {
    std::string qualified = Qualified(name);
    list.push_back({std::move(name), script_detail::MakeMember<T>(std::move(qualified), std::move(f))});
  }

  ScriptRegistry& registry_;
  ScriptClassInfo& info_;
};

/// Builds one enum: a read-only table of its names and numbers.
template <typename E>
class ScriptEnum {
 public:
  explicit ScriptEnum(ScriptEnumInfo& info) : info_(info) {}
  ScriptEnum& Value(std::string name, E value) {
    info_.values.emplace_back(std::move(name), static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
    return *this;
  }

 private:
  ScriptEnumInfo& info_;
};

/// The registration table. Not thread-safe; fill it before the first state opens.
class ScriptRegistry {
 public:
  /// A registry that already binds the platform's own types: the vectors and colour, the messenger and
  /// its subscriptions, the service container.
  ScriptRegistry();
  ScriptRegistry(const ScriptRegistry&) = delete;
  ScriptRegistry& operator=(const ScriptRegistry&) = delete;

  /// The class T under its script name; calling it again for T adds to the same class.
  /// Throws ArgumentError when the name is taken by something else.
  template <typename T>
  ScriptClass<T> Class(const std::string& name);
  /// The enum E under its script name. Throws ArgumentError when the name is taken.
  template <typename E>
  ScriptEnum<E> Enum(const std::string& name) {
    static_assert(std::is_enum_v<E>, "Enum<E> takes an enumeration");
    ClaimName(name);
    enums_.push_back(std::make_unique<ScriptEnumInfo>());
    enums_.back()->name = name;
    return ScriptEnum<E>(*enums_.back());
  }

  /// The class bound for a type slot or a type; null when none.
  const ScriptClassInfo* Find(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < bySlot_.size() ? bySlot_[static_cast<size_t>(slot)] : nullptr;
  }
  const ScriptClassInfo* Find(std::type_index type) const;

  const std::vector<std::unique_ptr<ScriptClassInfo>>& classes() const { return classes_; }
  const std::vector<std::unique_ptr<ScriptEnumInfo>>& enums() const { return enums_; }

  /// The registry of platform types alone, for states that are given none.
  static const ScriptRegistry& Platform();

 private:
  ScriptClassInfo* Existing(int slot, const std::string& name);
  ScriptClassInfo& Add(std::unique_ptr<ScriptClassInfo> info);
  void ClaimName(const std::string& name);

  std::vector<std::unique_ptr<ScriptClassInfo>> classes_;  // registration order is install order
  std::vector<std::unique_ptr<ScriptEnumInfo>> enums_;
  std::vector<ScriptClassInfo*> bySlot_;
  std::unordered_map<std::type_index, ScriptClassInfo*> byType_;  // look-ups only
  std::unordered_map<std::string, bool> names_;                   // look-ups only
};

namespace script_detail {

/// A handle on the service of cls in the container (under the name when given): each use finds the service
/// again, so a script may keep it past an unregistration; a use once none is registered is a script error.
void PushService(lua_State* L, const ServiceContainer& services, const std::string* name, const ScriptClassInfo& cls);

template <typename T>
void* FindService(const ServiceContainer& services, const std::string* name) {
  T* service = name != nullptr ? services.Resolve<T>(*name) : services.Resolve<T>();
  return static_cast<void*>(service);
}

template <typename T>
bool ResolveService(lua_State* L, const ServiceContainer& services, const std::string* name) {
  T* service = static_cast<T*>(FindService<T>(services, name));
  if (service == nullptr) return false;
  if constexpr (std::is_base_of_v<Object, T>)
    ScriptTraits<T*>::Push(L, service);  // an engine object is held by weak Ref already
  else
    PushService(L, services, name, ScriptTraits<T>::Class(L));
  return true;
}

}  // namespace script_detail

template <typename T>
ScriptClass<T> ScriptRegistry::Class(const std::string& name) {
  static_assert(std::is_class_v<T>, "Class<T> takes a class");
  const int slot = script_detail::TypeSlot<T>();
  if (ScriptClassInfo* existing = Existing(slot, name)) return ScriptClass<T>(*this, *existing);
  auto info = std::make_unique<ScriptClassInfo>();
  info->name = name;
  info->type = typeid(T);
  info->slot = slot;
  info->isObject = std::is_base_of_v<Object, T>;
  if constexpr (std::is_copy_constructible_v<T> && !std::is_base_of_v<Object, T>) {
    static_assert(alignof(T) <= alignof(void*), "script value boxes align to pointers");
    info->valueSize = sizeof(T);
    info->copyValue = [](void* to, const void* from) { new (to) T(*static_cast<const T*>(from)); };
    info->destroyValue = [](void* value) { static_cast<T*>(value)->~T(); };
    if constexpr (std::equality_comparable<T>)
      info->equalValue = [](const void* a, const void* b) {
        return *static_cast<const T*>(a) == *static_cast<const T*>(b);
      };
  }
  info->resolve = &script_detail::ResolveService<T>;
  info->findService = &script_detail::FindService<T>;
  return ScriptClass<T>(*this, Add(std::move(info)));
}

template <typename T>
template <typename B>
ScriptClass<T>& ScriptClass<T>::Base() {
  static_assert(std::is_base_of_v<B, T>, "Base<B>: B must be a base of T");
  static_assert(std::is_base_of_v<Object, B> == std::is_base_of_v<Object, T>,
                "an engine object's bound base must be an engine object too");
  const ScriptClassInfo* base = registry_.Find(script_detail::TypeSlot<B>());
  if (base == nullptr) throw ArgumentError(Format(ScriptNames::kBaseFirst, info_.name));
  info_.base = base;
  info_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
  return *this;
}

}  // namespace Vantor::platform
