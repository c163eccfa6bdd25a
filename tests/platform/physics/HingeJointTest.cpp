#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class HingeJointTest : public SceneTest {
 protected:
  ~HingeJointTest() override { Physics2D::set_gravity({0.0f, -9.81f}); }
  Rigidbody2D* MakeBody(Vector3 at) {
    SceneObject* object = SceneObject::Create("body");
    object->transform().set_position(at);
    return object->AddComponent<Rigidbody2D>();
  }
  static void Run(int steps) {
    for (int i = 0; i < steps; ++i) Physics2D::Simulate(0.02f);
  }
  static float Distance(Vector3 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// A body hung 1 unit from a fixed world point swings under gravity but stays 1 unit from it.
TEST_F(HingeJointTest, ABodyOnAWorldHingeKeepsItsDistanceWhileItSwings) {
  Rigidbody2D* bob = MakeBody({1.0f, 0.0f, 0.0f});
  auto* hinge = bob->sceneObject().AddComponent<HingeJoint2D>();
  hinge->set_anchor({-1.0f, 0.0f});  // the point 1 unit left of the bob ...
  hinge->set_connectedAnchor({0.0f, 0.0f});  // ... stays on the world's origin
  Run(1);
  EXPECT_TRUE(hinge->isJoined());
  Run(30);
  const Vector3 at = bob->transform().position();
  EXPECT_LT(at.y, -0.3f);  // it swung down
  EXPECT_NEAR(Distance(at, {0.0f, 0.0f}), 1.0f, 0.02f);
}

// Two links: the second hangs from the first's point (0, -0.5); switching the hinge off lets it fall free.
TEST_F(HingeJointTest, AHingeToAnotherBodyHoldsUntilItIsSwitchedOffOrTheBodyGoes) {
  Rigidbody2D* top = MakeBody({0.0f, 0.0f, 0.0f});
  top->set_isKinematic(true);
  Rigidbody2D* link = MakeBody({0.0f, -0.5f, 0.0f});
  auto* hinge = link->sceneObject().AddComponent<HingeJoint2D>();
  hinge->set_connectedBody(top);
  hinge->set_connectedAnchor({0.0f, -0.5f});
  Run(25);
  EXPECT_NEAR(link->transform().position().y, -0.5f, 0.02f);
  hinge->set_enabled(false);
  EXPECT_FALSE(hinge->isJoined());
  Run(25);  // half a second of free fall: about 1.2 units
  EXPECT_LT(link->transform().position().y, -1.4f);

  // A connected body that is gone leaves the hinge loose: it never hangs from the world instead.
  hinge->set_enabled(true);
  DestroyImmediate(&top->sceneObject());
  Run(2);
  EXPECT_FALSE(hinge->isJoined());
}

}  // namespace
}  // namespace Vantor::platform
