/*
 * Both accessors delegate to MonoObject, so Global itself stores no host pointer.
 */
#include "assets/Global.h"

#include "foundation/MonoObject.h"

namespace Vantor {

platform::SceneObject* Global::monoObject() { return MonoObject::Get(); }

void Global::set_monoObject(platform::SceneObject* object) { MonoObject::Set(object); }

}  // namespace Vantor
