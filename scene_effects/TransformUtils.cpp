/*
 * Small stateless vector and hierarchy helpers. rotateAxixsY takes its angle from
 * getAngleFromToAxixsY and hands it to rotateByAngle, so the two must agree on sign and degrees.
 */
#include "scene_effects/TransformUtils.h"

#include <cmath>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Quaternion;
using platform::Vector3;

Vector3 TransformUtils::rotateByAngle(float angle, Vector3 source, Vector3 axis) {
  if (std::fabs(angle) == 180.0f) return {-source.x, source.y, -source.z};
  if (angle == 0.0f) return source;
  return Quaternion::AngleAxis(angle, axis) * source;
}

float TransformUtils::getAngleFromToAxixsY(Vector3 dir) {
  const float angle = Vector3::Angle(Vector3::forward(), Vector3(dir.x, 0.0f, dir.z));
  // Vector3::Angle has no sign, so x supplies it: (1, 0, 0) gives 90 and (-1, 0, 0) gives -90.
  return dir.x > 0.0f ? angle : -angle;
}

Vector3 TransformUtils::rotateAxixsY(Vector3 baseDir, Vector3 source) {
  // A baseDir straight up passes this test, but its yaw is 0 and source comes back unchanged.
  if (baseDir == Vector3::zero()) return Vector3::zero();
  return rotateByAngle(getAngleFromToAxixsY(baseDir), source, Vector3::up());
}

float TransformUtils::getAngleFromToAxixsZ(Vector3 dir) {
  const float angle = Vector3::Angle(Vector3::up(), Vector3(dir.x, dir.y, 0.0f));
  return dir.x > 0.0f ? angle : -angle;
}

std::string TransformUtils::GetRelativePath(const platform::Transform* a, const platform::Transform* b) {
  if (a == nullptr || b == nullptr || a == b) return "";
  std::vector<const platform::Transform*> chain;
  for (const platform::Transform* t = a; t != b; t = t->parent()) {
    // Running out of parents means b is not an ancestor.
    if (t == nullptr) return "";
    chain.push_back(t);
  }
  std::string path;
  // The chain was gathered from a upwards, so it is read backwards: C under B under b gives "B/C".
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += "/";
    path += (*it)->sceneObject().name();
  }
  return path;
}

}  // namespace Vantor
