#include "ui/InterfaceUtils.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Camera;
using platform::SceneObject;
using platform::Vector3;

class InterfaceUtilsTest : public platform::SceneTest {
 protected:
  Camera* MakeCamera(const char* name, const char* tag, float size, Vector3 at) {
    SceneObject* object = SceneObject::Create(name);
    object->set_tag(tag);
    object->transform().set_position(at);
    Camera* camera = object->AddComponent<Camera>();
    camera->set_orthographicSize(size);
    return camera;
  }
};

TEST_F(InterfaceUtilsTest, LiftsABoardPointToTheSameScreenPointOfTheInterfaceCamera) {
  Camera* board = MakeCamera("Main Camera", "MainCamera", 8.0f, {0, 0, -10});
  Camera* ui = MakeCamera("UICamera", "UICamera", 5.0f, {100, 0, -10});
  EXPECT_EQ(InterfaceUtils::GetUICamera(), ui);

  Vector3 world{-4.85f, -5.75f, 0};  // the board's cell (0, 0)
  Vector3 viewport = InterfaceUtils::WorldToViewportPoint(world);
  Vector3 lifted = InterfaceUtils::ViewportToUIWorldPoint({viewport.x, viewport.y, 10.0f});
  Vector3 a = board->WorldToScreenPoint(world);
  Vector3 b = ui->WorldToScreenPoint(lifted);
  EXPECT_NEAR(a.x, b.x, 1e-2f);
  EXPECT_NEAR(a.y, b.y, 1e-2f);
  EXPECT_NEAR(lifted.x, 100.0f + (-4.85f) * 5.0f / 8.0f, 1e-3f);
}

TEST_F(InterfaceUtilsTest, WithoutCamerasLogsAndAnswersZero) {
  EXPECT_EQ(InterfaceUtils::GetUICamera(), nullptr);
  Vector3 v = InterfaceUtils::WorldToViewportPoint({1, 2, 3});
  EXPECT_EQ(v, Vector3{});
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "InterfaceUtils.WorldToViewportPoint: no main camera"));
  InterfaceUtils::ViewportToUIWorldPoint({0.5f, 0.5f, 10});
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "InterfaceUtils.ViewportToUIWorldPoint: no UICamera"));
}

}  // namespace
}  // namespace Vantor
