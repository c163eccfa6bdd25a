/*
 * Checks which collider a screen point touches, from a bare ColliderPicker up to a swipe that
 * carries the pick. A camera of size 5 shows 10 units over 1920 pixels, so the tests write pixels
 * as world offsets times 192 around (540, 960). Scene changes between two asks of the same picker
 * show that it goes by the scene as it stands at each call. The last test pushes finger events
 * through the engine's frame steps instead.
 */
#include "platform/render/ColliderPicker.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputHook.h"
#include "platform/render/BoxCollider2D.h"

namespace Vantor::platform {
namespace {

class PickingTest : public RenderTest {
 protected:
  // A board piece at a cell with its "touchCollider" child, as the board builds them.
  SceneObject* MakePiece(const std::string& name, Vector2 at, float z = 0.0f) {
    SceneObject* piece = SceneObject::Create(name);
    piece->transform().set_position({at.x, at.y, 0.0f});
    SceneObject* touch = SceneObject::Create("touchCollider");
    touch->transform().SetParent(&piece->transform(), false);
    touch->transform().set_localPosition({0, 0, z});
    touch->AddComponent<BoxCollider2D>()->set_size({1.22f, 1.22f});
    // The child holds the collider, so a pick names the child's id and not the piece's.
    return touch;
  }
  int32_t Picked(const ColliderPicker& picker, Vector2 screen) {
    auto hit = picker.Pick(screen);
    // No hit becomes 0, so one comparison covers both outcomes.
    return hit.has_value() ? hit->instanceId : 0;
  }
};

TEST_F(PickingTest, PicksTheNearestColliderUnderTheScreenPoint) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});  // 192 pixels per unit, centre (540, 960)
  ColliderPicker picker(camera);
  SceneObject* left = MakePiece("left", {-1.22f, 0});
  SceneObject* under = MakePiece("under", {0, 0});
  SceneObject* over = MakePiece("over", {0.3f, 0}, -0.1f);  // nearer the camera

  // Each box reaches 0.61 either way: under covers x from -0.61 to 0.61, over from -0.31 to 0.91.
  // So -0.4 lies on under alone, while 0.1 lies on both and over wins.
  EXPECT_EQ(Picked(picker, {540 - 1.22f * 192, 960}), left->GetInstanceID());
  EXPECT_EQ(Picked(picker, {540 - 0.4f * 192, 960}), under->GetInstanceID());
  EXPECT_EQ(Picked(picker, {540 + 0.1f * 192, 960}), over->GetInstanceID());
  auto hit = picker.Pick({540 + 0.5f * 192, 960 + 0.25f * 192});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->point.x, 0.5f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0.25f, 1e-4f);
  EXPECT_NEAR(hit->point.z, -0.1f, 1e-4f);
  EXPECT_EQ(Picked(picker, {540, 960 + 0.7f * 192}), 0);  // above every box

  // What cannot be touched is passed over.
  over->GetComponent<BoxCollider2D>()->set_enabled(false);
  EXPECT_EQ(Picked(picker, {540 + 0.1f * 192, 960}), under->GetInstanceID());
  // This switches off the parent of the collider's object; the child must drop out with it.
  under->transform().parent()->sceneObject().SetActive(false);
  EXPECT_EQ(Picked(picker, {540 + 0.1f * 192, 960}), 0);
  left->set_layer(4);
  camera->set_cullingMask(~(1 << 4));
  EXPECT_EQ(Picked(picker, {540 - 1.22f * 192, 960}), 0);
}

TEST_F(PickingTest, FollowsScaleAndRotationOfThePiece) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  ColliderPicker picker(camera);
  SceneObject* touch = MakePiece("piece", {0, 0});
  touch->GetComponent<BoxCollider2D>()->set_size({2.0f, 0.5f});
  // The box reaches 1 along x and 0.25 along y, so 0.9 hits sideways; after the quarter turn it
  // hits only upwards.
  EXPECT_EQ(Picked(picker, {540 + 0.9f * 192, 960}), touch->GetInstanceID());
  touch->transform().set_localEulerAngles({0, 0, 90});  // now tall and thin
  EXPECT_EQ(Picked(picker, {540 + 0.9f * 192, 960}), 0);
  EXPECT_EQ(Picked(picker, {540, 960 + 0.9f * 192}), touch->GetInstanceID());
  // Scaled to no width, the box is not hit even at its centre.
  touch->transform().set_localScale({0, 1, 1});
  EXPECT_EQ(Picked(picker, {540, 960}), 0);
}

TEST_F(PickingTest, NothingWithoutALiveCameraOrOutsideItsViewport) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  camera->set_rect(Rect(0, 0.5f, 1, 0.5f));  // the top half of the screen
  ColliderPicker picker(camera);
  SceneObject* touch = MakePiece("piece", {0, 0});
  // The viewport spans y from 960 to 1920, so the world origin shows at its middle, 1440.
  EXPECT_EQ(Picked(picker, {540, 1440}), touch->GetInstanceID());
  EXPECT_EQ(Picked(picker, {540, 400}), 0);
  camera->set_enabled(false);
  EXPECT_EQ(Picked(picker, {540, 1440}), 0);
  camera->set_enabled(true);
  DestroyImmediate(&camera->sceneObject());
  EXPECT_EQ(Picked(picker, {540, 1440}), 0);
}

TEST_F(PickingTest, SwipeOnAPieceCarriesItsTouchCollider) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  ColliderPicker picker(camera);
  SceneObject* touch = MakePiece("piece", {1.22f, 0});
  InputState input;
  GestureRecognizer gestures;
  gestures.AddPicker(&picker);
  std::vector<Gesture> swipes;
  gestures.AddHandler([&](const Gesture& g) {
    if (g.type == GestureType::Swipe) swipes.push_back(g);
  });
  int32_t hook = InstallInput(engine(), input, gestures);

  Vector2 start(540 + 1.22f * 192, 960);
  input.Push(InputEvent::FingerDown(1, start));
  Step();
  input.Push(InputEvent::FingerMove(1, start + Vector2(0, 40)));
  Step();
  EXPECT_TRUE(swipes.empty());
  // 80 up against 10 across counts as Up. The path stays on the box, which reaches 0.61 · 192 =
  // 117 pixels from its centre.
  input.Push(InputEvent::FingerMove(1, start + Vector2(10, 80)));
  Step();
  input.Push(InputEvent::FingerUp(1, start + Vector2(10, 90)));
  Step();
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0].direction, SwipeDirection::Up);
  ASSERT_TRUE(swipes[0].pick.has_value());
  EXPECT_EQ(swipes[0].pick->instanceId, touch->GetInstanceID());
  // The hook works on this test's local input and gestures, so it goes before they do.
  engine().RemoveHook(hook);
}

}  // namespace
}  // namespace Vantor::platform
