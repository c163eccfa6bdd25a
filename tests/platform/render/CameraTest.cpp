/*
 * Checks that an orthographic camera converts points between world, viewport and screen space, and
 * that cameras are found and ordered by their current state. The tests make cameras through the
 * shared fixture and compare the results with values worked out by hand. Conversions depend on the
 * camera's size, transform and viewport rectangle and on the static Screen size, so the tests
 * change these and convert again.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/runtime/Screen.h"

namespace Vantor::platform {
namespace {

class CameraTest : public RenderTest {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Size 5 at (1, 2, -10) on the 1080 x 1920 headless screen: the view is 10 units high and 5.625 wide,
// 192 pixels to the unit.
TEST_F(CameraTest, ConversionsMatchHandComputedValues) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {1.0f, 2.0f});
  ASSERT_EQ(Screen::width(), 1080);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 192.0f);

  // The origin lies 1 unit left of the camera and 2 below it: x is -1 / 5.625 + 0.5 = 0.3222, y is
  // -2 / 10 + 0.5 = 0.3. The z is the distance in front of the camera, 0 - (-10) = 10.
  ExpectNear(camera->WorldToViewportPoint({0, 0, 0}), {0.322222f, 0.3f, 10.0f}, 1e-5f);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {348.0f, 576.0f, 10.0f});
  ExpectNear(camera->ScreenToWorldPoint({540, 960, 10}), {1.0f, 2.0f, 0.0f});
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-1.8125f, -3.0f, 0.0f});
  // The z passed in is also a distance from the camera, so 4 gives world z -10 + 4 = -6.
  ExpectNear(camera->ScreenToWorldPoint({1080, 1920, 4}), {3.8125f, 7.0f, -6.0f});
  ExpectNear(camera->ViewportToWorldPoint({1, 0.5f, 10}), {3.8125f, 2.0f, 0.0f});
  EXPECT_EQ(camera->worldRect(), Rect(-1.8125f, -3.0f, 5.625f, 10.0f));
}

TEST_F(CameraTest, ScreenToWorldToScreenRoundTrips) {
  Camera* camera = MakeCamera("Main Camera", 6.4f, {-0.3f, 0.7f});
  // Here 1920 / 12.8 = 150 pixels make a unit. The last point is off the screen: the conversions
  // must not clamp.
  for (Vector3 screen : {Vector3(0, 0, 10), Vector3(123, 456, 10), Vector3(1080, 1920, 10), Vector3(-50, 2000, 3)}) {
    Vector3 world = camera->ScreenToWorldPoint(screen);
    ExpectNear(camera->WorldToScreenPoint(world), screen);
  }
}

TEST_F(CameraTest, TurnedCameraAndPartialViewport) {
  // Turned 90 degrees about z: the camera's right is world +y.
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  camera->transform().set_eulerAngles({0, 0, 90});
  ExpectNear(camera->WorldToScreenPoint({0, 1, 0}), {540.0f + 192.0f, 960.0f, 10.0f});

  // The right half of the screen only: 540 wide, centred at x = 810.
  camera->transform().set_eulerAngles({0, 0, 0});
  camera->set_rect(Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(camera->pixelRect(), Rect(540, 0, 540, 1920));
  ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {810.0f, 960.0f, 10.0f});
  // The view takes its width from the viewport's shape, 540 / 1920 = 0.28125, so the right edge is
  // 5 × 0.28125 units from the centre.
  ExpectNear(camera->ScreenToWorldPoint({1080, 960, 10}), {5.0f * 0.28125f, 0.0f, 0.0f});
}

TEST_F(CameraTest, MainAndInterfaceCamerasAreFoundByTag) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* board = MakeCamera("Main Camera", 5.0f, {0, 0});
  Camera* ui = MakeCamera("UICamera", 9.6f, {0, 0}, "UICamera");
  ui->set_depth(1);
  EXPECT_EQ(Camera::main(), board);
  EXPECT_EQ(Camera::FindByTag("UICamera"), ui);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{board, ui}));

  // Depth decides the order, not creation: -1 now comes before 0.
  ui->set_depth(-1);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, board}));

  board->set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  ui->sceneObject().SetActive(false);
  EXPECT_EQ(Camera::FindByTag("UICamera"), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, ResizedScreenMovesTheConversions) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  Screen::SetSize(800, 600);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 60.0f);
  ExpectNear(camera->WorldToScreenPoint({1, 1, 0}), {460.0f, 360.0f, 10.0f});
}

TEST_F(CameraTest, BadSizeIsRefused) {
  Camera* camera = MakeCamera("Main Camera", 5.0f, {0, 0});
  // Pixels per unit are the height over twice the size, so 0 would divide by zero; the old size
  // stays.
  camera->set_orthographicSize(0.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
  EXPECT_TRUE(log_.Contains(LogType::Warning, "Camera Main Camera: orthographic size 0 refused"));
}

}  // namespace
}  // namespace Vantor::platform
