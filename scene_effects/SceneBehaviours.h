#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Turns animation events into the animator's "trigger" (while `playAnimation`), or passes them on to the
/// object's components as the message "onAnim".
class AnimationTool : public platform::Component {
 public:
  static constexpr const char* kEventMessage = "onAnimEvent";
  static constexpr const char* kForwardMessage = "onAnim";
  bool playAnimation = false;
  platform::Ref<platform::Animator> animCtrl;

  /// "JUMP" sets "trigger" to 40, "FALL" to 2040; others do nothing while `playAnimation` is on.
  void onAnimEvent(const std::string& value);
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;
};

/// Fades the scenery that hides the camera's target: while the camera's probe hits it each frame its
/// renderers draw with a blending copy of their material whose "_Alpha" falls to 0.3 at `hideRate` per
/// second; once the hits stop it comes back to 1 and the renderers get their own material again.
class HideOcclusion : public platform::Component {
 public:
  static constexpr float TARGET_ALPHA = 0.3f;
  float hideRate = 2.0f;
  std::vector<platform::Ref<platform::Renderer>> rendererList;

  /// The probe hit this object in this frame.
  void onOcclusion() { hit_ = true; }
  float alpha() const { return alpha_; }
  bool hidden() const { return hidden_; }
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void beginHide();
  void endHide();
  void SetAlpha();

  float alpha_ = 1.0f;
  bool hit_ = false;
  bool hidden_ = false;
  bool prepared_ = false;
  std::vector<platform::Material> shared_;
  std::vector<platform::Material> hide_;
};

/// Puts every renderer below it into one level of detail (down to 0.08 of the screen) and goes.
class LODHelper : public platform::Component {
 public:
  static constexpr float kScreenHeight = 0.08f;

 protected:
  void Awake() override;
};

/// Wobbles its object about where it started.
class Wiggle : public platform::Component {
 public:
  float fre = 1.0f;
  float power = 0.2f;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Vector3 origin_;
  float t_ = 0.0f;
};

/// A walker for trying scenes out: W, S, A, D move it relative to the camera, the animator's "speed"
/// blends towards the walk, and the camera controller follows it. Keys come from the scene's frame input
/// (KingdomWalker::input).
class CruiseTool : public platform::Component {
 public:
  static constexpr int32_t MOVE_STATE_NONE = 0, MOVE_STATE_MOVE_UP = 1, MOVE_STATE_MOVE_DOWN = 2,
                           MOVE_STATE_MOVE_LEFT = 4, MOVE_STATE_MOVE_RIGHT = 8, MOVE_STATE_MOVE_DIR = 16;
  static constexpr float kCameraDistance = 14.0f;
  float speed = 4.0f;

  void setMoveState(int32_t state);
  void setMixValue(float value, float mixTime);
  void setDesRotationDir(platform::Vector3 dir);

  bool moving() const { return moving_; }
  platform::Vector3 moveDir() const { return moveDir_; }
  float mixValue() const { return current_; }
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetSpeed(float value);

  platform::Ref<platform::Animator> animator_;
  platform::Ref<platform::CharacterController> controller_;
  bool moving_ = false;
  bool pressed_ = false;
  platform::Vector3 moveDir_;
  float goal_ = -1.0f, blendTimer_ = 0.0f, blendTime_ = 0.0f, current_ = 0.0f;
  float rate_ = -1.0f;
  platform::Quaternion turnFrom_, turnTo_;
};

/// Delayed calls on game time, on the main camera's object.
class TimeTool : public platform::Component {
 public:
  using Callback = std::function<void(const std::any& datas)>;
  /// The one on the main camera's object, added when missing; null without a main camera.
  static TimeTool* Instance();
  /// Calls `callback(datas)` after `time` seconds of game time (nothing for an empty callback).
  static void delayCall(float time, Callback callback, std::any datas = {});
  size_t waiting() const { return jobs_.size(); }

 protected:
  void Update() override;

 private:
  struct Job {
    float left;
    Callback callback;
    std::any datas;
  };
  std::vector<Job> jobs_;
};

}  // namespace Vantor
