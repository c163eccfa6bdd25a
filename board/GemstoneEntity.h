#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "board/Gemstone.h"
#include "board/GemstoneComponent.h"

namespace Vantor {

/// A piece assembled from components (the newer item kinds). It owns its components and tells them its
/// entity-wide events; the kinds themselves come with the component-built items.
class GemstoneEntity : public Gemstone {
 public:
  template <typename T>
  T* AddEntityComponent() {
    static_assert(std::is_base_of_v<GemstoneComponent, T>, "T must be a GemstoneComponent");
    auto component = std::make_unique<T>();
    T* raw = component.get();
    components_.push_back(std::move(component));
    raw->OnAttach(*this);
    return raw;
  }
  /// The first component of type T, or null.
  template <typename T>
  T* GetEntityComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  /// Tells every component the event, in the order they were added.
  void Broadcast(std::string_view eventName) { Broadcast(eventName, {}); }
  void Broadcast(std::string_view eventName, std::string_view value);

 private:
  std::vector<std::unique_ptr<GemstoneComponent>> components_;
};

}  // namespace Vantor
