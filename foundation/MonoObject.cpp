/*
 * Finds or creates one named scene object and remembers it in a Ref shared by both methods, so the
 * search by name runs only when nothing live is held.
 */
#include "foundation/MonoObject.h"

#include "foundation/FoundationTexts.h"
#include "platform/core/Ref.h"

namespace Vantor {

namespace {
platform::Ref<platform::SceneObject>& held() {
  static platform::Ref<platform::SceneObject> object;
  return object;
}
}  // namespace

platform::SceneObject* MonoObject::Get() {
  platform::Ref<platform::SceneObject>& object = held();
  if (object) return object.get();
  if (platform::SceneObject* found = platform::SceneObject::Find(Texts::kMonoObjectName)) {
    object = found;
    return found;
  }
  platform::SceneObject* created = platform::SceneObject::Create(Texts::kMonoObjectName);
  // Only an object created here is marked to survive scene loads; a found one is held as it is.
  platform::DontDestroyOnLoad(created);
  object = created;
  return created;
}

void MonoObject::Set(platform::SceneObject* object) { held() = object; }

}  // namespace Vantor
