/*
 * Mirrors the logic's arrows in the scene: each shot event clones the arrow node, the frame update
 * carries the clone along with the logic arrow's rectangle, and the disappear event places it a
 * last time and destroys it. The shot index ties these steps together as the key of _arrowDict.
 * The four listeners are built in the constructor, but they receive events only between OnAttach
 * and OnDetach, with the destructor as a second way out.
 */
#include "presentation/TotemDisplayComponent.h"

#include "assets/SoundFxManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "components/TotemItem.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using E = GemstoneEventType;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Added to the totem's local y when a copy is made. Later moves rewrite only x, so this height
// holds for the whole flight.
constexpr float kArrowRise = 0.61f;

}  // namespace

void TotemItemDisplayComponent::Register() {
  GemstoneModelFactory::RegisterComponent(
      "TotemItemDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        return piece.AddEntityComponent<TotemItemDisplayComponent>();
      });
}

TotemItemDisplayComponent::TotemItemDisplayComponent()
    : shot_([this](int32_t index) { OnShot(index); }),
      disappear_([this](int32_t index, platform::Rect last) { OnArrowDisappear(index, last); }),
      hit_([this] { OnHit(); }),
      dispose_([this] { OnDispose(); }) {}

TotemItemDisplayComponent::~TotemItemDisplayComponent() { Listen(false); }

// Repeated calls with the same value do nothing, so OnDetach followed by the destructor
// unsubscribes once. Without an entity the flag stays unchanged, and a later call can still take
// effect.
void TotemItemDisplayComponent::Listen(bool on) {
  if (on == listening_ || gemstoneEntity == nullptr) return;
  listening_ = on;
  if (on) {
    AddEventListener(E::TotemShot, shot_);
    AddEventListener(E::TotemArrowDisappear, disappear_);
    AddEventListener(E::TotemArrowHit, hit_);
    AddEventListener(E::Dispose, dispose_);
  } else {
    RemoveEventListener(E::TotemShot, shot_);
    RemoveEventListener(E::TotemArrowDisappear, disappear_);
    RemoveEventListener(E::TotemArrowHit, hit_);
    RemoveEventListener(E::Dispose, dispose_);
  }
}

// Subscribing comes before the view lookup, so events arrive even when there is no view. The arrow
// reference is then empty and OnShot returns early.
void TotemItemDisplayComponent::OnAttach() {
  Listen(true);
  _totemItemComponent = gemstoneEntity != nullptr ? gemstoneEntity->GetEntityComponent<TotemItem>() : nullptr;
  SceneObject* view = gemstoneEntity != nullptr ? gemstoneEntity->gemstoneObj() : nullptr;
  if (view == nullptr) return;
  if (platform::Transform* node = view->transform().Find("arrow")) arrow = platform::Ref<SceneObject>(&node->sceneObject());
  if (platform::Transform* node = view->transform().Find("content")) content = platform::Ref<SceneObject>(&node->sceneObject());
}

void TotemItemDisplayComponent::OnDetach() {
  Listen(false);
  // The copies hang under the totem's parent, not under the totem, so they have to be destroyed
  // here explicitly.
  for (auto& [index, shown] : _arrowDict)
    if (SceneObject* object = shown.get()) platform::Destroy(object);
  _arrowDict.clear();
}

void TotemItemDisplayComponent::OnShot(int32_t index) {
  SceneObject* source = arrow.get();
  GemstoneEntity* totem = gemstoneEntity;
  if (source == nullptr || totem == nullptr) return;
  // Tries the lookup again in case the logic component was not there yet at OnAttach.
  if (_totemItemComponent == nullptr) _totemItemComponent = totem->GetEntityComponent<TotemItem>();
  // Sharing the totem's parent puts the copy in the same local space as the totem's localPosition,
  // which is used as its start.
  SceneObject* copy = platform::Instantiate(*source, totem->transform().parent(), false);
  if (copy == nullptr) return;
  const Vector3 at = totem->transform().localPosition();
  copy->transform().set_localPosition({at.x, at.y + kArrowRise, at.z});
  copy->SetActive(true);
  // The arrow art points left; a totem facing right flies it mirrored.
  const bool right = _totemItemComponent != nullptr && _totemItemComponent->arrowDirNormal.x > 0.0f;
  copy->transform().set_localScale({right ? -1.0f : 1.0f, 1.0f, 1.0f});
  _arrowDict[index] = platform::Ref<SceneObject>(copy);
}

void TotemItemDisplayComponent::OnUpdateFrame(float deltaTime) {
  (void)deltaTime;
  if (_totemItemComponent == nullptr || _arrowDict.empty()) return;
  for (const TotemItem::Arrow& logic : _totemItemComponent->Arrows()) {
    const auto it = _arrowDict.find(logic.Index);
    SceneObject* shown = it != _arrowDict.end() ? it->second.get() : nullptr;
    if (shown == nullptr) continue;
    Vector3 at = shown->transform().localPosition();
    // The rectangle's x is its left edge, so half the width gives the centre: x 2.0 and width 0.5
    // place the arrow at 2.25.
    at.x = logic.Rect.x + logic.Rect.width * 0.5f;
    shown->transform().set_localPosition(at);
  }
}

// The event brings the last rectangle along, so the final placement does not need the arrow to be
// in Arrows() any more.
void TotemItemDisplayComponent::OnArrowDisappear(int32_t index, platform::Rect last) {
  const auto it = _arrowDict.find(index);
  if (it == _arrowDict.end()) return;
  if (SceneObject* shown = it->second.get()) {
    Vector3 at = shown->transform().localPosition();
    at.x = last.x + last.width * 0.5f;
    shown->transform().set_localPosition(at);
    shown->SetActive(false);
    platform::Destroy(shown);
  }
  // The entry goes even if its scene object is already gone; otherwise a dead reference would stay
  // under this index.
  _arrowDict.erase(it);
}

void TotemItemDisplayComponent::OnHit() {
  SceneObject* view = gemstoneEntity != nullptr ? gemstoneEntity->gemstoneObj() : nullptr;
  if (view == nullptr) return;
  if (auto* eye = view->GetComponentInChildren<platform::ClipAnimation>()) eye->Play();
}

void TotemItemDisplayComponent::OnDispose() {
  // Only the content is hidden. Arrows in flight keep moving until their own disappear event or
  // OnDetach.
  if (SceneObject* shown = content.get()) shown->SetActive(false);
}

}  // namespace Vantor
