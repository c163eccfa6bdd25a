/*
 * Draws the camera's screen effects. Each frame the registry calls update() on an effect, and one
 * that stays active then gets the picture through render(). The starters in PostFXUtils store
 * targets, start values and a timer; update() moves the values in use from start to target, and
 * render() hands them to the material and blits input to destination. Textures borrowed in
 * render() have to be returned before it ends, because PostFXUtils::update() treats a leftover as
 * a leak and turns the effects off.
 */
#include "scene_effects/PostFXEffects.h"

#include <cmath>

#include "platform/render/RenderRecord.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Time.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/LayerType.h"

namespace Vantor {

using platform::Graphics;
using platform::RenderTexture;
using platform::Vector4;
using RT = std::shared_ptr<RenderTexture>;

namespace {

float Lerp(float last, float target, float t) { return last + (target - last) * t; }

float ScreenAspect() { return float(platform::Screen::width()) / float(platform::Screen::height()); }

/// The fade step the four fading effects share: false while no fade runs; at the end every value takes its
/// target (`finish`); otherwise `blend` gets t = 1 − timer / time. Fades run on the engine's scaled time.
template <typename Finish, typename Blend>
bool StepFade(PostFXInstance& fx, Finish finish, Blend blend) {
  // A start time of 0 leaves timer at 0 and ends here, so neither callback runs; the starters
  // write the Rt values themselves in that case. They set time and timer together, so a fade they
  // start divides by a time above 0.
  if (fx.timer <= 0.0f) return false;
  fx.timer -= platform::Time::deltaTime();
  if (fx.timer <= 0.0f) {
    fx.timer = 0.0f;
    // The last step skips `blend`, so the values land exactly on their targets however far the
    // timer overshot.
    finish();
    return true;
  }
  // With time 2 and 1.5 still left, t is 0.25.
  blend(1.0f - fx.timer / fx.time);
  return true;
}

/// The blur steps bloom and depth of field share: per step "_BlurVect" (L, 0) second → first, then
/// (0, L · aspect) first → second, with L = sampleLength · (sampleSp · i + 1).
void BlurSteps(platform::Material& material, int32_t times, float sampleLength, float sampleSp, int32_t pass,
               const RT& first, const RT& second) {
  // Each round begins and ends in `second`, so the caller reads its result there whatever `times`
  // is; with 0 rounds it still holds what the caller drew into it. `first` is only scratch space.
  for (int32_t i = 0; i < times; ++i) {
    // The reach grows with each round: sampleLength 0.005 and sampleSp 0.1 give 0.005, 0.0055,
    // 0.006.
    const float L = sampleLength * (sampleSp * float(i) + 1.0f);
    material.SetVector("_BlurVect", Vector4(L, 0.0f, 0.0f, 0.0f));
    Graphics::Blit(second, first, material, pass);
    // On a 1920 by 1080 screen the aspect is about 1.78, so an L of 0.005 becomes about 0.0089
    // here.
    material.SetVector("_BlurVect", Vector4(0.0f, L * ScreenAspect(), 0.0f, 0.0f));
    Graphics::Blit(first, second, material, pass);
  }
}

}  // namespace

bool PostFXBloom::update(float deltaTime) {
  (void)deltaTime;
  StepFade(
      *this,
      [this] {
        bloomAmountRt = bloomAmount;
        originAmountRt = originAmount;
        thresholdRt = threshold;
        sampleLengthRt = sampleLength;
        // Only a fade towards 0 ends the effect; with any other target it stays active and holds
        // the reached values.
        if (bloomAmount == 0.0f) active = false;
      },
      [this](float t) {
        bloomAmountRt = Lerp(bloomAmountLast, bloomAmount, t);
        originAmountRt = Lerp(originAmountLast, originAmount, t);
        thresholdRt = Lerp(thresholdLast, threshold, t);
        sampleLengthRt = Lerp(sampleLengthLast, sampleLength, t);
      });
  return active;
}

void PostFXBloom::render(const RT& input, const RT& destination) {
  platform::Material& m = *_material;
  m.SetFloat("_Amount", bloomAmountRt);
  m.SetFloat("_Threshold", thresholdRt);
  m.SetFloat("_Origin", originAmountRt);
  m.SetColor("_TintColor", color);
  m.SetFloat("_AlphaMaskEnhance", alphaMaskEnhance);
  RT first = PostFXUtils::getTmpRT(false, false, 0, 0);
  RT second = PostFXUtils::getTmpRT(false, false, 0, 0);
  // This has to fill `second` before BlurSteps, whose first blit reads it.
  Graphics::Blit(input, second, m, alphaMask ? 1 : 0);
  BlurSteps(m, blurTimes, sampleLengthRt, sampleSp, 2, first, second);
  PostFXUtils::disposeRT(first);
  m.SetTexture("_Blur", second);
  Graphics::Blit(input, destination, m, blendMode == BlendMode::SCREEN ? 4 : 3);
  // The final blit still samples `second` as "_Blur", so it goes back only now, while `first` was
  // done with once the blur ended.
  PostFXUtils::disposeRT(second);
}

bool PostFXCA::update(float deltaTime) {
  (void)deltaTime;
  // The exponent is the inherited field `pow`, set by the starter: with 2, half the time gives
  // 0.25 of the change, so the fade starts slowly and ends fast; with 1 it is linear.
  StepFade(
      *this,
      [this] {
        amountRt = amount;
        if (amount == 0.0f) active = false;
      },
      [this](float t) { amountRt = Lerp(amountLast, amount, std::pow(t, pow)); });
  return active;
}

void PostFXCA::render(const RT& input, const RT& destination) {
  platform::Material& m = *_material;
  m.SetFloat("_Amount", amountRt);
  m.SetFloat("_CenterH", centerH);
  m.SetFloat("_Chromatic", chromatic);
  Graphics::Blit(input, destination, m, 0);
}

bool PostFXDOF::update(float deltaTime) {
  (void)deltaTime;
  StepFade(
      *this,
      [this] {
        blurAmountRt = blurAmount;
        focusDisRt = focusDis;
        sampleLengthRt = sampleLength;
        if (blurAmount == 0.0f) active = false;
      },
      [this](float t) {
        blurAmountRt = Lerp(blurAmountLast, blurAmount, t);
        focusDisRt = Lerp(focusDisLast, focusDis, t);
        sampleLengthRt = Lerp(sampleLengthLast, sampleLength, t);
      });
  return active;
}

void PostFXDOF::render(const RT& input, const RT& destination) {
  platform::Material& m = *_material;
  m.SetFloat("_Amount", blurAmountRt);
  m.SetFloat("_Focus", focusDisRt);
  // The fixed kSide is passed instead of 0, so a change of RT_RES does not touch this blur.
  RT first = PostFXUtils::getTmpRT(false, false, kSide, 0);
  RT second = PostFXUtils::getTmpRT(false, false, kSide, 0);
  Graphics::Blit(input, second, m, 0);
  BlurSteps(m, blurTimes, sampleLengthRt, sampleSp, 1, first, second);
  PostFXUtils::disposeRT(first);
  m.SetTexture("_Blur", second);
  Graphics::Blit(input, destination, m, 2);
  PostFXUtils::disposeRT(second);
}

bool PostFXRadialBlur::update(float deltaTime) {
  (void)deltaTime;
  StepFade(
      *this,
      [this] {
        amountRt = amount;
        if (amount == 0.0f) active = false;
      },
      [this](float t) { amountRt = Lerp(amountLast, amount, t); });
  return active;
}

void PostFXRadialBlur::render(const RT& input, const RT& destination) {
  platform::Material& m = *_material;
  m.SetVector("_CenterPos", Vector4(center.x, center.y, center.z, 0.0f));
  m.SetFloat("_Amount", amountRt);
  m.SetFloat("_CenterH", centerH);
  RT blurred = PostFXUtils::getTmpRT(false, false, PostFXUtils::RT_RES, 0);
  Graphics::Blit(input, blurred, m, 0);
  m.SetTexture("_Blur", blurred);
  Graphics::Blit(input, destination, m, 1);
  PostFXUtils::disposeRT(blurred);
}

bool PostFXShaft::update(float deltaTime) {
  (void)deltaTime;
  // The strength only runs down to nothing here, with no start value to blend from. While timer is
  // 0, which postFXShaft does not change, amountRt and active stay as they were set.
  if (timer > 0.0f) {
    timer -= platform::Time::deltaTime();
    if (timer <= 0.0f) {
      timer = 0.0f;
      active = false;
    } else {
      // With amount 0.8, time 2 and 0.5 left, amountRt is 0.2.
      amountRt = timer / time * amount;
    }
  }
  return active;
}

void PostFXShaft::render(const RT& input, const RT& destination) {
  platform::Material& m = *_material;
  m.SetVector("_CenterPos", Vector4(center.x, center.y, center.z, 0.0f));
  m.SetFloat("_Amount", amountRt);
  m.SetFloat("_Blend", blend);
  m.SetColor("_TintColor", color);
  CameraCtrl* cameraCtrl = CameraCtrl::HasInScene() ? CameraCtrl::inst() : nullptr;
  RT source;
  if (useSky) {
    source = PostFXUtils::getTmpRT(false, false, 0, 0);
    RT sky = PostFXUtils::getTmpRT(false, false, 0, 0);
    if (cameraCtrl != nullptr) cameraCtrl->renderSkyBox(sky);
    Graphics::Blit(sky, source, m, 3);
    PostFXUtils::disposeRT(sky);
  } else {
    // This source takes the screen's aspect as its width, while the sky branch works in squares.
    source = PostFXUtils::getTmpRT(false, true, 0, 0);
    if (cameraCtrl != nullptr) cameraCtrl->renderOverlaySample(source, LayerType::overlaySampleLayerMask);
  }
  if (blurTimes > 0) {
    RT blur = PostFXUtils::getTmpRT(false, false, 0, 0);
    // Each round goes out to `blur` and back, so the result is in `source` for any count, and with
    // 0 no extra texture is borrowed.
    for (int32_t i = 0; i < blurTimes; ++i) {
      Graphics::Blit(source, blur, m, 0);
      Graphics::Blit(blur, source, m, 1);
    }
    PostFXUtils::disposeRT(blur);
  }
  m.SetTexture("_Shaft", source);
  Graphics::Blit(input, destination, m, blendMode == BlendMode::SCREEN ? 2 : 4);
  PostFXUtils::disposeRT(source);
}

bool PostFXSampleScreen::update(float deltaTime) {
  (void)deltaTime;
  // The open requests alone decide, so an active flag written from outside, as clearAllFX does,
  // lasts only until this line.
  active = PostFXUtils::hasPostRequest();
  return active;
}

void PostFXSampleScreen::render(const RT& input, const RT& destination) {
  // The shared buffer is filled before the overlay camera is switched on below; initPostFX must
  // have created it by then.
  Graphics::Blit(input, PostFXUtils::cameraRTBuffer);
  Graphics::Blit(input, destination);
  CameraCtrl::setOverlayCamera(true);
}

}  // namespace Vantor
