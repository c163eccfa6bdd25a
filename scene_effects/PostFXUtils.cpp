/*
 * Keeps the one shared set of screen effects of a camera object and steers it. initPostFX() has to
 * run first, since without it the starters find no effect and return without doing anything. A
 * starter only stores targets, start values and a timer; update() then steps the effects, switches
 * their components and tells CameraCtrl whether depth and the overlay camera are wanted. Effects
 * borrow textures through getTmpRT() and give them back through disposeRT(), and update() checks
 * the running count.
 */
#include "scene_effects/PostFXUtils.h"

#include "platform/core/Log.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Screen.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/PostFXEffects.h"
#include "scene_effects/ShaderLabs.h"

namespace Vantor {

using platform::RenderTexture;

platform::Ref<PostFXUtils> PostFXUtils::_instance;
platform::Ref<PostFXRadialBlur> PostFXUtils::radialBlur;
platform::Ref<PostFXDOF> PostFXUtils::dof;
platform::Ref<PostFXShaft> PostFXUtils::shaft;
platform::Ref<PostFXCA> PostFXUtils::ca;
platform::Ref<PostFXBloom> PostFXUtils::bloom;

void PostFXInstance::setPostEnable(bool value) {
  // Since _enabled begins as true, a first call with false does reach set_enabled, while a first
  // call with true changes nothing.
  if (value == _enabled) return;
  _enabled = value;
  set_enabled(value);
}

void PostFXInstance::OnRenderImage(platform::Camera& camera, const std::shared_ptr<RenderTexture>& source,
                                   const std::shared_ptr<RenderTexture>& destination) {
  (void)camera;
  render(source, destination);
}

void PostFXInstance::MakeMaterial(std::string_view shader) {
  if (ShaderLabs::getShader(shader) == nullptr) platform::Log::Warning("PostFX: no shader " + std::string(shader));
  _material = std::make_unique<platform::Material>(std::string(shader));
}

PostFXUtils* PostFXUtils::initPostFX(platform::SceneObject* cameraObj) {
  // Once a registry exists, `cameraObj` is ignored, even when it is another object.
  if (_instance) return _instance.get();
  if (cameraRTBuffer == nullptr) {
    cameraRTBuffer = RenderTexture::Create(kScreenBufferSide, kScreenBufferSide, 0);
    cameraRTBuffer->set_filterMode(platform::FilterMode::Bilinear);
    cameraRTBuffer->set_anisoLevel(0);
  }
  // The buffer is created and published before the null check, so shaders get the global texture
  // even when there is no camera object.
  platform::Shader::SetGlobalTexture(kScreenSpaceTex, cameraRTBuffer);
  if (cameraObj == nullptr) return nullptr;
  PostFXUtils* registry = cameraObj->GetComponent<PostFXUtils>();
  if (registry == nullptr) registry = cameraObj->AddComponent<PostFXUtils>();
  // addPostFX reads _instance and returns null without it, so this has to come before the first
  // add.
  _instance = registry;
  // addPostFX appends without looking for duplicates, so the list must start empty.
  _fxList.clear();
  radialBlur = addPostFX<PostFXRadialBlur>();
  dof = addPostFX<PostFXDOF>();
  shaft = addPostFX<PostFXShaft>();
  ca = addPostFX<PostFXCA>();
  bloom = addPostFX<PostFXBloom>();
  addPostFX<PostFXSampleScreen>();
  // Disabling the registry does not stop the effects: update() is static and is called from
  // outside.
  registry->set_enabled(false);
  return registry;
}

int32_t PostFXUtils::getPostRequest(int32_t key) {
  // A caller keeps the returned key and passes it back to renew its request; the map then holds
  // one entry for it, however often it is renewed. The first key drawn is 1, so 0 stays free to
  // mean "none yet".
  if (key == 0) key = ++_postKey;
  _postFXReqs[key] = true;
  return key;
}

// Erasing a key that is not there does nothing, so a second release of the same key has no effect.
void PostFXUtils::disposePostRequest(int32_t key) { _postFXReqs.erase(key); }

std::shared_ptr<RenderTexture> PostFXUtils::getTmpRT(bool ptp, bool ratio, int32_t res, int32_t depth) {
  int32_t width = 0, height = 0;
  if (ptp) {
    width = platform::Screen::width();
    height = platform::Screen::height();
  } else {
    const int32_t side = res == 0 ? RT_RES : res;
    width = height = side;
    // For a side of 256 on a 1920 by 1080 screen the width is 455, the fraction being cut off.
    if (ratio) width = int32_t(float(platform::Screen::width()) / float(platform::Screen::height()) * float(side));
  }
  auto rt = RenderTexture::GetTemporary(width, height, depth);
  rt->set_filterMode(platform::FilterMode::Bilinear);
  rt->set_anisoLevel(0);
  ++_tmpRTCount;
  return rt;
}

// Call this exactly once for each getTmpRT: the count is a plain number not tied to a texture, so
// an extra call would cancel out another texture that is still borrowed.
void PostFXUtils::disposeRT(const std::shared_ptr<RenderTexture>& rt) {
  RenderTexture::ReleaseTemporary(rt);
  --_tmpRTCount;
}

void PostFXUtils::postFXRadioBlur(float time, float amount, platform::Vector2 center, float centerH) {
  PostFXRadialBlur* fx = radialBlur.get();
  if (fx == nullptr) return;
  fx->time = fx->timer = time;
  fx->center = {center.x, center.y, 0.0f};
  fx->amount = amount * 0.1f;
  fx->centerH = centerH;
  // With no time there is no fade step to write amountRt, so it takes the target here.
  if (time == 0.0f) fx->amountRt = fx->amount;
  // The fade starts from the value now in use, so a call in the middle of a fade goes on without a
  // jump: at 0.03, an amount of 1 fades from 0.03 to 0.1.
  fx->amountLast = fx->amountRt;
  fx->active = true;
}

void PostFXUtils::postFXCA(float time, float amount, float pow, float centerH, float chromatic) {
  PostFXCA* fx = ca.get();
  if (fx == nullptr) return;
  fx->time = fx->timer = time;
  fx->amount = amount * 0.1f;
  fx->pow = pow;
  fx->centerH = centerH;
  fx->chromatic = chromatic;
  if (time == 0.0f) fx->amountRt = fx->amount;
  fx->amountLast = fx->amountRt;
  fx->active = true;
}

void PostFXUtils::postFXDOF(float time, float amount, float focus, float len, float lenSP, int32_t times) {
  PostFXDOF* fx = dof.get();
  if (fx == nullptr) return;
  fx->time = fx->timer = time;
  fx->focusDis = focus;
  fx->blurAmount = amount;
  fx->sampleLength = len;
  // The growth per round and the number of rounds are not faded; they apply from the next render,
  // while blur, focus and length move over `time`.
  fx->sampleSp = lenSP;
  fx->blurTimes = times;
  if (time == 0.0f) {
    fx->blurAmountRt = amount;
    fx->focusDisRt = focus;
    fx->sampleLengthRt = len;
  }
  fx->blurAmountLast = fx->blurAmountRt;
  fx->focusDisLast = fx->focusDisRt;
  fx->sampleLengthLast = fx->sampleLengthRt;
  fx->active = true;
}

void PostFXUtils::postFXShaft(float amount, float blend, platform::Vector3 pos, BlendMode mode, bool useSky,
                              bool active, platform::Color color) {
  PostFXShaft* fx = shaft.get();
  if (fx == nullptr) return;
  // No timer is set, so the strength applies at once and holds; `active` directly turns the shafts
  // on or off.
  fx->amount = fx->amountRt = amount;
  fx->center = pos;
  fx->blendMode = mode;
  fx->useSky = useSky;
  fx->color = color;
  fx->blend = blend;
  fx->active = active;
}

void PostFXUtils::posFXBloom(float time, float amount, BlendMode mode, bool alphaMask, float threshold, float origin,
                             float len, float lenSP, int32_t times, platform::Color color) {
  PostFXBloom* fx = bloom.get();
  if (fx == nullptr) return;
  fx->time = fx->timer = time;
  fx->originAmount = origin;
  fx->bloomAmount = amount;
  fx->threshold = threshold;
  fx->sampleLength = len;
  fx->sampleSp = lenSP;
  fx->blurTimes = times;
  fx->color = color;
  fx->alphaMask = alphaMask;
  fx->blendMode = mode;
  if (time == 0.0f) {
    fx->bloomAmountRt = amount;
    fx->originAmountRt = origin;
    fx->thresholdRt = threshold;
    fx->sampleLengthRt = len;
  }
  // These copies come after the time 0 case above, so start and target are then equal.
  fx->bloomAmountLast = fx->bloomAmountRt;
  fx->originAmountLast = fx->originAmountRt;
  fx->thresholdLast = fx->thresholdRt;
  fx->sampleLengthLast = fx->sampleLengthRt;
  fx->active = true;
}

void PostFXUtils::clearAllFX() {
  for (const auto& fx : _fxList) {
    if (!fx) continue;
    // With timer at 0 the end step of a fade does not run either; the components themselves are
    // switched off by the next update().
    fx->time = fx->timer = 0.0f;
    fx->active = false;
  }
}

void PostFXUtils::update(float deltaTime) {
  bool depthWanted = false;
  for (const auto& ref : _fxList) {
    PostFXInstance* fx = ref.get();
    if (fx == nullptr) continue;
    // The effect's own update stands first so that fades keep running down even while enablePostFX
    // is false.
    const bool on = fx->update(deltaTime) && enablePostFX;
    fx->setPostEnable(on);
    depthWanted = depthWanted || (fx->depth && fx->active);
  }
  CameraCtrl::setDepthBuffer(depthWanted);
  if (!hasPostRequest()) CameraCtrl::setOverlayCamera(false);
  // Borrowing and returning balance within each render(), so the count should be 0 here. The
  // switch is cleared after the loop, so the components go off in the next call.
  if (_tmpRTCount > 0) {
    enablePostFX = false;
    platform::Log::Error("Memery Leak!");
  }
}

void PostFXUtils::Reset() {
  // Only references are dropped and no component is destroyed; initPostFX on the same object finds
  // those still there through GetComponent.
  _instance = nullptr;
  radialBlur = nullptr;
  dof = nullptr;
  shaft = nullptr;
  ca = nullptr;
  bloom = nullptr;
  _fxList.clear();
  _postFXReqs.clear();
  _postKey = 0;
  enablePostFX = true;
  cameraRTBuffer = nullptr;
  platform::Shader::SetGlobalTexture(kScreenSpaceTex, nullptr);
  _tmpRTCount = 0;
  RT_RES = 256;
}

}  // namespace Vantor
