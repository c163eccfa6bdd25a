/*
 * Drives small visual components frame by frame in a headless scene and checks what they leave on
 * renderers, materials, meshes and transforms. The scene tests build an object, add the component,
 * call Step so that it starts and updates, and compare numbers worked out by hand. Step(0) runs a
 * frame without letting time pass, which separates start-up from motion. Gravity and the sorting
 * layers are shared by the whole program, so the tests that change them put them back at their
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"
#include "ui/BonePhysic.h"
#include "ui/CameraCommonBuffer.h"
#include "ui/CameraFollow.h"
#include "ui/DrawHalfCycle.h"
#include "ui/DrawRectangleSolid.h"
#include "ui/EffectControl.h"
#include "ui/GemBezierDrawTools.h"
#include "ui/LerpTool.h"
#include "ui/LineRendererExt.h"
#include "ui/LoopClip.h"
#include "ui/SkeletonEventHelper.h"

namespace Vantor {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vector3;

// A failure is reported at the lines in here, not at the caller, so the label has to say which
// point of a loop was wrong.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class VisualHelpersTest : public platform::SceneTest {};

TEST(LerpToolTest, EasesFromWhereItSettledAndHandsEachValueOn) {
  LerpFloat value;
  std::vector<std::string> handed;
  value.key = "alpha";
  value.applyCall = [&handed](const platform::Boxed& v, const std::string& key) {
    handed.push_back(key + "=" + std::to_string(v.Unbox<float>()));
  };
  // With false the start stays at the present value, 0 here, and 10 becomes the target: 0.25 gives
  // 2.5.
  value.init(10.0f, false);
  value.lerp(0.25f);
  value.lerp(2.0f);  // clamped to the target
  value.init(20.0f, false);
  value.lerp(0.5f);  // from 10, where the last lerp left it
  value.apply();
  EXPECT_EQ(handed,
            (std::vector<std::string>{"alpha=2.500000", "alpha=10.000000", "alpha=15.000000", "alpha=20.000000"}));
  EXPECT_EQ(value.lastValue, 20.0f);

  LerpColor colour;
  colour.init(Color::white(), false);  // from the default black
  colour.lerp(0.5f);
  EXPECT_EQ(colour.currentValue, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
  LerpVector3 point;
  point.init({2, 4, 6}, true);
  EXPECT_EQ(point.currentValue, (Vector3{2, 4, 6}));
  point.init({0, 0, 0}, false);
  point.lerp(0.25f);
  EXPECT_EQ(point.currentValue, (Vector3{1.5f, 3, 4.5f}));
}

TEST_F(VisualHelpersTest, LoopClipRunsItsTimeOnceAfterEachEnabling) {
  SceneObject* object = SceneObject::Create("clip");
  auto* line = object->AddComponent<platform::LineRenderer>();
  auto* clip = object->AddComponent<LoopClip>();
  clip->renderer = line;
  clip->SetClipValue(0.0f, 1.0f);
  int finished = 0;
  clip->SetFinishAction([&finished] { ++finished; });
  std::vector<float> values;
  for (int i = 0; i < 6; ++i) {
    Step(0.25f);
    values.push_back(line->material().GetFloat(LoopClip::kClip));
  }
  // The fifth frame passes the time (1.25 > 1): clamped to the end, finished once; then it rests.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(finished, 1);
  // Switching the component off and on starts the time afresh; without it the clip would rest at
  // its end after the first run.
  clip->set_enabled(false);
  clip->set_enabled(true);
  clip->SetClipValue(0.4f, 0.8f);
  EXPECT_EQ(line->material().GetFloat(LoopClip::kClip), 0.4f);
  Step(0.5f);
  EXPECT_NEAR(line->material().GetFloat(LoopClip::kClip), 0.6f, 1e-6f);
}

TEST_F(VisualHelpersTest, LineRendererExtRunsTheTextureAlongTheLine) {
  SceneObject* object = SceneObject::Create("trail");
  auto* line = object->AddComponent<platform::LineRenderer>();
  auto* ext = object->AddComponent<LineRendererExt>();
  ext->SetPositionCount(2);
  ext->SetPosition(1, 3, 4, 5);
  ext->SetPosition(2, 9, 9, 9);  // beyond the count: ignored
  ext->SetColor(Color::red(), Color::blue());
  EXPECT_EQ(line->GetPosition(1), (Vector3{3, 4, 5}));
  EXPECT_EQ(line->startColor(), Color::red());
  EXPECT_EQ(line->endColor(), Color::blue());
  Step(0.1f, 3);
  // Each frame of 0.1 s moves the offset by -0.01, so three give -0.03. Switching enableAnimation
  // off then holds the offset where it is and does not reset it.
  EXPECT_NEAR(line->material().GetTextureOffset(LineRendererExt::kMainTex).x, -0.03f, 1e-6f);
  ext->enableAnimation = false;
  Step(0.1f, 3);
  EXPECT_NEAR(line->material().GetTextureOffset(LineRendererExt::kMainTex).x, -0.03f, 1e-6f);
}

TEST_F(VisualHelpersTest, BonePhysicPushesAgainstTheParentsMove) {
  // Gravity would add its own velocity along y and spoil the check, so it is zero for this test
  // and restored at the end.
  platform::Physics2D::set_gravity({0.0f, 0.0f});
  SceneObject* parent = SceneObject::Create("parent");
  SceneObject* bone = SceneObject::Create("bone");
  bone->transform().SetParent(&parent->transform(), false);
  auto* body = bone->AddComponent<platform::Rigidbody2D>();
  bone->AddComponent<BonePhysic>();
  Step(0.0f);  // the parent's place is taken at start
  parent->transform().set_position({1, 0, 0});
  Step(0.0f);  // a force of 100 × (0 − 1) along x
  // The frames above pass no time, so the force waits on the body and takes effect only in this
  // explicit step of 0.1 s.
  platform::Physics2D::Simulate(0.1f);
  EXPECT_NEAR(body->velocity().x, -10.0f, 1e-3f);  // -100 N on 1 kg for 0.1 s
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
  platform::Physics2D::set_gravity({0.0f, -9.81f});
}

TEST_F(VisualHelpersTest, GemBezierDrawToolsDrawsOnePointPerFrameOfTheFlight) {
  SceneObject* object = SceneObject::Create("curve");
  object->transform().set_localPosition({1, 0, 0});
  auto* tools = object->AddComponent<GemBezierDrawTools>();
  Step(0.0f);
  auto* line = object->GetComponent<platform::LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->useWorldSpace());
  EXPECT_FLOAT_EQ(line->widthMultiplier(), 0.1f);
  EXPECT_EQ(line->startColor(), (Color{1, 1, 0, 0.5f}));
  EXPECT_EQ(line->endColor(), (Color{0, 1, 1, 0.5f}));

  tools->startPos = {0, 0, 0};
  tools->p1 = {2, 2, 0};
  tools->endPos = {4, 0, 0};
  tools->time = 0.05f;  // 3.01 frames: 4 points, at 0, 1/4, 1/2 and 3/4 of the curve
  tools->drawLines();
  ASSERT_EQ(line->positionCount(), 4);
  // A quadratic curve, moved into the object's own space by subtracting its position (1, 0, 0). At
  // 1/4: x = 2 x 0.75 x 0.25 x 2 + 0.0625 x 4 = 1 and y = 0.75, so the point is (0, 0.75). The end
  // of the curve is not drawn, as the fractions stop at 3/4.
  const Vector3 expected[] = {{-1, 0, 0}, {0, 0.75f, 0}, {1, 1, 0}, {2, 0.75f, 0}};
  for (int i = 0; i < 4; ++i) ExpectNear(line->GetPosition(i), expected[i], "point " + std::to_string(i));
}

TEST_F(VisualHelpersTest, SkeletonEventHelperHandsEventsOnByName) {
  auto data = platform::SkeletonData::Parse(R"({"animations": [
      {"name": "open", "duration": 1.0, "events": [{"name": "spark", "time": 0.4}]},
      {"name": "idle", "duration": 0.5}]})",
                                            "skeleton.json");
  ASSERT_NE(data, nullptr);
  SceneObject* object = SceneObject::Create("chest");
  auto* skeleton = object->AddComponent<platform::SkeletonAnimation>();
  skeleton->set_skeletonData(data);
  auto* helper = object->AddComponent<SkeletonEventHelper>();
  std::vector<std::string> journal;
  // The same event name goes to both the frameKeys list and the custom handlers; the journal below
  // shows the custom handler called first.
  helper->frameKeys.push_back({"spark", platform::Listener<void()>([&journal] { journal.push_back("frame spark"); })});
  helper->AddCustomEventHandler("spark", platform::Listener<void()>([&journal] { journal.push_back("spark"); }));
  const platform::Listener<void()> onStart(platform::ListenerKey("start"), [&journal] { journal.push_back("start"); });
  helper->AddStartEventHandler(onStart);
  helper->AddEndEventHandler(platform::Listener<void()>([&journal] { journal.push_back("end"); }));
  Step(0.0f);

  skeleton->state().SetAnimation(0, "open", false);
  // Half a second passes the event at 0.4 s but not the end of the animation at 1 s, so no end is
  // noted.
  Step(0.5f);
  EXPECT_EQ(journal, (std::vector<std::string>{"start", "spark", "frame spark"}));
  journal.clear();
  helper->RemoveStartEventHandler(onStart);
  // This silences the frameKeys entry of that name as well: the next run of open passes 0.4 s
  // again and the journal gets neither spark line.
  helper->RemoveCustomEventHandler("spark");  // no handler: all of them
  skeleton->state().SetAnimation(0, "idle", true);
  skeleton->state().SetAnimation(0, "open", false);
  Step(0.5f);
  // One end comes from idle replacing open, the other from open replacing idle straight after.
  EXPECT_EQ(journal, (std::vector<std::string>{"end", "end"}));
  platform::DestroyImmediate(helper);
  skeleton->state().SetAnimation(0, "idle", true);
  Step(0.1f);  // the helper is gone and no longer listens
}

TEST_F(VisualHelpersTest, CameraFollowHoldsWithinItsBandAndDragsBeyond) {
  SceneObject* camera = SceneObject::Create("camera");
  camera->transform().set_position({0, 10, 0});
  auto* follow = camera->AddComponent<CameraFollow>();
  SceneObject* target = SceneObject::Create("target");
  Step(0.0f);
  EXPECT_EQ(CameraFollow::instance(), follow);
  follow->limitBoxX = 2;
  follow->limitBoxZ = 1;
  follow->setTarget(target, true);
  ExpectNear(camera->transform().position(), {0, 0, 0}, "placed at once");

  follow->height = 5;
  target->transform().set_position({1, 0, 0});
  Step(0.05f);
  // The target is 1 away along x, less than the band of 2, so the camera keeps its x; the height
  // is followed regardless of the band.
  ExpectNear(camera->transform().position(), {0, 5, 0}, "within the band");

  // Damping 10 × 0.05 s eases half of the offset in.
  follow->offset = {1, 0, 0};
  target->transform().set_position({5, 0, 3});
  Step(0.05f);
  // The eased offset moves the goal to x = 5 + 0.5 = 5.5. The camera stops at the band's edge
  // behind it: 5.5 - 2 = 3.5 along x and 3 - 1 = 2 along z.
  ExpectNear(camera->transform().position(), {3.5f, 5, 2}, "dragged at the band's edge");

  follow->setCanMove(false);
  target->transform().set_position({50, 0, 0});
  Step(0.05f);
  ExpectNear(camera->transform().position(), {3.5f, 5, 2}, "held");
  platform::DestroyImmediate(camera);
  EXPECT_EQ(CameraFollow::instance(), nullptr);
}

TEST_F(VisualHelpersTest, EffectControlRaisesSortOrdersOnEveryUpdateAndSharesTheShape) {
  SceneObject* effect = SceneObject::Create("effect");
  std::vector<platform::ParticleSystemRenderer*> renderers;
  std::vector<platform::ParticleSystem*> systems;
  for (int32_t order : {1, 5}) {
    SceneObject* child = SceneObject::Create("sparks");
    child->transform().SetParent(&effect->transform(), false);
    systems.push_back(child->AddComponent<platform::ParticleSystem>());
    renderers.push_back(child->AddComponent<platform::ParticleSystemRenderer>());
    renderers.back()->set_sortingOrder(order);
  }
  // The local owns the sprite while the renderer is handed a bare pointer, so it must live until
  // the checks below are done.
  auto sprite = platform::Sprite::Create(platform::Texture::Create("shape", 4, 4), platform::Rect(0, 0, 4, 4));
  auto* shape = SceneObject::Create("shape")->AddComponent<platform::SpriteRenderer>();
  shape->set_sprite(sprite.get());
  auto* control = effect->AddComponent<EffectControl>();
  control->baseSortOrder = 3;
  control->SetShapeSpriteRender(shape);
  Step(0.0f);
  EXPECT_EQ(renderers[0]->sortingOrder(), 4);
  EXPECT_EQ(renderers[1]->sortingOrder(), 8);
  // The base is added to the present order, not to the original one: 1 + 3 = 4, then 4 + 3 = 7.
  // Calling this twice raises the effect twice.
  control->UpdateSortOrder();  // adds once more
  EXPECT_EQ(renderers[0]->sortingOrder(), 7);
  EXPECT_EQ(renderers[1]->sortingOrder(), 11);
  for (platform::ParticleSystem* system : systems) {
    EXPECT_EQ(system->shapeSpriteRenderer(), shape);
    EXPECT_EQ(system->shapeSprite(), sprite.get());
  }
  control->Stop();
  for (platform::ParticleSystem* system : systems) EXPECT_FALSE(system->isEmitting());
  // A negative base changes nothing; adding it would have given 6.
  control->baseSortOrder = -1;
  control->UpdateSortOrder();
  EXPECT_EQ(renderers[0]->sortingOrder(), 7);
}

TEST_F(VisualHelpersTest, DrawHalfCycleBuildsItsSectorAndFollowsItsFields) {
  SceneObject* object = SceneObject::Create("sector");
  auto* sector = object->AddComponent<DrawHalfCycle>();
  sector->Radius = 2;
  sector->InnerRadius = 0.5f;
  sector->angleDegree = 180;
  sector->Segments = 2;
  Step(0.0f);
  auto* renderer = object->GetComponent<platform::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sharedMaterial().shader(), "Unlit/Transparent Colored");
  EXPECT_EQ(renderer->sharedMaterial().color(), (Color{0, 0, 1, 0.5f}));
  // The mesh is held by reference through the later rebuild, so the component has to refill this
  // same mesh for the last check to see the new radius.
  const platform::Mesh& mesh = object->GetComponent<platform::MeshFilter>()->mesh();
  // Even vertices at 180°, 90° and 0° on the rim (y lifted to 0.5); odd ones at the centre.
  const Vector3 vertices[] = {{-2, 0.5f, 0}, {0, 0, 0}, {0, 0.5f, 2}, {0, 0, 0}, {2, 0.5f, 0}, {0, 0, 0}};
  ASSERT_EQ(mesh.vertices().size(), 6u);
  for (size_t i = 0; i < 6; ++i) ExpectNear(mesh.vertices()[i], vertices[i], "vertex " + std::to_string(i));
  // Two triangles per segment. The odd vertices all lie at the centre, so 0, 3, 1 and 2, 5, 3 have
  // no area, while 2, 3, 0 and 4, 5, 2 cover the sector.
  EXPECT_EQ(mesh.triangles(), (std::vector<int32_t>{0, 3, 1, 2, 3, 0, 2, 5, 3, 4, 5, 2}));
  ASSERT_EQ(mesh.uv().size(), 6u);
  // Texture coordinates map x and z from the range -Radius to Radius onto 0 to 1: the rim vertex
  // at x = -2, z = 0 gets (-2 / 4 + 0.5, 0.5) = (0, 0.5).
  EXPECT_EQ(mesh.uv()[0], (platform::Vector2{0, 0.5f}));
  EXPECT_EQ(mesh.uv()[2], (platform::Vector2{0.5f, 1}));
  EXPECT_EQ(mesh.uv()[1], (platform::Vector2{0.5f, 0.5f}));

  sector->Radius = 3;
  Step(0.0f);
  ExpectNear(mesh.vertices()[4], {3, 0.5f, 0}, "after the radius changed");
}

TEST_F(VisualHelpersTest, DrawRectangleSolidDrawsADiamondPerCell) {
  // The layer table is loaded before the component starts, because its renderer is put on
  // CityBuilding by name; the table is shared and is reset at the end.
  ASSERT_TRUE(platform::SortingLayers::Load(
      nlohmann::json::parse(R"({"layers": [{"name": "Default", "id": 0}, {"name": "CityBuilding", "id": 7}]})")));
  SceneObject* object = SceneObject::Create("cells");
  auto* cells = object->AddComponent<DrawRectangleSolid>();
  Step(0.0f);
  auto* renderer = object->GetComponent<platform::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(renderer->sortingLayerName(), "CityBuilding");
  cells->DrawGrid(std::vector<Vector3>{{0, 0, 0}, {2, 1, 0}}, 2, 1, Color::green());
  const platform::Mesh& mesh = object->GetComponent<platform::MeshFilter>()->mesh();
  // Each cell position is the bottom corner of its diamond, followed by left, top and right. With
  // width 2 and height 1 the cell at (2, 1) spans x 1 to 3 and y 1 to 2.
  const Vector3 vertices[] = {{0, 0, 0}, {-1, 0.5f, 0}, {0, 1, 0}, {1, 0.5f, 0},
                              {2, 1, 0}, {1, 1.5f, 0},  {2, 2, 0}, {3, 1.5f, 0}};
  ASSERT_EQ(mesh.vertices().size(), 8u);
  for (size_t i = 0; i < 8; ++i) ExpectNear(mesh.vertices()[i], vertices[i], "vertex " + std::to_string(i));
  EXPECT_EQ(mesh.triangles(), (std::vector<int32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
  EXPECT_EQ(mesh.ColorAt(7), Color::green());

  SceneObject* spot = SceneObject::Create("spot");
  spot->transform().set_localPosition({5, 5, 0});
  // The new cell replaces the grid, leaving 4 vertices instead of 8, and takes its bottom corner
  // from the transform's local position: the top is at 5 + 0.64.
  cells->ToDrawRectangleSolid(&spot->transform(), 1.28f, 0.64f);
  ASSERT_EQ(mesh.vertices().size(), 4u);
  ExpectNear(mesh.vertices()[2], {5, 5.64f, 0}, "the top of the one cell");
  EXPECT_EQ(mesh.ColorAt(0), Color::red());
  cells->setSortOrder(12);
  EXPECT_EQ(renderer->sortingOrder(), 12);
  platform::SortingLayers::Reset();
}

TEST_F(VisualHelpersTest, TheCommonBufferIsAHalfSizeTargetThatGrabbingMaterialsRead) {
  // The count of temporaries is shared by the whole program, so it is reset before the checks that
  // one is out and, after destruction, none.
  platform::RenderTexture::ResetTemporaries();
  SceneObject* eye = SceneObject::Create("buffer camera");
  auto* camera = eye->AddComponent<platform::Camera>();
  auto* buffer = eye->AddComponent<CameraCommonBuffer>();
  SceneObject* city = SceneObject::Create("city camera");
  buffer->FollowCamera = &city->transform();
  ASSERT_EQ(CameraCommonBuffer::Instance(), buffer);
  const auto& target = buffer->target();
  ASSERT_NE(target, nullptr);
  // The headless screen is 1080 x 1920.
  EXPECT_EQ(target->width(), 540);
  EXPECT_EQ(target->height(), 960);
  EXPECT_EQ(target->depth(), 16);
  EXPECT_EQ(camera->targetTexture(), target);
  EXPECT_EQ(platform::RenderTexture::temporariesOut(), 1);

  city->transform().set_position({3, 4, -10});
  Step(0.0f);
  EXPECT_EQ(eye->transform().position(), (Vector3{3, 4, -10}));

  auto* glass = SceneObject::Create("glass")->AddComponent<platform::SpriteRenderer>();
  glass->sceneObject().AddComponent<GrabTextureInstance>();
  Step(0.0f);
  EXPECT_EQ(glass->sharedMaterial().GetTexture(GrabTextureInstance::kGrabTexture), target);

  platform::DestroyImmediate(eye);
  EXPECT_EQ(CameraCommonBuffer::Instance(), nullptr);
  EXPECT_EQ(platform::RenderTexture::temporariesOut(), 0);
}
}  // namespace
}  // namespace Vantor
