#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ObstaclesFixture.h"
#include "obstacles/RootedMachineItemModels.h"
#include "obstacles/ShutterSpriteScaler.h"
#include "obstacles/WindupPaint.h"
#include "platform/core/Log.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using Dir = RootedMachineItemModel::Direction;

// Boards of the obstacle fixture (colour (c + 2r) mod 5 + 1, no line standing) with machines in main places
// and blinds from wind-up paint records, laid by the level controller.
class RootedMachinesAndBlindsTest : public ObstaclesTest {
 protected:
  struct Blind {
    int32_t id, color, target, minX, minY, width, height;
  };
  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<std::pair<int32_t, int32_t>>& targets,
             const std::vector<Blind>& blinds = {}, int32_t fill = 0) {
    nlohmann::json doc = LevelDoc(NineByNine(tiles), 20, targets, fill);
    if (!blinds.empty()) {
      nlohmann::json list = nlohmann::json::array();
      for (const Blind& b : blinds)
        list.push_back({{"Id", b.id},
                        {"ColorId", b.color},
                        {"Target", b.target},
                        {"CellCount", b.width * b.height},
                        {"Width", b.width},
                        {"Height", b.height},
                        {"MinX", b.minX},
                        {"MinY", b.minY}});
      doc["windupPaintData"] = list;
    }
    AddLevel(7, doc);
    StartLevel(7);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  static CellGridInfo& CellAt(int32_t c, int32_t r) { return CellGridManager::GetCellItem(c, r); }
  template <typename T>
  static T* MachineAt(int32_t c, int32_t r) {
    return dynamic_cast<T*>(At(c, r));
  }
  static MainWindupPaint* Cord(int32_t id) {
    MainWindupPaintMgr* cords = MainWindupPaintMgr::Instance();
    return cords != nullptr ? cords->Find(id) : nullptr;
  }
  void Hit(Gemstone* piece, int32_t source) {
    piece->set_TriggerInstanceId(source);
    piece->Dispose();
  }
  void CordTakesARedGem(bool shown);
};

// ---- refrigerator ----

// Three segments left of the root: each hit on the root takes the leftmost remaining segment 0.3 s later
// (18 or 19 frames of 1/60 s by rounding), and the third leaves the root to be counted once.
TEST_F(RootedMachinesAndBlindsTest, EachHitTakesTheFarthestRefrigeratorSegmentAfterItsRunDown) {
  Start({{{4, 4}, 141}, {{3, 4}, 145}, {{2, 4}, 145}, {{1, 4}, 145}}, {{38, 1}, {1, 50}});
  auto* root = MachineAt<RefriMachineItemModel>(4, 4);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(root->IsMainRoot());
  EXPECT_EQ(root->Dir(), Dir::Right);
  EXPECT_EQ(root->life(), 3);
  ASSERT_EQ(root->ChildList().size(), 3u);
  EXPECT_EQ(root->ChildList()[0].get(), At(3, 4));
  EXPECT_EQ(root->GetFastestChildren(), At(1, 4));
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(3, 4)->Index(), 2);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(1, 4)->Index(), 4);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(1, 4)->MachineMainGemstone(), root);

  Hit(root, 101);
  EXPECT_EQ(root->life(), 2);
  Frames(17);
  EXPECT_NE(MachineAt<RefriMachineItemModel>(1, 4), nullptr);
  Frames(2);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(1, 4), nullptr);
  EXPECT_NE(MachineAt<RefriMachineItemModel>(2, 4), nullptr);

  // A hit on a segment goes to the root; the same source a second time is ignored.
  Hit(At(3, 4), 102);
  EXPECT_EQ(root->life(), 1);
  Hit(At(3, 4), 102);
  EXPECT_EQ(root->life(), 1);
  Frames(19);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(2, 4), nullptr);

  Hit(root, 103);
  EXPECT_EQ(root->life(), 0);
  EXPECT_EQ(manager->GetTargetDataByType(GT::RefriMachine), 1);
  // 0.3 s of run-down, then 0.1 s to the count and the end of root and last segment.
  Frames(24);
  EXPECT_NE(MachineAt<RefriMachineItemModel>(4, 4), nullptr);
  Frames(6);
  EXPECT_EQ(manager->GetTargetDataByType(GT::RefriMachine), 0);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(4, 4), nullptr);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(3, 4), nullptr);
}

