/*
 * Turns the parent's movement between frames into an opposite push on this object's Rigidbody2D,
 * with lastParentPosition_ carrying the previous sample from one Update to the next.
 */
#include "ui/BonePhysic.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

void BonePhysic::Register() { platform::ComponentRegistry::Register<BonePhysic>("BonePhysic"); }

platform::Vector3 BonePhysic::ParentPosition() const {
  const platform::Transform* parent = transform().parent();
  return parent != nullptr ? parent->position() : platform::Vector3{};
}

// Seeds the sample so that the first Update doesn't measure from the zero vector.
void BonePhysic::Start() { lastParentPosition_ = ParentPosition(); }

void BonePhysic::Update() {
  const platform::Vector3 now = ParentPosition();
  // A parent that moved from x = 2 to 2.5 gives (2 - 2.5) × 100 = -50 at the default forceAmount.
  const platform::Vector3 force = (lastParentPosition_ - now) * forceAmount;
  lastParentPosition_ = now;
  if (auto* body = sceneObject().GetComponent<platform::Rigidbody2D>()) body->AddForce({force.x, force.y});
}

void BonePhysic::Serialize(platform::FieldSet& fields) { fields.Field("forceAmount", forceAmount); }

}  // namespace Vantor
