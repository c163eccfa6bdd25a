/*
 * Forwards plain-number and vector calls to the engine's transforms, with the check for a missing
 * object kept in one place per operation. Most operations come as a pair: the number overload
 * packs its arguments and calls the vector or rotation overload, which resolves the reference and
 * acts. Object overloads reach their transform through Of, transform overloads through the
 * reference itself. Setters skip a missing target silently, while conversions answer with a zero
 * vector. No state is kept between calls, so they can come in any order.
 */
#include "shell/EngineProxy.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;
using Vector3 = platform::Vector3;
using Quaternion = platform::Quaternion;

namespace {

// Below this distance two positions count as the same point, and TransformUpLookAt does not divide
// by the length between them.
constexpr float kSamePoint = 0.00001f;

// Resolves the reference once and gives null for a missing object, so callers can fetch and test
// in a single if. The pointer is meant for immediate use: it is not a Ref and does not notice when
// the object goes away.
Transform* Of(const EngineProxy::ObjectRef& object) {
  SceneObject* target = object.get();
  return target != nullptr ? &target->transform() : nullptr;
}

}  // namespace

// Only packs the numbers. The null check sits in the vector overload, so a change to the behaviour
// belongs there and then holds for both forms; the other number overloads with a vector or
// rotation twin work the same way.
void EngineProxy::SetSceneObjectLocalPosition(const ObjectRef& object, float x, float y, float z) {
  SetSceneObjectLocalPosition(object, Vector3{x, y, z});
}
void EngineProxy::SetSceneObjectLocalPosition(const ObjectRef& object, Vector3 position) {
  if (Transform* t = Of(object)) t->set_localPosition(position);
}
void EngineProxy::SetTransformLocalPosition(const TransformRef& transform, float x, float y, float z) {
  SetTransformLocalPosition(transform, Vector3{x, y, z});
}
void EngineProxy::SetTransformLocalPosition(const TransformRef& transform, Vector3 position) {
  if (Transform* t = transform.get()) t->set_localPosition(position);
}
void EngineProxy::SetSceneObjectPosition(const ObjectRef& object, float x, float y, float z) {
  SetSceneObjectPosition(object, Vector3{x, y, z});
}
void EngineProxy::SetSceneObjectPosition(const ObjectRef& object, Vector3 position) {
  if (Transform* t = Of(object)) t->set_position(position);
}
void EngineProxy::SetTransformPosition(const TransformRef& transform, float x, float y, float z) {
  SetTransformPosition(transform, Vector3{x, y, z});
}
void EngineProxy::SetTransformPosition(const TransformRef& transform, Vector3 position) {
  if (Transform* t = transform.get()) t->set_position(position);
}
void EngineProxy::SetSceneObjectLocalScale(const ObjectRef& object, float x, float y, float z) {
  SetSceneObjectLocalScale(object, Vector3{x, y, z});
}
void EngineProxy::SetSceneObjectLocalScale(const ObjectRef& object, Vector3 scale) {
  if (Transform* t = Of(object)) t->set_localScale(scale);
}
void EngineProxy::SetTransformLocalScale(const TransformRef& transform, float x, float y, float z) {
  SetTransformLocalScale(transform, Vector3{x, y, z});
}
void EngineProxy::SetTransformLocalScale(const TransformRef& transform, Vector3 scale) {
  if (Transform* t = transform.get()) t->set_localScale(scale);
}
// The four numbers are the quaternion's components in the order x, y, z, w, not angles. They are
// passed on as given, with no normalising here, so the caller supplies a unit rotation; the
// identity is 0, 0, 0, 1.
void EngineProxy::SetSceneObjectLocalRotation(const ObjectRef& object, float x, float y, float z, float w) {
  SetSceneObjectLocalRotation(object, Quaternion{x, y, z, w});
}
void EngineProxy::SetSceneObjectLocalRotation(const ObjectRef& object, Quaternion rotation) {
  if (Transform* t = Of(object)) t->set_localRotation(rotation);
}
void EngineProxy::SetTransformLocalRotation(const TransformRef& transform, float x, float y, float z, float w) {
  SetTransformLocalRotation(transform, Quaternion{x, y, z, w});
}
void EngineProxy::SetTransformLocalRotation(const TransformRef& transform, Quaternion rotation) {
  if (Transform* t = transform.get()) t->set_localRotation(rotation);
}
void EngineProxy::SetSceneObjectRotation(const ObjectRef& object, float x, float y, float z, float w) {
  SetSceneObjectRotation(object, Quaternion{x, y, z, w});
}
void EngineProxy::SetSceneObjectRotation(const ObjectRef& object, Quaternion rotation) {
  if (Transform* t = Of(object)) t->set_rotation(rotation);
}
void EngineProxy::SetTransformRotation(const TransformRef& transform, float x, float y, float z, float w) {
  SetTransformRotation(transform, Quaternion{x, y, z, w});
}
void EngineProxy::SetTransformRotation(const TransformRef& transform, Quaternion rotation) {
  if (Transform* t = transform.get()) t->set_rotation(rotation);
}
// Takes three angles, unlike the rotation setters above, and has no vector twin, so the null check
// is made right here.
void EngineProxy::SetTransformLocalEulerAngles(const TransformRef& transform, float x, float y, float z) {
  if (Transform* t = transform.get()) t->set_localEulerAngles(Vector3{x, y, z});
}
// Local position and rotation are written by two separate setters under one null check, so either
// both are set or neither is.
void EngineProxy::SetTransformLocalPositionAndRotation(const TransformRef& transform, Vector3 position,
                                                       Quaternion rotation) {
  if (Transform* t = transform.get()) {
    t->set_localPosition(position);
    t->set_localRotation(rotation);
  }
}
// The counterpart without "Local" hands both values over in one SetPositionAndRotation call
// instead of two setters.
void EngineProxy::SetTransformPositionAndRotation(const TransformRef& transform, Vector3 position,
                                                  Quaternion rotation) {
  if (Transform* t = transform.get()) t->SetPositionAndRotation(position, rotation);
}
// The first three numbers are the axis, the last the angle. It turns the transform further from
// where it stands, so repeating the call adds up, unlike the setters.
void EngineProxy::TransformRotate(const TransformRef& transform, float x, float y, float z, float angle) {
  if (Transform* t = transform.get()) t->Rotate(Vector3{x, y, z}, angle);
}
// Both ends must exist. If the target is gone the transform keeps its present rotation rather than
// turning towards some default point.
void EngineProxy::TransformLookAt(const TransformRef& transform, const TransformRef& target) {
  Transform* t = transform.get();
  Transform* at = target.get();
  if (t != nullptr && at != nullptr) t->LookAt(*at);
}
void EngineProxy::TransformLookAt(const TransformRef& transform, const TransformRef& target, float upX, float upY,
                                  float upZ) {
  Transform* t = transform.get();
  Transform* at = target.get();
  if (t != nullptr && at != nullptr) t->LookAt(*at, Vector3{upX, upY, upZ});
}
// With a bare point there is no second object to check, and the point 0, 0, 0 is a valid target.
void EngineProxy::TransformLookAt(const TransformRef& transform, float x, float y, float z) {
  if (Transform* t = transform.get()) t->LookAt(Vector3{x, y, z});
}
void EngineProxy::TransformLookAt(const TransformRef& transform, float x, float y, float z, float upX, float upY,
                                  float upZ) {
  if (Transform* t = transform.get()) t->LookAt(Vector3{x, y, z}, Vector3{upX, upY, upZ});
}
// Aims the up axis instead of the forward one. The rotation is built from the fixed up vector and
// not from the current rotation, so any earlier turn about the up axis is lost and repeated calls
// with unmoved objects give the same result.
void EngineProxy::TransformUpLookAt(const TransformRef& transform, const TransformRef& target) {
  Transform* t = transform.get();
  Transform* at = target.get();
  if (t == nullptr || at == nullptr) return;
  const Vector3 delta = at->position() - t->position();
  const float length = delta.magnitude();
  // Scales the direction to length 1: a delta of (3, 4, 0) has length 5 and gives (0.6, 0.8, 0).
  // The test comes first because coinciding positions would otherwise divide by zero or nearly so.
  const Vector3 up = length < kSamePoint ? Vector3{} : delta / length;
  // The up axis turned onto the direction, as the transform's up is set.
  t->set_rotation(Quaternion::FromToRotation(Vector3::up(), up));
}

