#pragma once

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Makes a hanging part swing after its parent: each frame its rigid body is pushed by forceAmount × the
/// way the parent moved since the last frame, backwards.
class BonePhysic : public platform::Component {
 public:
  static void Register();
  void Serialize(platform::FieldSet& fields) override;

  float forceAmount = 100.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Vector3 ParentPosition() const;
  platform::Vector3 lastParentPosition_;
};

}  // namespace Vantor
