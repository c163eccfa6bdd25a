/*
 * Reads animation events from JSON and delivers them by function name. Dispatch tries the sink's
 * own handlers first and falls back to a message to the scene object, so a registered handler
 * keeps the event from the object's components. Exceptions end in Dispatch and do not reach its
 * caller.
 */
#include "platform/anim/AnimationEvent.h"

#include <any>
#include <exception>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

AnimationEvent AnimationEvent::FromJson(const Json& json, std::string_view what) {
  AnimationEvent e;
  if (!json.is_object()) {
    Log::Error(std::string(what) + ": an animation event must be an object");
    // This default event has an empty name, so Dispatch sends no message for it.
    return e;
  }
  e.time = JsonUtils::Get<float>(json, "time", 0.0f);
  // Written as a negation so that NaN, which fails every comparison, also becomes 0.
  if (!(e.time >= 0.0f)) e.time = 0.0f;
  e.functionName = JsonUtils::GetString(json, "function");
  e.stringParameter = JsonUtils::GetString(json, "string");
  e.intParameter = JsonUtils::Get<int32_t>(json, "int", 0);
  e.floatParameter = JsonUtils::Get<float>(json, "float", 0.0f);
  return e;
}

void AnimationEventSink::SetHandler(std::string functionName, Handler handler) {
  if (!handler) {
    // Storing an empty handler would make HasHandler true and the call in Dispatch throw.
    handlers_.erase(functionName);
    return;
  }
  handlers_[std::move(functionName)] = std::move(handler);
}

void AnimationEventSink::RemoveHandler(std::string_view functionName) { handlers_.erase(std::string(functionName)); }

bool AnimationEventSink::HasHandler(std::string_view functionName) const {
  return handlers_.count(std::string(functionName)) > 0;
}

void AnimationEventSink::Dispatch(const AnimationEvent& event, SceneObject* object) const {
  try {
    auto found = handlers_.find(event.functionName);
    if (found != handlers_.end()) {
      Handler handler = found->second;  // the handler may replace itself
      handler(event);
    } else if (object != nullptr && !event.functionName.empty()) {
      // An object without a matching receiver is acceptable, hence the option.
      object->SendMessage(event.functionName, std::any(event), SendMessageOptions::DontRequireReceiver);
    }
  } catch (const std::exception& error) {
    Log::Exception(error);
  } catch (...) {
    Log::Exception("animation event handler threw a non-standard exception");
  }
}

}  // namespace Vantor::platform
