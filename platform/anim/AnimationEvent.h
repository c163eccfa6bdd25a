#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/data/Fwd.h"

namespace Vantor::platform {

class SceneObject;

/// An event placed at a time of an animator state or an animation clip: it calls the handler named
/// `functionName` with its parameters when the play head passes `time` (seconds into the clip).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  std::string stringParameter;
  int32_t intParameter = 0;
  float floatParameter = 0.0f;

  /// Reads {"time", "function", "string", "int", "float"}; a bad member is logged and defaulted.
  static AnimationEvent FromJson(const Json& json, std::string_view what);
};

/// Where an animated component's events go: a handler registered under the event's function name, or,
/// when none is, the named message to the components of its scene object (SendMessage without a
/// required receiver, the event as the argument). A handler that throws is logged; the animation goes on.
class AnimationEventSink {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  /// Replaces any handler of that name; an empty handler removes it.
  void SetHandler(std::string functionName, Handler handler);
  void RemoveHandler(std::string_view functionName);
  bool HasHandler(std::string_view functionName) const;

  void Dispatch(const AnimationEvent& event, SceneObject* object) const;

 private:
  std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace Vantor::platform
