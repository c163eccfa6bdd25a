/*
 * Registers, under kTypeName, a graphic that adds no quads.
 */
#include "ui/EmptyImage.h"

#include "platform/scene/ComponentRegistry.h"

namespace Vantor {

void EmptyImage::Register() { platform::ComponentRegistry::Register<EmptyImage>(kTypeName); }

}  // namespace Vantor
