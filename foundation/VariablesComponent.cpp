/*
 * Keeps two parallel lists in step, searching the keys linearly so that the index of a match also
 * picks its value.
 */
#include "foundation/VariablesComponent.h"

#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor {

void VariablesComponent::Register() {
  platform::ComponentRegistry::Register<VariablesComponent>("VariablesComponent");
}

platform::Object* VariablesComponent::Find(std::string_view key) const {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != key) continue;
    return i < values.size() ? values[i].get() : nullptr;
  }
  return nullptr;
}

void VariablesComponent::Set(std::string key, platform::Object* value) {
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != key) continue;
    if (values.size() <= i) values.resize(i + 1);
    values[i] = value;
    return;
  }
  // Pads a shorter value list with nulls first, so the new pair shares one index: with 3 keys and
  // 1 value, the list grows to 3 and both land at index 3.
  if (values.size() < keys.size()) values.resize(keys.size());
  keys.push_back(std::move(key));
  values.emplace_back(value);
}

void VariablesComponent::Serialize(platform::FieldSet& fields) {
  fields.Field("keys", keys);
  fields.Field("values", values);
}

}  // namespace Vantor
