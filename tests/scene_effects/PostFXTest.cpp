/*
 * Drives the post effects through their static entry points and checks what the camera then
 * records in the render log. A test asks for an effect, lets PostFXUtils::update carry the request
 * over to the effect components, and renders through Passes(), which lists the blits in order. An
 * effect that is not enabled yet needs that update before the render, or it leaves no blits. The
 * registry, the shader table and the log are shared statics, so the fixture resets them around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneEffectsTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/runtime/Screen.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/PostFXEffects.h"
#include "scene_effects/PostFXUtils.h"
#include "scene_effects/SceneEffectsHost.h"
#include "scene_effects/ShaderLabs.h"

namespace Vantor {
namespace {

using platform::Camera;
using platform::RenderLog;
using platform::RenderRecord;
using platform::RenderRecordKind;
using platform::RenderTexture;
using platform::SceneObject;
using platform::Vector4;

class PostFXTest : public SceneEffectsTest {
 protected:
  PostFXTest() {
    const std::filesystem::path content = std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / "content";
    platform::ShaderRegistry::LoadFile((content / "shaders.json").string());
    // initPostFX keeps a registry that already exists, so one left by an earlier test would stay
    // tied to that test's camera. Resetting the temporaries below likewise lets the count of
    // textures still out start at zero.
    PostFXUtils::Reset();
    RenderLog::Clear();
    RenderTexture::ResetTemporaries();
    cameraObject = SceneObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    camera->set_orthographic(false);
    cameraObject->AddComponent<CameraCtrl>();
    PostFXUtils::initPostFX(cameraObject);
  }
  ~PostFXTest() override {
    PostFXUtils::Reset();
    ShaderLabs::Reset();
    platform::ShaderRegistry::Reset();
    RenderLog::Clear();
  }

  /// The blits of one render as "pass source->target", temporaries by side, the screen as "screen".
  std::vector<std::string> Passes() {
    // Clearing first limits the list to this one render. Blits() reads what this render leaves
    // behind, so it has to be called after Passes().
    RenderLog::Clear();
    camera->Render();
    std::vector<std::string> out;
    auto name = [](const std::shared_ptr<RenderTexture>& t) {
      return t == nullptr ? std::string("screen") : std::to_string(t->width()) + "x" + std::to_string(t->height());
    };
    for (const RenderRecord& r : RenderLog::records())
      if (r.kind == RenderRecordKind::Blit)
        out.push_back(std::to_string(r.pass) + " " + name(r.source) + "->" + name(r.target));
    return out;
  }
  // The pointers refer to the log's own entries and hold only until the log is next cleared, which
  // the next Passes() does.
  std::vector<const RenderRecord*> Blits() const {
    std::vector<const RenderRecord*> out;
    for (const RenderRecord& r : RenderLog::records())
      if (r.kind == RenderRecordKind::Blit) out.push_back(&r);
    return out;
  }

  SceneObject* cameraObject = nullptr;
  Camera* camera = nullptr;
};

TEST_F(PostFXTest, TheEffectsSitOnTheCameraInProcessingOrder) {
  ASSERT_EQ(PostFXUtils::_fxList.size(), 6u);
  EXPECT_EQ(PostFXUtils::_fxList[0].get(), PostFXUtils::radialBlur.get());
  EXPECT_EQ(PostFXUtils::_fxList[1].get(), PostFXUtils::dof.get());
  EXPECT_EQ(PostFXUtils::_fxList[2].get(), PostFXUtils::shaft.get());
  EXPECT_EQ(PostFXUtils::_fxList[3].get(), PostFXUtils::ca.get());
  EXPECT_EQ(PostFXUtils::_fxList[4].get(), PostFXUtils::bloom.get());
  // The screen sampler is recognised by its type and comes last in the processing order.
  EXPECT_NE(dynamic_cast<PostFXSampleScreen*>(PostFXUtils::_fxList[5].get()), nullptr);
  EXPECT_FALSE(PostFXUtils::_instance->enabled());
  ASSERT_NE(PostFXUtils::cameraRTBuffer, nullptr);
  EXPECT_EQ(PostFXUtils::cameraRTBuffer->width(), 512);
  EXPECT_EQ(platform::Shader::GetGlobalTexture(PostFXUtils::kScreenSpaceTex), PostFXUtils::cameraRTBuffer);
  // A second call keeps the registry as it is.
  EXPECT_EQ(PostFXUtils::initPostFX(SceneObject::Create("Other")), PostFXUtils::_instance.get());
  // Nothing is active, so the first step switches every effect off.
  PostFXUtils::update(0.016f);
  for (const auto& fx : PostFXUtils::_fxList) EXPECT_FALSE(fx->enabled());
  EXPECT_TRUE(Passes().empty());
}

TEST_F(PostFXTest, RequestKeysStartAtOneAndRenewInPlace) {
  EXPECT_EQ(PostFXUtils::getPostRequest(0), 1);
  EXPECT_EQ(PostFXUtils::getPostRequest(1), 1);
  EXPECT_EQ(PostFXUtils::_postFXReqs.size(), 1u);
  // Passing 0 asks for a new key, while passing a held key renews it without adding an entry. The
  // renewal of 1 therefore did not use up a number, and the next new key is 2.
  EXPECT_EQ(PostFXUtils::getPostRequest(0), 2);
  PostFXUtils::disposePostRequest(1);
  PostFXUtils::disposePostRequest(2);
  EXPECT_FALSE(PostFXUtils::hasPostRequest());
}

TEST_F(PostFXTest, TemporariesAreSquareOrTakeTheScreensAspect) {
  auto square = PostFXUtils::getTmpRT(false, false, 0, 0);
  EXPECT_EQ(square->width(), 256);
  EXPECT_EQ(square->height(), 256);
  platform::Screen::SetSize(1024, 512);
  auto wide = PostFXUtils::getTmpRT(false, true, 0, 16);
  // The height stays at 256 and the width follows the screen: 256 · 1024 / 512 = 512.
  EXPECT_EQ(wide->width(), 512);
  EXPECT_EQ(wide->height(), 256);
  EXPECT_EQ(wide->depth(), 16);
  auto full = PostFXUtils::getTmpRT(true, false, 0, 0);
  EXPECT_EQ(full->width(), 1024);
  EXPECT_EQ(PostFXUtils::_tmpRTCount, 3);
  for (const auto& rt : {square, wide, full}) PostFXUtils::disposeRT(rt);
  EXPECT_EQ(PostFXUtils::_tmpRTCount, 0);
}

TEST_F(PostFXTest, BloomBlursTwiceAtGrowingLengthsAndScreensTheResult) {
  PostFXUtils::posFXBloom(0.0f, 1.0f, BlendMode::SCREEN, false, 0.8f, 1.0f, 0.01f, 0.5f, 2, platform::Color::white());
  PostFXUtils::update(0.016f);
  EXPECT_TRUE(PostFXUtils::bloom->enabled());
  EXPECT_FALSE(PostFXUtils::dof->enabled());
  // Pass 0 shrinks the picture, each of the two rounds blurs once sideways and once vertically
  // with pass 2, and pass 4 blends the result over the full picture.
  EXPECT_EQ(Passes(), (std::vector<std::string>{"0 1080x1920->256x256", "2 256x256->256x256", "2 256x256->256x256",
                                                "2 256x256->256x256", "2 256x256->256x256", "4 1080x1920->screen"}));
  const auto blits = Blits();
  // L = 0.01 · (0.5 · i + 1): 0.01, then 0.015; the vertical step times 1080 / 1920.
  EXPECT_EQ(blits[1]->material.GetVector("_BlurVect"), Vector4(0.01f, 0, 0, 0));
  // The factor evens out the reach in pixels on a portrait screen: 0.01 · 1080 = 10.8 sideways and
  // 0.005625 · 1920 = 10.8 vertically.
  EXPECT_FLOAT_EQ(blits[2]->material.GetVector("_BlurVect").y, 0.01f * 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(blits[3]->material.GetVector("_BlurVect").x, 0.015f);
  EXPECT_FLOAT_EQ(blits[4]->material.GetVector("_BlurVect").y, 0.015f * 1080.0f / 1920.0f);
  EXPECT_EQ(blits[5]->material.GetFloat("_Threshold"), 0.8f);
  // The final pass must read the target of the last blur, or the second round would be lost.
  EXPECT_EQ(blits[5]->material.GetTexture("_Blur"), blits[4]->target);
  EXPECT_EQ(PostFXUtils::_tmpRTCount, 0);
  EXPECT_EQ(RenderTexture::temporariesOut(), 0);

  // The alpha mask takes pass 1 first; adding takes pass 3 at the end.
  PostFXUtils::posFXBloom(0.0f, 1.0f, BlendMode::ADD, true, 1.0f, 1.0f, 0.01f, 0.1f, 1, platform::Color::white());
  // No update is needed here: bloom is still enabled, and the render picks up the new settings
  // directly.
  EXPECT_EQ(Passes(), (std::vector<std::string>{"1 1080x1920->256x256", "2 256x256->256x256", "2 256x256->256x256",
                                                "3 1080x1920->screen"}));
}

TEST_F(PostFXTest, DepthOfFieldRadialBlurAndShaftsRecordTheirPasses) {
  PostFXUtils::postFXDOF(0.0f, 1.0f, 5.0f, 0.01f, 0.1f, 1);
  PostFXUtils::update(0.016f);
  EXPECT_EQ(Passes(), (std::vector<std::string>{"0 1080x1920->512x512", "1 512x512->512x512", "1 512x512->512x512",
                                                "2 1080x1920->screen"}));
  EXPECT_NE(camera->depthTextureMode() & int32_t(platform::DepthTextureMode::Depth), 0);

  PostFXUtils::clearAllFX();
  PostFXUtils::postFXRadioBlur(0.0f, 3.0f, {0.5f, 0.4f}, 0.2f);
  PostFXUtils::update(0.016f);
  // Depth of field asked for the camera's depth texture; once it is cleared, the next update must
  // take that bit away again.
  EXPECT_EQ(camera->depthTextureMode() & int32_t(platform::DepthTextureMode::Depth), 0);
  // An amount of 3 is held as 0.3, a tenth of the value passed in.
  EXPECT_FLOAT_EQ(PostFXUtils::radialBlur->amountRt, 0.3f);
  EXPECT_EQ(Passes(), (std::vector<std::string>{"0 1080x1920->256x256", "1 1080x1920->screen"}));

  // Shafts from the overlay sample: a 144 x 256 source (256 · 1080 / 1920 wide), two blur rounds.
  PostFXUtils::clearAllFX();
  PostFXUtils::postFXShaft(1.0f, 1.0f, {0.5f, 0.5f, 0.0f}, BlendMode::SCREEN, false, true, platform::Color::white());
  PostFXUtils::update(0.016f);
  EXPECT_EQ(Passes(), (std::vector<std::string>{"0 144x256->256x256", "1 256x256->144x256", "0 144x256->256x256",
                                                "1 256x256->144x256", "2 1080x1920->screen"}));
  PostFXUtils::postFXShaft(1.0f, 1.0f, {0.5f, 0.5f, 0.0f}, BlendMode::ADD, true, true, platform::Color::white());
  PostFXUtils::shaft->blurTimes = 0;
  // With no blur rounds, passes 0 and 1 drop out. Pass 3 prepares the source and pass 4 adds it,
  // where SCREEN ended in pass 2.
  EXPECT_EQ(Passes(), (std::vector<std::string>{"3 256x256->256x256", "4 1080x1920->screen"}));
  EXPECT_EQ(PostFXUtils::_tmpRTCount, 0);
}

TEST_F(PostFXTest, ABloomFadesOnGameTimeAndAFadeToZeroSwitchesItOff) {
  // The host component runs the update on each Step, so these fades advance with game time and not
  // by direct calls.
  cameraObject->AddComponent<PostFXHost>();
  PostFXUtils::posFXBloom(2.0f, 1.0f, BlendMode::ADD, false, 1.0f, 1.0f, 0.01f, 0.1f, 1, platform::Color::white());
  Step(0.25f, 4);
  EXPECT_FLOAT_EQ(PostFXUtils::bloom->bloomAmountRt, 0.5f);  // t = 1 − 1 / 2
  Step(0.25f, 4);
  EXPECT_EQ(PostFXUtils::bloom->bloomAmountRt, 1.0f);
  EXPECT_TRUE(PostFXUtils::bloom->active);
  Step(0.25f, 1);
  EXPECT_TRUE(PostFXUtils::bloom->enabled());

  PostFXUtils::postFXCA(1.0f, 4.0f, 2.0f, 0.0f, 1.0f);
  Step(0.5f, 1);
  // Halfway through the one second, 0.25 of the starting 0.4 is left, which makes 0.1.
  EXPECT_FLOAT_EQ(PostFXUtils::ca->amountRt, 0.4f * 0.25f);  // (1 − 0.5 / 1) squared
  PostFXUtils::posFXBloom(1.0f, 0.0f, BlendMode::ADD, false, 1.0f, 1.0f, 0.01f, 0.1f, 1, platform::Color::white());
  Step(0.5f, 2);
  EXPECT_FALSE(PostFXUtils::bloom->active);
  // The fade clears `active` when it reaches zero; one more step gives `enabled` time to follow.
  Step(0.5f, 1);
  EXPECT_FALSE(PostFXUtils::bloom->enabled());
}

TEST_F(PostFXTest, ALeakedTemporarySwitchesPostEffectsOffForGood) {
  PostFXUtils::postFXRadioBlur(0.0f, 1.0f, {0.5f, 0.5f}, 0.0f);
  auto leaked = PostFXUtils::getTmpRT(false, false, 0, 0);
  PostFXUtils::update(0.016f);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "Memery Leak!"));
  // A temporary still out when update runs trips the switch. Giving it back afterwards does not
  // undo this: the blur stays requested through `active` but is never enabled.
  EXPECT_FALSE(PostFXUtils::enablePostFX);
  PostFXUtils::disposeRT(leaked);
  PostFXUtils::update(0.016f);
  EXPECT_TRUE(PostFXUtils::radialBlur->active);
  EXPECT_FALSE(PostFXUtils::radialBlur->enabled());
}

TEST_F(PostFXTest, AScreenSampleCopiesIntoTheSharedBufferWhileRequested) {
  const int32_t key = PostFXUtils::getPostRequest(0);
  PostFXUtils::update(0.016f);
  // The first copy fills the 512-wide shared buffer, and the second passes the picture on so that
  // the screen still gets it.
  EXPECT_EQ(Passes(), (std::vector<std::string>{"-1 1080x1920->512x512", "-1 1080x1920->screen"}));
  EXPECT_NE(SceneObject::Find("Overlay_Camera"), nullptr);
  PostFXUtils::disposePostRequest(key);
  // Dropping the last key changes nothing by itself in this sequence; the update then switches off
  // the sampler and the overlay camera.
  PostFXUtils::update(0.016f);
  EXPECT_TRUE(Passes().empty());
  EXPECT_EQ(SceneObject::Find("Overlay_Camera"), nullptr);  // switched off without requests
}

}  // namespace
}  // namespace Vantor
