#pragma once

#include <functional>
#include <string_view>

#include "platform/anim/AnimationEvent.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Relays the animation events of its object's animator (or clip animation) to one action. Events reach
/// it by their function name: a clip or state event whose function is "OnAnimationEvent" is handed, with
/// its text, number and time, to the action. Views read the event's text (`stringParameter`).
///
/// The animator sends events it has no handler for to the components of its object by name, so nothing
/// needs wiring beyond putting this component next to the animator.
class AnimationEventHelperBase : public platform::Component {
 public:
  /// The function name the animation events call.
  static constexpr std::string_view kEventFunction = "OnAnimationEvent";

  using Action = std::function<void(const platform::AnimationEvent& event)>;

  /// The one action the events go to (replacing the earlier one); an empty action drops them.
  void SetAction(Action action);
  void ClearAction() { action_ = nullptr; }
  bool hasAction() const { return static_cast<bool>(action_); }

  /// Hands an event to the action, as the animator does.
  void Relay(const platform::AnimationEvent& event);

 protected:
  /// Listens for the events; a derived Awake must call this one.
  void Awake() override;

 private:
  Action action_;
};

}  // namespace Vantor
