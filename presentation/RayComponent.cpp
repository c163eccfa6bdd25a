/*
 * Animates a beam by moving the points of a line renderer through the steps Grow, Stay and
 * Dismiss, after which it destroys its object. SetDest fixes the ends, the speed and the dismiss
 * time; Update then advances one step per frame at most. The growing end is not stored but read
 * back from the line's last point, so SpreadPoints must keep that point at the beam's head.
 */
#include "presentation/RayComponent.h"

#include <algorithm>

#include "platform/render/LineRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using platform::Vector3;

namespace {

constexpr float kArrivedDistance = 0.01f;

}  // namespace

void RayComponent::Awake() {
  // A renderer already assigned, for instance by the template, is kept.
  if (!lineRenderer) lineRenderer = GetComponent<platform::LineRenderer>();
}

void RayComponent::SetDest(Vector3 pos, float time) {
  // Written as a negation so that NaN is refused too; the time is a divisor here and in Dismiss.
  if (!(time > 0.0f)) return;
  platform::LineRenderer* line = lineRenderer.get();
  dismissTime = time;
  startPos = transform().position();
  speed = Vector3::Distance(startPos, pos) / time;
  destPos = pos;
  dt = 0.0f;
  step = Grow;
  if (line == nullptr) return;
  // Puts all points at the start, since Grow continues from wherever the last point is.
  SpreadPoints(startPos, startPos);
  std::vector<platform::LineWidthKey> keys = line->widthCurve();
  float widest = 0.0f;
  for (const auto& key : keys) widest = std::max(widest, key.value);
  if (widest > 0.0f) {
    // Width keys of 0.5 and 1.0 with a maxWidth of 0.4 become 0.2 and 0.4: the profile keeps its
    // shape.
    for (auto& key : keys) key.value = key.value / widest * maxWidth;
  } else {
    // No positive key to scale from: the beam is maxWidth along its whole length.
    keys = {{0.0f, maxWidth}, {1.0f, maxWidth}};
  }
  startWidth.clear();
  for (const auto& key : keys) startWidth.push_back(key.value);
  line->set_widthCurve(std::move(keys));
}

void RayComponent::SetColor(platform::Color color) {
  if (platform::LineRenderer* line = lineRenderer.get())
    line->material().SetColor(PresentationTexts::ColorProperty, color);
}

void RayComponent::SpreadPoints(Vector3 first, Vector3 last) {
  platform::LineRenderer* line = lineRenderer.get();
  const int32_t count = line->positionCount();
  for (int32_t i = 0; i < count; ++i) {
    // Five points get t = 0, 0.25, 0.5, 0.75 and 1. A single point takes t = 1, the head, or Grow
    // would never get ahead.
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
    line->SetPosition(i, first + (last - first) * t);
  }
}

void RayComponent::Update() {
  platform::LineRenderer* line = lineRenderer.get();
  if (line == nullptr || step == Done) return;
  const float delta = platform::Time::deltaTime();
  switch (step) {
    case Grow: {
      const Vector3 last = line->GetPosition(line->positionCount() - 1);
      const float remaining = Vector3::Distance(last, destPos);
      // Capped at what remains, so a long frame can't overshoot. At distance 6 and time 0.2 the
      // speed is 30, and a frame of 0.02 s moves 0.6.
      const float move = std::min(delta * speed, remaining);
      const Vector3 next = remaining > 0.0f ? last + (destPos - last) / remaining * move : destPos;
      SpreadPoints(startPos, next);
      if (Vector3::Distance(next, destPos) <= kArrivedDistance) {
        step = Stay;
        dt = 0.0f;
      }
      break;
    }
    case Stay:
      dt += delta;
      if (dt >= stayTime) {
        step = Dismiss;
        dt = 0.0f;
      }
      break;
    case Dismiss: {
      dt += delta;
      const float f = std::min(dt / dismissTime, 1.0f);
      // The start runs towards the fixed end: 0.05 s into a dismissTime of 0.2 it has covered a
      // quarter of the way.
      SpreadPoints(startPos + (destPos - startPos) * f, destPos);
      if (dt >= dismissTime) {
        // Set before the destruction, so that a further Update would do nothing.
        step = Done;
        platform::Destroy(&sceneObject());
      }
      break;
    }
    default: break;
  }
}

void RayComponent::Serialize(platform::FieldSet& fields) {
  fields.Field("lineRenderer", lineRenderer);
  // speed and dismissTime are overwritten by SetDest, so the stored values of stayTime and
  // maxWidth are the ones that shape a started beam.
  fields.Field("speed", speed);
  fields.Field("dismissTime", dismissTime);
  fields.Field("stayTime", stayTime);
  fields.Field("maxWidth", maxWidth);
}

}  // namespace Vantor
