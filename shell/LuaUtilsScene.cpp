/*
 * Gives scripts operations on the scene: child handling, rect sizes, sorting orders, script views,
 * skeleton and animator playback, camera moves and bundle reads. Missing objects or components are
 * generally answered with an empty result or no action, so scripts need not test first. The
 * list-cell extension is shared state: SetExtendsGOAndLuaVar stores it, DoExtendGO calls it and
 * ResetScriptState drops it. Camera moves go through two replaceable hooks and do nothing while
 * these are unset. Parameter-driven skeleton playback is built from the single play and add calls.
 */
#include "shell/LuaUtilsScene.h"

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonAnimationState.h"
#include "platform/framework/Bundle.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/script/ScriptState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "shell/CityManager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaVariables.h"
#include "ui/BlurEffectCtrl.h"

namespace Vantor {

namespace pf = platform;

namespace {

// Null for a null object and for one without a rect transform, which makes the three size setters
// below do nothing in both cases.
pf::RectTransform* RectOf(pf::SceneObject* object) {
  return object != nullptr ? object->GetComponent<pf::RectTransform>() : nullptr;
}

// The scripts' list-cell extension; a reference into a runtime that is gone reads as nil.
pf::ScriptFunction& ExtendLua() {
  static pf::ScriptFunction extend;
  return extend;
}

// The binding of the object's script window or view, or null.
pf::ScriptBinding* ScriptBindingOf(pf::SceneObject& object, pf::Component*& view) {
  // The window is looked for first, so it wins on an object that has both. `view` is written only
  // when a binding is returned; the caller must not rely on it after null.
  if (auto* window = object.GetComponent<pf::ScriptWindow>()) {
    view = window;
    return &window->script();
  }
  if (auto* plain = object.GetComponent<pf::ScriptView>()) {
    view = plain;
    return &plain->script();
  }
  return nullptr;
}

// The completion of this entry calls back with its own name and parameter.
void OnComplete(const std::shared_ptr<pf::TrackEntry>& entry, const LuaUtilsScene::EntryCallback& callback,
                const std::string& name, const std::string& param) {
  // No entry means there is nothing to listen to, and an empty callback would fail when called, so
  // both end here.
  if (!entry || !callback) return;
  // The listener holds copies of the callback and both strings, because it runs long after the
  // caller's references have ended.
  entry->Complete.Add(
      pf::Listener<void(pf::TrackEntry&)>(pf::ListenerKey(entry.get(), "LuaUtils.SkeletonComplete"),
                                          [callback, name, param](pf::TrackEntry&) { callback(name, param); }));
}

// The node itself and everything below it, inactive objects too.
void AddOrder(pf::Transform& node, int32_t baseOrder) {
  // Adds to the present order instead of setting it: renderers at 1 and 3 with base 10 become 11
  // and 13, and a second call makes them 21 and 23. A canvas that does not override sorting keeps
  // its value, but its children are still visited.
  pf::SceneObject& object = node.sceneObject();
  for (pf::Renderer* renderer : object.GetComponents<pf::Renderer>())
    renderer->set_sortingOrder(renderer->sortingOrder() + baseOrder);
  if (auto* canvas = object.GetComponent<pf::Canvas>(); canvas != nullptr && canvas->overrideSorting())
    canvas->set_sortingOrder(canvas->sortingOrder() + baseOrder);
  for (pf::Transform* child : node.children()) AddOrder(*child, baseOrder);
}

}  // namespace

void LuaUtilsScene::ClearAllChild(pf::SceneObject* parent) {
  if (parent == nullptr) return;
  // A copy of the list, so that the loop does not walk a list that destroying the children may
  // change. The parent itself stays.
  const std::vector<pf::Transform*> children = parent->transform().children();
  for (pf::Transform* child : children) pf::Destroy(&child->sceneObject());
}

// Direct children only, not deeper levels. The caller gets a list of its own, which does not
// follow later changes in the scene.
std::vector<pf::Transform*> LuaUtilsScene::GetAllChildTrans(pf::SceneObject* parent) {
  if (parent == nullptr) return {};
  return parent->transform().children();
}

void LuaUtilsScene::setParent(pf::Transform* child, pf::Transform* parent) {
  if (child == nullptr) return;
  // Read before the move and written back after it, so the local scale survives whatever the
  // change of parent does to it. A child at scale 2 is still at local scale 2 afterwards, and its
  // visible size then depends on the new parent.
  const pf::Vector3 scale = child->localScale();
  child->SetParent(parent, true);
  child->set_localScale(scale);
}

// A destroyed object counts as null even though its pointer is not. The pointer test must come
// first, since IsAlive is called through it.
bool LuaUtilsScene::IsNull(const pf::Object* object) { return object == nullptr || !object->IsAlive(); }

void LuaUtilsScene::SetRectSize(pf::SceneObject* object, pf::Vector2 size) {
  if (pf::RectTransform* rect = RectOf(object)) rect->set_sizeDelta(size);
}

// Writes the pair as a whole, so the height is read back to keep it; SetRectHeight does the same
// with the width.
void LuaUtilsScene::SetRectWidth(pf::SceneObject* object, float width) {
  if (pf::RectTransform* rect = RectOf(object)) rect->set_sizeDelta({width, rect->sizeDelta().y});
}

void LuaUtilsScene::SetRectHeight(pf::SceneObject* object, float height) {
  if (pf::RectTransform* rect = RectOf(object)) rect->set_sizeDelta({rect->sizeDelta().x, height});
}

void LuaUtilsScene::SetLocalScale(pf::SceneObject* object, float x, float y, float z) {
  if (object != nullptr) object->transform().set_localScale({x, y, z});
}

void LuaUtilsScene::UpdateChildrenOrder(int32_t baseOrder, pf::SceneObject* node) {
  if (node == nullptr) return;
  // A canvas on the start node with this order exempts the whole subtree. Only the start node is
  // tested: the same value further down does not stop AddOrder.
  if (auto* canvas = node->GetComponent<pf::Canvas>(); canvas != nullptr && canvas->sortingOrder() == kKeepOrder)
    return;
  AddOrder(node->transform(), baseOrder);
}

// None means there was no object, an empty list means that nothing matched. Names are compared
// exactly, so asking for a base type's name does not find components registered under a derived
// type's name.
std::optional<std::vector<pf::Component*>> LuaUtilsScene::GetComponentsInChildren(pf::SceneObject* object,
                                                                                  const std::string& typeName,
                                                                                  bool includeInactive) {
  if (object == nullptr) return std::nullopt;
  std::vector<pf::Component*> found;
  for (pf::Component* component : object->GetComponentsInChildren<pf::Component>(includeInactive))
    if (pf::ComponentRegistry::NameOf(*component) == typeName) found.push_back(component);
  return found;
}

pf::SceneObject* LuaUtilsScene::Instantiate(pf::SceneObject* source) {
  if (source == nullptr) return nullptr;
  pf::Transform& from = source->transform();
  // The copy goes under the source's own parent, so the local position and scale set next mean the
  // same for both and the copy lies exactly over the source.
  pf::SceneObject* copy = pf::Instantiate(*source, from.parent(), false);
  copy->transform().set_localPosition(from.localPosition());
  copy->transform().set_localScale(from.localScale());
  return copy;
}

void LuaUtilsScene::SetRectTransformRect(pf::RectTransform* rect, float x, float y) {
  if (rect != nullptr) rect->set_sizeDelta({x, y});
}

// Adds the collider when the object has none, so the size takes effect either way and repeated
// calls reuse the same collider.
void LuaUtilsScene::SetBoxCollider2DSize(pf::SceneObject* object, float width, float height) {
  if (object == nullptr) return;
  auto* box = object->GetComponent<pf::BoxCollider2D>();
  if (box == nullptr) box = object->AddComponent<pf::BoxCollider2D>();
  box->set_size({width, height});
}

// Only a canvas on the object itself is changed; its children and renderers are not looked at.
void LuaUtilsScene::SetSortingLayer(pf::SceneObject* object, const std::string& layer) {
  auto* canvas = object != nullptr ? object->GetComponent<pf::Canvas>() : nullptr;
  if (canvas != nullptr) canvas->set_sortingLayerName(layer);
}

std::optional<pf::ScriptTable> LuaUtilsScene::GetLuaVarTable(pf::Transform* transform) {
  auto* variables = transform != nullptr ? transform->sceneObject().GetComponent<LuaVariables>() : nullptr;
  // A variable table needs a running script runtime, so without one the answer is none even if the
  // component is there.
  if (variables == nullptr || LuaRuntime::Existing() == nullptr) return std::nullopt;
  return variables->GetVariableTable();
}

std::optional<pf::ScriptTable> LuaUtilsScene::GetLuaView(pf::SceneObject* object) {
  if (object == nullptr || LuaRuntime::Existing() == nullptr) return std::nullopt;
  pf::Component* view = nullptr;
  pf::ScriptBinding* binding = ScriptBindingOf(*object, view);
  if (binding == nullptr) return std::nullopt;
  // A view whose script object was never made (or was dropped) is bound from its class now.
  if (binding->scriptObject == nullptr) pf::ScriptViewHooks::Raise(*view, pf::ScriptViewEvent::Loaded);
  // Read again after the event, because raising it is what may have filled the field; it can still
  // be null. The cast is unchecked, so the binding must hold a ScriptTable and nothing else.
  auto table = std::static_pointer_cast<pf::ScriptTable>(binding->scriptObject);
  if (table == nullptr || !table->IsAlive()) return std::nullopt;
  return *table;
}

// There is one extension for all cells: a new function replaces the former one.
void LuaUtilsScene::SetExtendsGOAndLuaVar(pf::ScriptFunction extend) { ExtendLua() = std::move(extend); }

// Calls the extension with the object and a fresh table. No living function, a failed call and a
// nil result all come back as none, so the caller cannot tell them apart.
std::optional<pf::ScriptTable> LuaUtilsScene::DoExtendGO(pf::ScriptState& state, pf::SceneObject* object) {
  const pf::ScriptFunction& extend = ExtendLua();
  if (!extend.IsAlive()) return std::nullopt;
  auto result = extend.Call<std::optional<pf::ScriptTable>>(object, state.NewTable());
  if (!result.ok) return std::nullopt;
  return result.value;
}

// DoExtendGO gives none from here on, until a new function is set.
void LuaUtilsScene::ResetScriptState() { ExtendLua() = pf::ScriptFunction(); }

// The transform is accepted but not used; the main camera alone decides the result.
pf::Vector3 LuaUtilsScene::MainCameraScreenToWorld(pf::Transform*, float x, float y) {
  pf::Camera* camera = pf::Camera::main();
  if (camera == nullptr) return {};
  // The third value is the depth from the camera. For a camera at z = -10 it is 10, the distance
  // to the plane z = 0 where flat content lies.
  return camera->ScreenToWorldPoint({x, y, -camera->transform().position().z});
}

// True says that an entry was made, not that the animation has finished; the end is reported
// through the callback alone.
bool LuaUtilsScene::PlaySkeletonAnimation(pf::SkeletonAnimation* animation, const std::string& action, bool loop,
                                          int32_t track, EntryCallback callback, const std::string& callbackName,
                                          const std::string& callbackParam) {
  if (animation == nullptr) return false;
  auto entry = animation->state().SetAnimation(track, action, loop);
  OnComplete(entry, callback, callbackName, callbackParam);
  return entry != nullptr;
}

// Queues behind what the track already plays, where PlaySkeletonAnimation sets the track's
// animation directly.
bool LuaUtilsScene::AddSkeletonAnimation(pf::SkeletonAnimation* animation, const std::string& action, bool loop,
                                         float delay, int32_t track, EntryCallback callback,
                                         const std::string& callbackName, const std::string& callbackParam) {
  if (animation == nullptr) return false;
  auto entry = animation->state().AddAnimation(track, action, loop, delay);
  OnComplete(entry, callback, callbackName, callbackParam);
  return entry != nullptr;
}

void LuaUtilsScene::PlaySkeletonAnimationByParam(pf::SkeletonAnimation* animation, EntryCallback callback,
                                                 bool onlyLast) {
  if (animation == nullptr) return;
  // Our skeletal runtime does not blend between entries, so the zero default mix is what it does anyway.
  auto* holder = animation->sceneObject().GetComponent<SkeletonAnimationParamHolder>();
  // An object without the holder, or with an empty list, keeps its present animation. The test
  // also makes front() and back() below valid.
  if (holder == nullptr || holder->param.list.empty()) return;
  const auto& steps = holder->param.list;
  // Skips straight to the final step; the callbacks of the earlier steps are never called then.
  if (onlyLast) {
    const auto& last = steps.back();
    PlaySkeletonAnimation(animation, last.ActionName, last.IsLoop, last.TrackIndex, callback, last.CallbackFunctionName,
                          last.CallbackFunctionParam);
    return;
  }
  // The first step is set and the others are added. With three steps on one track the first starts
  // at once and the second and third queue behind it with their own delays. The first step's
  // DelayTime is not used.
  const auto& first = steps.front();
  PlaySkeletonAnimation(animation, first.ActionName, first.IsLoop, first.TrackIndex, callback,
                        first.CallbackFunctionName, first.CallbackFunctionParam);
  for (size_t i = 1; i < steps.size(); ++i) {
    const auto& step = steps[i];
    AddSkeletonAnimation(animation, step.ActionName, step.IsLoop, step.DelayTime, step.TrackIndex, callback,
                         step.CallbackFunctionName, step.CallbackFunctionParam);
  }
}

// Listens on the whole animation state, so it hears entries started later too and passes each
// one's animation name. The callbacks of the play calls belong to a single entry.
void LuaUtilsScene::SetSkeletonAnimationComplete(pf::SkeletonAnimation* animation,
                                                 std::function<void(const std::string&)> callback) {
  if (animation == nullptr || !callback) return;
  animation->state().Complete.Add(
      pf::Listener<void(pf::TrackEntry&)>(pf::ListenerKey(animation, "LuaUtils.SetSkeletonAnimationComplete"),
                                          [callback](pf::TrackEntry& entry) { callback(entry.animationName()); }));
}

// Sets an integer parameter, in spite of the name; no trigger is fired.
void LuaUtilsScene::SetAnimatorIntTrigger(pf::Animator* animator, const std::string& name, int32_t value) {
  if (animator != nullptr) animator->SetInteger(name, value);
}

// The fixed arguments are layer 0 and start time 0, so a state that is already playing starts
// again from its beginning.
void LuaUtilsScene::PlayAnimatorState(pf::Animator* animator, const std::string& state) {
  if (animator != nullptr) animator->Play(state, 0, 0.0f);
}

// The hook does the actual move. While none is set the call has no effect and reports nothing;
// SetOrthographicSize behaves the same way with its own hook.
void LuaUtilsScene::MoveCameraCenterTo(pf::Vector3 position) {
  if (cameraCenter) cameraCenter(position);
}

void LuaUtilsScene::SetOrthographicSize(float size, float time) {
  if (cameraSize) cameraSize(size, time);
}

// False means that the image, the camera or its blur component is missing, and in that case no
// setting has been changed.
bool LuaUtilsScene::SetScreenBlur(pf::RawImage* image, int32_t downSample, float blurSize, int32_t iterations) {
  if (image == nullptr) return false;
  pf::Camera* camera = CityManager::GetMainCamera();
  auto* blur = camera != nullptr ? camera->sceneObject().GetComponent<BlurEffectCtrl>() : nullptr;
  if (blur == nullptr) return false;
  blur->DownSampleNum = downSample;
  blur->BlurSize = blurSize;
  blur->BlurIterations = iterations;
  blur->m_rawImage = image;
  // Enabled last, so the effect comes on with the new settings and target image already in place.
  blur->set_enabled(true);
  return true;
}

// The bundle getters share one rule: a null bundle gives the type's empty value, here an empty
// string, below 0, 0.0, false or a default vector. What a key that is not in the bundle gives is
// left to Bundle::Get.
std::string LuaUtilsScene::GetStringFromBundle(const pf::Bundle* bundle, const std::string& key) {
  return bundle != nullptr ? bundle->Get<std::string>(key) : std::string();
}

int32_t LuaUtilsScene::GetIntFromBundle(const pf::Bundle* bundle, const std::string& key) {
  return bundle != nullptr ? bundle->Get<int32_t>(key) : 0;
}

float LuaUtilsScene::GetFloatFromBundle(const pf::Bundle* bundle, const std::string& key) {
  return bundle != nullptr ? bundle->Get<float>(key) : 0.0f;
}

bool LuaUtilsScene::GetBoolFromBundle(const pf::Bundle* bundle, const std::string& key) {
  return bundle != nullptr && bundle->Get<bool>(key);
}

pf::Vector3 LuaUtilsScene::GetVectorFromBundle(const pf::Bundle* bundle, const std::string& key) {
  return bundle != nullptr ? bundle->Get<pf::Vector3>(key) : pf::Vector3{};
}

}  // namespace Vantor
