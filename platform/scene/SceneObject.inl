// Template members of SceneObject and Component that need the Transform and the World.
#pragma once

#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Vantor::platform {

template <typename T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
    if (T* found = t->sceneObject().template GetComponent<T>()) return found;
  }
  return nullptr;
}

template <typename F>
void SceneObject::VisitTree(F&& visit) const {
  SceneObject& self = const_cast<SceneObject&>(*this);
  if (!self.IsAlive()) return;
  if (!visit(self)) return;
  for (Transform* child : transform_->children()) child->sceneObject().VisitTree(visit);
}

template <typename T>
T* SceneObject::FindObjectOfType(bool includeInactive) {
  for (Component* c : World::Get().components()) {
    if (c == nullptr || !c->IsAlive()) continue;
    if (!includeInactive && !c->sceneObject().activeInHierarchy()) continue;
    if (T* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Component* c : World::Get().components()) {
    if (c == nullptr || !c->IsAlive()) continue;
    if (!includeInactive && !c->sceneObject().activeInHierarchy()) continue;
    if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  return out;
}

template <typename T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return object_->GetComponentInParent<T>();
}

}  // namespace Vantor::platform
