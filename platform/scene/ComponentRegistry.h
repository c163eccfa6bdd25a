#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/scene/Fwd.h"

namespace Vantor::platform {

/// Component types by name, so that templates and scene documents can build components from text.
/// Each module registers its component types once at start (a static library drops self-registering
/// globals, so registration is an explicit call: `ComponentRegistry::Register<Spinner>("Spinner")`).
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  template <typename T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    Add(std::move(name), std::type_index(typeid(T)), &Make<T>);
  }
  /// Registering the same name again for the same type is harmless; for another type it throws ArgumentError.
  static void Add(std::string name, std::type_index type, Factory factory);
  /// A new component of the named type, or null when the name is unknown.
  static std::unique_ptr<Component> Create(std::string_view name);
  static bool IsRegistered(std::string_view name);
  /// The maker of the named type, or null when the name is unknown. Names stay registered for the run, so a
  /// maker found once may be kept.
  static Factory FactoryOf(std::string_view name);
  /// The registered name of the component's own type; empty when its type was never registered.
  static std::string_view NameOf(const Component& component);
  static std::string_view NameOf(std::type_index type);

  template <typename T>
  static std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
  }
};

}  // namespace Vantor::platform
