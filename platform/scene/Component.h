#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/Fwd.h"

namespace Vantor::platform {

/// Handler of a named message sent to a scene object (`SceneObject::SendMessage`).
using MessageHandler = std::function<void(const std::any& argument)>;

/// A piece of behaviour on a scene object. The scene object owns its components; keep a Ref, not the pointer.
///
/// Lifecycle, each hook called by the engine inside a catch that logs the exception:
///  - Awake: once, when the object is first active in the hierarchy (at once for an active object).
///  - OnEnable / OnDisable: each time the component starts or stops being enabled on an active object.
///  - Start: once, before the first update after it was first enabled. A component added during a frame
///    starts at the next start pass (the beginning of the next frame's fixed or per-frame updates).
///  - FixedUpdate, Update, LateUpdate: each frame while enabled and active, in the creation order of components.
///  - OnDestroy: when the component or its object is destroyed (only if it had woken).
///  - OnApplicationPause, OnApplicationFocus, OnApplicationQuit: application events to every live component.
class Component : public Object {
 public:
  Component() { set_kind(Kind::Component); }
  ~Component() override;

  /// The scene object this component sits on.
  SceneObject& sceneObject() const { return *object_; }
  Transform& transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  /// An enabled component on an active object gets its frame hooks.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }
  /// True once Destroy was called on it or its object (it stays usable until the end of the frame).
  bool isDestroying() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  /// The type name under which this component's type was registered (empty when never registered).
  std::string_view typeName() const;

  /// Declares the fields that templates set and copies carry over; the base has none.
  virtual void Serialize(FieldSet& fields);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base's per-frame hooks do nothing: the first call marks the component, and the world's passes drop
  // it from then on, so that a scene of many still parts costs only what overrides them. An override does
  // not call these.
  virtual void FixedUpdate() { baseHooks_ |= kBaseFixedUpdate; }
  virtual void Update() { baseHooks_ |= kBaseUpdate; }
  virtual void LateUpdate() { baseHooks_ |= kBaseLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}

  /// Registers a handler for a named message; a later handler under the same name replaces the earlier one.
  void OnMessage(std::string name, MessageHandler handler);

 private:
  friend class World;
  friend class SceneObject;
  friend class Template;

  using Factory = std::unique_ptr<Component> (*)();
  void Kill() { MarkDestroyed(); }
  /// The component's name reads as its object's from now on.
  void FollowObjectName();

  SceneObject* object_ = nullptr;
  Factory factory_ = nullptr;  // how a copy of this component is made (set by AddComponent)
  std::vector<std::pair<std::string, MessageHandler>> messages_;
  int32_t worldIndex_ = -1;  // slot in the world's component list; -1 for transforms
  uint64_t sequence_ = 0;    // creation order
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyRequested_ = false;
  bool dead_ = false;
  bool isTransform_ = false;
  static constexpr uint8_t kBaseFixedUpdate = 1, kBaseUpdate = 2, kBaseLateUpdate = 4;
  uint8_t baseHooks_ = 0;     // per-frame hooks found to be the base's
  uint8_t listedPasses_ = 0;  // per-frame passes whose list holds this component (same bits)
};

}  // namespace Vantor::platform
