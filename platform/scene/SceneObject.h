#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Scene.h"

namespace Vantor::platform {

enum class SendMessageOptions : int32_t { RequireReceiver = 0, DontRequireReceiver = 1 };

/// An object in a scene: a name, tag, layer, active flag, a Transform and components, ordered children.
/// The scene owns the object; keep the Ref, not the pointer. Changing the tree from inside a hook
/// (add, destroy, reparent, activate) is safe: the frame's lists skip what was destroyed, and
/// components added during a pass wait for the next pass.
class SceneObject : public Object {
 public:
  /// Creates an active object at the root of the active scene (or of `scene`).
  static SceneObject* Create(std::string name = "New Game Object");
  static SceneObject* Create(std::string name, Scene scene);
  /// The same with a RectTransform in place of the Transform (interface objects).
  static SceneObject* CreateWithRect(std::string name = "New Game Object");

  ~SceneObject() override;

  Transform& transform() const { return *transform_; }
  Scene scene() const;

  void set_name(std::string name);
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int32_t layer() const { return layer_; }
  void set_layer(int32_t layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs OnEnable or OnDisable (and Awake the first time) on the components whose state changes.
  void SetActive(bool active);
  /// True once Destroy was called on it or a parent (it stays usable until the end of the frame).
  bool isDestroying() const { return destroyRequested_; }

  /// Adds a component of type T (awake and enabled at once when the object is active).
  template <typename T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "T must be a component");
    auto component = std::make_unique<T>();
    T* raw = component.get();
    Attach(std::move(component), &MakeComponent<T>);
    return raw;
  }
  /// Adds a component by its registered type name; logs an error and gives null for an unknown name.
  Component* AddComponent(std::string_view typeName);

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->IsAlive()) return t;
    return nullptr;
  }
  /// The first component whose registered type name is `typeName`.
  Component* GetComponent(std::string_view typeName) const;
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && c->IsAlive()) out.push_back(t);
    return out;
  }
  /// Searches this object, then its children depth first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree([&](SceneObject& o) {
      if (found != nullptr) return false;
      if (!includeInactive && !o.activeInHierarchy()) return false;
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree([&](SceneObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return false;
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  /// Searches this object, then its parents.
  template <typename T>
  T* GetComponentInParent() const;

  size_t componentCount() const { return components_.size(); }
  Component* componentAt(size_t index) const { return components_.at(index).get(); }

  /// Calls the handler registered under `message` on each component of this (active) object, in order.
  /// With RequireReceiver, no handler at all logs an error. A throwing handler is logged; the rest still run.
  void SendMessage(std::string_view message, const std::any& argument = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  /// The same on this object and every active child, depth first.
  void BroadcastMessage(std::string_view message, const std::any& argument = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  /// The first active object of that name in the loaded scenes; a name with '/' is a path from a root object.
  static SceneObject* Find(std::string_view name);
  /// The first active object with the tag.
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
  /// The first component of type T in the loaded scenes, in creation order; only on active objects unless asked.
  template <typename T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  /// Visits this object and its descendants depth first; the visitor returns false to skip an object's children.
  template <typename F>
  void VisitTree(F&& visit) const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  friend class Template;

  template <typename T>
  static std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
  }
  SceneObject();
  void Kill() { MarkDestroyed(); }
  void Attach(std::unique_ptr<Component> component, Component::Factory factory);
  bool SendMessageHere(std::string_view message, const std::any& argument);

  Transform* transform_ = nullptr;
  // [0] is the transform. Objects come and go in bursts: the list's room comes from the small-block lists.
  std::vector<std::unique_ptr<Component>, SmallBlockAllocator<std::unique_ptr<Component>>> components_;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  int32_t sceneHandle_ = 0;
  // Slot in the world's list of owned objects; once destroyed, the slot in its list of the dead.
  size_t ownedIndex_ = SIZE_MAX;
  // The shelf of spare trees this object's tree goes to when it is freed (0: none; only a template copy's root).
  uint32_t spareShelf_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool destroying_ = false;
};

/// Destroys a scene object (with its children) or a component at the end of the frame: disable hooks,
/// then destroy hooks, children first; then every Ref to them reads as null. Safe to call from an update.
void Destroy(Object* object);
/// Destroys at once (hooks run now; the memory is released at the end of the frame, so it is safe from a hook).
void DestroyImmediate(Object* object);
/// Keeps the object's root across single scene loads.
void DontDestroyOnLoad(Object* object);
template <typename T>
void Destroy(const Ref<T>& ref) {
  Destroy(static_cast<Object*>(ref.get()));
}
template <typename T>
void DestroyImmediate(const Ref<T>& ref) {
  DestroyImmediate(static_cast<Object*>(ref.get()));
}

}  // namespace Vantor::platform

#include "platform/scene/SceneObject.inl"
