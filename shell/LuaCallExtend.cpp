/*
 * Forwards the scripts' component look-up to the scene object, answering null for a null object.
 */
#include "shell/LuaCallExtend.h"

#include "platform/scene/SceneObject.h"

namespace Vantor {

platform::Component* LuaCallExtend::GetComponent(platform::SceneObject* sceneObject, const std::string& className) {
  return sceneObject != nullptr ? sceneObject->GetComponent(className) : nullptr;
}

}  // namespace Vantor
