/*
 * Checks path finding and nearest-point queries on small meshes whose answers can be worked out by
 * hand. A helper builds unit cells into a U shape, and tables of cases run against that mesh
 * directly. The last test loads a mesh from JSON through the global NavMesh, counts what is
 * refused and queries what is left.
 */
#include "platform/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// Unit squares on the ground (y = 0) over shared grid vertices; cell (c, r) spans x in [c, c + 1] and
// z in [r, r + 1].
struct GridMesh {
  std::shared_ptr<NavMeshData> mesh = std::make_shared<NavMeshData>();
  // Grid position to mesh index. Neighbouring cells thus name the same two indices for their
  // common edge instead of adding equal points twice.
  std::map<std::pair<int, int>, int32_t> vertices;

  int32_t Vertex(int x, int z) {
    auto found = vertices.find({x, z});
    if (found != vertices.end()) return found->second;
    return vertices[{x, z}] = mesh->AddVertex({float(x), 0.0f, float(z)});
  }
  void Cell(int c, int r, int32_t area = 0) {
    mesh->AddPolygon({Vertex(c, r), Vertex(c + 1, r), Vertex(c + 1, r + 1), Vertex(c, r + 1)}, area);
  }
};

// A U around a hole of two cells: the bottom row, the right column (its middle cell in area 1) and the top row.
GridMesh UShape() {
  GridMesh grid;
  for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}) grid.Cell(c, r);
  // A separate area lets a mask of ~(1 << 1) cut the U at its only link between bottom and top
  // row.
  grid.Cell(2, 1, 1);
  return grid;
}

void ExpectCorners(const NavMeshPath& path, const std::vector<Vector3>& expected, const char* what) {
  // The sizes are asserted first, so the loop never reads past the corners of a shorter path.
  ASSERT_EQ(path.corners().size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(path.corners()[i].x, expected[i].x, 1e-4f) << what << " corner " << i;
    EXPECT_NEAR(path.corners()[i].y, expected[i].y, 1e-4f) << what << " corner " << i;
    EXPECT_NEAR(path.corners()[i].z, expected[i].z, 1e-4f) << what << " corner " << i;
  }
}

TEST(NavMeshTest, PathsArePulledTightAroundCorners) {
  GridMesh grid = UShape();
  struct Case {
    const char* what;
    Vector3 from, to;
    int32_t mask;
    bool found;
    std::vector<Vector3> corners;
  };
  // Round the hole, the straight line from z = 0.5 to z = 2.5 would cross the gap, so the path
  // bends at the hole's right corners (2, 1) and (2, 2). Ends 0.3 and 0.4 above the mesh are moved
  // onto it. A start 3 above, or an end about 0.78 beside it, is too far away and no path is
  // found.
  const Case cases[] = {
      {"within one cell", {0.2f, 0, 0.2f}, {0.8f, 0, 0.6f}, -1, true, {{0.2f, 0, 0.2f}, {0.8f, 0, 0.6f}}},
      {"straight along the bottom", {0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}, -1, true, {{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}}},
      {"round the hole",
       {0.5f, 0, 0.5f},
       {0.5f, 0, 2.5f},
       -1,
       true,
       {{0.5f, 0, 0.5f}, {2, 0, 1}, {2, 0, 2}, {0.5f, 0, 2.5f}}},
      {"one bend", {0.5f, 0, 0.5f}, {2.1f, 0, 1.9f}, -1, true, {{0.5f, 0, 0.5f}, {2, 0, 1}, {2.1f, 0, 1.9f}}},
      {"ends snapped down onto the mesh",
       {0.5f, 0.3f, 0.5f},
       {2.5f, 0.4f, 0.5f},
       -1,
       true,
       {{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}}},
      {"start off the mesh", {0.5f, 3, 0.5f}, {2.5f, 0, 0.5f}, -1, false, {}},
      {"end beside the mesh", {0.5f, 0, 0.5f}, {-0.6f, 0, 1.5f}, -1, false, {}},
      {"the middle of the column left out", {0.5f, 0, 0.5f}, {0.5f, 0, 2.5f}, ~(1 << 1), false, {}},
  };
  for (const Case& c : cases) {
    NavMeshPath path;
    EXPECT_EQ(grid.mesh->CalculatePath(c.from, c.to, c.mask, path), c.found) << c.what;
    // A failed search has to leave the path invalid and, by the empty lists in the table, without
    // corners.
    EXPECT_EQ(path.status(), c.found ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathInvalid) << c.what;
    ExpectCorners(path, c.corners, c.what);
  }
}

