#pragma once

#include "platform/scene/SceneObject.h"

namespace Vantor {

/// The one persistent scene object "MonoObject" on which the long-lived components hang (the clock first).
/// Global::monoObject() reads it through here, so that foundation code can reach it without the asset layer.
class MonoObject {
 public:
  /// The held object; when it is gone, the first active scene object named "MonoObject", or else a new one of
  /// that name, kept across scene loads. The scene owns it; keep the Ref, not the pointer.
  static platform::SceneObject* Get();
  /// Holds another object from now on (null lets the next Get find or create one).
  static void Set(platform::SceneObject* object);
};

}  // namespace Vantor
