#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "platform/nav/NavMesh.h"

namespace Vantor::platform {
namespace {

// Seeded random 8 x 8 grids with about a quarter of the cells cut out and a third of the others split into
// two triangles (so that portals meet in fans at shared vertices): every path found must keep to the mesh
// along all of its straight legs, and every corner between them must be a mesh vertex (whole numbers here).
TEST(NavMeshWalkTest, EveryLegOfAPathKeepsToTheMesh) {
  std::mt19937 rng(3);
  auto spot = [&](int cell, int n) {
    const float u = 0.1f + 0.8f * static_cast<float>(rng() % 100) / 100.0f;
    const float v = 0.1f + 0.8f * static_cast<float>(rng() % 100) / 100.0f;
    return Vector3(static_cast<float>(cell % n) + u, 0.0f, static_cast<float>(cell / n) + v);
  };
  int paths = 0;
  for (int round = 0; round < 150; ++round) {
    constexpr int n = 8;
    std::vector<bool> open(n * n);
    for (size_t i = 0; i < open.size(); ++i) open[i] = i == 0 || rng() % 100 < 75;
    NavMeshData mesh;
    std::map<std::pair<int, int>, int32_t> vertices;
    auto vertex = [&](int x, int z) {
      auto found = vertices.find({x, z});
      if (found != vertices.end()) return found->second;
      return vertices[{x, z}] = mesh.AddVertex({static_cast<float>(x), 0.0f, static_cast<float>(z)});
    };
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (!open[static_cast<size_t>(r * n + c)]) continue;
        if (rng() % 3 == 0) {
          mesh.AddPolygon({vertex(c, r), vertex(c + 1, r), vertex(c + 1, r + 1)});
          mesh.AddPolygon({vertex(c, r), vertex(c + 1, r + 1), vertex(c, r + 1)});
        } else {
          mesh.AddPolygon({vertex(c, r), vertex(c + 1, r), vertex(c + 1, r + 1), vertex(c, r + 1)});
        }
      }
    for (int query = 0; query < 10; ++query) {
      const int a = static_cast<int>(rng() % (n * n)), b = static_cast<int>(rng() % (n * n));
      if (!open[static_cast<size_t>(a)] || !open[static_cast<size_t>(b)]) continue;
      const Vector3 start = spot(a, n), end = spot(b, n);
      NavMeshPath path;
      if (!mesh.CalculatePath(start, end, NavMeshData::kAllAreas, path)) continue;
      ++paths;
      const auto& corners = path.corners();
      ASSERT_GE(corners.size(), 2u);
      for (size_t i = 1; i + 1 < corners.size(); ++i) {
        ASSERT_EQ(corners[i].x, std::round(corners[i].x)) << "round " << round;
        ASSERT_EQ(corners[i].z, std::round(corners[i].z)) << "round " << round;
      }
      for (size_t i = 0; i + 1 < corners.size(); ++i)
        for (int k = 0; k <= 50; ++k) {
          NavMeshHit hit;
          ASSERT_TRUE(mesh.SamplePosition(Vector3::Lerp(corners[i], corners[i + 1], k / 50.0f), hit, 0.01f,
                                          NavMeshData::kAllAreas))
              << "round " << round << " leg " << i;
        }
    }
  }
  EXPECT_GT(paths, 500);  // the grids are connected enough that most queries find a walk
}

}  // namespace
}  // namespace Vantor::platform