TEST(NavMeshTest, NearestPointWithinDistanceAndAreas) {
  GridMesh grid = UShape();
  struct Case {
    Vector3 source;
    float maxDistance;
    int32_t mask;
    bool found;
    Vector3 position;
    float distance;
  };
  // The distance is measured in three dimensions and the limit is inclusive. From (0.5, 1.5) in
  // the hole, the edges z = 1 and z = 2 are both 0.5 away; the expected point is on the bottom
  // row, which was added first. The same holds for (2.5, 1.5) when area 1 is masked out, where a
  // limit of 0.4 finds nothing.
  const Case cases[] = {
      {{0.5f, 3, 0.5f}, 5, -1, true, {0.5f, 0, 0.5f}, 3},
      {{0.5f, 3, 0.5f}, 2, -1, false, {}, 0},
      {{-1, 0, 0.5f}, 2, -1, true, {0, 0, 0.5f}, 1},
      {{0.5f, 0, 1.5f}, 0.6f, -1, true, {0.5f, 0, 1}, 0.5f},      // in the hole: the nearer edge
      {{2.5f, 0, 1.5f}, 1, ~(1 << 1), true, {2.5f, 0, 1}, 0.5f},  // its own area left out
      {{2.5f, 0, 1.5f}, 0.4f, ~(1 << 1), false, {}, 0},
      {{2.5f, 0, 1.5f}, 0, -1, true, {2.5f, 0, 1.5f}, 0},  // on the mesh: distance 0 is within 0
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    EXPECT_EQ(grid.mesh->SamplePosition(c.source, hit, c.maxDistance, c.mask), c.found);
    EXPECT_EQ(hit.hit, c.found);
    // Without a hit, position and distance are not compared.
    if (!c.found) continue;
    EXPECT_NEAR(hit.position.x, c.position.x, 1e-5f);
    EXPECT_NEAR(hit.position.y, c.position.y, 1e-5f);
    EXPECT_NEAR(hit.position.z, c.position.z, 1e-5f);
    EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
  }
}

TEST(NavMeshTest, ContentMeshWithBrokenPartsLeftOut) {
  // Created before the load, so that the errors logged during it are counted.
  LogCapture log;
  // Refused are the vertex with a text coordinate and six polygons: two vertices only, an unknown
  // index 9, the broken vertex 6, area 32, which has no bit in a 32-bit mask, a corner order that
  // doubles back along z = 0, and three points on one line. Winding does not matter, so the
  // reversed square is kept.
  const auto document = nlohmann::json::parse(R"({
    "vertices": [[0, 0, 0], [1, 0, 0], [1, 0, 1], [0, 0, 1], [2, 0, 0], [2, 0, 1], [1, "x", 1]],
    "polygons": [
      {"vertices": [0, 1, 2, 3]},
      {"vertices": [1, 4, 5, 2], "area": 3},
      {"vertices": [0, 1]},
      {"vertices": [0, 1, 9]},
      {"vertices": [0, 1, 6]},
      {"vertices": [0, 1, 2], "area": 32},
      {"vertices": [0, 4, 1, 2]},
      {"vertices": [0, 1, 4]},
      {"vertices": [3, 2, 1, 0]}
    ]})");
  // Loading succeeds as long as usable polygons remain; broken parts do not make it fail.
  ASSERT_TRUE(NavMesh::Load(document, "test mesh"));
  EXPECT_EQ(NavMesh::active()->polygonCount(), 3u);  // the first, the second and the first turned round
  EXPECT_EQ(log.Count(LogType::Error), 7u);          // one vertex and six polygons
  EXPECT_TRUE(log.Contains(LogType::Error, "Nav mesh: a polygon is not convex on the ground; refused"));
  EXPECT_TRUE(log.Contains(LogType::Error, "Nav mesh: a polygon has no area on the ground; refused"));
  NavMeshPath path;
  EXPECT_TRUE(NavMesh::CalculatePath({0.5f, 0, 0.5f}, {1.5f, 0, 0.5f}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.corners().size(), 2u);
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({1.5f, 1, 0.5f}, hit, 2, NavMesh::AllAreas));
  // The hit reports the area as a mask bit, so area 3 gives 8.
  EXPECT_EQ(hit.mask, 1 << 3);

  EXPECT_FALSE(NavMesh::Load(nlohmann::json::parse(R"({"vertices": []})")));
  // A failed load leaves no active mesh; the one loaded before is not kept. Queries then return
  // false, even for a path from a point to itself.
  EXPECT_EQ(NavMesh::active(), nullptr);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
  EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {0, 0, 0}, NavMesh::AllAreas, path));
  NavMesh::Clear();
}

}  // namespace
}  // namespace Vantor::platform
