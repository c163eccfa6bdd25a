/*
 * Checks that a nav mesh described in a scenery template becomes the active mesh while its object
 * is active, and gives way when the object is switched off. The template is parsed and
 * instantiated, and the global NavMesh is then queried directly.
 */
#include "platform/nav/NavMeshSurface.h"

#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class NavMeshSurfaceTest : public SceneTest {
 protected:
  // Registered before any template is parsed, so that the type name in the JSON finds its
  // component. The active mesh is global, hence the clearing afterwards.
  NavMeshSurfaceTest() { NavMeshSurface::RegisterComponents(); }
  ~NavMeshSurfaceTest() override { NavMesh::Clear(); }
};

// Two unit cells side by side, the second in area 2, and one broken polygon.
constexpr const char* kScenery = R"({
  "name": "Kingdom",
  "components": [{"type": "NavMeshSurface", "fields": {
    "vertices": [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1], [2, 0, 0], [2, 0, 1]],
    "polygons": [[0, 1, 2, 3], [1, 4, 5, 2], [0, 7, 1]],
    "areas": [0, 2]}}]})";

TEST_F(NavMeshSurfaceTest, TheSceneryMeshIsActiveWhileItsObjectIs) {
  auto scenery = Template::Parse(kScenery, "Kingdom");
  ASSERT_NE(scenery, nullptr);
  SceneObject* object = scenery->Instantiate();
  auto* surface = object->GetComponent<NavMeshSurface>();
  ASSERT_NE(surface, nullptr);
  ASSERT_NE(NavMesh::active(), nullptr);
  EXPECT_EQ(NavMesh::active(), surface->mesh());
  // The third polygon names vertex 7 where only 0 to 5 exist; it alone is dropped and the other
  // two stay usable.
  EXPECT_EQ(NavMesh::active()->polygonCount(), 2u);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Nav mesh: polygon vertex 7 is unknown"));

  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({1.5f, 1, 0.5f}, hit, 2, NavMesh::AllAreas));
  EXPECT_EQ(hit.mask, 1 << 2);
  NavMeshPath path;
  EXPECT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, NavMesh::AllAreas, path));
  // Without area 2 the nearest allowed point to x = 1.9 is the edge at x = 1, too far for the end
  // to be moved there.
  EXPECT_FALSE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {1.9f, 0, 0.5f}, ~(1 << 2), path));  // 0.9 from area 0

  object->SetActive(false);
  EXPECT_EQ(NavMesh::active(), nullptr);
  object->SetActive(true);
  EXPECT_EQ(NavMesh::active(), surface->mesh());

  // Another scenery's mesh taking over is not cleared when the first one stops.
  auto other = std::make_shared<NavMeshData>();
  NavMesh::SetActive(other);
  // Deactivating clears the active mesh only if it is still the surface's own.
  object->SetActive(false);
  EXPECT_EQ(NavMesh::active(), other);
}

}  // namespace
}  // namespace Vantor::platform
