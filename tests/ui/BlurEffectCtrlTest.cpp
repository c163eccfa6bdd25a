/*
 * Attaches a blur to a scene, renders the camera by hand and reads the recorded blits back to see
 * what was drawn, at what size and where to. The fixture supplies a tagged camera and a backdrop
 * image. A test sets the blur's fields, calls Step() so that it starts and hides its output, and
 * then calls camera->Render(), which is when the blits are recorded. The shader registry, the
 * render log and the temporary textures are static, so the fixture resets them before and after a
 * test to keep the exact counts meaningful.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "support/SceneFixture.h"
#include "ui/BlurEffectCtrl.h"

namespace Vantor {
namespace {

using platform::Camera;
using platform::RenderLog;
using platform::RenderRecord;
using platform::RenderRecordKind;
using platform::RenderTexture;
using platform::SceneObject;

class BlurEffectCtrlTest : public platform::SceneTest {
 protected:
  // The shader has to be registered before the blur starts, since a blur that cannot find it logs
  // an error and just passes the picture through.
  BlurEffectCtrlTest() {
    platform::ShaderRegistry::Add(BlurEffectCtrl::kShaderName);
    RenderLog::Clear();
    RenderTexture::ResetTemporaries();
    SceneObject* object = SceneObject::Create("Main Camera");
    // Tests that leave m_camera unset rely on this camera being found as the main one.
    object->set_tag("MainCamera");
    camera = object->AddComponent<Camera>();
    image = SceneObject::CreateWithRect("Backdrop")->AddComponent<platform::RawImage>();
  }
  ~BlurEffectCtrlTest() override {
    // One test installs a source that returns null, which would otherwise stay in place for the
    // tests that run after it.
    BlurEffectCtrl::SetDefaultCameraSource(nullptr);
    platform::ShaderRegistry::Reset();
    RenderLog::Clear();
    RenderTexture::ResetTemporaries();
  }

  // The pointers refer to the log's own records, so take a new list after clearing the log or
  // rendering again.
  std::vector<const RenderRecord*> Blits() const {
    std::vector<const RenderRecord*> out;
    for (const RenderRecord& record : RenderLog::records())
      if (record.kind == RenderRecordKind::Blit) out.push_back(&record);
    return out;
  }

  Camera* camera = nullptr;
  platform::RawImage* image = nullptr;
};

TEST_F(BlurEffectCtrlTest, BlursOneFrameAtAQuarterSizeAndShowsItOnTheImage) {
  // On a pop-up, away from the camera: it finds the main camera and rides along with its render.
  auto* blur = SceneObject::Create("Popup")->AddComponent<BlurEffectCtrl>();
  blur->m_rawImage = image;
  Step();
  EXPECT_EQ(image->color().a, 0.0f);  // hidden while the first frame is blurred
  camera->Render();

  const auto blits = Blits();
  // Into the buffer, four steps of two passes, then the result to the screen.
  ASSERT_EQ(blits.size(), 10u);
  // A null target stands for the screen, as in the last blit, so the first blit must have a real
  // buffer.
  ASSERT_NE(blits[0]->target, nullptr);
  // The default down-sampling shifts both sides right by two: 1080 becomes 270 and 1920 becomes
  // 480.
  EXPECT_EQ(blits[0]->target->width(), 1080 >> 2);
  EXPECT_EQ(blits[0]->target->height(), 1920 >> 2);
  EXPECT_EQ(blits[0]->target->format(), platform::RenderTextureFormat::RGB111110Float);
  EXPECT_EQ(blits[0]->pass, 0);
  EXPECT_EQ(blits[0]->shader, BlurEffectCtrl::kShaderName);
  // Pairs of pass and blur size: a step runs pass 0 and then pass 1 at the same size, and the size
  // grows by one from step to step.
  const std::vector<std::pair<int32_t, float>> steps{{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {0, 4}, {1, 4}};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(blits[1 + i]->pass, steps[i].first) << i;
    EXPECT_EQ(blits[1 + i]->material.GetFloat(BlurEffectCtrl::kBlurSize), steps[i].second) << i;
    // The passes form a chain, reading what the blit before them wrote. For i = 0 that is the
    // down-sampled buffer from blits[0].
    EXPECT_EQ(blits[1 + i]->source, blits[i]->target) << i;
  }
  EXPECT_EQ(blits[9]->source, blits[8]->target);
  EXPECT_EQ(blits[9]->target, nullptr);
  EXPECT_EQ(blits[9]->shader, "");

  // The image shows the last buffer at full opacity, and the blur is done.
  EXPECT_EQ(image->texture(), blur->buffer());
  EXPECT_EQ(blur->buffer(), blits[8]->target);
  EXPECT_EQ(image->color().a, 1.0f);
  EXPECT_FALSE(blur->enabled());
  // The intermediate buffers of the eight passes have gone back by now, leaving one temporary in
  // use.
  EXPECT_EQ(RenderTexture::temporariesOut(), 1);  // the buffer the image shows
  // Clearing makes a second render start from zero, so that any blit found would come from a blur
  // that is still running. The pointers in blits must not be used after this.
  RenderLog::Clear();
  camera->Render();
  EXPECT_TRUE(Blits().empty());

  // Destroying the blur has to take the buffer off the image as well as give it back, or the image
  // would keep showing a texture that may be handed out again.
  platform::DestroyImmediate(blur);
  EXPECT_EQ(image->texture(), nullptr);
  EXPECT_EQ(RenderTexture::temporariesOut(), 0);
  EXPECT_FALSE(log_.Contains(platform::LogType::Warning, "twice"));
}

// A runtime blur stays enabled and keeps its image hidden. A frame takes four blits here: one into
// the buffer, two passes for the single iteration and one to the screen, so three frames make 12.
// The width is 1080 >> 1 = 540.
TEST_F(BlurEffectCtrlTest, ARuntimeBlurGivesEachFramesBufferBackOnce) {
  auto* blur = camera->sceneObject().AddComponent<BlurEffectCtrl>();
  blur->m_rawImage = image;
  blur->runtimeBlur = true;
  blur->DownSampleNum = 1;
  blur->BlurIterations = 1;
  Step();
  for (int frame = 0; frame < 3; ++frame) camera->Render();
  EXPECT_TRUE(blur->enabled());
  EXPECT_EQ(image->color().a, 0.0f);
  EXPECT_EQ(blur->buffer()->width(), 540);
  EXPECT_EQ(Blits().size(), 3u * 4u);
  // Three frames took a buffer as their result, and the count of one shows that the earlier two
  // were returned while the latest is held until the blur is destroyed.
  EXPECT_EQ(RenderTexture::temporariesOut(), 1);
  platform::DestroyImmediate(blur);
  EXPECT_EQ(RenderTexture::temporariesOut(), 0);
}

TEST_F(BlurEffectCtrlTest, MissingPartsAreNamedAndSwitchItOff) {
  auto* noImage = SceneObject::Create("a")->AddComponent<BlurEffectCtrl>();
  Step();
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "m_rawImage == null"));
  EXPECT_FALSE(noImage->enabled());
  EXPECT_FALSE(camera->enabled());  // the camera would only render for the blur

  // A source returning null overrides the tagged camera, which would otherwise be found.
  BlurEffectCtrl::SetDefaultCameraSource([] { return static_cast<Camera*>(nullptr); });
  auto* noCamera = SceneObject::Create("b")->AddComponent<BlurEffectCtrl>();
  noCamera->m_rawImage = image;
  Step();
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "m_camera == null"));
  EXPECT_FALSE(noCamera->enabled());

  platform::ShaderRegistry::Reset();
  // The first part of this test left the camera switched off.
  camera->set_enabled(true);
  auto* noShader = SceneObject::Create("c")->AddComponent<BlurEffectCtrl>();
  // Set directly, because the default source still returns null at this point.
  noShader->m_camera = camera;
  noShader->m_rawImage = image;
  Step();
  EXPECT_TRUE(log_.Contains(platform::LogType::Error,
                            "Shader.Find not find shader Assets/GameResources/UI/mat/BlurEffect.shader"));
  // Without its shader it passes the image on untouched.
  camera->Render();
  // The two earlier blurs are disabled, so the single blit comes from this one: no down-sampling
  // and no passes.
  ASSERT_EQ(Blits().size(), 1u);
  EXPECT_EQ(Blits()[0]->shader, "");
}

TEST_F(BlurEffectCtrlTest, TheSceneFormShowsASpriteOfTheBuffer) {
  auto* target = SceneObject::Create("Backdrop3D")->AddComponent<platform::SpriteRenderer>();
  auto* blur = SceneObject::Create("Popup")->AddComponent<BlurEffectCtrl3D>();
  blur->m_spriteRenderer = target;
  // With no iterations the sprite shows the down-sampled picture itself, 1080 >> 2 = 270 by 1920
  // >> 2 = 480.
  blur->BlurIterations = 0;
  Step();
  EXPECT_EQ(target->color().a, 0.0f);
  camera->Render();
  ASSERT_NE(target->sprite(), nullptr);
  EXPECT_EQ(target->sprite(), blur->sprite());
  EXPECT_EQ(target->sprite()->rect().width, 270.0f);
  EXPECT_EQ(target->sprite()->rect().height, 480.0f);
  EXPECT_EQ(target->sprite()->normalizedPivot(), (platform::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(target->color().a, 1.0f);
  // The sprite belongs to the blur, so the renderer must let go of it when the blur is destroyed.
  platform::DestroyImmediate(blur);
  EXPECT_EQ(target->sprite(), nullptr);
}

}  // namespace
}  // namespace Vantor
