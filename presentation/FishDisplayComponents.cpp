/*
 * Gives the fish tanks and the fish their sounds and simple visuals by reacting to events of the
 * piece they are attached to. Each component subscribes in OnAttach and unsubscribes in OnDetach
 * with the same object and method, and does its work in the handlers between. The medium tank also
 * picks its look once, on attach. The fish's strike handler is the one with a delayed part: its
 * sound comes at once, its effect after the flight time. RegisterFishViews makes the three
 * components available by name to the model factory.
 */
#include "presentation/FishDisplayComponents.h"

#include <cmath>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/TweenUtils.h"
#include "obstacles/SpurtGemstoneComponent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/GemBrokeEffectBase.h"

namespace Vantor {

using E = GemstoneEventType;
using platform::Vector3;

namespace {

constexpr int32_t kHorizontalTile = 1089;

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

// Finds a node below the piece's view. The result is null when the entity, its view or the path is
// missing, so callers test one pointer in place of three.
platform::Transform* ViewNode(GemstoneEntity* entity, const char* path) {
  platform::SceneObject* view = entity != nullptr ? entity->gemstoneObj() : nullptr;
  return view != nullptr ? view->transform().Find(path) : nullptr;
}

template <typename C, typename... Args>
void Register(const char* name) {
  // The factory calls the lambda for a piece that lists this name. The entity adds the component
  // itself, and the entry's own data is ignored.
  GemstoneModelFactory::RegisterComponent(name, [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
    return piece.AddEntityComponent<C>();
  });
}

}  // namespace

// ---- big tank ----

const char* FishTankItemDisplayComponent::StageSound(int32_t life) {
  // Gives an empty string, not null, for a life outside 0 to 3, because OnLifeChange reads the
  // first character without a null test. A tank going to life 4 is therefore silent, while life 2
  // plays the second clip.
  switch (life) {
    case 3: return "Gemstone/hetunxiangzi1";
    case 2: return "Gemstone/hetunxiangzi2";
    case 1: return "Gemstone/hetunxiangzi3";
    case 0: return "Gemstone/hetunxizngzi";
    default: return "";
  }
}

void FishTankItemDisplayComponent::OnAttach() {
  AddEventListener(E::LifeChange, platform::Listener<void(int32_t)>(this, &FishTankItemDisplayComponent::OnLifeChange));
}

void FishTankItemDisplayComponent::OnDetach() {
  // The listener must name the same object and method as in OnAttach, or the removal would not
  // match the subscription.
  RemoveEventListener(E::LifeChange,
                      platform::Listener<void(int32_t)>(this, &FishTankItemDisplayComponent::OnLifeChange));
}

void FishTankItemDisplayComponent::OnLifeChange(int32_t life) {
  if (const char* clip = StageSound(life); *clip != '\0') Sound(clip);
}

// ---- medium tank ----

void FishMediumDisplayComponent::OnAttach() {
  // The tile id decides the look once; a later change of the id would not be noticed. One of the
  // two nodes is switched on and the other off, so a template may save them in either state. A
  // missing node is skipped.
  horizontal_ = gemstoneEntity != nullptr && gemstoneEntity->tiledId() == kHorizontalTile;
  if (platform::Transform* h = ViewNode(gemstoneEntity, "fishH")) h->sceneObject().SetActive(horizontal_);
  if (platform::Transform* v = ViewNode(gemstoneEntity, "fishV")) v->sceneObject().SetActive(!horizontal_);
  AddEventListener(E::LifeChange, platform::Listener<void(int32_t)>(this, &FishMediumDisplayComponent::OnLifeChange));
  AddEventListener(E::PreDestroy, platform::Listener<void()>(this, &FishMediumDisplayComponent::OnPreDestroy));
}

void FishMediumDisplayComponent::OnDetach() {
  RemoveEventListener(E::LifeChange, platform::Listener<void(int32_t)>(this, &FishMediumDisplayComponent::OnLifeChange));
  RemoveEventListener(E::PreDestroy, platform::Listener<void()>(this, &FishMediumDisplayComponent::OnPreDestroy));
}

void FishMediumDisplayComponent::OnLifeChange(int32_t life) {
  // Only the drop to life 1 sounds here. The end of the tank has its own clip in OnPreDestroy, so
  // life 0 is left out to keep the two apart.
  if (life == 1) Sound("Gemstone/hetunhezi2");
}

void FishMediumDisplayComponent::OnPreDestroy() { Sound("Gemstone/hetunhezi3"); }

// ---- fish ----

void FishItemDisplayComponent::OnAttach() {
  AddEventListener(E::LifeChange, platform::Listener<void(int32_t)>(this, &FishItemDisplayComponent::OnLifeChange));
  AddEventListener(E::Dispose, platform::Listener<void()>(this, &FishItemDisplayComponent::OnDispose));
  // FishDamage carries the struck cell and the flight time, so its listener signature has to match
  // those two arguments exactly, here and in OnDetach.
  AddEventListener(E::FishDamage,
                   platform::Listener<void(platform::Vector2Int, float)>(this, &FishItemDisplayComponent::OnDamage));
}

void FishItemDisplayComponent::OnDetach() {
  RemoveEventListener(E::LifeChange, platform::Listener<void(int32_t)>(this, &FishItemDisplayComponent::OnLifeChange));
  RemoveEventListener(E::Dispose, platform::Listener<void()>(this, &FishItemDisplayComponent::OnDispose));
  RemoveEventListener(E::FishDamage,
                      platform::Listener<void(platform::Vector2Int, float)>(this, &FishItemDisplayComponent::OnDamage));
}

void FishItemDisplayComponent::OnLifeChange(int32_t life) {
  if (life == 1) Sound("Gemstone/hetundaizi2");
}

// Moves the sprites found under the view to the "OutProps" sorting layer before the sound. Without
// a view the sound still plays; without an entity nothing happens.
void FishItemDisplayComponent::OnDispose() {
  if (gemstoneEntity == nullptr) return;
  if (platform::SceneObject* view = gemstoneEntity->gemstoneObj())
    for (platform::SpriteRenderer* renderer : view->GetComponentsInChildren<platform::SpriteRenderer>(true))
      renderer->set_sortingLayerName("OutProps");
  Sound("Gemstone/hetunshouji");
}

void FishItemDisplayComponent::OnDamage(platform::Vector2Int cell, float time) {
  if (gemstoneEntity == nullptr) return;
  // The strike lands on the cell as a break effect when its flight time has passed.
  platform::Transform* board = gemstoneEntity->transform().parent();
  // Target and parent are taken now, not when the wait ends, so the effect lands where the strike
  // was aimed even if the piece moves meanwhile.
  const Vector3 to = SpurtGemstoneComponent::GemColRowToPosition(cell.x, cell.y);
  const platform::Ref<Gemstone> self(gemstoneEntity);
  // With a time of 0.5 the sound below plays immediately and the effect appears 0.5 later. The
  // reference to the piece is tested again inside, since the piece may be gone when the wait ends,
  // and then no effect is made.
  gemstoneEntity->WaitTime(time, [self, board, to] {
    if (self.get() == nullptr) return;
    GemBrokeEffectBase::CreateEffect("FishDamageEffect", board, to, to.z);
  });
  Sound("Gemstone/hetundaizi3");
}

// Must run before a piece that names one of these components is assembled, as the factory finds
// them by these strings. The strings are also the names the constructors pass to
// GemstoneComponent.
void RegisterFishViews() {
  Register<FishTankItemDisplayComponent>("FishTankItemDisplayComponent");
  Register<FishMediumDisplayComponent>("FishMediumDisplayComponent");
  Register<FishItemDisplayComponent>("FishItemDisplayComponent");
}

}  // namespace Vantor
