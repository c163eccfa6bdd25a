// The render list follows change: a still frame reuses the sorted list, and only what moved or was marked is
// made again. Screen: 1080 x 1920; a camera of size 5 at the origin draws 192 pixels a unit from (540, 960).

#include <gtest/gtest.h>

#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderList.h"

namespace Vantor::platform {
namespace {

class RenderListChangeTest : public RenderTest {
 protected:
  const RenderItem* ItemOf(const Renderer* renderer) {
    for (const RenderItem& item : CurrentDrawList())
      if (item.rendererId == renderer->GetInstanceID()) return &item;
    return nullptr;
  }
};

TEST_F(RenderListChangeTest, AStillFrameReusesTheListAndAMoveRedoesIt) {
  MakeCamera("Main Camera", 5.0f, {0, 0});
  SpriteRenderer* left = MakeSprite("left", {-1, 0, 0}, "GemStone");
  SpriteRenderer* right = MakeSprite("right", {1, 0, 0}, "GemStone");
  ASSERT_EQ(CurrentDrawList().size(), 2u);
  const uint64_t first = DrawListVersion();
  CurrentDrawList();
  Step();
  CurrentDrawList();
  EXPECT_EQ(DrawListVersion(), first);

  right->transform().set_position({1, 1, 0});
  ASSERT_NE(ItemOf(right), nullptr);
  EXPECT_GT(DrawListVersion(), first);
  EXPECT_NEAR(ItemOf(right)->position.x, 732.0f, 1e-2f);
  EXPECT_NEAR(ItemOf(right)->position.y, 1152.0f, 1e-2f);
  EXPECT_NEAR(ItemOf(left)->position.x, 348.0f, 1e-2f);

  // A setter marks the renderer: its new order is drawn.
  const uint64_t moved = DrawListVersion();
  left->set_sortingOrder(7);
  EXPECT_EQ(ItemOf(left)->key.orderInLayer, 7);
  EXPECT_GT(DrawListVersion(), moved);

  // A moved parent moves its children's items.
  SceneObject* parent = SceneObject::Create("parent");
  left->transform().SetParent(&parent->transform(), true);
  CurrentDrawList();
  parent->transform().set_position({0, -1, 0});
  EXPECT_NEAR(ItemOf(left)->position.y, 768.0f, 1e-2f);
}

TEST_F(RenderListChangeTest, RenderersLeaveWhenDisabledOrDestroyedAndJoinWhenMade) {
  MakeCamera("Main Camera", 5.0f, {0, 0});
  SpriteRenderer* a = MakeSprite("a", {0, 0, 0});
  SpriteRenderer* b = MakeSprite("b", {0, 1, 0});
  EXPECT_EQ(CurrentDrawList().size(), 2u);
  a->sceneObject().SetActive(false);
  EXPECT_EQ(CurrentDrawList().size(), 1u);
  EXPECT_EQ(ItemOf(a), nullptr);
  a->sceneObject().SetActive(true);
  EXPECT_NE(ItemOf(a), nullptr);
  DestroyImmediate(&b->sceneObject());
  EXPECT_EQ(CurrentDrawList().size(), 1u);
  MakeSprite("c", {0, -1, 0});
  EXPECT_EQ(CurrentDrawList().size(), 2u);
}

TEST_F(RenderListChangeTest, ALineIsAQuadPerSegmentWithTheWidthAtItsMiddle) {
  MakeCamera("Main Camera", 5.0f, {0, 0});
  SceneObject* object = SceneObject::Create("beam");
  auto* line = object->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  line->set_widthCurve({{0.0f, 0.1f}, {1.0f, 0.3f}});
  line->set_color(Color(1, 0, 0, 1));
  std::vector<RenderItem> items;
  for (const RenderItem& item : CurrentDrawList())
    if (item.kind == RenderItemKind::Line) items.push_back(item);
  ASSERT_EQ(items.size(), 2u);
  // Length 2: the first segment's middle is at a quarter (width 0.15), the second's at three quarters (0.25).
  EXPECT_NEAR(items[0].position.x, 636.0f, 1e-2f);
  EXPECT_NEAR(items[0].position.y, 960.0f, 1e-2f);
  EXPECT_NEAR(items[0].size.x, 192.0f, 1e-2f);
  EXPECT_NEAR(items[0].size.y, 28.8f, 1e-2f);
  EXPECT_NEAR(items[0].rotation, 0.0f, 1e-3f);
  EXPECT_NEAR(items[1].position.x, 732.0f, 1e-2f);
  EXPECT_NEAR(items[1].position.y, 1056.0f, 1e-2f);
  EXPECT_NEAR(items[1].size.y, 48.0f, 1e-2f);
  EXPECT_NEAR(items[1].rotation, 90.0f, 1e-3f);
  EXPECT_EQ(items[0].color, Color(1, 0, 0, 1));

  line->set_positionCount(1);  // a single point draws nothing
  for (const RenderItem& item : CurrentDrawList()) EXPECT_NE(item.kind, RenderItemKind::Line);
}

}  // namespace
}  // namespace Vantor::platform