Vector3 EngineProxy::TransformDirection(const TransformRef& transform, float x, float y, float z) {
  return TransformDirection(transform, Vector3{x, y, z});
}
// A zero vector stands for a missing transform but can also be a real result, so a caller that
// must tell them apart checks the reference beforehand. The same holds for the five conversions
// below.
Vector3 EngineProxy::TransformDirection(const TransformRef& transform, Vector3 direction) {
  Transform* t = transform.get();
  return t != nullptr ? t->TransformDirection(direction) : Vector3{};
}
Vector3 EngineProxy::TransformPoint(const TransformRef& transform, float x, float y, float z) {
  return TransformPoint(transform, Vector3{x, y, z});
}
Vector3 EngineProxy::TransformPoint(const TransformRef& transform, Vector3 point) {
  Transform* t = transform.get();
  return t != nullptr ? t->TransformPoint(point) : Vector3{};
}
Vector3 EngineProxy::TransformVector(const TransformRef& transform, float x, float y, float z) {
  return TransformVector(transform, Vector3{x, y, z});
}
Vector3 EngineProxy::TransformVector(const TransformRef& transform, Vector3 vector) {
  Transform* t = transform.get();
  return t != nullptr ? t->TransformVector(vector) : Vector3{};
}
// The Inverse family undoes the three conversions above; each inverse pairs with the method of the
// same ending, so a result of TransformPoint goes back through InverseTransformPoint, not through
// InverseTransformVector.
Vector3 EngineProxy::InverseTransformDirection(const TransformRef& transform, float x, float y, float z) {
  return InverseTransformDirection(transform, Vector3{x, y, z});
}
Vector3 EngineProxy::InverseTransformDirection(const TransformRef& transform, Vector3 direction) {
  Transform* t = transform.get();
  return t != nullptr ? t->InverseTransformDirection(direction) : Vector3{};
}
Vector3 EngineProxy::InverseTransformPoint(const TransformRef& transform, float x, float y, float z) {
  return InverseTransformPoint(transform, Vector3{x, y, z});
}
Vector3 EngineProxy::InverseTransformPoint(const TransformRef& transform, Vector3 point) {
  Transform* t = transform.get();
  return t != nullptr ? t->InverseTransformPoint(point) : Vector3{};
}
Vector3 EngineProxy::InverseTransformVector(const TransformRef& transform, float x, float y, float z) {
  return InverseTransformVector(transform, Vector3{x, y, z});
}
Vector3 EngineProxy::InverseTransformVector(const TransformRef& transform, Vector3 vector) {
  Transform* t = transform.get();
  return t != nullptr ? t->InverseTransformVector(vector) : Vector3{};
}

// Searches by name before adding, so a component already found is reused and not doubled. Null
// means no object, or that AddComponent itself gave null, since its answer is passed on unchecked.
platform::Component* EngineProxy::GetOrAddComponent(const ObjectRef& object, std::string_view typeName) {
  SceneObject* target = object.get();
  if (target == nullptr) return nullptr;
  if (platform::Component* found = target->GetComponent(typeName)) return found;
  return target->AddComponent(typeName);
}

// Writes the rect's sizeDelta, which in layouts of this kind is the size relative to the anchors;
// it equals the plain width and height only when the anchors coincide.
void EngineProxy::SetContentSize(const platform::Ref<platform::RectTransform>& rect, float x, float y) {
  if (platform::RectTransform* r = rect.get()) r->set_sizeDelta(platform::Vector2{x, y});
}

}  // namespace Vantor
