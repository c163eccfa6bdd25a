#pragma once

#include <string>
#include <string_view>

#include "platform/core/Listener.h"

namespace Vantor {

class GemstoneEntity;

/// A part of a component-built piece (logic or display). The entity owns its components; a component keeps
/// only plain pointers to its entity, which outlives it. A kind overrides OnAttach, OnDetach and, where it
/// animates or counts time, OnUpdateFrame; it subscribes in OnAttach and unsubscribes the same listeners in
/// OnDetach.
class GemstoneComponent {
 public:
  explicit GemstoneComponent(std::string name = "GemstoneComponent") : componentName(std::move(name)) {}
  virtual ~GemstoneComponent() = default;
  GemstoneComponent(const GemstoneComponent&) = delete;
  GemstoneComponent& operator=(const GemstoneComponent&) = delete;

  // ---- fields, in declaration order ----
  /// The kind's class name.
  std::string componentName;
  GemstoneEntity* parent = nullptr;
  GemstoneEntity* gemstoneEntity = nullptr;

  // ---- virtual operations, in declaration order ----
  virtual const std::string& Name() const { return componentName; }
  virtual GemstoneEntity* Parent() const { return parent; }
  virtual void Dispose() {}
  /// Refuses, with "Must Detach Before Attach", a component already attached; else keeps the entity and
  /// calls OnAttach.
  virtual void Attach(GemstoneEntity* entity);
  /// When attached: OnDetach, then the entity is forgotten.
  virtual void Detach();
  virtual void AddEventHandler() {}
  virtual void RemoveEventHandler() {}
  virtual void UpdateFrame(float deltaTime) { OnUpdateFrame(deltaTime); }
  virtual void OnAttach() {}
  virtual void OnDetach() {}
  virtual void OnUpdateFrame(float deltaTime) { (void)deltaTime; }

  /// Subscribes to (or unsubscribes from) the entity's own event bus; nothing while detached.
  template <typename... Args>
  void AddEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener);
  template <typename... Args>
  void RemoveEventListener(std::string_view name, const platform::Listener<void(Args...)>& listener);

  /// The entity, or null while detached.
  GemstoneEntity* entity() const { return gemstoneEntity; }
};

}  // namespace Vantor
