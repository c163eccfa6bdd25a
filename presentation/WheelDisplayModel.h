#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

/// The slot machine's view: the lid that comes off at the first hit, six output icons behind question marks,
/// and the spin that stops on the chosen slot (0.2 s wind-up of +20°, 0.3 s up to 2160°/s, a 0.9 s out-back
/// stop at minus the slot's angle: 1.4 s in all, the time the machine waits before it throws).
class WheelDisplayModel final : public BaseDisplayModel {
 public:
  static constexpr float endAngularVelocity = 2160.0f;
  static constexpr float kWindUp = 0.2f;
  static constexpr float kSpinUp = 0.3f;
  static constexpr float kStop = 0.9f;

  /// The angle of a slot (1 -> 0, 2 -> 300, ..., 6 -> 60); none for another slot.
  static std::optional<float> SlotAngle(int32_t slot);
  /// The question mark's tint at a 0-based position of the wheel.
  static const char* QuestionColor(int32_t position) { return position % 2 == 0 ? "#e8c598" : "#efe8d0"; }

  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnWheelRotate(int32_t slot);
  void OnLifeChange(int32_t life);
  /// The disc's z angle in degrees.
  float DiscAngle() const { return discAngle_; }
  /// 0 at rest, 1 starting, 2 turning without a target, 3 stopping, 4 stopped.
  int32_t Step() const { return step; }

 private:
  void ApplyDisc();
  void StopRotate(float angle);

  platform::Ref<platform::SceneObject> bg2;
  platform::Ref<platform::SceneObject> gai;
  std::map<int32_t, platform::Ref<platform::SceneObject>> items;
  int32_t targetIndex = -1;
  int32_t step = 0;
  float phaseTime_ = 0.0f;
  float velocity_ = 0.0f;
  float discAngle_ = 0.0f;
  float stopFrom_ = 0.0f;
  float stopTo_ = 0.0f;
};

void RegisterWheelView();

}  // namespace Vantor
