#include "platform/framework/GlobalWindowManager.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

GlobalWindowManager* GlobalWindowManager::Find() { return SceneObject::FindObjectOfType<GlobalWindowManager>(); }

void RegisterFrameworkComponents() { ComponentRegistry::Register<GlobalWindowManager>(GlobalWindowManager::kTypeName); }

}  // namespace Vantor::platform
