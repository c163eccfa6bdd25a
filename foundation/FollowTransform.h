#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Vantor {

/// Keeps an interface object over a scene object: after every frame's updates (late update) its world
/// position becomes the followed transform's screen point (SystemUtils::WorldToScreenPoint, z 0) plus
/// `offset`. It stops by itself once the followed object is gone; without a screen projection it leaves
/// the object where it is.
class FollowTransform : public platform::Component {
 public:
  static void Register();

  /// Starts following `target` with the offset, placing the object at once.
  void Follow(platform::Transform* target, platform::Vector3 offset);
  /// Starts (again) following `follow` with `offset`.
  void Follow();
  void StopFollow() { following_ = false; }
  bool isFollowing() const { return following_; }

  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::Transform> follow;
  platform::Vector3 offset;

 protected:
  void LateUpdate() override;

 private:
  void Place();

  bool following_ = false;
};

}  // namespace Vantor
