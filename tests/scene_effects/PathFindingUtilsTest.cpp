/*
 * Checks the ground probe, the walkability queries, the two searches for a nearby point and the
 * path search against small hand-built worlds. Ground() lays a flat box for the probe to hit,
 * while GridMesh builds a floor of unit cells that NavMesh::SetActive hands to the queries that
 * follow. The random search is checked through the generator: reseeding and drawing again shows
 * how many draws the search used.
 */
#include "scene_effects/PathFindingUtils.h"

#include <gtest/gtest.h>

#include "SceneEffectsTestSupport.h"
#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

namespace Vantor {
namespace {

using platform::NavMesh;
using platform::Vector3;

class PathFindingUtilsTest : public SceneEffectsTest {
 protected:
  /// A box of the Scene layer (or another) whose top lies at `top`, spanning x and z in [-50, 50].
  void Ground(float top, int32_t layer = LayerType::SCENE) {
    auto* object = platform::SceneObject::Create("ground");
    object->set_layer(layer);
    // The collider is 1 tall and centred on the object, so the centre goes half a unit below the
    // wanted top: `top` 7 gives a centre at 6.5.
    object->transform().set_position({0, top - 0.5f, 0});
    object->AddComponent<platform::BoxCollider>()->set_size({100, 1, 100});
  }
  /// A U of unit cells around a hole at x in [0, 2], z in [1, 2]; the right column's middle cell in area 1.
  void UShape() {
    GridMesh grid;
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}})
      grid.Cell(c, r);
    // This cell is the one link between the bottom and top rows, so a mask without bit 1 splits
    // the mesh in two. SeekPathWithItsFallback relies on that split.
    grid.Cell(2, 1, 1);
    NavMesh::SetActive(grid.mesh);
  }
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(PathFindingUtilsTest, GroundProbeTakesTheSceneHeight) {
  ExpectNear(PathFindingUtils::getRealPos({2, 5, 3}, Vector3::down()), {2, 0, 3});  // nothing below
  Ground(7.0f, LayerType::ROLE);                                                    // not scenery: passed through
  ExpectNear(PathFindingUtils::getRealPos({2, 5, 3}, Vector3::down()), {2, 0, 3});
  Ground(1.0f);
  ExpectNear(PathFindingUtils::getRealPos({2, 5, 3}, Vector3::down()), {2, 1, 3});
  // The cast starts 200 above the given point. From -40 it runs from 160 down to -90 and meets the
  // ground at 1; from 60 it starts at 260 and stops short of the ground, so the height falls back
  // to 0.
  ExpectNear(PathFindingUtils::getRealPos({2, -40, 3}, Vector3::down()), {2, 1, 3});  // from 200 above
  ExpectNear(PathFindingUtils::getRealPos({2, 60, 3}, Vector3::down()), {2, 0, 3});   // 250 long: ends at 10
}

TEST_F(PathFindingUtilsTest, WalkableAndNearestPoints) {
  EXPECT_FALSE(PathFindingUtils::isWalkable({0.5f, 0, 0.5f}, -1));  // no mesh: nothing is walkable
  UShape();
  // A point counts as walkable up to 0.1 from the mesh, the limit included.
  EXPECT_TRUE(PathFindingUtils::isWalkable({0.5f, 0.1f, 0.5f}, -1));
  EXPECT_FALSE(PathFindingUtils::isWalkable({0.5f, 0.11f, 0.5f}, -1));
  EXPECT_TRUE(PathFindingUtils::isWalkable({2.5f, 0, 1.5f}, 1 << 1));
  EXPECT_FALSE(PathFindingUtils::isWalkable({2.5f, 0, 1.5f}, ~(1 << 1)));

  Vector3 result;
  EXPECT_TRUE(PathFindingUtils::findAround({0.5f, 0, 1.4f}, result, 0.5f, -1));
  ExpectNear(result, {0.5f, 0, 1});
  EXPECT_FALSE(PathFindingUtils::findAround({0.5f, 0, 1.5f}, result, 0.4f, -1));
  // A miss writes the query point into `result`, replacing the edge point left by the call before.
  ExpectNear(result, {0.5f, 0, 1.5f});
}

TEST_F(PathFindingUtilsTest, RandAroundGivesUpAfterAHundredRetries) {
  Ground(1.0f);
  GridMesh far;
  far.Cell(40, 40);  // walkable, but never near the candidates
  NavMesh::SetActive(far.mesh);

  platform::Random::InitState(5);
  ExpectNear(PathFindingUtils::randAround({3, 4, 3}, 2.0f), {3, 1, 3});  // the ground below the point
  EXPECT_EQ(PathFindingUtils::findCount, 0);
  // The draw after the search acts as a fingerprint: it has to match the draw that follows 101
  // others from the same seed.
  const int32_t next = platform::Random::Range(0, 360);
  platform::Random::InitState(5);
  for (int i = 0; i < 101; ++i) platform::Random::Range(0, 360);  // the first try and 100 more
  EXPECT_EQ(next, platform::Random::Range(0, 360));
}

