#pragma once

#include <cstdint>

#include "board/GemstoneComponent.h"
#include "foundation/AdvancedRotator.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {


/// The camera's view: the turret turns to the aimed item (re-aimed every 0.15 s), a beam reaches from it to
/// the item while the turret turns, the turret light fades in and out while it has a target.
class CameratemDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr float kReaimTime = 0.15f;
  static constexpr float kBeamUnit = 10.98f;
  static constexpr float kFadeTime = 0.5f;

  static void Register();
  CameratemDisplayComponent();
  ~CameratemDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;
  void OnUpdateTarget(int32_t instanceId);
  void OnLifeChange(int32_t life);

  float Angle() const { return angle; }
  int32_t TargetInstanceId() const { return targetInstanceId; }
  /// The turret's turn for an item at (dx, dy) from it: degrees from straight up, positive to the right.
  static float AimAngle(float dx, float dy);

 private:
  void UpdateBeam();
  void Listen(bool on);

  platform::Ref<platform::SpriteRenderer> paotai, paotaiLight;
  platform::Ref<platform::SceneObject> beam;
  platform::Ref<AdvancedRotator> advancedRotator;
  int32_t targetInstanceId = 0;
  float angle = 0.0f;
  float updateTime = 0.0f;
  float fadeTime_ = -1.0f;  // below 0: no fade
  bool listening_ = false;
  platform::Listener<void(int32_t)> target_, life_;
};

}  // namespace Vantor