TEST_F(RootedMachinesAndBlindsTest, TwoHitsInOneFrameTakeTwoSegmentsThreeTenthsApart) {
  Start({{{4, 4}, 141}, {{3, 4}, 145}, {{2, 4}, 145}, {{1, 4}, 145}}, {{38, 1}, {1, 50}});
  auto* root = MachineAt<RefriMachineItemModel>(4, 4);
  ASSERT_NE(root, nullptr);
  Hit(root, 201);
  Hit(root, 202);
  EXPECT_EQ(root->life(), 1);
  Frames(17);
  EXPECT_NE(MachineAt<RefriMachineItemModel>(1, 4), nullptr);
  Frames(2);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(1, 4), nullptr);
  Frames(16);
  EXPECT_NE(MachineAt<RefriMachineItemModel>(2, 4), nullptr);
  Frames(3);
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(2, 4), nullptr);
  EXPECT_NE(MachineAt<RefriMachineItemModel>(3, 4), nullptr);
  EXPECT_EQ(root->ChildList().size(), 1u);
}

TEST_F(RootedMachinesAndBlindsTest, TheRefrigeratorIgnoresMatchesNextToIt) {
  // Segments above the root (tile 144) point down towards it.
  Start({{{4, 4}, 141}, {{4, 5}, 144}, {{4, 6}, 144}}, {{38, 1}, {1, 50}});
  auto* root = MachineAt<RefriMachineItemModel>(4, 4);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Dir(), Dir::Down);
  EXPECT_EQ(root->life(), 2);
  for (const Cell& cell : std::vector<Cell>{{4, 4}, {4, 5}, {4, 6}}) {
    Gemstone* part = At(cell.first, cell.second);
    EXPECT_FALSE(part->AutoRunCanWithNeighborMatchExplode(At(3, cell.second)));
    EXPECT_FALSE(part->DisposeByNeighbor(At(3, cell.second)));
  }
  EXPECT_EQ(root->life(), 2);
}

// A root with nothing of its segment tile beside it would stand for ever at life 0, never counted.
TEST_F(RootedMachinesAndBlindsTest, ARootWithoutSegmentsIsRemovedAndCountedAtSetUp) {
  Start({{{4, 4}, 141}, {{6, 4}, 145}}, {{38, 2}, {1, 50}});
  EXPECT_EQ(MachineAt<RefriMachineItemModel>(4, 4), nullptr);
  EXPECT_EQ(manager->GetTargetDataByType(GT::RefriMachine), 1);
  EXPECT_TRUE(log_.Contains(platform::LogType::Error,
                            "RefriMachine root at (4, 4) has no segment next to it: removed and counted"));
}

// ---- window shades ----

// Root 49 with two segments of tile 39 to its left (the mechanism record names 39 on its right side).
TEST_F(RootedMachinesAndBlindsTest, AMatchBesideTheShadesCostsOneLifePerNeighbouringGem) {
  Start({{{4, 4}, 49}, {{3, 4}, 39}, {{2, 4}, 39}}, {{26, 1}, {1, 50}});
  auto* root = MachineAt<WindowShadesItemModel>(4, 4);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Dir(), Dir::Right);
  EXPECT_EQ(root->life(), 2);
  Gemstone* far = At(2, 4);
  Gemstone* gem = At(2, 5);
  EXPECT_TRUE(far->DisposeByNeighbor(gem));
  EXPECT_EQ(root->life(), 1);
  // The same gem beside another cell of the machine is not counted again.
  EXPECT_TRUE(At(3, 4)->DisposeByNeighbor(gem));
  EXPECT_EQ(root->life(), 1);
  EXPECT_FALSE(far->DisposeByNeighbor(nullptr));
}

