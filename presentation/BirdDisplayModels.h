#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/SceneObject.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

class CameraSwitch;

/// The bird box's view (on its leading cell): doors, eggs and birds by the new life, each change after the hit
/// state; a loss of two lives at once shows the look of the last life only.
class BirdBoxDisplayModel final : public BaseDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  /// The break effect of the last look ("" before any).
  const std::string& LastEffect() const { return lastEffect_; }

 private:
  void Effect(const char* name);
  void Show(platform::Transform* node, bool on);

  platform::Ref<platform::Animator> boxAni;
  platform::Transform* redDoor = nullptr;  // nodes of the view object, which the view outlives never
  platform::Transform* yellowDoor = nullptr;
  std::array<platform::Transform*, 4> eggs{};
  std::array<platform::Transform*, 4> eggTops{};
  std::array<platform::Transform*, 4> birds{};
  platform::Vector3 centerOffset;
  std::string lastEffect_;
};

/// The bird's view: its idle "daiji" restarted at random, the fall and landing states, and the set-up of its
/// flight to the bird counter when it leaves.
class BirdDisplayModel final : public BaseDisplayModel {
 public:
  static constexpr float playIdelTime = 5.0f;

  void DoInit() override;
  void UpdateFrame(float dt) override;
  void OnStartToFall() override;
  void OnStopToFall() override;
  void OnDisposeFly();
  float FlyTime() const { return flyTime; }
  float IdleWait() const { return idleWait_; }
  /// The next idle wait for a start at normalised time 0 or 0.5, with a random 1..3 s part.
  static float IdleWaitFor(float startTime, float randomPart) {
    return randomPart + (startTime < 0.25f ? 3.333f : 1.665f);
  }

 private:
  void PlayIdle();
  void PlayState(const std::string& state, float normalizedTime = 0.0f);

  platform::Ref<platform::Animator> birdAni;
  platform::Ref<platform::SceneObject> shadow;
  platform::Vector3 flyStartPos, flyEndPos, flyControlPos;
  float flyCurrentTime = 0.0f;
  float flyTime = 0.0f;
  float idleWait_ = 0.0f;
  bool falling_ = false;
};

void RegisterBirdViews();

}  // namespace Vantor
