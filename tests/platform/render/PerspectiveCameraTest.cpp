#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderCallbacks.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectMatrix(const Matrix4x4& actual, const std::array<float, 16>& expected, float tolerance = 1e-5f) {
  for (size_t i = 0; i < 16; ++i) EXPECT_NEAR(actual.m[i], expected[i], tolerance) << "element " << i;
}

class PerspectiveCameraTest : public RenderTest {
 protected:
  PerspectiveCameraTest() { RenderLog::Clear(); }
  ~PerspectiveCameraTest() override {
    RenderLog::Clear();
    Graphics::set_invertCulling(false);
  }

  // At the origin looking along +z, 90 degrees from bottom to top: at distance d the view is 2d high and
  // 2d · 0.5625 wide on the 1080 × 1920 screen.
  Camera* MakePerspective(const std::string& name = "Main Camera") {
    SceneObject* object = SceneObject::Create(name);
    object->set_tag("MainCamera");
    Camera* camera = object->AddComponent<Camera>();
    camera->set_orthographic(false);
    camera->set_fieldOfView(90.0f);
    return camera;
  }
};

TEST_F(PerspectiveCameraTest, ConversionsFollowTheFieldOfView) {
  Camera* camera = MakePerspective();
  ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
  ExpectNear(camera->WorldToViewportPoint({5.625f, 10, 10}), {1, 1, 10});
  ExpectNear(camera->WorldToScreenPoint({0, 5, 10}), {540, 1440, 10});
  ExpectNear(camera->WorldToScreenPoint({0, 2.5f, 5}), {540, 1440, 5});
  ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 10}), {5.625f, 10, 10});
  ExpectNear(camera->ScreenToWorldPoint({0, 960, 4}), {-2.25f, 0, 4});
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 960.0f);
  EXPECT_FLOAT_EQ(camera->PixelsPerUnitAt(10.0f), 96.0f);
  EXPECT_FLOAT_EQ(camera->PixelsPerUnitAt(0.0f), 0.0f);

  // Turned to look along +x: world -z is the camera's right.
  camera->transform().set_eulerAngles({0, 90, 0});
  ExpectNear(camera->WorldToScreenPoint({10, 0, -5.625f}), {1080, 960, 10});
}

TEST_F(PerspectiveCameraTest, MatricesAreColumnMajorAndSettable) {
  Camera* camera = MakePerspective();
  camera->transform().set_position({1, 2, 3});
  // View space looks down -z: x - 1, y - 2, -(z - 3).
  ExpectMatrix(camera->worldToCameraMatrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, -1, -2, 3, 1});
  ExpectMatrix(camera->cameraToWorldMatrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 1, 2, 3, 1});

  camera->set_nearClipPlane(1.0f);
  camera->set_farClipPlane(3.0f);
  // cot(45°) = 1; 1 / 0.5625 = 1.777778; (3 + 1) / (1 - 3) = -2; 2 · 3 · 1 / (1 - 3) = -3.
  ExpectMatrix(camera->projectionMatrix(), {1.777778f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -2, -1, 0, 0, -3, 0});

  // A hand-set view wins over the placement until it is reset: the camera sees as from the origin.
  Matrix4x4 fromOrigin = Matrix4x4::Scale({1, 1, -1});
  camera->set_worldToCameraMatrix(fromOrigin);
  camera->set_farClipPlane(1000.0f);
  ExpectNear(camera->WorldToScreenPoint({0, 5, 10}), {540, 1440, 10});
  camera->ResetWorldToCameraMatrix();
  ExpectNear(camera->WorldToScreenPoint({1, 2, 13}), {540, 960, 10});

  // A hand-set projection: half the field's scale on y doubles the visible height.
  Matrix4x4 wide = camera->projectionMatrix();
  wide(1, 1) = 0.5f;
  camera->set_projectionMatrix(wide);
  ExpectNear(camera->WorldToViewportPoint({1, 2 + 10, 13}), {0.5f, 0.75f, 10});
  camera->ResetProjectionMatrix();
  ExpectNear(camera->WorldToViewportPoint({1, 2 + 5, 13}), {0.5f, 0.75f, 10});
}

TEST_F(PerspectiveCameraTest, CopyFromTakesSettingsNotPlacement) {
  Camera* main = MakePerspective();
  main->transform().set_position({4, 5, 6});
  main->set_fieldOfView(35.0f);
  main->set_cullingMask(0x30);
  main->set_depth(3);
  main->set_depthTextureMode(int32_t(DepthTextureMode::Depth));
  main->set_targetTexture(RenderTexture::Create(64, 32, 16));
  main->set_projectionMatrix(Matrix4x4::Scale({2, 2, 2}));

  SceneObject* other = SceneObject::Create("Copy");
  Camera* copy = other->AddComponent<Camera>();
  copy->CopyFrom(*main);
  EXPECT_FALSE(copy->orthographic());
  EXPECT_FLOAT_EQ(copy->fieldOfView(), 35.0f);
  EXPECT_EQ(copy->cullingMask(), 0x30);
  EXPECT_FLOAT_EQ(copy->depth(), 3.0f);
  EXPECT_EQ(copy->depthTextureMode(), 1);
  EXPECT_EQ(copy->targetTexture(), main->targetTexture());
  EXPECT_EQ(copy->projectionMatrix(), Matrix4x4::Scale({2, 2, 2}));
  ExpectNear(other->transform().position(), {0, 0, 0});
}

