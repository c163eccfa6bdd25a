// The scene, animation and bundle helpers as the scripts see them.
#include "shell/SceneScripts.h"

#include <string>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/framework/Bundle.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoPlayer.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/LuaUtilsScene.h"

namespace Vantor {

namespace pf = platform;

namespace {

// Wraps a script function as a native callback. A function that is not alive becomes an empty
// std::function, so the helper receives no callback instead of a wrapper around a dead one. The
// test is made once, when the wrapper is built, not at each call.
LuaUtilsScene::EntryCallback EntryCallbackOf(const pf::ScriptFunction& callback) {
  if (!callback.IsAlive()) return {};
  // Captured by value, because the wrapper outlives the binding lambda's own parameter.
  return [callback](const std::string& name, const std::string& param) { callback.Call(name, param); };
}

// The same conversion for callbacks without arguments; skeleton events and the start and finish of
// a video use it.
std::function<void()> ActionOf(const pf::ScriptFunction& action) {
  if (!action.IsAlive()) return {};
  return [action] { action.Call(); };
}

// The script function hears each animation event itself.
LuaUtilsScene::AnimationEventAction AnimationActionOf(const pf::ScriptFunction& action) {
  if (!action.IsAlive()) return {};
  return [action](const pf::AnimationEvent& event) { action.Call(event); };
}

// Lets the table and function getters share one null check. A null bundle yields a
// default-constructed value, so the caller needs no error path.
template <typename T>
T BundleValue(const pf::Bundle* bundle, const std::string& key) {
  // The type is given explicitly because Get takes only a key, from which T could not be deduced.
  return bundle != nullptr ? bundle->Get<T>(key) : T{};
}

}  // namespace

// Registers the engine types first and the LuaUtils helpers that take them afterwards. Among the
// types, a base registered here comes before its derived class: SkeletonAnimation before
// SkeletonGraphic, Graphic before RawImage, Renderer before SpriteRenderer. Keep that order when
// adding a type.
void BindSceneScripts(pf::ScriptRegistry& registry) {
  // Scripts can create a bundle themselves, but its only bound method is Contains; values go in
  // and out through the LuaUtils functions further down.
  registry.Class<pf::Bundle>("Bundle").Constructor<>().Method(
      "Contains", [](const pf::Bundle& b, const std::string& k) { return b.Contains(k); });
  registry.Class<pf::Animator>("Animator").Base<pf::Component>();
  registry.Class<pf::SkeletonAnimation>("SkeletonAnimation").Base<pf::Component>();
  registry.Class<pf::Graphic>("Graphic").Base<pf::Component>();
  registry.Class<pf::RawImage>("RawImage").Base<pf::Graphic>();
  // Its script base is SkeletonAnimation, not Graphic as for RawImage, in line with the helpers
  // below that take a SkeletonAnimation.
  registry.Class<pf::SkeletonGraphic>("SkeletonGraphic").Base<pf::SkeletonAnimation>();
  // These three fields are what a script handler can read from the event that AnimationActionOf
  // passes to it.
  registry.Class<pf::AnimationEvent>("AnimationEvent")
      .Property("stringParameter", &pf::AnimationEvent::stringParameter)
      .Property("intParameter", &pf::AnimationEvent::intParameter)
      .Property("floatParameter", &pf::AnimationEvent::floatParameter);
  registry.Class<pf::Renderer>("Renderer").Base<pf::Component>();
  registry.Class<pf::SpriteRenderer>("SpriteRenderer").Base<pf::Renderer>();
  registry.Class<pf::ParticleSystem>("ParticleSystem").Base<pf::Component>();
  registry.Class<pf::Sprite>("Sprite").Base<pf::Object>();
  // Bound without a base or members, so scripts can only hold a material and pass it on.
  registry.Class<pf::Material>("Material");

  // Scripts see the name LuaUtils, while the work is done by LuaUtilsScene. A helper is bound
  // directly when its signature suits scripts; a lambda stands between where a script function has
  // to be wrapped, the runtime has to be found or a null bundle has to be caught.
  registry.Class<LuaUtils>("LuaUtils")
      .Static("ClearAllChild", &LuaUtilsScene::ClearAllChild)
      .Static("GetAllChildTrans", &LuaUtilsScene::GetAllChildTrans)
      .Static("setParent", &LuaUtilsScene::setParent)
      .Static("IsNull", [](pf::Object* object) { return LuaUtilsScene::IsNull(object); })
      .Static("SetRectSize", &LuaUtilsScene::SetRectSize)
      .Static("SetRectWidth", &LuaUtilsScene::SetRectWidth)
      .Static("SetRectHeight", &LuaUtilsScene::SetRectHeight)
      .Static("SetLocalScale", &LuaUtilsScene::SetLocalScale)
      .Static("UpdateChildrenOrder", &LuaUtilsScene::UpdateChildrenOrder)
      .Static("GetComponentsInChildren", &LuaUtilsScene::GetComponentsInChildren)
      .Static("Instantiate", &LuaUtilsScene::Instantiate)
      .Static("SetRectTransformRect", &LuaUtilsScene::SetRectTransformRect)
      .Static("SetBoxCollider2DSize", &LuaUtilsScene::SetBoxCollider2DSize)
      .Static("SetSortingLayer", &LuaUtilsScene::SetSortingLayer)
      .Static("GetLuaVarTable", &LuaUtilsScene::GetLuaVarTable)
      .Static("GetLuaView", &LuaUtilsScene::GetLuaView)
      .Static("SetExtendsGOAndLuaVar", &LuaUtilsScene::SetExtendsGOAndLuaVar)
      .Static("DoExtendGO",
              [](pf::SceneObject* object) -> std::optional<pf::ScriptTable> {
                // The script passes only the object, so the Lua state has to come from the
                // runtime. Without a runtime the result is an empty optional and nothing is
                // extended.
                LuaRuntime* runtime = LuaRuntime::Existing();
                if (runtime == nullptr) return std::nullopt;
                return LuaUtilsScene::DoExtendGO(runtime->state(), object);
              })
      .Static("MainCameraScreenToWorld", &LuaUtilsScene::MainCameraScreenToWorld)
      .Static("PlaySkeletonAnimation",
              [](pf::SkeletonAnimation* animation, const std::string& action, bool loop, int32_t track,
                 pf::ScriptFunction callback, const std::string& name, const std::string& param) {
                // A dead callback does not stop the call: the helper still runs, with an empty
                // callback. `name` and `param` go through unchanged and match the two strings an
                // entry callback takes.
                return LuaUtilsScene::PlaySkeletonAnimation(animation, action, loop, track, EntryCallbackOf(callback),
                                                            name, param);
              })
      .Static("AddSkeletonAnimation",
              [](pf::SkeletonAnimation* animation, const std::string& action, bool loop, float delay, int32_t track,
                 pf::ScriptFunction callback, const std::string& name, const std::string& param) {
                // `delay` stands before `track`. Both are numbers, so swapped arguments would
                // still compile: a delay of 0.5 would turn into track 0.
                return LuaUtilsScene::AddSkeletonAnimation(animation, action, loop, delay, track,
                                                           EntryCallbackOf(callback), name, param);
              })
      .Static("PlaySkeletonAnimationByParam",
              [](pf::SkeletonAnimation* animation, pf::ScriptFunction callback, bool onlyLast) {
                // The script gives no name or parameter here, yet its callback still takes two
                // strings, which the helper has to supply.
                LuaUtilsScene::PlaySkeletonAnimationByParam(animation, EntryCallbackOf(callback), onlyLast);
              })
      .Static("SetSkeletonAnimationComplete",
              [](pf::SkeletonAnimation* animation, pf::ScriptFunction callback) {
                // Unlike the play helpers, a dead function ends the call before the helper is
                // reached. Passing one therefore leaves the animation's completion handling as it
                // was and cannot be used to clear it.
                if (!callback.IsAlive()) return;
                LuaUtilsScene::SetSkeletonAnimationComplete(
                    animation, [callback](const std::string& name) { callback.Call(name); });
              })
      .Static("SetSkeletonGraphicComplete",
              [](pf::SkeletonGraphic* graphic, pf::ScriptFunction callback) {
                // The same early return as for SkeletonAnimation, so a dead function changes
                // nothing on the graphic.
                if (!callback.IsAlive()) return;
                // Wrapped in place because this callback takes one string, whereas EntryCallbackOf
                // builds one that takes two.
                LuaUtilsScene::SetSkeletonGraphicComplete(graphic,
                                                          [callback](const std::string& name) { callback.Call(name); });
              })
      .Static("AddSkeletonEvent",
              [](pf::SkeletonAnimation* animation, const std::string& name, pf::ScriptFunction action) {
                // The helper is called even for a dead action, which reaches it as an empty
                // function; its result goes back to the script.
                return LuaUtilsScene::AddSkeletonEvent(animation, name, ActionOf(action));
              })
      .Static("ChangeSortingLayer", &LuaUtilsScene::ChangeSortingLayer)
      .Static("AddAnimationEventFunction",
              [](pf::Animator* animator, pf::ScriptFunction action) {
                // Returns the helper's result to the script, which PlayAnimation below does not.
                return LuaUtilsScene::AddAnimationEventFunction(animator, AnimationActionOf(action));
              })
      .Static("PlayAnimation",
              [](pf::Animator* animator, pf::ScriptFunction action) {
                LuaUtilsScene::PlayAnimation(animator, AnimationActionOf(action));
              })
      .Static("SetParticleStartSize", &LuaUtilsScene::SetParticleStartSize)
      .Static("SetParticleStartLifeTime", &LuaUtilsScene::SetParticleStartLifeTime)
      .Static("SetParticleStartSpeed", &LuaUtilsScene::SetParticleStartSpeed)
      .Static("SetMaterialTexture", &LuaUtilsScene::SetMaterialTexture)
      .Static("SetVideoEvent",
              [](pf::VideoPlayer* player, pf::ScriptFunction start, pf::ScriptFunction finish) {
                // The two functions are converted separately, so a script can supply just one and
                // the other arrives empty.
                LuaUtilsScene::SetVideoEvent(player, ActionOf(start), ActionOf(finish));
              })
      .Static("SetScreenBlur3D", &LuaUtilsScene::SetScreenBlur3D)
      .Static("SetAnimatorIntTrigger", &LuaUtilsScene::SetAnimatorIntTrigger)
      .Static("PlayAnimatorState", &LuaUtilsScene::PlayAnimatorState)
      .Static("MoveCameraCenterTo", &LuaUtilsScene::MoveCameraCenterTo)
      .Static("SetOrthographicSize", &LuaUtilsScene::SetOrthographicSize)
      .Static("SetScreenBlur", &LuaUtilsScene::SetScreenBlur)
      .Static("PutStringToBundle",
              [](pf::Bundle* b, const std::string& k, const std::string& v) {
                // A null bundle drops the value silently, here and in the other Put functions.
                // There is one function per value type so that the script's choice of name fixes
                // the C++ type that is stored.
                if (b) b->Put(k, v);
              })
      .Static("PutIntToBundle",
              [](pf::Bundle* b, const std::string& k, int32_t v) {
                // Storing 3 through this function puts an int32_t in the bundle; PutFloatToBundle
                // would store 3.0f under the same key.
                if (b) b->Put(k, v);
              })
      .Static("PutFloatToBundle",
              [](pf::Bundle* b, const std::string& k, float v) {
                if (b) b->Put(k, v);
              })
      .Static("PutBoolToBundle",
              [](pf::Bundle* b, const std::string& k, bool v) {
                if (b) b->Put(k, v);
              })
      .Static("PutVectorToBundle",
              [](pf::Bundle* b, const std::string& k, pf::Vector3 v) {
                if (b) b->Put(k, v);
              })
      .Static("PutTableToBundle",
              [](pf::Bundle* b, const std::string& k, pf::ScriptTable v) {
                // Read back with GetTableFromBundle, which gives a default-constructed table when
                // the bundle is null.
                if (b) b->Put(k, v);
              })
      .Static("PutFunctionToBundle",
              [](pf::Bundle* b, const std::string& k, pf::ScriptFunction v) {
                // The function is stored as given, without the IsAlive test that the callback
                // wrappers make, so whoever reads it back has to test it before calling.
                if (b) b->Put(k, v);
              })
      .Static("GetStringFromBundle", &LuaUtilsScene::GetStringFromBundle)
      .Static("GetIntFromBundle", &LuaUtilsScene::GetIntFromBundle)
      .Static("GetFloatFromBundle", &LuaUtilsScene::GetFloatFromBundle)
      .Static("GetBoolFromBundle", &LuaUtilsScene::GetBoolFromBundle)
      .Static("GetVectorFromBundle", &LuaUtilsScene::GetVectorFromBundle)
      .Static("GetTableFromBundle",
              [](const pf::Bundle* b, const std::string& k) { return BundleValue<pf::ScriptTable>(b, k); })
      .Static("GetFunctionFromBundle",
              [](const pf::Bundle* b, const std::string& k) { return BundleValue<pf::ScriptFunction>(b, k); });
}

}  // namespace Vantor
