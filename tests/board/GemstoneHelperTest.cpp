/*
 * Checks the static helpers that move nodes between the two cameras, answer questions about pieces
 * and cells, and build or kill the extra cells of a large item. The helpers read shared state,
 * namely the tagged cameras, the checkerboard and the levelTargetCount hook, so each test sets up
 * what it needs before asking. Killing children takes effect only after level time and a step have
 * passed.
 */
#include <gtest/gtest.h>

#include "FactoryFixture.h"
#include "board/CellGridInfo.h"
#include "board/GemstoneHelper.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Vantor::testing {
namespace {

class GemstoneHelperTest : public FactoryTest {
 protected:
  // The hook is static and would otherwise carry one test's lambda into the next.
  ~GemstoneHelperTest() override { GemstoneHelper::levelTargetCount = nullptr; }

  // Position and orthographic size are the two camera values the expected numbers below are worked
  // out from.
  static platform::Camera* MakeCamera(const char* tag, platform::Vector3 position, float size) {
    auto* object = platform::SceneObject::Create(tag);
    object->set_tag(tag);
    object->transform().set_position(position);
    auto* camera = object->AddComponent<platform::Camera>();
    camera->set_orthographicSize(size);
    return camera;
  }
};

TEST_F(GemstoneHelperTest, CameraMovesKeepTheViewPlaceAndScaleBySizes) {
  MakeCamera("MainCamera", {0.0f, 0.0f, -10.0f}, 5.0f);
  MakeCamera("UICamera", {100.0f, 0.0f, -10.0f}, 10.0f);
  auto* node = platform::SceneObject::Create("node");
  node->transform().set_position({1.0f, 2.0f, 0.0f});
  node->transform().set_localScale({1.0f, 3.0f, 1.0f});

  // The sizes 10 and 5 give a factor of 2. The node's offset (1, 2) from the main camera becomes
  // (2, 4), and adding the UI camera's x of 100 gives (102, 4).
  GemstoneHelper::MoveToUICamera(&node->transform());
  const platform::Vector3 ui = node->transform().position();
  EXPECT_NEAR(ui.x, 102.0f, 1e-4f);
  EXPECT_NEAR(ui.y, 4.0f, 1e-4f);
  EXPECT_FLOAT_EQ(ui.z, 5.0f);
  EXPECT_EQ(node->transform().localScale(), platform::Vector3(2.0f, 2.0f, 2.0f));  // every axis from old x

  // The factor is now 0.5, so the offset (2, 4) shrinks back to (1, 2).
  GemstoneHelper::MoveToMainCamera(&node->transform());
  const platform::Vector3 back = node->transform().position();
  EXPECT_NEAR(back.x, 1.0f, 1e-4f);
  EXPECT_NEAR(back.y, 2.0f, 1e-4f);
  // The round trip doesn't restore the scale: the old y of 3 was lost on the way out, when all
  // axes were taken from x.
  EXPECT_EQ(node->transform().localScale(), platform::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(GemstoneHelperTest, QueriesOnPiecesAndCells) {
  CellGridManager::initCheckerboard(3, 3);
  Gemstone* gem = MakePiece(GT::Blue, 1);
  Place(0, 0, gem);
  // A null piece and a piece without a trigger id both give -1, so callers can't tell the two
  // apart.
  EXPECT_EQ(GemstoneHelper::GetDamageId(nullptr), -1);
  EXPECT_EQ(GemstoneHelper::GetDamageId(gem), -1);
  gem->set_TriggerInstanceId(7);
  EXPECT_EQ(GemstoneHelper::GetDamageId(gem), 7);

  // Level targets, with the fish tanks counted as fish.
  EXPECT_FALSE(GemstoneHelper::IsLevelTarget(gem));
  // The hook reports a target for Blue and Fish but not for the tank type, so the tank can pass
  // below only by being looked up as Fish.
  GemstoneHelper::levelTargetCount = [](GT type) { return type == GT::Blue || type == GT::Fish ? 1 : 0; };
  EXPECT_TRUE(GemstoneHelper::IsLevelTarget(gem));
  Gemstone* tank = MakePiece(GT::FishTankMedium, 0);
  EXPECT_TRUE(GemstoneHelper::IsLevelTarget(tank));
  // A freshly filled piece is not a target even though its type still is.
  gem->set_isNewFill(true);
  EXPECT_FALSE(GemstoneHelper::IsLevelTarget(gem));

  EXPECT_TRUE(GemstoneHelper::FindAliveGemstone(0, 0, GT::Blue));
  EXPECT_FALSE(GemstoneHelper::FindAliveGemstone(0, 0, GT::Red));
  Gemstone* lock = MakePiece(GT::CameraLock, 1007);
  // The lock is added as an extra piece of the cell rather than through Place, and the finish
  // check depends on it still being attackable.
  CellGridManager::GetCellGrid(1, 0)->AddOtherGem(lock);
  EXPECT_TRUE(GemstoneHelper::FindFinishCameraLock(1, 0));
  lock->set_isAttackable(false);
  EXPECT_FALSE(GemstoneHelper::FindFinishCameraLock(1, 0));

  // Reaching the bottom: row 0 does; above an empty cell does not.
  EXPECT_TRUE(GemstoneHelper::IsReachBottom(gem));
  Gemstone* high = MakePiece(GT::Red, 3);
  Place(2, 2, high);
  EXPECT_FALSE(GemstoneHelper::IsReachBottom(high));
  // The answer was already false; locking the piece must not turn it into true.
  high->SetLock(1.0f);
  EXPECT_FALSE(GemstoneHelper::IsReachBottom(high));

  // Renderers under a node take the layer, inactive ones too.
  auto* node = platform::SceneObject::Create("node");
  auto* child = platform::SceneObject::Create("child");
  child->transform().SetParent(&node->transform(), false);
  auto* sprite = child->AddComponent<platform::SpriteRenderer>();
  // Switched off before the call, because a search that skips inactive objects would miss this
  // renderer.
  child->SetActive(false);
  GemstoneHelper::UpdateRendererLayer<platform::SpriteRenderer>(&node->transform(), "Default");
  EXPECT_EQ(sprite->sortingLayerName(), "Default");
}

TEST_F(GemstoneHelperTest, ConnectedChildrenAreMadeLinkedAndKilled) {
  CellGridManager::initCheckerboard(3, 3);
  auto* root = platform::SceneObject::Create("Board");
  Gemstone* base = GemstoneModelFactory::createModel(0, 0, 1014, &root->transform(), false);
  // The base is put into the grid by hand before its children are made around it.
  CellGridManager::SetGemstone(0, 0, base);
  GemstoneHelper::CreateConnectChildren(base);

  const auto& children = base->DataModel().childGemstones;
  ASSERT_EQ(children.size(), 3u);
  // With the base at (0, 0), the third offset (1, 1) names cell (1, 1), which is where the corner
  // piece is fetched next.
  EXPECT_EQ(base->DataModel().childOffsets[2], platform::Vector2Int(1, 1));
  Gemstone* corner = CellGridManager::GetGemstone(1, 1, true, false);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->tiledId(), 1003);
  EXPECT_EQ(corner->DataModel().mainGemstone.get(), base);
  // Children hang beside the base under the board, not below it, so the only link between them is
  // mainGemstone and the child list.
  EXPECT_EQ(corner->transform().parent(), &root->transform());

  // The reference turns false once the piece is destroyed; the plain pointer could not be tested
  // after that.
  const Ref<Gemstone> cornerRef(corner);
  GemstoneHelper::TryDisposeConnectChildren(base);
  level.Advance(20);
  Step();
  EXPECT_FALSE(cornerRef);
  EXPECT_EQ(CellGridManager::GetGemstone(1, 1, true, false), nullptr);
  // Only the children go: the base keeps its place in the grid.
  EXPECT_EQ(CellGridManager::GetGemstone(0, 0, true, false), base);
}

}  // namespace
}  // namespace Vantor::testing
