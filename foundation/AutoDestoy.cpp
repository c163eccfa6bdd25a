/*
 * Ties the component type to the exact spelling "AutoDestoy" in the registry.
 */
#include "foundation/AutoDestoy.h"

#include "platform/scene/ComponentRegistry.h"

namespace Vantor {

void AutoDestoy::Register() { platform::ComponentRegistry::Register<AutoDestoy>("AutoDestoy"); }

}  // namespace Vantor
