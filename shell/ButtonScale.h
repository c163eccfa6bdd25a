#pragma once

#include <cstdint>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Fwd.h"
#include "platform/ui/EventHandlers.h"

namespace Vantor {

/// A button that gives under the finger: its scale goes to `pressScale` of its rest scale in `time` seconds.
/// Click: each click presses and releases it in one go. DownAndUp (the default): pressing scales it down,
/// lifting or leaving scales it back, and lifting also gives the short vibration; nothing while its button is
/// not interactable. Its tweens stop when it goes.
class ButtonScale : public platform::Component,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler,
                    public platform::IPointerExitHandler {
 public:
  static constexpr const char* kTypeName = "ButtonScale";
  static void Register();
  enum class clickType : int32_t { Click = 0, DownAndUp = 1 };

  float pressScale = 0.9f;
  float time = 0.1f;
  clickType type = clickType::DownAndUp;

  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;

  platform::Vector3 restScale() const { return rest_; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool Ignored() const;
  void ScaleTo(platform::Vector3 scale, bool thenBack);
  void StopTweens();

  platform::Vector3 rest_ = platform::Vector3::one();
  platform::TweenPtr tween_;
};

}  // namespace Vantor