TEST_F(RootedMachinesAndBlindsTest, AHitWithDamageParametersTakesTheStruckShadesCellsOwnLife) {
  Start({{{4, 4}, 49}, {{5, 4}, 36}, {{6, 4}, 36}}, {{26, 1}, {1, 50}});
  auto* root = MachineAt<WindowShadesItemModel>(4, 4);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Dir(), Dir::Left);
  Gemstone* near = At(5, 4);
  near->Dispose(DamageParams::Default());
  EXPECT_EQ(near->life(), 0);
  EXPECT_EQ(root->life(), 2);
  // A plain hit on a segment is the root's; the far segment, once flagged, takes no plain hit.
  near->Dispose();
  EXPECT_EQ(root->life(), 1);
  auto* far = MachineAt<WindowShadesItemModel>(6, 4);
  EXPECT_TRUE(far->IsHitFlag());
  Hit(far, 301);
  EXPECT_EQ(root->life(), 1);
}

// ---- wind-up paint ----

// Red gems (tile 3) stand where (c + 2r) mod 5 is 2: (2, 0), (0, 1), (1, 3), (0, 6).
TEST_F(RootedMachinesAndBlindsTest, ABlindWithTargetThreeOpensOnTheThirdGemAndCountsNoMore) {
  Start({}, {{1, 50}}, {{1, 113, 3, 6, 6, 2, 2}});
  MainWindupPaint* cord = Cord(1);
  ASSERT_NE(cord, nullptr);
  EXPECT_EQ(cord->TargetId(), 3);
  EXPECT_EQ(cord->TargetNum(), 3);
  ASSERT_EQ(cord->WinNode().size(), 4u);
  for (const Cell& cell : std::vector<Cell>{{6, 6}, {7, 6}, {6, 7}, {7, 7}}) {
    Gemstone* paint = CellAt(cell.first, cell.second).windupPaint.get();
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->gemstoneType(), GT::WindupPaint);
    EXPECT_TRUE(paint->isStopFill());
  }
  // A gem under the blind takes no damage.
  EXPECT_FALSE(CellAt(6, 6).windupPaint->DisposeByNeighbor(At(5, 6)));

  At(2, 0)->Dispose();
  At(0, 1)->Dispose();
  Frames(30);
  EXPECT_EQ(cord->TargetNum(), 1);
  EXPECT_NE(CellAt(6, 6).windupPaint.get(), nullptr);
  At(1, 3)->Dispose();
  EXPECT_EQ(cord->RealTargetNum(), 0);
  Frames(30);
  EXPECT_TRUE(cord->IsOpen());
  EXPECT_EQ(cord->TargetNum(), 0);
  EXPECT_TRUE(cord->WinNode().empty());
  for (const Cell& cell : std::vector<Cell>{{6, 6}, {7, 6}, {6, 7}, {7, 7}})
    EXPECT_EQ(CellAt(cell.first, cell.second).windupPaint.get(), nullptr);
  // A fourth red gem leaves the usual way.
  Gemstone* fourth = At(0, 6);
  ASSERT_NE(fourth, nullptr);
  fourth->Dispose();
  Frames(30);
  EXPECT_FALSE(log_.Contains(platform::LogType::Warning, "数据错误或者目标已完成！！！！！"));
}

// Each of the four pieces of an opened blind counts once for a blind target of five: one is left.
TEST_F(RootedMachinesAndBlindsTest, TheOpenedBlindsPiecesCountForABlindTarget) {
  Start({}, {{static_cast<int32_t>(GT::WindupPaint), 5}, {1, 50}}, {{1, 113, 1, 6, 6, 2, 2}});
  MainWindupPaint* cord = Cord(1);
  ASSERT_NE(cord, nullptr);
  EXPECT_EQ(manager->GetTargetDataByType(GT::WindupPaint), 5);
  At(2, 0)->Dispose();
  Frames(60);
  EXPECT_TRUE(cord->IsOpen());
  EXPECT_EQ(manager->GetTargetDataByType(GT::WindupPaint), 1);
}

