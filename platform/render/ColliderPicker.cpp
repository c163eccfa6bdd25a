/*
 * Finds the nearest box collider under a screen point. The point is converted to world space once,
 * then each collider must pass the state, layer, hit and clip-plane tests before it is compared
 * with the best so far.
 */
#include "platform/render/ColliderPicker.h"

#include "platform/render/BoxCollider2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

std::optional<PickHit> ColliderPicker::Pick(Vector2 screenPoint) const {
  const Camera* camera = camera_.get();
  if (camera == nullptr || !camera->isActiveAndEnabled()) return std::nullopt;
  if (!camera->pixelRect().Contains(screenPoint)) return std::nullopt;
  Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));

  std::optional<PickHit> best;
  float bestDistance = 0.0f;
  for (BoxCollider2D* collider : SceneObject::FindObjectsOfType<BoxCollider2D>()) {
    if (!collider->isActiveAndEnabled()) continue;
    const SceneObject& object = collider->sceneObject();
    int32_t layer = object.layer();
    if (!camera->Sees(layer) || layer < 0 || layer > 31 || ((uint32_t(layerMask_) >> uint32_t(layer)) & 1u) == 0)
      continue;
    if (!collider->OverlapPoint({world.x, world.y})) continue;
    Vector3 at = collider->transform().position();
    // Depth is measured along the camera's forward axis to the object's position, not to the
    // touched point.
    float distance = camera->WorldToCameraPoint(at).z;
    if (distance < camera->nearClipPlane() || distance > camera->farClipPlane()) continue;
    // Only a strictly smaller distance replaces the best: after a hit at 8, one at 5 wins, and
    // another at 5 changes nothing.
    if (best.has_value() && !(distance < bestDistance)) continue;
    bestDistance = distance;
    best = PickHit{object.GetInstanceID(), Vector3(world.x, world.y, at.z)};
  }
  return best;
}

}  // namespace Vantor::platform
