#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

/// Keeps the city camera over a target. The camera holds still while the target moves within
/// ±limitBoxX (and ±limitBoxZ ahead of it by `leading`) and is dragged along at the band's edge beyond;
/// its height is the target's plus `height`. The lead and an extra `offset` ease in by
/// clamp01(movementDamping × frame time) a frame.
class CameraFollow : public platform::Component {
 public:
  static void Register();
  /// The live one, or null.
  static CameraFollow* instance();

  /// Follows `go` from now on; with `imm` the camera is placed at once.
  void setTarget(platform::SceneObject* go, bool imm);
  /// While false the camera stays where it is.
  void setCanMove(bool canMove) { canMove_ = canMove; }
  bool isFollowing() const { return following_; }

  void Serialize(platform::FieldSet& fields) override;

  float movementDamping = 10.0f;
  float limitBoxX = 0.0f;
  float limitBoxZ = 0.0f;
  /// How far ahead of the target (along z) the camera aims; eased in.
  float leadingTarget = 0.0f;
  float height = 0.0f;
  /// Added to the camera's position; eased in.
  platform::Vector3 offset;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Place();

  platform::Ref<platform::SceneObject> target_;
  bool following_ = false;
  bool canMove_ = true;
  float leading_ = 0.0f;
  platform::Vector3 smoothedOffset_;
  float baseX_ = 0.0f;
  float baseZ_ = 0.0f;
};

}  // namespace Vantor