// A gem the cord takes is counted there and leaves the board like any cleared gem, shown or not: before, it
// stayed on its cell marked as disposing, so the board never came to rest after the move.
void RootedMachinesAndBlindsTest::CordTakesARedGem(bool shown) {
  Global::ShowGemDisplay = shown;
  Start({}, {{1, 50}}, {{1, 113, 3, 6, 6, 2, 2}});
  MainWindupPaint* cord = Cord(1);
  ASSERT_NE(cord, nullptr);
  const GemstoneRef red(At(2, 0));
  ASSERT_NE(red.get(), nullptr);
  ASSERT_EQ(red->tiledId(), 3);
  red->Dispose();
  EXPECT_EQ(cord->RealTargetNum(), 2);
  Frames(120);
  // The gem above has fallen into the emptied cell.
  EXPECT_NE(At(2, 0), red.get());
  ASSERT_NE(At(2, 0), nullptr);
  EXPECT_EQ(At(2, 0)->tiledId(), 5);
  EXPECT_EQ(cord->TargetNum(), 2);
  EXPECT_TRUE(manager->IsFinishMove());
}

TEST_F(RootedMachinesAndBlindsTest, AGemTheCordTakesLeavesTheBoardWithoutViews) { CordTakesARedGem(false); }
TEST_F(RootedMachinesAndBlindsTest, AGemTheCordTakesLeavesTheBoardWithViews) { CordTakesARedGem(true); }

TEST_F(RootedMachinesAndBlindsTest, RefillStopsAtABlindAndResumesOnceItOpens) {
  // The blind spans the whole width, so no gem can slide past it sideways.
  Start({}, {{1, 50}}, {{1, 111, 2, 0, 6, 9, 2}}, 1);
  MainWindupPaint* cord = Cord(1);
  ASSERT_NE(cord, nullptr);
  const GemstoneRef under(At(4, 6)), above(At(4, 8));
  Clear(4, 3);
  Frames(120);
  EXPECT_NE(At(4, 3), nullptr);
  EXPECT_EQ(At(4, 6), under.get());
  EXPECT_EQ(At(4, 8), above.get());
  cord->KillTarget(1);
  cord->KillTarget(1);
  Frames(120);
  EXPECT_EQ(CellAt(4, 6).windupPaint.get(), nullptr);
  EXPECT_NE(At(4, 6), under.get());
  for (int32_t r = 0; r < 9; ++r) EXPECT_NE(At(4, r), nullptr) << r;
}

TEST_F(RootedMachinesAndBlindsTest, ABlindOfAColourWithoutGemsIsRefusedAndPinkCountsPinkGems) {
  Start({}, {{1, 50}}, {{1, 150, 2, 0, 0, 1, 1}, {2, 177, 2, 8, 8, 1, 1}});
  EXPECT_EQ(Cord(1), nullptr);
  EXPECT_EQ(CellAt(0, 0).windupPaint.get(), nullptr);
  EXPECT_TRUE(
      log_.Contains(platform::LogType::Error, "wind-up paint 1: colour 150 is no blind colour; no blind built"));
  ASSERT_NE(Cord(2), nullptr);
  EXPECT_EQ(Cord(2)->TargetId(), 5);
}

// With the board shown a cord of a blind two cells high hangs as 2 × 3 links from its node, with the end node
// under the last; a count pushes the end node sideways and down.
TEST_F(RootedMachinesAndBlindsTest, ACordHangsOnHingesAndJumpsAtACount) {
  Global::ShowGemDisplay = true;
  Start({}, {{1, 50}}, {{1, 112, 3, 2, 3, 3, 2}});
  MainWindupPaint* cord = Cord(1);
  ASSERT_NE(cord, nullptr);
  ASSERT_EQ(cord->Chain().size(), 6u);
  platform::Transform* end = cord->TargetEndNodeTrans();
  ASSERT_NE(end, nullptr);
  const platform::Vector3 top = cord->transform().position();
  for (int i = 0; i < 100; ++i) platform::Physics2D::Simulate(0.02f);
  platform::Vector3 hanging = end->position();
  EXPECT_LT(hanging.y, top.y);
  EXPECT_NEAR(hanging.x, top.x, 0.2f);
  cord->KillTarget(2);
  for (int i = 0; i < 5; ++i) platform::Physics2D::Simulate(0.02f);
  EXPECT_GT(std::fabs(end->position().x - hanging.x), 0.01f);
  EXPECT_EQ(cord->TargetNum(), 2);
}

