#include "assets/Global.h"

namespace Vantor {

platform::SceneObject* Global::monoObject() {
  if (!monoObject_) {
    platform::SceneObject* found = platform::SceneObject::Find(kMonoObjectName);
    if (found == nullptr) {
      found = platform::SceneObject::Create(kMonoObjectName);
      platform::DontDestroyOnLoad(found);
    }
    monoObject_ = found;
  }
  return monoObject_.get();
}

void Global::set_monoObject(platform::SceneObject* object) { monoObject_ = object; }

}  // namespace Vantor