TEST_F(PathFindingUtilsTest, RandAroundTakesTheFirstWalkableCandidate) {
  GridMesh floor;
  // The cells cover x and z from -3 to 3, so the whole circle of radius 2 is walkable and the
  // first angle drawn must succeed.
  for (int c = -3; c < 3; ++c)
    for (int r = -3; r < 3; ++r) floor.Cell(c, r);
  NavMesh::SetActive(floor.mesh);
  platform::Random::InitState(9);
  const Vector3 found = PathFindingUtils::randAround({0, 0, 0}, 2.0f);
  EXPECT_NEAR(std::sqrt(found.x * found.x + found.z * found.z), 2.0f, 1e-4f);
  EXPECT_EQ(found.y, 0.0f);
  EXPECT_EQ(PathFindingUtils::findCount, 0);
  const int32_t next = platform::Random::Range(0, 360);
  platform::Random::InitState(9);
  platform::Random::Range(0, 360);  // one draw only
  EXPECT_EQ(next, platform::Random::Range(0, 360));
}

TEST_F(PathFindingUtilsTest, DirAroundHalvesTheOffset) {
  GridMesh one;
  one.Cell(0, 0);
  NavMesh::SetActive(one.mesh);
  // Offsets 8, 4, 2, 1 land off the cell (x = 8.5 ... 1.5, over 0.1 away); 0.5 lands on its edge x = 1.
  ExpectNear(PathFindingUtils::dirAround({0.5f, 0, 0.5f}, {8, 0, 0}), {1, 0, 0.5f});
  EXPECT_EQ(PathFindingUtils::findCount, 0);
  // Nothing walkable in reach: the point itself, height kept.
  ExpectNear(PathFindingUtils::dirAround({5, 3, 5}, {1, 0, 0}), {5, 3, 5});
  EXPECT_EQ(PathFindingUtils::findCount, 0);
}

TEST_F(PathFindingUtilsTest, SeekPathWithItsFallback) {
  UShape();
  struct Case {
    const char* what;
    Vector3 start, end;
    float maxDistance;
    int32_t mask;
    bool found;
    std::vector<Vector3> corners;
  };
  // Paths bend at the hole's corners (2, 1) and (2, 2). In the last case both ends lie on the
  // mesh, but the masked cell was their one link, and a path that cannot reach its end counts as
  // failed.
  const Case cases[] = {
      {"round the hole",
       {0.5f, 0, 0.5f},
       {0.5f, 0, 2.5f},
       1,
       -1,
       true,
       {{0.5f, 0, 0.5f}, {2, 0, 1}, {2, 0, 2}, {0.5f, 0, 2.5f}}},
      {"end past the top: the nearest mesh point",
       {0.5f, 0, 0.5f},
       {2.5f, 0, 4},
       1.5f,
       -1,
       true,
       {{0.5f, 0, 0.5f}, {2, 0, 1}, {2.5f, 0, 3}}},
      {"start high above: the mesh below it",
       {0.5f, 3, 0.5f},
       {2.5f, 0, 0.5f},
       5,
       -1,
       true,
       {{0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}}},
      {"start too high for the distance", {0.5f, 3, 0.5f}, {2.5f, 0, 0.5f}, 2, -1, false, {}},
      {"end beyond the distance", {0.5f, 0, 0.5f}, {10, 0, 10}, 2, -1, false, {}},
      {"end cut off by the areas", {0.5f, 0, 0.5f}, {0.5f, 0, 2.5f}, 1, ~(1 << 1), false, {}},
  };
  for (const Case& c : cases) {
    // Without this, the message of one failed case would still be in the log when the next is
    // checked.
    log_.Clear();
    const auto corners = PathFindingUtils::seekPath(c.start, c.end, c.mask, c.maxDistance);
    ASSERT_EQ(corners.has_value(), c.found) << c.what;
    EXPECT_EQ(log_.Contains(platform::LogType::Log, "Seek Path Failed!!"), !c.found) << c.what;
    if (!c.found) continue;
    ASSERT_EQ(corners->size(), c.corners.size()) << c.what;
    for (size_t i = 0; i < c.corners.size(); ++i) ExpectNear((*corners)[i], c.corners[i]);
    EXPECT_EQ(PathFindingUtils::navMeshPath.corners().size(), c.corners.size());  // the shared path holds it
  }
}

}  // namespace
}  // namespace Vantor
