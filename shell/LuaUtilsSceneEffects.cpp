// The animation, particle, material, video and 3D blur helpers of the scripts' LuaUtils.
#include <utility>

#include "foundation/AnimationEventHelperBase.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonAnimationState.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/Listener.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/video/VideoPlayer.h"
#include "shell/CityManager.h"
#include "shell/LuaUtilsScene.h"
#include "ui/BlurEffectCtrl.h"
#include "ui/SkeletonEventHelper.h"

namespace Vantor {

namespace pf = platform;

namespace {

// Only the named start value changes; the rest of the settings stay as they are.
template <typename Change>
void ChangeSettings(pf::ParticleSystem* particles, Change change) {
  // The settings are copied, altered by the callback and written back whole, so the change takes
  // effect only through the final set_settings. The null check here serves all three setters
  // below, which pass their pointer on unchecked.
  if (particles == nullptr) return;
  pf::ParticleSettings settings = particles->settings();
  change(settings);
  particles->set_settings(settings);
}

}  // namespace

// A canvas skeleton converts to the base animation type, so the completion logic exists once, in
// SetSkeletonAnimationComplete. A null graphic stays null in that conversion and is left to the
// shared function.
void LuaUtilsScene::SetSkeletonGraphicComplete(pf::SkeletonGraphic* graphic,
                                               std::function<void(const std::string&)> callback) {
  SetSkeletonAnimationComplete(graphic, std::move(callback));
}

// An empty action is refused just like a missing animation or helper, so true means that a handler
// was handed to the helper.
bool LuaUtilsScene::AddSkeletonEvent(pf::SkeletonAnimation* animation, const std::string& name,
                                     std::function<void()> action) {
  auto* helper = animation != nullptr ? animation->sceneObject().GetComponent<SkeletonEventHelper>() : nullptr;
  if (helper == nullptr || !action) return false;
  // The listener key joins the animation with the event name: the event "hit" gives
  // "LuaUtils.AddSkeletonEvent.hit". Handlers for different events on one animation therefore
  // carry different keys.
  helper->AddCustomEventHandler(
      name, pf::Listener<void()>(pf::ListenerKey(animation, "LuaUtils.AddSkeletonEvent." + name), std::move(action)));
  return true;
}

void LuaUtilsScene::ChangeSortingLayer(pf::SkeletonAnimation* animation, const std::string& layer, int32_t order) {
  // The renderer is looked for on the animation's own object and by its base type. Without one
  // neither layer nor order is set.
  auto* renderer = animation != nullptr ? animation->sceneObject().GetComponent<pf::Renderer>() : nullptr;
  if (renderer == nullptr) return;
  renderer->set_sortingLayerName(layer);
  renderer->set_sortingOrder(order);
}

// Unlike AddSkeletonEvent, this does not test the action: an empty one is handed to the helper
// too, and the result is still true.
bool LuaUtilsScene::AddAnimationEventFunction(pf::Animator* animator, AnimationEventAction action) {
  auto* helper = animator != nullptr ? animator->sceneObject().GetComponent<AnimationEventHelperBase>() : nullptr;
  if (helper == nullptr) return false;
  helper->SetAction(std::move(action));
  return true;
}

void LuaUtilsScene::PlayAnimation(pf::Animator* animator, AnimationEventAction action) {
  if (animator == nullptr) return;
  // The result is ignored on purpose of the flow: an object without a helper is still shown and
  // played. The action goes in before the object is activated, so that events raised once the
  // animator runs already find it.
  AddAnimationEventFunction(animator, std::move(action));
  animator->sceneObject().SetActive(true);
  animator->set_enabled(true);
}

void LuaUtilsScene::SetParticleStartSize(pf::ParticleSystem* particles, float size) {
  ChangeSettings(particles, [size](pf::ParticleSettings& s) { s.startSize = size; });
}

void LuaUtilsScene::SetParticleStartLifeTime(pf::ParticleSystem* particles, float lifetime) {
  ChangeSettings(particles, [lifetime](pf::ParticleSettings& s) { s.startLifetime = lifetime; });
}

void LuaUtilsScene::SetParticleStartSpeed(pf::ParticleSystem* particles, float speed) {
  ChangeSettings(particles, [speed](pf::ParticleSettings& s) { s.startSpeed = speed; });
}

void LuaUtilsScene::SetShaderTexture(pf::Renderer* renderer, const std::string& name,
                                     std::shared_ptr<pf::Texture> texture) {
  if (renderer != nullptr) renderer->material().SetTexture(name, std::move(texture));
}

// A missing sprite leaves the property as it was, whereas SetShaderTexture passes even a null
// texture on to the material.
void LuaUtilsScene::SetMaterialTexture(pf::Material* material, const std::string& name, pf::Sprite* sprite) {
  if (material == nullptr || sprite == nullptr) return;
  material->SetTexture(name, sprite->texture());
}

// The two callbacks are independent: an empty one adds no listener, and the other is still added.
// Each listener holds its own copy of its callback and drops the player argument, which the
// scripts' functions do not take.
void LuaUtilsScene::SetVideoEvent(pf::VideoPlayer* player, std::function<void()> start, std::function<void()> finish) {
  if (player == nullptr) return;
  if (start)
    player->started.Add(pf::Listener<void(pf::VideoPlayer*)>(pf::ListenerKey(player, "LuaUtils.SetVideoEvent.start"),
                                                             [start](pf::VideoPlayer*) { start(); }));
  if (finish)
    player->loopPointReached.Add(pf::Listener<void(pf::VideoPlayer*)>(
        pf::ListenerKey(player, "LuaUtils.SetVideoEvent.finish"), [finish](pf::VideoPlayer*) { finish(); }));
}

bool LuaUtilsScene::SetScreenBlur3D(pf::SpriteRenderer* target, int32_t downSample, float blurSize,
                                    int32_t iterations) {
  if (target == nullptr) return false;
  // The camera and its blur are looked up on each call, so a camera that has since been replaced
  // is not used. Until both are found nothing is written, and a false result leaves the blur's
  // settings untouched.
  pf::Camera* camera = CityManager::GetMainCamera();
  auto* blur = camera != nullptr ? camera->sceneObject().GetComponent<BlurEffectCtrl3D>() : nullptr;
  if (blur == nullptr) return false;
  // Settings and target are written before the component is enabled, so that it does not start
  // with the values of an earlier call.
  blur->DownSampleNum = downSample;
  blur->BlurSize = blurSize;
  blur->BlurIterations = iterations;
  blur->m_spriteRenderer = target;
  blur->set_enabled(true);
  return true;
}

}  // namespace Vantor
