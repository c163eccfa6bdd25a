/*
 * Enters the component type in the registry under the string "AnimationEventHelper".
 */
#include "foundation/AnimationEventHelper.h"

#include "platform/scene/ComponentRegistry.h"

namespace Vantor {

void AnimationEventHelper::Register() {
  platform::ComponentRegistry::Register<AnimationEventHelper>("AnimationEventHelper");
}

}  // namespace Vantor
