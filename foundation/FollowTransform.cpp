#include "foundation/FollowTransform.h"

#include <optional>

#include "foundation/SystemUtils.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor {

void FollowTransform::Register() { platform::ComponentRegistry::Register<FollowTransform>("FollowTransform"); }

void FollowTransform::Follow(platform::Transform* target, platform::Vector3 newOffset) {
  follow = target;
  offset = newOffset;
  Follow();
}

void FollowTransform::Follow() {
  following_ = true;
  Place();
}

void FollowTransform::Serialize(platform::FieldSet& fields) {
  fields.Field("follow", follow);
  fields.Field("offset", offset);
}

void FollowTransform::LateUpdate() {
  if (following_) Place();
}

void FollowTransform::Place() {
  platform::Transform* target = follow.get();
  if (target == nullptr) {
    following_ = false;
    return;
  }
  std::optional<platform::Vector3> screen = SystemUtils::WorldToScreenPoint(target->position());
  if (!screen) return;
  transform().set_position(platform::Vector3(screen->x, screen->y, 0.0f) + offset);
}

}  // namespace Vantor
