#pragma once

#include <exception>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/EventHandlers.h"

namespace Vantor::platform::ExecuteEvents {

/// True when an enabled component of the (active) object takes events of kind H.
template <typename H>
bool CanHandle(const SceneObject& object) {
  if (!object.activeInHierarchy()) return false;
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* component = object.componentAt(i);
    if (component->IsAlive() && component->isActiveAndEnabled() && dynamic_cast<H*>(component) != nullptr) return true;
  }
  return false;
}

/// The object itself or the nearest parent that takes events of kind H; null when none does.
template <typename H>
SceneObject* GetEventHandler(SceneObject* object) {
  for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent())
    if (CanHandle<H>(t->sceneObject())) return &t->sceneObject();
  return nullptr;
}

/// Calls `call(handler)` on every enabled component of the object that takes events of kind H, in component
/// order. A throwing handler is logged at the exception level and the others still run. True when any ran.
template <typename H, typename Call>
bool Execute(SceneObject* object, Call&& call) {
  if (object == nullptr || !object->activeInHierarchy()) return false;
  Ref<SceneObject> alive(object);
  bool handled = false;
  for (size_t i = 0; alive && i < object->componentCount(); ++i) {
    Component* component = object->componentAt(i);
    if (!component->IsAlive() || !component->isActiveAndEnabled()) continue;
    H* handler = dynamic_cast<H*>(component);
    if (handler == nullptr) continue;
    handled = true;
    try {
      call(*handler);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
  return handled;
}

/// Execute on the first object from `object` upwards that takes events of kind H; returns it, or null.
template <typename H, typename Call>
SceneObject* ExecuteHierarchy(SceneObject* object, Call&& call) {
  SceneObject* handler = GetEventHandler<H>(object);
  if (handler != nullptr) Execute<H>(handler, call);
  return handler;
}

}  // namespace Vantor::platform::ExecuteEvents
