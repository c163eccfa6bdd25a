/*
 * Checks how 2D bodies move and how that movement reaches their scene objects. Each test sets
 * gravity, makes bodies through the fixture and advances time, then compares position and velocity
 * with hand-worked values. Three tests call Physics2D::Simulate themselves; the last one goes
 * through the engine's frames instead, so there the number of physics steps follows from the frame
 * time.
 */
#include <gtest/gtest.h>

#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

constexpr float kEps = 1e-4f;

// The world is stepped by hand here; Box2D integrates velocity first, then position (semi-implicit Euler).
class PhysicsTest : public SceneTest {
 protected:
  // Gravity is global, so it is put back here for tests that run later and expect the usual pull.
  ~PhysicsTest() override { Physics2D::set_gravity({0.0f, -9.81f}); }
  Rigidbody2D* MakeBody(Vector3 at) {
    SceneObject* object = SceneObject::Create("body");
    object->transform().set_position(at);
    return object->AddComponent<Rigidbody2D>();
  }
};

TEST_F(PhysicsTest, GravityPullsADynamicBodyAndLeavesAKinematicOne) {
  Physics2D::set_gravity({0.0f, -10.0f});
  Rigidbody2D* falling = MakeBody({1.0f, 0.0f, 0.5f});
  Rigidbody2D* held = MakeBody({3.0f, 0.0f, 0.0f});
  held->set_isKinematic(true);
  Physics2D::Simulate(0.1f);  // v = -1, y = -0.1
  Physics2D::Simulate(0.1f);  // v = -2, y = -0.3
  EXPECT_NEAR(falling->velocity().y, -2.0f, kEps);
  EXPECT_NEAR(falling->transform().position().y, -0.3f, kEps);
  EXPECT_NEAR(falling->transform().position().x, 1.0f, kEps);
  EXPECT_FLOAT_EQ(falling->transform().position().z, 0.5f);  // depth is the game's
  EXPECT_EQ(held->transform().position(), Vector3(3.0f, 0.0f, 0.0f));
}

TEST_F(PhysicsTest, AnImpulseIsMomentumAndSpinTurnsTheObject) {
  Physics2D::set_gravity({0.0f, 0.0f});
  Rigidbody2D* body = MakeBody({0.0f, 0.0f, 0.0f});
  body->set_mass(2.0f);
  body->AddForce({4.0f, 0.0f}, ForceMode2D::Impulse);  // 4 / 2 kg = 2 units a second
  body->set_angularVelocity(1.5707963f);                // a quarter turn a second
  // Four steps of 0.125 make half a second: 2 units a second gives x = 1, and a quarter turn a
  // second gives 45 degrees.
  for (int i = 0; i < 4; ++i) Physics2D::Simulate(0.125f);
  EXPECT_NEAR(body->transform().position().x, 1.0f, kEps);
  EXPECT_NEAR(body->transform().eulerAngles().z, 45.0f, 1e-2f);
  body->set_mass(-1.0f);  // refused
  EXPECT_FLOAT_EQ(body->mass(), 2.0f);
}

TEST_F(PhysicsTest, ABodyFollowsWhereTheGameMovesItsObject) {
  Physics2D::set_gravity({0.0f, 0.0f});
  Rigidbody2D* body = MakeBody({0.0f, 0.0f, 0.0f});
  body->set_velocity({1.0f, 0.0f});
  Physics2D::Simulate(0.5f);
  body->transform().set_position({10.0f, 5.0f, 0.0f});
  // The move replaces the position but not the velocity: 10 + 1 * 0.5 = 10.5.
  Physics2D::Simulate(0.5f);
  EXPECT_NEAR(body->transform().position().x, 10.5f, kEps);
  EXPECT_NEAR(body->transform().position().y, 5.0f, kEps);
}

TEST_F(PhysicsTest, TheEnginesFixedStepsDriveTheWorldAndADisabledBodyKeepsItsSpeed) {
  Physics2D::set_gravity({0.0f, 0.0f});
  Rigidbody2D* body = MakeBody({0.0f, 0.0f, 0.0f});
  body->set_velocity({2.0f, 0.0f});
  Step(0.1f, 5);
  const float moved = body->transform().position().x;
  EXPECT_NEAR(moved, 1.0f, 0.05f);  // whole fixed steps within the half second
  body->sceneObject().SetActive(false);
  Step(0.1f, 5);
  // Compared without a tolerance because an inactive object must not move at all, while its speed
  // must be back once it is active.
  EXPECT_FLOAT_EQ(body->transform().position().x, moved);
  body->sceneObject().SetActive(true);
  EXPECT_NEAR(body->velocity().x, 2.0f, kEps);
}

}  // namespace
}  // namespace Vantor::platform
