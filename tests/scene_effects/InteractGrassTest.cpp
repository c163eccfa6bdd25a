#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SceneEffectsTestSupport.h"
#include "platform/render/Mesh.h"
#include "scene_effects/InteractGrassUtils.h"

namespace Vantor {

namespace platform {
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
}  // namespace platform

namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

/// A 4 x 3 field of unit blocks at the origin, without blades.
class InteractGrassTest : public SceneEffectsTest {
 protected:
  InteractGrassTest() {
    grass = SceneObject::Create("Grass")->AddComponent<InteractGrassUtils>();
    grass->width = 4;
    grass->height = 3;
    grass->grassNum = 0;
    grass->initProp();
  }
  /// A blade at (x, z), upright towards +z (angle 0), 1 wide and 1.2 tall.
  void Blade(float x, float z) {
    GrassData data;
    data.pos = {x, 0.0f, z};
    data.size = {1.0f, 1.2f};
    grass->addSprite(data);
  }
  const GrassSprite& Only(int32_t block) { return grass->blocks()[size_t(block)].content.at(0); }

  InteractGrassUtils* grass = nullptr;
};

TEST_F(InteractGrassTest, FeetFallIntoBlocksByTheirCombinedIndex) {
  struct Case {
    Vector3 foot;
    int32_t block;  // -1: dropped
  };
  const std::vector<Case> cases{
      {{1.5f, 0, 2.5f}, 9},    // col 1, row 2
      {{4.2f, 0, 0.5f}, 4},    // past row 0's right edge: the first block of row 1
      {{-0.5f, 0, 1.5f}, 4},   // truncation towards zero: -0.5 is column 0
      {{0.5f, 0, 3.5f}, -1},   // index 12 is past the 12 blocks
      {{-1.5f, 0, 0.5f}, -1},  // a negative index is no block
  };
  for (const Case& c : cases) {
    grass->initProp();
    Blade(c.foot.x, c.foot.z);
    size_t placed = 0;
    int32_t where = -1;
    for (const GrassBlock& block : grass->blocks())
      if (!block.content.empty()) {
        placed += block.content.size();
        where = block.index;
      }
    EXPECT_EQ(where, c.block) << c.foot.x << "," << c.foot.z;
    EXPECT_EQ(placed, c.block < 0 ? 0u : 1u);
  }
}

TEST_F(InteractGrassTest, TheMeshHasFourCornersPerSlotSizedByTheBladeCount) {
  grass->texNum = 2;
  grass->grassNum = 3;
  grass->initProp();
  GrassData data;
  data.pos = {0.5f, 0.0f, 0.5f};
  data.size = {1.0f, 1.2f};
  data.texIndexU = 1;
  grass->addSprite(data);
  data.pos = {1.5f, 0.0f, 0.5f};
  grass->addSprite(data);
  grass->initVertex();
  platform::Mesh* mesh = grass->mesh();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(mesh->vertices().size(), 12u);
  ASSERT_EQ(mesh->triangles().size(), 18u);
  // Angle 0: the half width lies along z.
  EXPECT_EQ(mesh->vertices()[0], Vector3(0.5f, 1.2f, 0.0f));
  EXPECT_EQ(mesh->vertices()[1], Vector3(0.5f, 1.2f, 1.0f));
  EXPECT_EQ(mesh->vertices()[2], Vector3(0.5f, 0.0f, 0.0f));
  EXPECT_EQ(mesh->vertices()[3], Vector3(0.5f, 0.0f, 1.0f));
  EXPECT_EQ(mesh->uv()[0], Vector2(0.5f, 0.5f));
  EXPECT_EQ(mesh->uv()[3], Vector2(1.0f, 0.0f));
  EXPECT_EQ(std::vector<int32_t>(mesh->triangles().begin(), mesh->triangles().begin() + 12),
            (std::vector<int32_t>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
  EXPECT_EQ(mesh->triangles()[12], 0);  // the third slot stays empty
  EXPECT_EQ(mesh->colors()[0], Color(1, 0, 0, 0));
  EXPECT_EQ(mesh->colors()[2], Color(0, 0, 0, 0));
  EXPECT_EQ(grass->datas.size(), 2u);
  EXPECT_EQ(grass->datas[1].vertIndex, 4);

  // A field rebuilt from its records has the same blades, and more records than grassNum still fit.
  grass->grassNum = 1;
  grass->initProp();
  grass->initVertex();
  EXPECT_EQ(grass->mesh()->vertices().size(), 8u);
  EXPECT_EQ(grass->mesh()->vertices()[5], Vector3(1.5f, 1.2f, 1.0f));
}

TEST_F(InteractGrassTest, ABladeAtThePushPointIsWokenAndRestsTheNextFrame) {
  Blade(0.5f, 0.5f);
  grass->initVertex();
  grass->addForce({0.5f, 0.0f, 0.5f}, 1.0f, 0, 5.0f);
  EXPECT_FALSE(Only(0).end);
  EXPECT_EQ(Only(0).forceDir, Vector2::zero());
  EXPECT_EQ(grass->movedBlocks(), (std::vector<int32_t>{0}));
  grass->Step(0.1f);
  EXPECT_TRUE(Only(0).end);
  EXPECT_EQ(Only(0).timer, 0.0f);
  EXPECT_TRUE(grass->movedBlocks().empty());
  EXPECT_FALSE(grass->blocks()[0].hasPower);
}

TEST_F(InteractGrassTest, PushesAddUpButNeverPastOnePointTwo) {
  Blade(0.5f, 0.5f);
  // From 0.4 further along z: away along −z at full power (a distance below 1 counts as 1).
  grass->addForce({0.5f, 0.0f, 0.9f}, 1.0f, 0, 5.0f);
  EXPECT_EQ(Only(0).forceDir, Vector2(0.0f, -1.0f));
  grass->addForce({0.5f, 0.0f, 0.9f}, 1.0f, 0, 5.0f);
  EXPECT_EQ(Only(0).forceDir, Vector2(0.0f, -1.2f));
  grass->addForce({0.9f, 0.0f, 0.5f}, 1.0f, 0, 5.0f);
  EXPECT_NEAR(Only(0).forceDir.magnitude(), 1.2f, 1e-5f);
  EXPECT_LT(Only(0).forceDir.x, 0.0f);
  // The block joined the moved list once.
  EXPECT_EQ(grass->movedBlocks().size(), 1u);
}

TEST_F(InteractGrassTest, ThePushFadesAndIsSmoothedIntoTheTopColours) {
  Blade(2.5f, 0.5f);
  grass->initVertex();
  // Two units away with power 2: 2 / 2² = 0.5 along +x; range 0 touches only block 0, range 2 reaches it.
  grass->addForce({0.5f, 0.0f, 0.5f}, 2.0f, 0, 5.0f);
  EXPECT_TRUE(Only(2).end);
  grass->addForce({0.5f, 0.0f, 0.5f}, 2.0f, 2, 5.0f);
  EXPECT_EQ(Only(2).forceDir, Vector2(0.5f, 0.0f));
  grass->Step(0.1f);
  // forceDir 0.5 − 0.1 · 0.5 = 0.45; smoothing clamp(0.1 · 5) = 0.5: var 0.225.
  EXPECT_FLOAT_EQ(Only(2).forceDir.x, 0.45f);
  EXPECT_FLOAT_EQ(Only(2).forceDirVar.x, 0.225f);
  EXPECT_EQ(grass->mesh()->colors()[0], Color(1.0f, Only(2).forceDirVar.x, 0.0f, 0.1f));
  EXPECT_EQ(grass->mesh()->colors()[1], grass->mesh()->colors()[0]);
  EXPECT_EQ(grass->mesh()->colors()[2], Color(0, 0, 0, 0));
  grass->Step(0.1f);
  // 0.405; 0.225 + (0.405 − 0.225) · 0.5 = 0.315.
  EXPECT_FLOAT_EQ(Only(2).forceDirVar.x, 0.315f);
  EXPECT_FLOAT_EQ(Only(2).timer, 0.2f);
  // A step longer than a second would flip the push: it stops at 0 instead, and the blade settles.
  grass->Step(1.5f);
  EXPECT_EQ(Only(2).forceDir.x, 0.0f);
  for (int i = 0; i < 200 && !grass->movedBlocks().empty(); ++i) grass->Step(0.1f);
  EXPECT_TRUE(Only(2).end);
  EXPECT_TRUE(grass->movedBlocks().empty());
}

TEST_F(InteractGrassTest, PushesAndDeletesOutsideTheFieldDoNothing) {
  Blade(0.5f, 0.5f);
  Blade(0.9f, 0.5f);
  Blade(3.5f, 2.5f);
  grass->grassNum = 3;
  grass->initVertex();
  grass->grassCount = 3;
  for (const Vector3 outside : {Vector3(-1.5f, 0, 0.5f), Vector3(0.5f, 0, 7.0f), Vector3(0.5f, 0, -2.0f)}) {
    grass->addForce(outside, 1.0f, 1, 5.0f);
    grass->deleteGrassAtPos(1.0f, outside);
  }
  EXPECT_TRUE(grass->movedBlocks().empty());
  EXPECT_EQ(grass->grassCount, 3);
  // Within range + 0.1 of (0.5, 0.5): both blades of block 0 go, the far one stays.
  grass->deleteGrassAtPos(0.35f, {0.5f, 0.0f, 0.5f});
  EXPECT_EQ(grass->grassCount, 1);
  EXPECT_EQ(grass->grassNum, 1);
  EXPECT_EQ(grass->mesh()->vertices().size(), 4u);
}

TEST_F(InteractGrassTest, ClearingLeavesAnEmptyMesh) {
  grass->grassNum = 200;
  grass->genGrass();
  EXPECT_GT(grass->grassCount, 0);
  EXPECT_EQ(grass->sceneObject().tag(), "Grass");
  for (const GrassData& blade : grass->datas) {
    // Densest in the middle, nothing on the edges.
    EXPECT_GT(blade.pos.x, 0.0f);
    EXPECT_LT(blade.pos.x, 4.0f);
  }
  grass->clearGrass();
  EXPECT_EQ(grass->grassCount, 0);
  EXPECT_TRUE(grass->mesh()->vertices().empty());
  EXPECT_TRUE(grass->mesh()->triangles().empty());
}

}  // namespace
}  // namespace Vantor
