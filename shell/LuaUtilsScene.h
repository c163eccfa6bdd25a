#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <memory>
#include <optional>

#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/script/ScriptRef.h"
#include "ui/SkeletonEventHelper.h"

namespace Vantor {
namespace platform {
class Animator;
class Bundle;
class Material;
class ParticleSystem;
class RawImage;
class Renderer;
class ScriptState;
class SkeletonAnimation;
class SkeletonGraphic;
class Sprite;
class SpriteRenderer;
class Texture;
class TrackEntry;
class VideoPlayer;
struct AnimationEvent;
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
  /// The components below the object (itself included) whose registered type name is `typeName`; none when
  /// the object is none.
  static std::optional<std::vector<platform::Component*>> GetComponentsInChildren(platform::SceneObject* object,
                                                                                  const std::string& typeName,
                                                                                  bool includeInactive);
  /// A copy of the object under the same parent, at the source's local position and local scale.
  static platform::SceneObject* Instantiate(platform::SceneObject* source);
  /// The rect's size.
  static void SetRectTransformRect(platform::RectTransform* rect, float x, float y);
  /// The size of the object's 2D box collider, added when missing.
  static void SetBoxCollider2DSize(platform::SceneObject* object, float width, float height);
  /// The sorting layer of the object's interface canvas, when it has one.
  static void SetSortingLayer(platform::SceneObject* object, const std::string& layer);
  /// The variable table of the object's LuaVariables, or none.
  static std::optional<platform::ScriptTable> GetLuaVarTable(platform::Transform* transform);
  /// The script table of the object's script window or view, made from its script class when it has none yet;
  /// none without a view, a class or a script runtime.
  static std::optional<platform::ScriptTable> GetLuaView(platform::SceneObject* object);
  /// The scripts' extension of a list cell (a function of the cell object and a new table, answering the
  /// extended table), kept for DoExtendGO.
  static void SetExtendsGOAndLuaVar(platform::ScriptFunction extend);
  /// The stored extension called with the object and a new table of `state`; none without one.
  static std::optional<platform::ScriptTable> DoExtendGO(platform::ScriptState& state, platform::SceneObject* object);
  /// Forgets the stored extension (the scripts' runtime goes).
  static void ResetScriptState();
  /// The main camera's world point of the screen point (x, y) at the depth of the camera's distance to z = 0
  /// (minus its z position). The transform is not used. Zero without a main camera.
  static platform::Vector3 MainCameraScreenToWorld(platform::Transform* transform, float x, float y);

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
  /// The interface variant: the same for a skeleton drawn on a canvas.
  static void SetSkeletonGraphicComplete(platform::SkeletonGraphic* graphic,
                                         std::function<void(const std::string&)> callback);
  /// Runs the action at the animation's key-frame event `name`, through its object's SkeletonEventHelper
  /// when it has one. False without the helper.
  static bool AddSkeletonEvent(platform::SkeletonAnimation* animation, const std::string& name,
                               std::function<void()> action);
  /// The sorting layer and order of the skeleton's mesh renderer.
  static void ChangeSortingLayer(platform::SkeletonAnimation* animation, const std::string& layer, int32_t order);
  using AnimationEventAction = std::function<void(const platform::AnimationEvent&)>;
  /// The function the animator's object's AnimationEventHelper hands its events to, when both exist.
  static bool AddAnimationEventFunction(platform::Animator* animator, AnimationEventAction action);
  /// As AddAnimationEventFunction, then the animator's object is activated and the animator enabled.
  static void PlayAnimation(platform::Animator* animator, AnimationEventAction action);
  static void SetAnimatorIntTrigger(platform::Animator* animator, const std::string& name, int32_t value);
  /// The state on layer 0 from its start.
  static void PlayAnimatorState(platform::Animator* animator, const std::string& state);

  // ---- particles, materials and videos ----
  static void SetParticleStartSize(platform::ParticleSystem* particles, float size);
  static void SetParticleStartLifeTime(platform::ParticleSystem* particles, float lifetime);
  static void SetParticleStartSpeed(platform::ParticleSystem* particles, float speed);
  /// A texture property of the renderer's material (each renderer here holds its own).
  static void SetShaderTexture(platform::Renderer* renderer, const std::string& name,
                               std::shared_ptr<platform::Texture> texture);
  /// A texture property set to the sprite's texture.
  static void SetMaterialTexture(platform::Material* material, const std::string& name, platform::Sprite* sprite);
  /// `start` each time the player starts, `finish` when it reaches its end (or loop point).
  static void SetVideoEvent(platform::VideoPlayer* player, std::function<void()> start, std::function<void()> finish);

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
  /// The same with the city camera's 3D blur and a sprite renderer as the target.
  static bool SetScreenBlur3D(platform::SpriteRenderer* target, int32_t downSample, float blurSize, int32_t iterations);

  // ---- argument bundles ----
  static std::string GetStringFromBundle(const platform::Bundle* bundle, const std::string& key);
  static int32_t GetIntFromBundle(const platform::Bundle* bundle, const std::string& key);
  static float GetFloatFromBundle(const platform::Bundle* bundle, const std::string& key);
  static bool GetBoolFromBundle(const platform::Bundle* bundle, const std::string& key);
  static platform::Vector3 GetVectorFromBundle(const platform::Bundle* bundle, const std::string& key);
};

}  // namespace Vantor
