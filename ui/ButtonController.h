#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Vantor {

/// A button that rests after each click: it takes no clicks for `cooldownTime` seconds, then ResetCooldown
/// makes it interactive again.
class ButtonController : public platform::Component {
 public:
  static constexpr const char* kTypeName = "ButtonController";
  static void Register();

  float cooldownTime = 1.0f;

  void ResetCooldown();
  bool coolingDown() const { return left_ > 0.0f; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnClick();

  platform::Ref<platform::Button> button_;
  float left_ = 0.0f;
};

}  // namespace Vantor
