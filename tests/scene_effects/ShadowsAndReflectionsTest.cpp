/*
 * Drives the projected shadow and the water reflection headlessly, then reads the results from
 * RenderLog and from the objects, textures and materials that were built. The tests share one
 * perspective camera, and rendering it sets off the silhouette, blur and mirror passes. For
 * shadows the order is getInstance, simpleInit, then a render; before simpleInit or after disable
 * only the main camera draws. Switches and sizes are static members that outlive a test, so the
 * fixture puts them back when it is destroyed. The last test covers shader lookup and the callback
 * that waits for the shaders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneEffectsTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/ShaderLabs.h"
#include "scene_effects/ShadowUtils.h"
#include "scene_effects/WaterReflect.h"

namespace Vantor {
namespace {

using platform::Camera;
using platform::RenderLog;
using platform::RenderRecordKind;
using platform::RenderTexture;
using platform::SceneObject;
using platform::Vector3;

class ShadowsAndReflectionsTest : public SceneEffectsTest {
 protected:
  // The base constructor runs first, so the component types are registered before the camera is
  // added.
  ShadowsAndReflectionsTest() {
    const std::filesystem::path content = std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / "content";
    platform::ShaderRegistry::LoadFile((content / "shaders.json").string());
    cameraObject = SceneObject::Create("Main Camera");
    // ProjectorObjectAsBuilt expects getInstance() to return a component sitting on this very
    // object.
    cameraObject->set_tag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    camera->set_orthographic(false);
    // Both the log and the count of temporaries are static. Without a clean start, the exact line
    // lists and the check for zero temporaries would depend on earlier tests.
    RenderLog::Clear();
    RenderTexture::ResetTemporaries();
  }
  ~ShadowsAndReflectionsTest() override {
    // The tests switch these statics and do not all switch them back; a size of 256 left by
    // ResizeAndDisable, for instance, would break the 512 checks elsewhere.
    ShadowUtils::enableShadow = true;
    ShadowUtils::softShadow = false;
    ShadowUtils::RTSize = 512;
    WaterReflect::activeRT = true;
    WaterReflect::size = 512;
    ShaderLabs::Reset();
    platform::ShaderRegistry::Reset();
    RenderLog::Clear();
  }
  /// What the log holds, one line per record: kind, camera or blit, target, shader, pass.
  std::vector<std::string> Log(const std::shared_ptr<RenderTexture>& shadow) {
    std::vector<std::string> lines;
    // Null is tested first, so Log(nullptr) still calls a missing target "screen" and any real
    // texture "other".
    auto name = [&shadow](const std::shared_ptr<RenderTexture>& t) {
      return t == nullptr ? std::string("screen") : t == shadow ? std::string("shadow") : std::string("other");
    };
    for (const auto& r : RenderLog::records()) {
      // A render with no replacement shader leaves a trailing space, as in "render Main Camera ->
      // screen ". Records of other kinds are skipped, so the log can hold more entries than there
      // are lines.
      if (r.kind == RenderRecordKind::CameraRender)
        lines.push_back("render " + r.camera + " -> " + name(r.target) + " " + r.shader);
      else if (r.kind == RenderRecordKind::Blit)
        lines.push_back("blit " + name(r.source) + " -> " + name(r.target) + " " + r.shader + " " +
                        std::to_string(r.pass));
    }
    return lines;
  }

  SceneObject* cameraObject = nullptr;
  Camera* camera = nullptr;
};

TEST_F(ShadowsAndReflectionsTest, ProjectorObjectAsBuilt) {
  ShadowUtils* shadows = ShadowUtils::getInstance();
  ASSERT_NE(shadows, nullptr);
  EXPECT_EQ(&shadows->sceneObject(), cameraObject);
  EXPECT_EQ(ShadowUtils::getInstance(), shadows);
  // The 6 is the half height used by both the camera and the projector. The 15 is the distance
  // along the light: the far plane is 2 x 15 = 30, and update() steps back by 15 light vectors.
  shadows->simpleInit(6.0f, 15.0f);
  SceneObject* root = SceneObject::Find("ShadowProjector");
  ASSERT_NE(root, nullptr);
  const Camera* silhouette = root->GetComponent<Camera>();
  ASSERT_NE(silhouette, nullptr);
  // Disabled, yet SilhouettePassBeforeEachMainRender finds it rendering inside the main camera's
  // Render().
  EXPECT_FALSE(silhouette->enabled());
  EXPECT_TRUE(silhouette->orthographic());
  EXPECT_EQ(silhouette->orthographicSize(), 6.0f);
  EXPECT_EQ(silhouette->farClipPlane(), 30.0f);
  EXPECT_EQ(silhouette->cullingMask(), (1 << 8) | (1 << 9) | (1 << 18));  // Role, Hero, Drama
  EXPECT_EQ(silhouette->backgroundColor(), platform::Color(0, 0, 0, 0));
  ASSERT_NE(shadows->_RT, nullptr);
  // One texture links the two halves: the camera draws silhouettes into it and the projector's
  // material reads it as _ShadowTex.
  EXPECT_EQ(silhouette->targetTexture(), shadows->_RT);
  EXPECT_EQ(shadows->_RT->width(), 512);
  EXPECT_EQ(shadows->_RT->height(), 512);
  EXPECT_EQ(shadows->_RT->depth(), 0);
  const platform::Projector* projector = root->GetComponent<platform::Projector>();
  ASSERT_NE(projector, nullptr);
  // A set bit here means a layer is left out, the reverse of a culling mask; the complement leaves
  // only bits 10 and 11 clear, and those layers receive the shadow.
  EXPECT_EQ(projector->ignoreLayers(), ~((1 << 10) | (1 << 11)));  // all but Scene and SceneMisc
  EXPECT_EQ(projector->orthographicSize(), 6.0f);
  ASSERT_NE(projector->material(), nullptr);
  EXPECT_EQ(projector->material()->shader(), "Custom/Shadow/ProjectorMultiplyFloat");
  EXPECT_EQ(projector->material()->GetTexture("_ShadowTex"), shadows->_RT);
  EXPECT_EQ(projector->material()->GetColor("_TintColor"), platform::Color(0.74f, 0.6f, 0.5f, 0.0f));
  // A new colour reaches the existing material without another simpleInit.
  shadows->setColor(platform::Color(1, 0, 0, 1));
  EXPECT_EQ(projector->material()->GetColor("_TintColor"), platform::Color(1, 0, 0, 1));

  // The focus point (1, 0, 2) less 15 times the light (1, −2, 0.3).
  shadows->update({1, 0, 2});
  // The light vector is used at its full length, not normalised: x = 1 - 15 x 1 = -14, y = 0 + 15
  // x 2 = 30, z = 2 - 15 x 0.3 = -2.5.
  const Vector3 at = root->transform().position();
  EXPECT_NEAR(at.x, -14.0f, 1e-4f);
  EXPECT_NEAR(at.y, 30.0f, 1e-4f);
  EXPECT_NEAR(at.z, -2.5f, 1e-4f);
  const Vector3 facing = root->transform().forward();
  const Vector3 light = Vector3(1, -2, 0.3f).normalized();
  // A dot product of 1 between unit vectors means the same direction; roll about that direction is
  // not checked.
  EXPECT_NEAR(Vector3::Dot(facing, light), 1.0f, 1e-4f);
}

TEST_F(ShadowsAndReflectionsTest, SilhouettePassBeforeEachMainRender) {
  ShadowUtils* shadows = ShadowUtils::getInstance();
  // Not set up yet: the main camera renders alone.
  camera->Render();
  EXPECT_EQ(Log(nullptr), std::vector<std::string>{"render Main Camera -> screen "});
  RenderLog::Clear();

  shadows->simpleInit(6.0f, 15.0f);
  camera->Render();
  // The order matters: the silhouette has to be in the texture before the main camera draws the
  // ground that shows it.
  EXPECT_EQ(Log(shadows->_RT), (std::vector<std::string>{"render ShadowProjector -> shadow Custom/Shadow/ShadowDraw",
                                                        "render Main Camera -> screen "}));
  RenderLog::Clear();

  ShadowUtils::softShadow = true;
  camera->Render();
  // The blur goes out to a temporary in pass 0 and back in pass 1, so the result ends in the
  // texture the projector already reads and no material needs rebinding.
  EXPECT_EQ(Log(shadows->_RT), (std::vector<std::string>{"render ShadowProjector -> shadow Custom/Shadow/ShadowDraw",
                                                        "blit shadow -> other Custom/Shadow/ShadowBlur 0",
                                                        "blit other -> shadow Custom/Shadow/ShadowBlur 1",
                                                        "render Main Camera -> screen "}));
  // A temporary that was not handed back would pile up with each rendered frame.
  EXPECT_EQ(RenderTexture::temporariesOut(), 0);
  const auto& records = RenderLog::records();
  // Guards the indexing below, and shows that Log() skipped no record of another kind.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].target, records[2].source);  // the one temporary, there and back
  EXPECT_EQ(records[1].target->width(), 512);
  RenderLog::Clear();

  // softShadow is still on here, so this also shows that the main switch stops the blur along with
  // the silhouette pass.
  ShadowUtils::enableShadow = false;
  camera->Render();
  EXPECT_EQ(Log(shadows->_RT), std::vector<std::string>{"render Main Camera -> screen "});
}

TEST_F(ShadowsAndReflectionsTest, ResizeAndDisable) {
  ShadowUtils* shadows = ShadowUtils::getInstance();
  // No texture yet: only the size for later changes.
  shadows->changeRTSize(128);
  EXPECT_EQ(shadows->_RT, nullptr);
  shadows->simpleInit(4.0f, 10.0f);
  ASSERT_NE(shadows->_RT, nullptr);
  EXPECT_EQ(shadows->_RT->width(), 128);
  // Holding the old texture keeps it alive, so the new one cannot reuse its address and make the
  // inequality check fail by chance.
  const auto old = shadows->_RT;
  shadows->changeRTSize(256);
  EXPECT_NE(shadows->_RT, old);
  EXPECT_EQ(shadows->_RT->width(), 256);
  EXPECT_EQ(shadows->_RT->depth(), 0);
  // A resize makes a new texture, so the material has to be pointed at it; otherwise the projector
  // would go on showing the old one.
  EXPECT_EQ(shadows->_mat->GetTexture("_ShadowTex"), shadows->_RT);

  shadows->disable();
  // A frame passes before the lookup, so that a removal left to the end of the frame has taken
  // place.
  Step();
  EXPECT_EQ(SceneObject::Find("ShadowProjector"), nullptr);
  EXPECT_FALSE(shadows->_init);
  EXPECT_EQ(shadows->_RT, nullptr);
  EXPECT_EQ(shadows->_mat, nullptr);
  RenderLog::Clear();
  // The camera must still render after the shadow's texture and material are gone.
  camera->Render();
  EXPECT_EQ(Log(nullptr), std::vector<std::string>{"render Main Camera -> screen "});
}

TEST_F(ShadowsAndReflectionsTest, WaterSurfaceReflects) {
  CameraCtrl* ctrl = CameraCtrl::inst();
  ASSERT_NE(ctrl, nullptr);
  ctrl->_free = true;
  // The water object stays at the origin, so mirroring in y = 0 turns the camera's height of 5
  // into the -5 checked below.
  cameraObject->transform().set_position({0, 5, -10});
  auto* water = SceneObject::Create("water");
  water->set_layer(LayerType::WATER);
  water->AddComponent<platform::MeshFilter>();
  auto* renderer = water->AddComponent<platform::MeshRenderer>();
  auto* reflect = water->AddComponent<WaterReflect>();

  camera->Render();
  ASSERT_NE(reflect->_rt, nullptr);
  EXPECT_EQ(reflect->_rt->width(), 512);
  EXPECT_EQ(reflect->_rt->depth(), 16);
  EXPECT_EQ(renderer->sharedMaterial().GetTexture("_RefTex"), reflect->_rt);
  EXPECT_TRUE(renderer->sharedMaterial().HasProperty("_ProjMatrix"));
  // Without this flag the loop would pass silently if no mirror render had been recorded at all.
  bool mirrored = false;
  for (const auto& r : RenderLog::records())
    if (r.camera == "Reflect_Camera") {
      mirrored = true;
      // Mirroring reverses the winding of triangles, so culling is inverted for this pass. It must
      // be back to normal afterwards, or later renders would drop their front faces.
      EXPECT_TRUE(r.invertCulling);
      EXPECT_EQ(r.target, reflect->_rt);
      EXPECT_EQ(r.cullingMask, LayerType::waterRefLayerMask);
    }
  EXPECT_TRUE(mirrored);
  EXPECT_FALSE(platform::Graphics::invertCulling());
  // The mirror camera sits below the surface: y = −5.
  SceneObject* mirror = SceneObject::Find("Reflect_Camera");
  ASSERT_NE(mirror, nullptr);
  EXPECT_NEAR(mirror->transform().position().y, -5.0f, 1e-4f);

  // The switch takes effect at the next render: that one drops the texture, and the first render
  // after switching back on builds a new one.
  WaterReflect::activeRT = false;
  camera->Render();
  EXPECT_EQ(reflect->_rt, nullptr);
  WaterReflect::activeRT = true;
  camera->Render();
  EXPECT_NE(reflect->_rt, nullptr);
}

TEST_F(ShadowsAndReflectionsTest, ShaderLookupAndTheLoadCallback) {
  ASSERT_NE(ShaderLabs::getShader("Custom/Shadow/ShadowDraw"), nullptr);
  EXPECT_EQ(ShaderLabs::getShader("Custom/Missing"), nullptr);

  int first = 0, second = 0, late = 0;
  // False means the shaders are not ready and the callback is kept. Only one is kept: the second
  // call replaces the first, whose counter stays at 0.
  EXPECT_FALSE(ShaderLabs::loadShaders([&first] { ++first; }));
  EXPECT_FALSE(ShaderLabs::loadShaders([&second] { ++second; }));
  ShaderLabs::finish({}, "");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(ShaderLabs::isComplete);
  // Once complete, the call returns true and never runs the callback, so the caller has to act on
  // the return value itself.
  EXPECT_TRUE(ShaderLabs::loadShaders([&late] { ++late; }));
  // A repeated finish must not run the earlier callback again.
  ShaderLabs::finish({}, "");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(late, 0);
}

}  // namespace
}  // namespace Vantor
