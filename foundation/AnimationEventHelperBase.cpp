#include "foundation/AnimationEventHelperBase.h"

#include <any>
#include <string>
#include <utility>

namespace Vantor {

void AnimationEventHelperBase::Awake() {
  // Here, not in the constructor: a copy of an object starts without its original's message handlers.
  OnMessage(std::string(kEventFunction), [this](const std::any& argument) {
    if (const auto* event = std::any_cast<platform::AnimationEvent>(&argument)) {
      Relay(*event);
    } else if (const auto* text = std::any_cast<std::string>(&argument)) {
      // A plain named message with a text: the same as an event carrying that text.
      platform::AnimationEvent event;
      event.functionName = std::string(kEventFunction);
      event.stringParameter = *text;
      Relay(event);
    }
  });
}

void AnimationEventHelperBase::SetAction(Action action) { action_ = std::move(action); }

void AnimationEventHelperBase::Relay(const platform::AnimationEvent& event) {
  // A copy: the action may replace itself.
  Action action = action_;
  if (action) action(event);
}

}  // namespace Vantor