// Counts its callbacks; the water-like one renders a second camera from inside its will-render callback.
class Watcher : public Component, public RenderCallbacks {
 public:
  void OnPreRender(Camera&) override { ++preRenders; }
  void OnWillRenderObject(Camera& camera) override {
    ++willRenders;
    seenBy.push_back(camera.sceneObject().name());
    if (mirror != nullptr) {
      Graphics::set_invertCulling(true);
      mirror->Render();
      Graphics::set_invertCulling(false);
    }
  }
  int preRenders = 0;
  int willRenders = 0;
  std::vector<std::string> seenBy;
  Camera* mirror = nullptr;
};

TEST_F(PerspectiveCameraTest, RenderIsRecordedWithItsCallbacks) {
  Camera* main = MakePerspective();
  Watcher* own = main->sceneObject().AddComponent<Watcher>();
  SceneObject* reflectObject = SceneObject::Create("Reflect_Camera");
  Camera* reflect = reflectObject->AddComponent<Camera>();
  reflect->set_enabled(false);  // rendered by hand only
  auto target = RenderTexture::Create(128, 128, 16);
  reflect->set_targetTexture(target);

  SpriteRenderer* water = MakeSprite("water", {0, 0, 5});
  Watcher* surface = water->sceneObject().AddComponent<Watcher>();
  surface->mirror = reflect;
  SpriteRenderer* hidden = MakeSprite("hidden", {0, 0, 5});
  hidden->sceneObject().set_layer(9);
  Watcher* unseen = hidden->sceneObject().AddComponent<Watcher>();
  main->set_cullingMask(~(1 << 9));

  main->Render();
  EXPECT_EQ(own->preRenders, 1);
  EXPECT_EQ(surface->willRenders, 1);  // not again from the mirror's render inside it
  EXPECT_EQ(surface->seenBy, std::vector<std::string>{"Main Camera"});
  EXPECT_EQ(unseen->willRenders, 0);

  const auto& records = RenderLog::records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].camera, "Reflect_Camera");
  EXPECT_EQ(records[0].target, target);
  EXPECT_TRUE(records[0].invertCulling);
  EXPECT_EQ(records[1].camera, "Main Camera");
  EXPECT_EQ(records[1].target, nullptr);
  EXPECT_FALSE(records[1].invertCulling);
  EXPECT_EQ(records[1].cullingMask, ~(1 << 9));

  RenderLog::Clear();
  surface->mirror = nullptr;
  reflect->RenderWithShader("Custom/Shadow/ShadowDraw", "");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, RenderRecordKind::CameraRender);
  EXPECT_EQ(records[0].shader, "Custom/Shadow/ShadowDraw");
}

TEST_F(PerspectiveCameraTest, SkyIsDrawnIntoTheActiveTarget) {
  Camera* main = MakePerspective();
  main->set_backgroundColor(Color(0.2f, 0.4f, 0.8f, 1));
  auto sky = RenderTexture::Create(4, 4, 0);
  RenderTexture::set_active(sky);
  Graphics::DrawSkybox(*main);
  RenderTexture::set_active(nullptr);
  EXPECT_EQ(sky->GetPixel(3, 3), Color(0.2f, 0.4f, 0.8f, 1));
  ASSERT_EQ(RenderLog::records().size(), 1u);
  EXPECT_EQ(RenderLog::records()[0].kind, RenderRecordKind::Skybox);
  EXPECT_EQ(RenderLog::records()[0].camera, "Main Camera");
  EXPECT_EQ(RenderLog::records()[0].target, sky);
}

TEST_F(PerspectiveCameraTest, SpritesAreBillboardsSizedByDistance) {
  MakePerspective();
  MakeSprite("near", {0, 0, 5});  // 2 × 1 units at 192 pixels per unit
  MakeSprite("far", {0, 0, 10});  // at 96
  MakeSprite("behind", {0, 0, -5});
  std::vector<RenderItem> items = BuildDrawList();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(Object::FindByInstanceID(items[0].rendererId)->name(), "far");  // the farther first
  EXPECT_NEAR(items[0].size.x, 192.0f, 1e-3f);
  EXPECT_NEAR(items[0].size.y, 96.0f, 1e-3f);
  EXPECT_NEAR(items[1].size.x, 384.0f, 1e-3f);
  EXPECT_NEAR(items[1].position.x, 540.0f, 1e-3f);
  EXPECT_NEAR(items[1].position.y, 960.0f, 1e-3f);
}

