/*
 * Keeps baseX_ and baseZ_ as the camera's dragged position without the eased offset, and derives
 * the transform from them in Place. setTarget picks the object and may snap the base to it; Update
 * then eases the lead and offset, pulls the base back into its band and calls Place. Because the
 * offset is never written into the base, it doesn't add up over frames.
 */
#include "ui/CameraFollow.h"

#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor {

using platform::Vector3;

namespace {
platform::Ref<CameraFollow>& Instance() {
  static platform::Ref<CameraFollow> live;
  return live;
}

/// `base` moved just enough that `aim` lies within ±limit of it.
float Band(float base, float aim, float limit) {
  // With base 0 and limit 2, an aim of 5 gives 3, -5 gives -3 and 1 leaves 0. A limit of 0 makes
  // the result equal the aim.
  if (aim - base > limit) return aim - limit;
  if (aim - base < -limit) return aim + limit;
  return base;
}
}  // namespace

void CameraFollow::Register() { platform::ComponentRegistry::Register<CameraFollow>("CameraFollow"); }

CameraFollow* CameraFollow::instance() { return Instance().get(); }

void CameraFollow::Awake() { Instance() = this; }

void CameraFollow::OnDestroy() {
  if (Instance().get() == this) Instance() = nullptr;
}

// Clears leadingTarget, height and offset, so values meant to last must be set after Start has
// run.
void CameraFollow::Start() {
  leadingTarget = 0.0f;
  height = 0.0f;
  offset = Vector3{};
  const Vector3 p = transform().position();
  baseX_ = p.x;
  baseZ_ = p.z;
}

void CameraFollow::setTarget(platform::SceneObject* go, bool imm) {
  target_ = go;
  following_ = go != nullptr;
  // Without imm the base stays put, and later Updates drag it only as far as the band demands.
  if (!imm || go == nullptr) return;
  const Vector3 t = go->transform().position();
  baseX_ = t.x;
  baseZ_ = t.z + leading_;
  Place();
}

void CameraFollow::Update() {
  platform::SceneObject* go = target_.get();
  if (!following_ || !canMove_ || go == nullptr) return;
  // At damping 10 a 0.016 s frame closes 16% of the gap; the clamp keeps frames longer than 0.1 s
  // from overshooting.
  const float k = platform::Mathf::Clamp01(movementDamping * platform::Time::deltaTime());
  leading_ += (leadingTarget - leading_) * k;
  smoothedOffset_ = smoothedOffset_ + (offset - smoothedOffset_) * k;
  const Vector3 t = go->transform().position();
  baseX_ = Band(baseX_, t.x, limitBoxX);
  baseZ_ = Band(baseZ_, t.z + leading_, limitBoxZ);
  Place();
}

void CameraFollow::Place() {
  platform::SceneObject* go = target_.get();
  if (go == nullptr) return;
  // Height has no band: the camera follows every change of the target's y directly.
  const float y = go->transform().position().y + height + smoothedOffset_.y;
  transform().set_position({baseX_ + smoothedOffset_.x, y, baseZ_ + smoothedOffset_.z});
}

void CameraFollow::Serialize(platform::FieldSet& fields) {
  fields.Field("movementDamping", movementDamping);
  fields.Field("limitBoxX", limitBoxX);
  fields.Field("limitBoxZ", limitBoxZ);
}

}  // namespace Vantor
