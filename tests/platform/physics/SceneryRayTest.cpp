#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/physics/LayerMask.h"
#include "platform/physics/Raycast.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class SceneryRayTest : public SceneTest {
 protected:
  ~SceneryRayTest() override { LayerMask::Reset(); }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// At the origin looking along +z with 90 degrees from bottom to top: halfway up the screen lies at height
// d/2 at distance d, so that ray runs along (0, 1, 2) normalised, from (0, 0.15, 0.3) on the near plane.
// It meets the box of side 1 at (0, 5, 10) on its front face z = 9.5, at height 0.15 + 9.2 / 2 = 4.75.
TEST_F(SceneryRayTest, PerspectiveScreenRaysLeaveFromTheEye) {
  SceneObject* eye = SceneObject::Create("eye");
  auto* camera = eye->AddComponent<Camera>();
  camera->set_orthographic(false);
  camera->set_fieldOfView(90.0f);
  const Ray centre = Physics::ScreenPointToRay(*camera, {540, 960, 0});
  ExpectNear(centre.origin, {0, 0, 0.3f});
  ExpectNear(centre.direction, {0, 0, 1});
  const Ray halfUp = Physics::ScreenPointToRay(*camera, {540, 1440, 0});
  ExpectNear(halfUp.origin, {0, 0.15f, 0.3f});
  ExpectNear(halfUp.direction, {0, 0.4472136f, 0.8944272f});

  // A box in the view is hit through its screen point.
  SceneObject* boxObject = SceneObject::Create("box");
  boxObject->transform().set_position({0, 5, 10});
  boxObject->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(halfUp, hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "box");
  ExpectNear(hit.point, {0, 4.75f, 9.5f});
}

TEST_F(SceneryRayTest, LayerTableFromContent) {
  const std::filesystem::path content = std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) / "content";
  ASSERT_TRUE(LayerMask::LoadFile((content / "layers.json").string()));
  EXPECT_EQ(LayerMask::NameToLayer("Role"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("Scene"), 10);
  EXPECT_EQ(LayerMask::NameToLayer("Test"), 21);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Scene", "Test"}), (1 << 10) | (1 << 21));

  struct Case {
    const char* document;
    bool loaded;
    int32_t cityLayer;  // where "City" ends up
    size_t errors;
  };
  const Case cases[] = {
      {R"({"layers": [{"name": "City", "layer": 8}]})", true, 8, 0},
      {R"({"layers": [{"name": "City", "layer": 32}, {"name": "City", "layer": -1}]})", true, -1, 2},
      {R"({"layers": [{"name": "City", "layer": 5}]})", true, -1, 1},  // the built-in "UI" stays
      {R"({"layers": [{"name": "City", "layer": 8}, {"name": "City", "layer": 9}]})", true, 8, 1},
      {R"({"layers": [{"name": "", "layer": 8}, {"layer": 9}, {"name": "City", "layer": "9"}]})", true, -1, 3},
      {R"({"names": []})", false, -1, 1},  // nothing changes: the table before had no "City"
  };
  for (const Case& c : cases) {
    log_.Clear();
    EXPECT_EQ(LayerMask::Load(nlohmann::json::parse(c.document)), c.loaded) << c.document;
    EXPECT_EQ(LayerMask::NameToLayer("City"), c.cityLayer) << c.document;
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5) << c.document;
    EXPECT_EQ(log_.Count(LogType::Error), c.errors) << c.document;
  }
}

}  // namespace
}  // namespace Vantor::platform
