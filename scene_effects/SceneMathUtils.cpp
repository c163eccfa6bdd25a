/*
 * Stateless helpers in three groups: chance and position draws, debug boxes, and flat overlap
 * tests. Both box functions get a tinted, timed object from MakeBox and then only place and scale
 * it; its EffectTimer ends it, so callers need not keep the pointer. The overlap tests are pure
 * arithmetic on their arguments and create nothing.
 */
#include "scene_effects/SceneMathUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/BuiltinResources.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "scene_effects/EffectTimer.h"
#include "scene_effects/SceneEffectNames.h"

namespace Vantor {

using platform::Color;
using platform::Random;
using platform::Rect;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kDebugBoxLife = 0.5f;

/// A fresh debug box, tinted and timed; null when the template is missing.
SceneObject* MakeBox(Color color) {
  const platform::Template* box = platform::BuiltinResources::LoadTemplate(SceneEffectNames::NoneBoxTemplate);
  if (box == nullptr) {
    platform::Log::Error(
        platform::Format("SceneMathUtils.drawCheckBox: no template {0}", SceneEffectNames::NoneBoxTemplate));
    return nullptr;
  }
  SceneObject* object = box->Instantiate();
  for (platform::Renderer* renderer : object->GetComponents<platform::Renderer>())
    renderer->material().SetColor(SceneEffectNames::TintColor, color);
  auto* timer = object->GetComponent<EffectTimer>();
  // A timer that the template already carries is reused, so the box never gets a second one and
  // its life is kDebugBoxLife either way.
  if (timer == nullptr) timer = object->AddComponent<EffectTimer>();
  timer->timer = kDebugBoxLife;
  return object;
}

}  // namespace

bool SceneMathUtils::getChance(float percent) { return percent >= Random::Range(0.0f, 1.0f); }

// The chance is measured against max: 30 with a max of 120 passes about a quarter of the time.
bool SceneMathUtils::getChance(float percent, float max) { return percent >= Random::Range(0.0f, max); }

bool SceneMathUtils::getChanceInt(int32_t percent) { return percent >= Random::Range(0, 100); }

// The two draws are independent, so positions fill a square, not a disc: with amount 3 a corner
// lies about 4.24 away.
Vector3 SceneMathUtils::getRandomPos(float amount) {
  const float x = Random::Range(-amount, amount);
  const float z = Random::Range(-amount, amount);
  return {x, 0.0f, z};
}

SceneObject* SceneMathUtils::drawCheckBox(Rect rect, Color color) {
  SceneObject* object = MakeBox(color);
  if (object == nullptr) return nullptr;
  object->transform().set_localScale({rect.width, rect.height, 0.2f});
  const Vector2 centre = rect.center();
  object->transform().set_position({centre.x, centre.y, 0.0f});
  return object;
}

SceneObject* SceneMathUtils::drawCheckBox(Vector3 center, Vector3 dir, float width, float length, float height,
                                          Color color) {
  SceneObject* object = MakeBox(color);
  if (object == nullptr) return nullptr;
  object->transform().set_localScale({width, std::max(height, 0.2f), length});
  object->transform().set_position(center);
  // A zero dir has no direction to face, so the box then keeps the rotation it was made with.
  if (dir.sqrMagnitude() > 0.0f) object->transform().set_rotation(platform::Quaternion::LookRotation(dir));
  return object;
}

// Works on offsets from the rectangle's middle: clamping them to the half sizes gives the nearest
// point, and a centre inside gives distance 0. For a 4 by 2 rectangle and a centre offset by (3,
// 2), the nearest point is (2, 1) and the squared distance 2, so r = 1.5 hits (2.25) and r = 1
// misses. The sizes are made positive because std::clamp needs its lower bound not above the upper
// one.
bool SceneMathUtils::circleIntersects(Rect rect, Vector3 center, float r) {
  const Vector2 middle = rect.center();
  const float halfWidth = std::fabs(rect.width) * 0.5f, halfHeight = std::fabs(rect.height) * 0.5f;
  const float dx = center.x - middle.x, dz = center.z - middle.y;
  const float nearX = std::clamp(dx, -halfWidth, halfWidth), nearZ = std::clamp(dz, -halfHeight, halfHeight);
  const float ex = dx - nearX, ez = dz - nearZ;
  return ex * ex + ez * ez <= r * r;
}

bool SceneMathUtils::rectIntersects(Rect a, Rect b) {
  return a.yMin() <= b.yMax() && b.xMin() <= a.xMax() && a.xMin() <= b.xMax() && b.yMin() <= a.yMax();
}

bool SceneMathUtils::pointInBoxCheck(Vector2 targetPos, Vector2 center, Vector2 dir, float width, float height,
                                     float bodyRange) {
  const float length = dir.magnitude();
  // Avoids dividing by a length of zero or nearly so.
  const Vector2 n = length < 0.00001f ? Vector2() : Vector2(dir.x / length, dir.y / length);
  const Vector2 v(targetPos.x - center.x, targetPos.y - center.y);
  const float along = v.x * n.x + v.y * n.y;
  // The 2D cross product with n gives the signed sideways distance. With dir (0, 2), width 3,
  // height 2 and bodyRange 0.5, a target at (1.2, 3) has along 3 < 3.5 and across 1.2 <= 1.5, so
  // it is inside; at (1.6, 3) it is not.
  const float across = v.x * n.y - v.y * n.x;
  return std::fabs(along) < width + bodyRange && std::fabs(across) <= height / 2.0f + bodyRange;
}

}  // namespace Vantor
