/*
 * Turns a turret towards a target piece and drives the beam, the light and the sounds that go with
 * it. Events bring in the target's instance id and the life changes; OnUpdateTarget starts or ends
 * the aiming, and OnUpdateFrame keeps the light fading and aims again as the target moves. Both go
 * through UpdateBeam, which relies on the rotator having been started first. The view's nodes are
 * looked up once in OnAttach, and code that uses them copes with a missing one.
 */
#include "presentation/CameraDisplayComponent.h"

#include <cmath>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/AdvancedRotator.h"
#include "foundation/RandomUtils.h"
#include "foundation/VariablesComponent.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using E = GemstoneEventType;
using platform::Vector3;

namespace {

constexpr const char* kOffSound = "Gemstone/shexiangguanbi";
constexpr const char* kAimSound = "Gemstone/shexiangmiaozhun";

}  // namespace

void CameratemDisplayComponent::Register() {
  GemstoneModelFactory::RegisterComponent(
      "CameratemDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        return piece.AddEntityComponent<CameratemDisplayComponent>();
      });
}

// The listeners are kept as members so that Listen removes the very ones it added.
CameratemDisplayComponent::CameratemDisplayComponent()
    : target_([this](int32_t id) { OnUpdateTarget(id); }), life_([this](int32_t life) { OnLifeChange(life); }) {}

CameratemDisplayComponent::~CameratemDisplayComponent() { Listen(false); }

// The arguments are swapped from the usual atan2(y, x), which puts zero at straight up: (0, 1)
// gives 0, (1, 0) gives 90 and (-1, 0) gives -90.
float CameratemDisplayComponent::AimAngle(float dx, float dy) { return std::atan2(dx, dy) * platform::Mathf::Rad2Deg; }

void CameratemDisplayComponent::Listen(bool on) {
  // The flag makes repeated calls harmless: OnDetach followed by the destructor removes the
  // listeners once. Without an entity there are no events to join or leave, so the flag stays as
  // it is.
  if (on == listening_ || gemstoneEntity == nullptr) return;
  listening_ = on;
  if (on) {
    AddEventListener(E::CameraUpdateTarget, target_);
    AddEventListener(E::LifeChange, life_);
  } else {
    RemoveEventListener(E::CameraUpdateTarget, target_);
    RemoveEventListener(E::LifeChange, life_);
  }
}

void CameratemDisplayComponent::OnAttach() {
  Listen(true);
  platform::SceneObject* view = gemstoneEntity != nullptr ? gemstoneEntity->gemstoneObj() : nullptr;
  auto* refs = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  if (refs == nullptr) return;
  paotai = platform::Ref<platform::SpriteRenderer>(refs->Get<platform::SpriteRenderer>("paotai"));
  paotaiLight = platform::Ref<platform::SpriteRenderer>(refs->Get<platform::SpriteRenderer>("light_paotai"));
  beam = platform::Ref<platform::SceneObject>(refs->Get<platform::SceneObject>("effect_guangshu"));
  if (platform::SpriteRenderer* turret = paotai.get()) {
    auto* rotator = turret->sceneObject().GetComponent<AdvancedRotator>();
    if (rotator == nullptr) rotator = turret->sceneObject().AddComponent<AdvancedRotator>();
    advancedRotator = platform::Ref<AdvancedRotator>(rotator);
  }
  if (platform::SceneObject* shown = beam.get()) shown->SetActive(false);
}

void CameratemDisplayComponent::OnDetach() { Listen(false); }