TEST_F(PerspectiveCameraTest, MeshTrianglesCarryTheirVertexColours) {
  MakePerspective();
  SceneObject* ground = SceneObject::Create("ground");
  ground->transform().set_position({0, 0, 10});
  auto* filter = ground->AddComponent<MeshFilter>();
  ground->AddComponent<MeshRenderer>();
  Mesh& mesh = filter->mesh();
  mesh.set_vertices({{0, 0, 0}, {5, 0, 0}, {0, 5, 0}, {0, 0, 10}, {5, 0, 10}, {0, 5, 10}});
  mesh.set_colors({Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)});
  mesh.set_triangles({0, 1, 2, 3, 4, 5});

  std::vector<RenderItem> items = BuildDrawList();
  ASSERT_EQ(items.size(), 2u);
  // The far triangle (distance 20, 48 pixels per unit) first, then the near one (96).
  EXPECT_EQ(items[0].kind, RenderItemKind::Triangle);
  EXPECT_NEAR(items[0].key.depth, 20.0f, 1e-3f);
  EXPECT_NEAR(items[0].points[1].x, 540.0f + 240.0f, 1e-2f);
  EXPECT_EQ(items[0].colors[0], Color::white());  // vertices past the colour list are white
  EXPECT_NEAR(items[1].points[0].x, 540.0f, 1e-2f);
  EXPECT_NEAR(items[1].points[0].y, 960.0f, 1e-2f);
  EXPECT_NEAR(items[1].points[1].x, 540.0f + 480.0f, 1e-2f);
  EXPECT_NEAR(items[1].points[2].y, 960.0f + 480.0f, 1e-2f);
  EXPECT_EQ(items[1].colors[1], Color(0, 1, 0, 1));

  // The presenter's list carries them as plain triangles with their corner colours.
  DrawList drawn;
  FillDrawList(items, drawn);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(drawn.items()[1].triangle);
  EXPECT_NEAR(drawn.items()[1].corners[1].x, 1020.0f, 1e-2f);
  EXPECT_EQ(drawn.items()[1].cornerColors[1].g, 1.0f);
  EXPECT_EQ(drawn.items()[1].cornerColors[1].r, 0.0f);
  EXPECT_NEAR(drawn.items()[0].key.depth, 20.0f, 1e-3f);

  // A changed mesh is drawn anew.
  mesh.set_triangles({0, 1, 2});
  EXPECT_EQ(BuildDrawList().size(), 1u);
  mesh.set_triangles({0, 1, 7});  // an index past the vertices is refused
  EXPECT_TRUE(log_.Contains(LogType::Error, "Mesh: triangle index 7 is outside the 6 vertices; refused"));
  EXPECT_EQ(mesh.triangles().size(), 3u);
}

// A ground triangle reaching behind the camera: A (0, -1, 5) red, B (0, -1, -5) blue, C (2, -1, 5) green.
// The near plane (0.3) cuts AB at 0.47 of the way, (0, -1, 0.3), and BC at 0.53, (1.06, -1, 0.3); what is
// left, A, cut AB, cut BC, C, is drawn as two triangles at the mean distance (5 + 0.3 + 0.3 + 5) / 4 = 2.65.
// At 0.3 there are 960 / 0.3 = 3200 pixels to the unit: cut AB lands at (540, 960 - 3200).
TEST_F(PerspectiveCameraTest, MeshTrianglesAreCutAtTheNearPlane) {
  MakePerspective();
  SceneObject* ground = SceneObject::Create("ground");
  Mesh& mesh = ground->AddComponent<MeshFilter>()->mesh();
  ground->AddComponent<MeshRenderer>();
  mesh.set_vertices({{0, -1, 5}, {0, -1, -5}, {2, -1, 5}, {0, -1, -1}, {1, -1, -1}, {0, 0, -2}});
  mesh.set_colors({Color(1, 0, 0, 1), Color(0, 0, 1, 1), Color(0, 1, 0, 1)});
  mesh.set_triangles({0, 1, 2, 3, 4, 5});  // the second lies wholly behind the camera

  std::vector<RenderItem> items = BuildDrawList();
  ASSERT_EQ(items.size(), 2u);
  for (const RenderItem& item : items) EXPECT_NEAR(item.key.depth, 2.65f, 1e-4f);
  EXPECT_NEAR(items[0].points[0].y, 960.0f - 192.0f, 1e-2f);  // A at distance 5: 192 to the unit
  EXPECT_NEAR(items[0].points[1].x, 540.0f, 1e-2f);
  EXPECT_NEAR(items[0].points[1].y, 960.0f - 3200.0f, 0.5f);
  EXPECT_NEAR(items[0].points[2].x, 540.0f + 1.06f * 3200.0f, 0.5f);
  const Color cutAB = items[0].colors[1], cutBC = items[0].colors[2];
  EXPECT_NEAR(cutAB.r, 0.53f, 1e-5f);
  EXPECT_NEAR(cutAB.b, 0.47f, 1e-5f);
  EXPECT_NEAR(cutBC.g, 0.53f, 1e-5f);
  EXPECT_NEAR(cutBC.b, 0.47f, 1e-5f);
  EXPECT_EQ(items[1].colors[2], Color(0, 1, 0, 1));  // C
}

}  // namespace
}  // namespace Vantor::platform
