#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// The named nodes of a view template: a list of keys, each naming a scene object or a component of the
/// template, so that view code finds its parts by key instead of by child path. In a template:
///
///     {"type": "VariablesComponent", "fields": {
///        "keys": ["icon", "animator"],
///        "values": [{"ref": "icon", "component": "SpriteRenderer"}, {"ref": "anim"}]}}
///
/// Keys and values pair up by position; a key without a value (the lists differ in length) holds nothing.
/// The first entry of a key wins.
class VariablesComponent : public platform::Component {
 public:
  static void Register();

  /// The entry of the key as a T: a scene object, or a component of type T; when the entry is a scene
  /// object (or another component of it), its first T. Null when the key is absent, its object is gone,
  /// or nothing of type T is there.
  template <typename T>
  T* Get(std::string_view key) const {
    static_assert(std::is_base_of_v<platform::Object, T>, "Get needs an engine object type");
    platform::Object* value = Find(key);
    if (value == nullptr) return nullptr;
    if (auto* typed = dynamic_cast<T*>(value)) return typed;
    if constexpr (std::is_same_v<T, platform::SceneObject>) {
      if (auto* component = dynamic_cast<platform::Component*>(value)) return &component->sceneObject();
      return nullptr;
    } else if constexpr (std::is_base_of_v<platform::Component, T>) {
      if (auto* object = dynamic_cast<platform::SceneObject*>(value)) return object->GetComponent<T>();
      if (auto* component = dynamic_cast<platform::Component*>(value)) return component->GetComponent<T>();
      return nullptr;
    } else {
      return nullptr;
    }
  }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  /// Adds an entry, or points an existing key at `value` (for views built in code).
  void Set(std::string key, platform::Object* value);

  void Serialize(platform::FieldSet& fields) override;

  std::vector<std::string> keys;
  std::vector<platform::Ref<platform::Object>> values;

 private:
  platform::Object* Find(std::string_view key) const;
};

}  // namespace Vantor