void CameratemDisplayComponent::OnUpdateTarget(int32_t instanceId) {
  // Zero stands for no target, and an id of zero or below is stored as zero.
  targetInstanceId = instanceId > 0 ? instanceId : 0;
  updateTime = 0.0f;
  if (instanceId <= 0) {
    angle = 0.0f;
    if (AdvancedRotator* rotator = advancedRotator.get()) rotator->StopRotate();
    if (platform::SpriteRenderer* turret = paotai.get()) turret->transform().set_localEulerAngles(Vector3::zero());
    fadeTime_ = -1.0f;
    // The fade may have stopped at a half-clear light, so the colour is put back to opaque white.
    if (platform::SpriteRenderer* light = paotaiLight.get()) light->set_color(platform::Color::white());
    if (platform::SceneObject* shown = beam.get()) shown->SetActive(false);
    SoundFxManager::Instance().PlaySound(kOffSound, false);
    return;
  }
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(instanceId);
  platform::SpriteRenderer* turret = paotai.get();
  if (target != nullptr && turret != nullptr) {
    const Vector3 d = target->transform().position() - turret->transform().position();
    angle = AimAngle(d.x, d.y);
  }
  // The callback holds its own reference to the beam instead of this component, so it does not
  // depend on the component still being there when the swing ends.
  const platform::Ref<platform::SceneObject> shownBeam = beam;
  if (AdvancedRotator* rotator = advancedRotator.get())
    rotator->StartRotate({0.0f, 0.0f, -angle}, true, [shownBeam](int32_t code) {
      if (code != AdvancedRotator::SWING_FINISH) return;
      if (platform::SceneObject* shown = shownBeam.get()) shown->SetActive(false);
    });
  // Called after StartRotate, because UpdateBeam shows the beam only while the rotator is active.
  UpdateBeam();
  fadeTime_ = 0.0f;
  SoundFxManager::Instance().PlaySound(kAimSound, false);
}

void CameratemDisplayComponent::UpdateBeam() {
  platform::SceneObject* shown = beam.get();
  if (shown == nullptr) return;
  if (targetInstanceId == 0) {
    shown->SetActive(false);
    return;
  }
  AdvancedRotator* rotator = advancedRotator.get();
  // An idle rotator leaves the beam as it was; hiding it is left to the swing's callback and to
  // the loss of the target.
  if (rotator != nullptr && rotator->IsActive()) shown->SetActive(true);
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId);
  platform::SpriteRenderer* turret = paotai.get();
  if (target == nullptr || turret == nullptr) return;
  const Vector3 d = target->transform().position() - turret->transform().position();
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // The beam is stretched to the distance and moved out by half of it: 10.98 units give scale 1
  // and local y 5.49, and half that distance gives 0.5 and 2.745.
  shown->transform().set_localScale({1.0f, distance / kBeamUnit, 1.0f});
  shown->transform().set_localPosition({0.0f, distance * 0.5f, 0.0f});
}

void CameratemDisplayComponent::OnUpdateFrame(float deltaTime) {
  if (targetInstanceId == 0) return;
  if (fadeTime_ >= 0.0f) {
    // Down to clear over 0.5 s, back up over 0.5 s, again and again.
    fadeTime_ = std::fmod(fadeTime_ + deltaTime, 2.0f * kFadeTime);
    // At 0.1 s the light is at 0.8, at 0.5 s it is clear, and at 0.75 s it is back to 0.5.
    const float alpha = fadeTime_ < kFadeTime ? 1.0f - fadeTime_ / kFadeTime : (fadeTime_ - kFadeTime) / kFadeTime;
    if (platform::SpriteRenderer* light = paotaiLight.get()) light->set_alpha(alpha);
  }
  updateTime += deltaTime;
  if (updateTime <= kReaimTime) return;
  // Reset before the lookups, so a target that cannot be found is tried again after the next
  // interval and not on the next frame.
  updateTime = 0.0f;
  Gemstone* target = CellGridManager::GetGemstoneByInstanceId(targetInstanceId);
  platform::SpriteRenderer* turret = paotai.get();
  if (target == nullptr || turret == nullptr) return;
  const Vector3 d = target->transform().position() - turret->transform().position();
  angle = AimAngle(d.x, d.y);
  // The angle is negated because a positive turn about z runs anticlockwise, while AimAngle counts
  // to the right.
  if (AdvancedRotator* rotator = advancedRotator.get()) rotator->StartRotate({0.0f, 0.0f, -angle}, false, nullptr);
  UpdateBeam();
}

void CameratemDisplayComponent::OnLifeChange(int32_t life) {
  // Returning before the draw means that a life of zero takes no value from the generator. Moving
  // or dropping the draw would shift the values that later draws get.
  if (life <= 0) return;
  // The draw is [1, 2): always 1, but it takes a value of the level's generator, with views only.
  const int32_t clip = RandomUtils::LevelRange(1, 2);
  SoundFxManager::Instance().PlaySound("Gemstone/shexiang" + std::to_string(clip), false);
}

}  // namespace Vantor
