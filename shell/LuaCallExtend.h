#pragma once

#include <string>

#include "platform/scene/Fwd.h"

namespace Vantor {

/// Component look-up for the scripts.
class LuaCallExtend {
 public:
  LuaCallExtend() = delete;
  /// The first component of that registered type name on the object; null for an unknown name or no object.
  static platform::Component* GetComponent(platform::SceneObject* sceneObject, const std::string& className);
};

}  // namespace Vantor
