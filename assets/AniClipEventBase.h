#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace Vantor {

/// The component an animation clip's events call to hand a text to one registered action. Display models
/// of bombs, grass, plants and rockets register their handler on the one found on their view.
class AniClipEventBase : public platform::Component {
 public:
  using Action = std::function<void(const std::string&)>;

  /// Replaces the registered action.
  virtual void AddListener(Action action) { action_ = std::move(action); }
  /// Calls the registered action with the text; nothing when none is registered.
  void SendMsg(const std::string& msg) {
    if (action_) action_(msg);
  }

 private:
  Action action_;
};

/// The form the views carry; it adds nothing.
class AniClipEvent : public AniClipEventBase {};

}  // namespace Vantor
