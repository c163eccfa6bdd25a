#pragma once

#include <string>
#include <typeinfo>

#include "foundation/FoundationTexts.h"
#include "platform/core/Boxed.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Full name of a type with its namespaces joined by dots ("Vantor.HttpManager"), as the scene objects that
/// hold our managers are named.
std::string FullTypeName(const std::type_info& type);

/// The single instance of a manager that is a component: `class HttpManager : public SceneSingleton<HttpManager>`.
/// Instance() binds the first active T in the loaded scenes, or makes the scene object "Singleton of " + the
/// full type name with a T on it, kept across scene loads. A T that wakes while none is bound binds itself.
/// Init() runs once for each component that gets bound. Main thread only.
template <typename T>
class SceneSingleton : public platform::Component {
 public:
  /// The bound component, binding one first when none is bound (a destroyed one counts as none).
  static T* Instance() {
    if (T* current = bound().get()) return current;
    if (T* found = platform::SceneObject::FindObjectOfType<T>()) {
      Bind(found);  // a component found in the scenes stays where it is, not marked persistent
      return found;
    }
    platform::SceneObject* object =
        platform::SceneObject::Create(std::string(Texts::kSingletonObjectPrefix) + FullTypeName(typeid(T)));
    T* created = object->AddComponent<T>();  // its wake-up binds it when the object is awake at once
    if (bound().get() != created) Bind(created);
    platform::DontDestroyOnLoad(object);
    return created;
  }

  /// Whether a live component is bound, without binding one.
  static bool HasInstance() { return static_cast<bool>(bound()); }

 protected:
  SceneSingleton() = default;

  /// Runs once when this component becomes the bound instance.
  virtual void Init() {}

  /// Binds this component when none is bound; an extra T stays unbound and is never initialised.
  /// A derived Awake must call this one first.
  void Awake() override {
    if (!bound()) Bind(static_cast<T*>(this));
  }

 private:
  static void Bind(T* component) {
    bound() = component;
    SceneSingleton& base = *component;
    if (base.initDone_) return;
    base.initDone_ = true;
    base.Init();
  }

  // A function-local static: T is still incomplete where SceneSingleton<T> is set up.
  static platform::Ref<T>& bound() {
    static platform::Ref<T> instance;
    return instance;
  }
  bool initDone_ = false;
};

}  // namespace Vantor
