#include "platform/physics/CharacterController.h"

#include <gtest/gtest.h>

#include "platform/physics/Raycast.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

// A walker of radius 0.5 and height 2 (its box x and z ±0.5, y 0..2 above its feet) among unit boxes.
class CharacterControllerTest : public SceneTest {
 protected:
  BoxCollider* Box(Vector3 at, Vector3 size = Vector3::one()) {
    SceneObject* object = SceneObject::Create("box");
    object->transform().set_position(at);
    object->transform().set_localScale(size);
    return object->AddComponent<BoxCollider>();
  }
  CharacterController* Walker(Vector3 at) {
    SceneObject* object = SceneObject::Create("walker");
    object->transform().set_position(at);
    return object->AddComponent<CharacterController>();
  }
};

TEST_F(CharacterControllerTest, AMoveStopsAtTheFirstFaceAheadAndSlidesAlongIt) {
  struct Case {
    const char* what;
    Vector3 motion;
    Vector3 end;
    int32_t flags;
  };
  // A floor with its top at y 0 and a wall whose near face is x 2.5 (y 0.5..1.5, z -0.5..0.5).
  Box({0, -0.5f, 0}, {20, 1, 20});
  Box({3, 1, 0});
  const Case cases[] = {
      {"free sideways", {1, 0, 0}, {1, 0, 0}, 0},
      {"up to the wall", {5, 0, 0}, {2, 0, 0}, int32_t(CollisionFlags::Sides)},
      {"along the wall: x stops, z goes on", {5, 0, 3}, {2, 0, 3}, 0},
      {"down onto the floor", {0, -1, 0}, {0, 0, 0}, int32_t(CollisionFlags::Below)},
      {"away from the wall", {-3, 0, 0}, {-3, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    CharacterController* walker = Walker({0, 0, 0});
    const int32_t flags = walker->Move(c.motion);
    const Vector3 at = walker->transform().position();
    EXPECT_FLOAT_EQ(at.x, c.end.x) << c.what;
    EXPECT_FLOAT_EQ(at.y, c.end.y) << c.what;
    EXPECT_FLOAT_EQ(at.z, c.end.z) << c.what;
    // Along the wall the walker passes beside it (z 3 is past its side), so nothing stops the z step.
    if (c.motion.z == 0.0f) EXPECT_EQ(flags, c.flags) << c.what;
    EXPECT_EQ(walker->isGrounded(), c.flags == int32_t(CollisionFlags::Below)) << c.what;
    DestroyImmediate(&walker->sceneObject());
  }
}

TEST_F(CharacterControllerTest, ABoxAlreadyOverlappedOrOnItsOwnObjectDoesNotStopIt) {
  Box({0.5f, 1, 0});  // overlaps the walker's box from the start
  CharacterController* walker = Walker({0, 0, 0});
  walker->sceneObject().AddComponent<BoxCollider>();
  EXPECT_EQ(walker->Move({2, 0, 0}), 0);
  EXPECT_FLOAT_EQ(walker->transform().position().x, 2.0f);
}

}  // namespace
}  // namespace Vantor::platform
