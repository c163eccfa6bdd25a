#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "ui/SkeletonEventHelper.h"

namespace Vantor {
namespace platform {
class Animator;
class Bundle;
class RawImage;
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform

/// The animation steps of a skeleton placed on its object, for PlaySkeletonAnimationByParam.
class SkeletonAnimationParamHolder : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SkeletonAnimationParam";
  SkeletonAnimationParam param;
};

/// The scene family of the scripts' LuaUtils: scene objects, rect sizes, sorting, skeletal animations,
/// animators, the scene camera, the screen blur and the argument bundles, one call each. The scripts reach these
/// as LuaUtils.<name>. Main thread only; a missing object or component makes a call do nothing.
class LuaUtilsScene {
 public:
  LuaUtilsScene() = delete;

  /// The sorting order that marks a subtree UpdateChildrenOrder leaves alone.
  static constexpr int32_t kKeepOrder = -100;

  // ---- scene objects and rects ----
  static void ClearAllChild(platform::SceneObject* parent);
  static std::vector<platform::Transform*> GetAllChildTrans(platform::SceneObject* parent);
  /// Moves the child under the parent keeping its world position; its local scale is restored afterwards.
  static void setParent(platform::Transform* child, platform::Transform* parent);
  static bool IsNull(const platform::Object* object);
  static void SetRectSize(platform::SceneObject* object, platform::Vector2 size);
  static void SetRectWidth(platform::SceneObject* object, float width);
  static void SetRectHeight(platform::SceneObject* object, float height);
  static void SetLocalScale(platform::SceneObject* object, float x, float y, float z);
  /// Unless the node's own canvas has sorting order -100: `baseOrder` added to every renderer below the node
  /// (inactive ones too) and to every canvas below it that overrides sorting.
  static void UpdateChildrenOrder(int32_t baseOrder, platform::SceneObject* node);

  // ---- skeletal animations and animators ----
  using EntryCallback = std::function<void(const std::string& name, const std::string& param)>;
  /// Plays the action on the track; with a callback, calls it with the name and parameter when that entry
  /// completes. False when the animation or action is missing.
  static bool PlaySkeletonAnimation(platform::SkeletonAnimation* animation, const std::string& action, bool loop,
                                    int32_t track, EntryCallback callback, const std::string& callbackName,
                                    const std::string& callbackParam);
  /// Queues the action on the track after `delay`; the callback as above.
  static bool AddSkeletonAnimation(platform::SkeletonAnimation* animation, const std::string& action, bool loop,
                                   float delay, int32_t track, EntryCallback callback, const std::string& callbackName,
                                   const std::string& callbackParam);
  /// The steps of the object's SkeletonAnimationParam: with `onlyLast`, the last one played; else the first
  /// played and each further one queued with its delay. Each step passes its own callback name and parameter.
  static void PlaySkeletonAnimationByParam(platform::SkeletonAnimation* animation, EntryCallback callback,
                                           bool onlyLast);
  /// Calls back with the action name of every completed entry.
  static void SetSkeletonAnimationComplete(platform::SkeletonAnimation* animation,
                                           std::function<void(const std::string&)> callback);
  static void SetAnimatorIntTrigger(platform::Animator* animator, const std::string& name, int32_t value);
  /// The state on layer 0 from its start.
  static void PlayAnimatorState(platform::Animator* animator, const std::string& state);

  // ---- camera and blur ----
  /// Forwarded to the scene camera controller, when the program has one (cameraCenter, cameraSize).
  static void MoveCameraCenterTo(platform::Vector3 position);
  static void SetOrthographicSize(float size, float time);
  /// The scene camera controller's centre move and orthographic size; the program sets them at start-up
  /// (the controller lives above the shell). Unset, the calls do nothing.
  static inline std::function<void(platform::Vector3)> cameraCenter;
  static inline std::function<void(float size, float time)> cameraSize;
  /// With the raw image and a blur on the city's main camera: its settings and target set and it enabled.
  static bool SetScreenBlur(platform::RawImage* image, int32_t downSample, float blurSize, int32_t iterations);

  // ---- argument bundles ----
  static std::string GetStringFromBundle(const platform::Bundle* bundle, const std::string& key);
  static int32_t GetIntFromBundle(const platform::Bundle* bundle, const std::string& key);
  static float GetFloatFromBundle(const platform::Bundle* bundle, const std::string& key);
  static bool GetBoolFromBundle(const platform::Bundle* bundle, const std::string& key);
  static platform::Vector3 GetVectorFromBundle(const platform::Bundle* bundle, const std::string& key);
};

}  // namespace Vantor
