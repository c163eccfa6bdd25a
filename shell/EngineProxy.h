/*
 * Declares a set of static calls through which scripts move, turn, scale and query scene objects.
 * The setters come in two families, one taking an object and one taking its transform directly,
 * and nearly all offer a number form beside a vector or rotation form. Conversions between spaces
 * and the component helpers follow the same pattern of resolving the reference first. References
 * are taken by const reference and resolved anew on every call, so nothing is cached here.
 */
#pragma once

#include <string_view>

#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

/// Transforms set and read with plain numbers, so that no vector or rotation crosses the script boundary.
/// Every member checks its object first: none or destroyed does nothing and gives the zero vector or none.
class EngineProxy {
 public:
  using ObjectRef = platform::Ref<platform::SceneObject>;
  using TransformRef = platform::Ref<platform::Transform>;
  using Vector3 = platform::Vector3;
  using Quaternion = platform::Quaternion;

  // There is nothing to instantiate: all members are static, and an attempt to create an object
  // fails to compile.
  EngineProxy() = delete;

  // "Local" in a name means the value goes to the transform's local setter; names without it use
  // the world one. The two agree only while no parent moves, turns or scales the object.
  static void SetSceneObjectLocalPosition(const ObjectRef& object, float x, float y, float z);
  static void SetSceneObjectLocalPosition(const ObjectRef& object, Vector3 position);
  static void SetTransformLocalPosition(const TransformRef& transform, float x, float y, float z);
  static void SetTransformLocalPosition(const TransformRef& transform, Vector3 position);
  static void SetSceneObjectPosition(const ObjectRef& object, float x, float y, float z);
  static void SetSceneObjectPosition(const ObjectRef& object, Vector3 position);
  static void SetTransformPosition(const TransformRef& transform, float x, float y, float z);
  static void SetTransformPosition(const TransformRef& transform, Vector3 position);
  // Scale exists only in the local form, so there is no setter here for an overall size that
  // includes the parents.
  static void SetSceneObjectLocalScale(const ObjectRef& object, float x, float y, float z);
  static void SetSceneObjectLocalScale(const ObjectRef& object, Vector3 scale);
  static void SetTransformLocalScale(const TransformRef& transform, float x, float y, float z);
  static void SetTransformLocalScale(const TransformRef& transform, Vector3 scale);
  // Four numbers mean a quaternion as x, y, z, w. For angles use SetTransformLocalEulerAngles,
  // which takes three.
  static void SetSceneObjectLocalRotation(const ObjectRef& object, float x, float y, float z, float w);
  static void SetSceneObjectLocalRotation(const ObjectRef& object, Quaternion rotation);
  static void SetTransformLocalRotation(const TransformRef& transform, float x, float y, float z, float w);
  static void SetTransformLocalRotation(const TransformRef& transform, Quaternion rotation);
  static void SetSceneObjectRotation(const ObjectRef& object, float x, float y, float z, float w);
  static void SetSceneObjectRotation(const ObjectRef& object, Quaternion rotation);
  static void SetTransformRotation(const TransformRef& transform, float x, float y, float z, float w);
  static void SetTransformRotation(const TransformRef& transform, Quaternion rotation);
  static void SetTransformLocalEulerAngles(const TransformRef& transform, float x, float y, float z);
  // For setting both values at once; these combined forms take only vectors and rotations, with no
  // plain-number overload.
  static void SetTransformLocalPositionAndRotation(const TransformRef& transform, Vector3 position,
                                                   Quaternion rotation);
  static void SetTransformPositionAndRotation(const TransformRef& transform, Vector3 position, Quaternion rotation);
  /// About the axis by the angle in degrees.
  static void TransformRotate(const TransformRef& transform, float x, float y, float z, float angle);
  // The four overloads are told apart by argument count: 2 and 5 arguments aim at another
  // transform, 4 and 7 at a point. The longer form of each adds the up direction as its last three
  // numbers.
  static void TransformLookAt(const TransformRef& transform, const TransformRef& target);
  static void TransformLookAt(const TransformRef& transform, const TransformRef& target, float upX, float upY,
                              float upZ);
  static void TransformLookAt(const TransformRef& transform, float x, float y, float z);
  static void TransformLookAt(const TransformRef& transform, float x, float y, float z, float upX, float upY,
                              float upZ);
  /// The transform's up axis points at the target; positions within 0.00001 of each other give the zero vector.
  static void TransformUpLookAt(const TransformRef& transform, const TransformRef& target);

  // Pick the conversion by what the value means, since Direction, Point and Vector each call a
  // different transform method. All six return by value and leave the transform unchanged.
  static Vector3 TransformDirection(const TransformRef& transform, float x, float y, float z);
  static Vector3 TransformDirection(const TransformRef& transform, Vector3 direction);
  static Vector3 TransformPoint(const TransformRef& transform, float x, float y, float z);
  static Vector3 TransformPoint(const TransformRef& transform, Vector3 point);
  static Vector3 TransformVector(const TransformRef& transform, float x, float y, float z);
  static Vector3 TransformVector(const TransformRef& transform, Vector3 vector);
  // The way back for the three conversions above, again with a zero vector when there is no
  // transform.
  static Vector3 InverseTransformDirection(const TransformRef& transform, float x, float y, float z);
  static Vector3 InverseTransformDirection(const TransformRef& transform, Vector3 direction);
  static Vector3 InverseTransformPoint(const TransformRef& transform, float x, float y, float z);
  static Vector3 InverseTransformPoint(const TransformRef& transform, Vector3 point);
  static Vector3 InverseTransformVector(const TransformRef& transform, float x, float y, float z);
  static Vector3 InverseTransformVector(const TransformRef& transform, Vector3 vector);

  /// The object's component of that type, added when missing; none for no object.
  template <typename T>
  static T* GetOrAddComponent(const ObjectRef& object) {
    // T cannot be deduced from the argument, so it has to be named: GetOrAddComponent<T>(object).
    // A call with a second argument, the type name, picks the overload below instead.
    platform::SceneObject* target = object.get();
    if (target == nullptr) return nullptr;
    // Looking first makes repeated calls harmless: the second call finds what the first one added.
    if (T* found = target->GetComponent<T>()) return found;
    return target->AddComponent<T>();
  }
  /// The same by the component's registered type name.
  static platform::Component* GetOrAddComponent(const ObjectRef& object, std::string_view typeName);
  // Takes a rect reference, not an object, and does nothing when it is empty.
  static void SetContentSize(const platform::Ref<platform::RectTransform>& rect, float x, float y);
};

}  // namespace Vantor
