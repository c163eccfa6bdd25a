#include "platform/physics/Raycast.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class RaycastTest : public SceneTest {
 protected:
  ~RaycastTest() override { LayerMask::Reset(); }

  BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one() * 2.0f, int32_t layer = 0) {
    SceneObject* object = SceneObject::Create(name);
    object->transform().set_position(position);
    object->set_layer(layer);
    auto* box = object->AddComponent<BoxCollider>();
    box->set_size(size);
    return box;
  }
  static std::string Hit(const Ray& ray, float maxDistance = Physics::kInfinity,
                         int32_t mask = LayerMask::kDefaultRaycastLayers) {
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, mask)) return "miss";
    char distance[32];
    std::snprintf(distance, sizeof distance, "%.3f", static_cast<double>(hit.distance));  // matrices round
    return hit.collider->sceneObject().name() + "@" + distance;
  }
};

TEST_F(RaycastTest, NearestBoxInTheMask) {
  Box("far", {0, 0, 10});
  Box("ignored", {0, 0, 3}, Vector3::one() * 2.0f, LayerMask::kIgnoreRaycastLayer);
  Box("layer8", {0, 0, 6}, Vector3::one() * 2.0f, 8);
  BoxCollider* off = Box("off", {0, 0, 1});
  off->set_enabled(false);
  const Ray forward({0, 0, 0}, {0, 0, 5});  // the direction is made of length one

  struct Case {
    const char* what;
    Ray ray;
    float maxDistance;
    int32_t mask;
    const char* expected;
  };
  const Case cases[] = {
      // The face of "layer8" is at z = 5; of "far" at z = 9.
      {"default mask skips IgnoreRaycast only", forward, Physics::kInfinity, LayerMask::kDefaultRaycastLayers,
       "layer8@5.000"},
      {"a mask of Default only", forward, Physics::kInfinity, LayerMask::Bit(0), "far@9.000"},
      {"all layers take the ignored one too", forward, Physics::kInfinity, LayerMask::kAllLayers, "ignored@2.000"},
      {"too short", forward, 4.5f, LayerMask::kDefaultRaycastLayers, "miss"},
      {"exactly reaching the face", forward, 5.0f, LayerMask::kDefaultRaycastLayers, "layer8@5.000"},
      {"beside every box", Ray({3, 0, 0}, {0, 0, 1}), Physics::kInfinity, LayerMask::kAllLayers, "miss"},
      {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), Physics::kInfinity, LayerMask::kAllLayers, "miss"},
      {"starting inside", Ray({0, 0, 10}, {1, 0, 0}), Physics::kInfinity, LayerMask::kAllLayers, "far@0.000"},
      {"no direction", Ray({0, 0, 0}, {0, 0, 0}), Physics::kInfinity, LayerMask::kAllLayers, "miss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Hit(c.ray, c.maxDistance, c.mask), c.expected);
  }

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.point, Vector3(0, 0, 5));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_EQ(Physics::RaycastAll(forward, Physics::kInfinity, LayerMask::kAllLayers).size(), 3u);
}

TEST_F(RaycastTest, BoxesTurnAndScaleWithTheirObject) {
  // Unit box stretched 4 along its own x, then turned a quarter about y: 4 deep along world z.
  BoxCollider* box = Box("long", {0, 0, 10}, Vector3::one());
  box->transform().set_localScale({4, 1, 1});
  box->transform().set_eulerAngles({0, 90, 0});
  EXPECT_EQ(Hit(Ray({0, 0, 0}, {0, 0, 1})), "long@8.000");
  // Half a unit wide across x now: a ray at x = 0.6 passes.
  EXPECT_EQ(Hit(Ray({0.6f, 0, 0}, {0, 0, 1})), "miss");
  // The centre is in local units too: 1 along local x, which a quarter turn about y points to world -z,
  // so the box spans z 4..8 (10 - 4 * 1.5 to 10 - 4 * 0.5).
  box->set_center({1, 0, 0});
  EXPECT_EQ(Hit(Ray({0, 0, 0}, {0, 0, 1})), "long@4.000");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 20}, {0, 0, -1}), hit));
  EXPECT_NEAR(hit.distance, 12.0f, 1e-4f);
  EXPECT_EQ(hit.normal, Vector3(0, 0, 1));
}

