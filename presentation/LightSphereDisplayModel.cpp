#include "presentation/LightSphereDisplayModel.h"

#include <string>
#include <string_view>

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneState.h"
#include "foundation/AutoDestoy.h"
#include "platform/anim/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/PresentationTexts.h"
#include "presentation/RayComponent.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::Color;

namespace {

constexpr const char* kAnimationNode = "animation";
constexpr const char* kBorn = "born";
constexpr const char* kStop = "stop";
constexpr const char* kLoop = "loop";
constexpr const char* kIdle = "idle";
constexpr const char* kFirstEnd = "maoxian_animation1_end";
constexpr const char* kRaySound = "lightning_ray";
constexpr std::string_view kExplodeEffect = PresentationTexts::LightSphereExplodeEffect;
constexpr const char* kRayObject = "LightSphereRay";
constexpr float kRayAlpha = 0.8f;
constexpr float kRaySpeed = 1.0f;
constexpr float kRayDismiss = 0.4f;
constexpr float kRayStay = 0.1f;
// A beam is gone this long after it lands.
constexpr float kRayLife = 2.0f;
constexpr int32_t kRayPoints = 8;

Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, kRayAlpha}; }

}  // namespace

Color LightSphereDisplayModel::RayColor(GT type, bool super) {
  switch (type) {
    case GT::Red: return super ? Rgb(0xFF, 0x7B, 0x71) : Rgb(0xF0, 0x12, 0x12);
    case GT::Pink: return super ? Rgb(0xFF, 0x87, 0xD0) : Rgb(0xF5, 0x35, 0xF7);
    case GT::Blue: return super ? Rgb(0x51, 0xD6, 0xF9) : Rgb(0x35, 0x7A, 0xF7);
    case GT::Yellow: return super ? Rgb(0xFF, 0xF4, 0x6F) : Rgb(0xF7, 0xCC, 0x35);
    case GT::Green: return super ? Rgb(0x5B, 0xFF, 0x3D) : Rgb(0x35, 0xF7, 0x48);
    default: return {1.0f, 1.0f, 1.0f, kRayAlpha};
  }
}

void LightSphereDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  platform::Transform* node = ViewChild(kAnimationNode);
  lightSphereAni = node != nullptr ? node->sceneObject().GetComponent<platform::Animator>() : nullptr;
  PlayAni(kBorn);
  if (owner != nullptr && !owner->DataModel().IsState(GemstoneState::Fallin)) PlayAni(kFirstEnd);
  Listen<bool>(GemstoneEventType::LightLightPreTrigger, [](BaseDisplayModel& v, bool main) {
    static_cast<LightSphereDisplayModel&>(v).onLightLightPreTrigger(main);
  });
  Listen<bool>(GemstoneEventType::LightLightTrigger, [](BaseDisplayModel&, bool) {});
  Listen(GemstoneEventType::LightTrigger,
         [](BaseDisplayModel& v) { static_cast<LightSphereDisplayModel&>(v).onLightTrigger(); });
  Listen<platform::Ref<Gemstone>, float>(
      GemstoneEventType::LightRayTarget, [](BaseDisplayModel& v, platform::Ref<Gemstone> target, float time) {
        static_cast<LightSphereDisplayModel&>(v).onLightRayTarget(target.get(), time);
      });
  Listen(GemstoneEventType::LightExplode,
         [](BaseDisplayModel& v) { static_cast<LightSphereDisplayModel&>(v).onLightExplode(); });
}

void LightSphereDisplayModel::OnStopToFall() { PlayAni(kStop); }

void LightSphereDisplayModel::PlayAni(const std::string& name) {
  if (platform::Animator* animator = lightSphereAni.get()) animator->Play(name);
}

void LightSphereDisplayModel::onLightLightPreTrigger(bool mainItem) {
  SetSortLayer(std::string(PresentationTexts::OutPropsLayer), -1);
  if (!mainItem)
    if (platform::SceneObject* shown = gemstoneObj.get()) shown->SetActive(true);
  PlayAni(kLoop);
}

void LightSphereDisplayModel::onLightTrigger() { PlayAni(kLoop); }

platform::SceneObject* LightSphereDisplayModel::onLightRayTarget(Gemstone* target, float time) {
  if (owner == nullptr || target == nullptr) return nullptr;
  SoundFxManager::Instance().PlaySound(kRaySound, false);
  GameVibration::VibratePop(GlobalDefine::ShockLightTarget);
  const auto it = trailEffectDic.find(target->InstanceId());
  if (it != trailEffectDic.end() && it->second) return it->second.get();
  platform::Transform* parent = owner->transform().parent();
  platform::SceneObject* ray = platform::SceneObject::Create(kRayObject);
  ray->transform().SetParent(parent, false);
  ray->transform().set_position(owner->transform().position());
  auto* line = ray->AddComponent<platform::LineRenderer>();
  line->set_useWorldSpace(true);
  line->set_positionCount(kRayPoints);
  line->set_sortingLayerName(PresentationTexts::OutPropsLayer);
  const bool super = owner->gemstoneType() == GT::SuperLightSphere;
  auto* beam = ray->AddComponent<RayComponent>();
  beam->lineRenderer = platform::Ref<platform::LineRenderer>(line);
  beam->maxWidth = super ? kSuperRayWidth : kRayWidth;
  beam->speed = kRaySpeed;
  beam->dismissTime = kRayDismiss;
  beam->stayTime = kRayStay;
  beam->SetColor(RayColor(target->gemstoneType(), super));
  beam->SetDest(target->transform().position(), time);
  auto* expiry = ray->AddComponent<AutoDestoy>();
  expiry->time = time + kRayLife;
  trailEffectDic.emplace(target->InstanceId(), platform::Ref<platform::SceneObject>(ray));
  return ray;
}

void LightSphereDisplayModel::onLightExplode() {
  if (owner != nullptr) PlayNormalEffect(std::string(kExplodeEffect), owner->transform().localPosition(), nullptr);
  HideGemstoneObjActive();
}

}  // namespace Vantor
