/*
 * Keeps two process-wide maps behind one accessor: names lead to a type and its factory, and types
 * lead back to a name. Add fills both together, and the look-ups answer an unknown key with null,
 * false or an empty view. Nothing here erases an entry, so the text behind a view from NameOf
 * stays in place.
 */
#include "platform/scene/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "platform/core/Errors.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {
namespace {

struct Entry {
  std::type_index type;
  ComponentRegistry::Factory factory;
};

struct Registry {
  // The transparent comparator allows a string_view look-up without building a string.
  std::map<std::string, Entry, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> byType;  // look-ups only
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
  Registry& r = registry();
  auto it = r.byName.find(name);
  if (it != r.byName.end()) {
    if (it->second.type != type) throw ArgumentError("Component type name is already registered: " + name);
    return;
  }
  // Copies the name before the next line moves it. An existing entry stays, so a type added as "A"
  // and then as "B" can be created by either name, while NameOf gives "A".
  r.byType.emplace(type, name);
  r.byName.emplace(std::move(name), Entry{type, factory});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
  Registry& r = registry();
  auto it = r.byName.find(name);
  if (it == r.byName.end()) return nullptr;
  return it->second.factory();
}

ComponentRegistry::Factory ComponentRegistry::FactoryOf(std::string_view name) {
  Registry& r = registry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.factory;
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
  return registry().byName.find(name) != registry().byName.end();
}

std::string_view ComponentRegistry::NameOf(std::type_index type) {
  Registry& r = registry();
  auto it = r.byType.find(type);
  return it == r.byType.end() ? std::string_view() : std::string_view(it->second);
}

std::string_view ComponentRegistry::NameOf(const Component& component) {
  // typeid on a polymorphic reference yields the run-time type, not Component.
  return NameOf(std::type_index(typeid(component)));
}

}  // namespace Vantor::platform