TEST_F(RaycastTest, FlatBoxesAndTheCameraRay) {
  SceneObject* flat = SceneObject::Create("flat");
  flat->transform().set_position({1, 2, 0});
  auto* box2d = flat->AddComponent<BoxCollider2D>();
  box2d->set_size({2, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::GetRayIntersection2D(Ray({1.5f, 2.5f, -10}, {0, 0, 1}), hit));
  EXPECT_FLOAT_EQ(hit.distance, 10.0f);
  EXPECT_EQ(hit.point, Vector3(1.5f, 2.5f, 0));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_FALSE(Physics::GetRayIntersection2D(Ray({2.1f, 2.5f, -10}, {0, 0, 1}), hit));
  EXPECT_FALSE(Physics::GetRayIntersection2D(Ray({1.5f, 2.5f, -10}, {0, 0, 1}), hit, 9.0f));
  flat->set_layer(LayerMask::kIgnoreRaycastLayer);
  EXPECT_FALSE(Physics::GetRayIntersection2D(Ray({1.5f, 2.5f, -10}, {0, 0, 1}), hit));

  // In the plane: from the left at the box's height, the left edge (x = 0) is 3 away, facing left.
  flat->set_layer(0);
  flat->transform().set_position({1, 2, 7});  // depth does not count in the plane
  ASSERT_TRUE(Physics::Raycast2D({-3, 2.5f}, {1, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 3.0f);
  EXPECT_EQ(hit.point, Vector3(0, 2.5f, 0));
  EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
  EXPECT_FALSE(Physics::Raycast2D({-3, 2.5f}, {1, 0}, hit, 2.5f));
  EXPECT_FALSE(Physics::Raycast2D({-3, 3.5f}, {1, 0}, hit));  // above the box (y 1..3)
  // Turned 45 degrees, the corner points left: sqrt(2) from the centre, so 4 - 1.41421 from x = -3.
  flat->transform().set_eulerAngles({0, 0, 45});
  ASSERT_TRUE(Physics::Raycast2D({-3, 2}, {1, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.0f - 1.4142136f, 1e-4f);

  // Headless screen 1080 x 1920; an orthographic size of 5 shows 5 units above the centre and
  // 5 * 1080 / 1920 = 2.8125 to the right of it.
  SceneObject* eye = SceneObject::Create("eye");
  eye->transform().set_position({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  const Ray centre = Physics::ScreenPointToRay(*camera, {540, 960, 0});
  EXPECT_EQ(centre.origin, Vector3(0, 0, -10 + 0.3f));
  EXPECT_EQ(centre.direction, Vector3(0, 0, 1));
  const Ray corner = Physics::ScreenPointToRay(*camera, {1080, 1920, 0});
  EXPECT_EQ(corner.origin, Vector3(2.8125f, 5, -9.7f));
}

TEST(LayerMaskTest, NamesMasksAndBits) {
  LayerMask::SetLayerName(8, "City");
  EXPECT_EQ(LayerMask::NameToLayer("City"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(8), "City");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(LayerMask::GetMask({"Default", "City", "Nowhere"}), 0x101);
  struct Case {
    int32_t layer;
    uint32_t bit;
  };
  const Case cases[] = {{0, 0x1u},  {5, 0x20u}, {31, 0x80000000u}, {-1, 0x80000000u},
                        {32, 0x1u}, {33, 0x2u}, {-32, 0x1u}};
  for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(LayerMask::Bit(c.layer)), c.bit) << c.layer;
  LayerMask::Reset();
  EXPECT_EQ(LayerMask::NameToLayer("City"), -1);
}

}  // namespace
}  // namespace Vantor::platform
