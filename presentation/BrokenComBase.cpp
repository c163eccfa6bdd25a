/*
 * Holds a loose part still until it breaks off, then leaves it to physics and moves its shadow
 * along. Start makes sure there is a body, BrokenNow throws it and starts a short timer, and the
 * timer places the shadow and sets isRun, which Update waits for before it moves the shadow.
 * Update also ends the part once it falls below kFloorY, and OnDestroy stops a timer that is still
 * held. Serialize covers the settings and references; isRun and the timer are run state and stay
 * out of it.
 */
#include "presentation/BrokenComBase.h"

#include "foundation/TimeManager.h"
#include "foundation/Timer.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using platform::Vector3;

namespace {

constexpr float kShadowDelay = 0.05f;
constexpr int32_t kThrownOrder = 20;

Vector3 AxisOf(ForceAxis axis) {
  switch (axis) {
    case ForceAxis::Right: return Vector3::right();
    case ForceAxis::Left: return Vector3::left();
    case ForceAxis::Down: return Vector3::down();
    case ForceAxis::Up: break;
  }
  return Vector3::up();
}

}  // namespace

void BrokenComBase::Start() {
  // A body that was assigned or already sits on the object keeps its own settings. One added here
  // is kinematic, so gravity does not pull the part down before BrokenNow.
  if (itemRigidbody) return;
  itemRigidbody = GetComponent<platform::Rigidbody2D>();
  if (itemRigidbody) return;
  auto* body = sceneObject().AddComponent<platform::Rigidbody2D>();
  body->set_isKinematic(true);
  itemRigidbody = body;
}

void BrokenComBase::BrokenNow() {
  if (auto* sprite = GetComponent<platform::SpriteRenderer>()) {
    sprite->set_sortingOrder(kThrownOrder);
    sprite->set_sortingLayerName(PresentationTexts::InPropsLayer);
  }
  platform::Rigidbody2D* body = itemRigidbody.get();
  // BrokenNow can run before Start has, so it finds or adds the body itself.
  if (body == nullptr) body = GetComponent<platform::Rigidbody2D>();
  if (body == nullptr) body = sceneObject().AddComponent<platform::Rigidbody2D>();
  itemRigidbody = body;
  // This has to come before the impulse, which a kinematic body would ignore. With mass 1 the
  // impulse equals the change of speed.
  body->set_isKinematic(false);
  body->set_mass(1.0f);
  if (shadowGo) {
    const platform::Ref<BrokenComBase> self(this);
    shadowTimer = TimeManager::addOnceTimer(
        kShadowDelay, TimeManager::CallBack([self](const TimerDatas&) {
          // The part or its shadow may be gone by the time the timer fires, so both are looked up
          // again.
          BrokenComBase* part = self.get();
          platform::SceneObject* shadow = part != nullptr ? part->shadowGo.get() : nullptr;
          if (shadow == nullptr) return;
          shadow->transform().SetPositionAndRotation(part->transform().position(), part->transform().rotation());
          shadow->SetActive(true);
          part->isRun = true;
        }));
  }
  Vector3 direction = AxisOf(forceAxis);
  if (isAllowFloatAngle) rotateAngle = platform::Random::Range(floatRotateAngle.x, floatRotateAngle.y);
  // A positive angle leans an upward throw to the right: 10 degrees with powerValue 5 gives an
  // impulse of about (0.87, 4.92).
  direction = (platform::Quaternion::AngleAxis(rotateAngle, -Vector3::forward()) * direction).normalized();
  body->AddForce({direction.x * powerValue, direction.y * powerValue}, platform::ForceMode2D::Impulse);
  const float extra = isAllowFloat ? platform::Random::Range(floatRange.x, floatRange.y) : 0.0f;
  body->set_angularVelocity(zAngVel + extra);
}

void BrokenComBase::AttackToBoard() {
  GemManager* manager = GemManager::Instance();
  GemController* controller = manager != nullptr ? manager->gemController() : nullptr;
  platform::SceneObject* board = controller != nullptr ? controller->CheckBoardGem() : nullptr;
  if (board != nullptr) transform().SetParent(&board->transform(), true);
}

void BrokenComBase::Update() {
  const Vector3 at = transform().position();
  if (at.y < kFloorY) {
    if (platform::SceneObject* shadow = shadowGo.get()) platform::Destroy(shadow);
    platform::Destroy(&sceneObject());
    return;
  }
  platform::SceneObject* shadow = shadowGo.get();
  if (!isRun || shadow == nullptr) return;
  const Vector3 offset = at - StartPoint;
  const float distance = offset.magnitude();
  // Exactly on the start point the offset has no direction, and zero avoids dividing by zero.
  const Vector3 direction = distance > 0.0f ? offset / distance : Vector3::zero();
  // The shadow lies beyond the part on the line from StartPoint: a part 20 units away with
  // distanceScale 1 has its shadow 2 units further out.
  shadow->transform().SetPositionAndRotation(at + direction * (distance / 10.0f) * distanceScale,
                                             transform().rotation());
}

void BrokenComBase::OnDestroy() {
  if (shadowTimer) shadowTimer->Stop();
  shadowTimer.reset();
}

void BrokenComBase::Serialize(platform::FieldSet& fields) {
  fields.Field("itemRigidbody", itemRigidbody);
  fields.Field("powerValue", powerValue);
  fields.Field("forceAxis", forceAxis);
  fields.Field("rotateAngle", rotateAngle);
  fields.Field("isAllowFloatAngle", isAllowFloatAngle);
  fields.Field("floatRotateAngle", floatRotateAngle);
  fields.Field("zAngVel", zAngVel);
  fields.Field("isAllowFloat", isAllowFloat);
  fields.Field("floatRange", floatRange);
  fields.Field("shadowGo", shadowGo);
  fields.Field("distanceScale", distanceScale);
  fields.Field("StartPoint", StartPoint);
}

}  // namespace Vantor