// ---- shutter scaler ----

// SetSize(1, 1) makes a two-by-two shutter: W = max(2.44, 2 × 0.8 + 0.86) = 2.46, H = max(2.44, 1.22 + 1.27) =
// 2.49; the slats share 2.49 − 0.76 − 0.43 = 1.30: 1.30 / 0.28 = 4.64 → n = 5, step 0.26, six slats.
TEST_F(RootedMachinesAndBlindsTest, AOneByOneShutterIsLaidOutTwoByTwoAndASecondSizeReplacesTheSlats) {
  platform::SceneObject* shutter = platform::SceneObject::Create("shutter");
  auto* refs = shutter->AddComponent<VariablesComponent>();
  auto part = [shutter, refs](const char* key) {
    platform::SceneObject* node = platform::SceneObject::Create(key);
    node->transform().SetParent(&shutter->transform(), false);
    refs->Set(key, node->AddComponent<platform::SpriteRenderer>());
    return node;
  };
  for (const char* key : {"lefttop", "righttop", "bottom", "middle"}) part(key);
  platform::SceneObject* temp = part("backTemp");
  temp->SetActive(false);
  platform::SceneObject* root = platform::SceneObject::Create("backRoot");
  root->transform().SetParent(&shutter->transform(), false);
  refs->Set("backRoot", root);
  auto* scaler = shutter->AddComponent<ShutterSpriteScaler>();

  scaler->SetSize(1, 1);
  ASSERT_EQ(scaler->BackSpriteRenderers().size(), 6u);
  const platform::SpriteRenderer* bottom = scaler->bottom.get();
  EXPECT_NEAR(bottom->size().x, 2.46f, 1e-5f);
  EXPECT_NEAR(bottom->size().y, 2.49f - 1.22f + 0.3f, 1e-5f);
  EXPECT_NEAR(bottom->transform().localPosition().y, -1.245f, 1e-5f);
  EXPECT_NEAR(scaler->leftTop->size().x, 0.8f, 1e-5f);
  EXPECT_NEAR(scaler->leftTop->transform().localPosition().x, -0.83f, 1e-5f);
  EXPECT_NEAR(scaler->rightTop->transform().localPosition().x, 0.83f, 1e-5f);
  EXPECT_EQ(scaler->middle->sortingOrder(), 2);
  const float slatY[6] = {0.485f, 0.225f, -0.035f, -0.295f, -0.555f, -0.815f};
  for (size_t i = 0; i < 6; ++i) {
    const platform::SpriteRenderer* slat = scaler->BackSpriteRenderers()[i].get();
    EXPECT_EQ(slat->sceneObject().name(), std::to_string(i + 1));
    EXPECT_TRUE(slat->sceneObject().activeSelf());
    EXPECT_NEAR(slat->size().x, 2.44f, 1e-5f);
    EXPECT_NEAR(slat->transform().localPosition().y, slatY[i], 1e-4f);
    EXPECT_NEAR(slat->transform().localPosition().z, 0.01f * static_cast<float>(i), 1e-6f);
  }
  EXPECT_EQ(root->transform().childCount(), 6);

  // Four by three cells: H = 3.66, 2.47 / 0.28 = 8.82 → 9 steps, ten slats, and only those.
  scaler->SetSize(4, 3);
  EXPECT_EQ(scaler->BackSpriteRenderers().size(), 10u);
  EXPECT_EQ(root->transform().childCount(), 10);
  EXPECT_NEAR(scaler->BackSpriteRenderers()[0]->size().x, 4.88f, 1e-5f);
}

}  // namespace
}  // namespace Vantor::testing
