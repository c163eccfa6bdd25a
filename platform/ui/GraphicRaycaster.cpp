/*
 * Saves and loads the raycaster's one setting, under the key ignoreReversedGraphics.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/scene/Fields.h"

namespace Vantor::platform {

void GraphicRaycaster::Serialize(FieldSet& fields) { fields.Field("ignoreReversedGraphics", ignoreReversedGraphics_); }

}  // namespace Vantor::platform
