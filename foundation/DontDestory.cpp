#include "foundation/DontDestory.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void DontDestory::Register() { platform::ComponentRegistry::Register<DontDestory>("DontDestory"); }

void DontDestory::Start() { platform::DontDestroyOnLoad(&sceneObject()); }

}  // namespace Vantor
