#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/CellGridInfo.h"
#include "board/GemDamageConfig.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "platform/scene/Transform.h"
#include "play/IComboItemContainer.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using ST = Const::SwipeType;
using platform::SceneObject;
using platform::Transform;

class GemControllerTest : public PlayTest {
 protected:
  ~GemControllerTest() override { GemController::SetPieceMaker({}); }

  // The background placed at a cell, or null.
  SceneObject* Background(int32_t c, int32_t r) {
    Transform& layer = controller().CheckBoardBG()->transform();
    const platform::Vector3 at = GemstoneDataModel::CellToLocalPosition(c, r);
    for (int32_t i = 0; i < layer.childCount(); ++i) {
      Transform* child = layer.GetChild(i);
      if (child->sceneObject().isDestroying()) continue;
      if ((child->localPosition() - at).sqrMagnitude() < 1e-6f) return &child->sceneObject();
    }
    return nullptr;
  }
  // The looks a corner of a cell background shows.
  std::vector<std::string> Shown(int32_t c, int32_t r, const char* corner) {
    std::vector<std::string> shown;
    SceneObject* bg = Background(c, r);
    if (bg == nullptr) return shown;
    Transform* t = bg->transform().Find(corner);
    for (int32_t i = 0; t != nullptr && i < t->childCount(); ++i)
      if (t->GetChild(i)->sceneObject().activeSelf()) shown.push_back(t->GetChild(i)->sceneObject().name());
    return shown;
  }
  Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
};

TEST_F(GemControllerTest, SpecialTilesDecideBackgroundAndMainPiece) {
  // 11 (fill) and 0: no background, a piece of tile 0; 13: a background, no piece; 1100: no background, a piece.
  AddLevel(1, LevelDoc({{1, 11, 13}, {0, 1100, 2}}, 10, {}, 0));
  manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  struct Case {
    int32_t c, r;
    bool background;
    int32_t tile;  // -1: no piece
  };
  for (const Case& k : {Case{0, 1, true, 1}, Case{1, 1, false, 0}, Case{2, 1, true, -1}, Case{0, 0, false, 0},
                        Case{1, 0, false, 1100}, Case{2, 0, true, 2}}) {
    SCOPED_TRACE(std::to_string(k.c) + "," + std::to_string(k.r));
    EXPECT_EQ(k.background, Background(k.c, k.r) != nullptr);
    Gemstone* piece = At(k.c, k.r);
    if (k.tile < 0) {
      EXPECT_EQ(nullptr, piece);
    } else {
      ASSERT_NE(nullptr, piece);
      EXPECT_EQ(k.tile, piece->tiledId());
    }
  }
  // Only cells whose piece has a type count as playable: the two gems (the fill and drop-fill placeholders
  // have none).
  EXPECT_EQ(2u, CellGridManager::availBoardData.size());
}

TEST_F(GemControllerTest, BackgroundCornersFollowTheirNeighbours) {
  AddLevel(1, LevelDoc({{1, 0, 2}, {0, 1, 2}, {1, 0, 2}}, 10, {}, 0));
  manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  // The top-left cell: everything outside counts as empty.
  EXPECT_EQ(std::vector<std::string>{"side"}, Shown(0, 2, "LT"));
  // The middle cell: left and upper empty, the upper-left filled: a cross; below, the same gives nothing.
  EXPECT_EQ(std::vector<std::string>{"cross"}, Shown(1, 1, "LT"));
  EXPECT_TRUE(Shown(1, 1, "LB").empty());
  // Right and upper-right filled, upper empty: the outer side.
  EXPECT_EQ(std::vector<std::string>{"sideOut"}, Shown(1, 1, "RT"));
  // The bottom-left cell: left and lower lie outside the board.
  EXPECT_EQ(std::vector<std::string>{"side"}, Shown(0, 0, "LB"));
  EXPECT_EQ(std::vector<std::string>{"sideOut"}, Shown(1, 1, "RB"));
  // The left column's middle: nothing around it.
  EXPECT_EQ(nullptr, Background(0, 1));
}

TEST_F(GemControllerTest, ADropFillPointMovesBelowStaticPieces) {
  GemController::SetPieceMaker([](int32_t c, int32_t r, int32_t tile, Transform* parent, bool view) {
    Gemstone* piece = GemController::MakeBasicPiece(c, r, tile, parent, view);
    if (tile == 21) piece->set_isStaticItem(true);
    return piece;
  });
  AddLevel(1, LevelDoc({{21, 1}, {21, 2}, {1, 3}}, 10, {}, 2));
  manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  const auto drops = CellGridManager::GetDropFills();
  ASSERT_EQ(2u, drops.size());
  EXPECT_EQ(0, drops[0].DropY);  // under two boxes
  EXPECT_EQ(2, drops[1].DropY);  // a plain column keeps its row
  EXPECT_NE(nullptr, controller().GetMask(0, 1));
  EXPECT_EQ(nullptr, controller().GetMask(0, 3));
  EXPECT_NE(nullptr, controller().GetMask(1, 3));
}

TEST_F(GemControllerTest, TheTargetInventoryCountsWhatTheBoardAlreadyHolds) {
  AddLevel(1, LevelDoc({{1, 2}, {1, 3}}, 10, {{1, 5}, {21, 9}, {4, 1}}));
  manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  EXPECT_EQ(3, controller().TargetInventory().Get(1));
  EXPECT_EQ(0, controller().TargetInventory().Get(4));  // one red on the board, not below 0
  EXPECT_FALSE(controller().TargetInventory().Contains(21));
  controller().addItem(0, 0, 1);
  EXPECT_EQ(2, controller().TargetInventory().Get(1));
}

TEST_F(GemControllerTest, ClearingTheBoardEmptiesGridAndLayers) {
  AddLevel(1, LevelDoc({{1, 2}, {1, 3}}, 10, {}));
  manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  controller().removerAllStone();
  Step();
  EXPECT_EQ(nullptr, At(0, 0));
  EXPECT_EQ(0, controller().CheckBoardGem()->transform().childCount());
  EXPECT_EQ(0, controller().CheckBoardBG()->transform().childCount());
  EXPECT_EQ(0, controller().CheckBoardMask()->transform().childCount());
  EXPECT_TRUE(controller().GetGridData().empty());
}

class BoardServicesTest : public GemControllerTest {
 protected:
  void SetUp() override {
    AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}, {3, 1, 2}}, 10, {{5, 2}}));
    manager->selectGame(1, Const::GameType::Normal, Const::GameRunType::LimitMove, "");
  }
};

TEST_F(BoardServicesTest, SwipeTypesFollowRowsThenColumns) {
  struct Case {
    int32_t c1, r1, c2, r2;
    ST expected;
  };
  for (const Case& k :
       {Case{0, 0, 1, 0, ST::LeftToRight}, Case{1, 0, 0, 0, ST::RightToLeft}, Case{0, 0, 0, 1, ST::BottomToTop},
        Case{0, 1, 0, 0, ST::TopToBottom}, Case{1, 1, 1, 1, ST::LeftToRight}})
    EXPECT_EQ(k.expected, GemController::getSwipeTypeByPos(k.c1, k.r1, k.c2, k.r2));
  EXPECT_EQ(ST::None, GemController::getSwipeType(At(0, 0), nullptr));
  EXPECT_EQ(ST::LeftToRight, GemController::getSwipeType(At(0, 0), At(0, 0)));
}

TEST_F(BoardServicesTest, NeighboursAtCornersEdgesAndOutside) {
  EXPECT_EQ(2u, controller().GetNeighbors(At(0, 0)).size());
  EXPECT_EQ(3u, controller().GetNeighbors(At(1, 0)).size());
  EXPECT_EQ(4u, controller().GetNeighbors(At(1, 1)).size());
  EXPECT_EQ(2u, controller().GetNeighborGrids(At(2, 2)).size());
  EXPECT_TRUE(controller().GetNeighbors(nullptr).empty());
  // left, right, below, above
  const auto n = controller().GetNeighbors(At(1, 1));
  EXPECT_EQ((std::vector<Gemstone*>{At(0, 1), At(2, 1), At(1, 0), At(1, 2)}), n);
  EXPECT_EQ(nullptr, controller().GetGemstone(3, 0, true, false));
  EXPECT_EQ(nullptr, controller().GetTargetGemstone(-1, 0));
  EXPECT_EQ(nullptr, controller().GetUnfinishTargetGemstone(0, 3, false));
  Gemstone* loose = GemController::MakeBasicPiece(5, 5, 1, nullptr, false);
  EXPECT_FALSE(controller().IsSelectable(loose));
  EXPECT_TRUE(controller().IsSelectable(At(0, 0)));
}

TEST_F(BoardServicesTest, SwapsExchangeCellsUnlessAPieceIsInUse) {
  Gemstone* a = At(0, 0);
  Gemstone* b = At(1, 0);
  b->set_isUseing(true);
  controller().SwapGemstone(a, b, 0.1f);
  EXPECT_EQ(a, At(0, 0));
  b->set_isUseing(false);
  controller().SwapGemstone(a, b, 0.1f);
  EXPECT_EQ(a, At(1, 0));
  EXPECT_EQ(b, At(0, 0));
  EXPECT_EQ(1, a->ColumnIndex());
  Step(0.05f, 4);
  EXPECT_NEAR(GemstoneDataModel::ColToPosition(1), a->transform().localPosition().x, 1e-4f);
  // A piece that is no cell's main piece is refused by the grid: nothing moves.
  Gemstone* loose = GemController::MakeBasicPiece(2, 2, 1, nullptr, false);
  controller().SwapGemstone(At(2, 2), loose, 0.1f);
  EXPECT_NE(loose, At(2, 2));
}

TEST_F(BoardServicesTest, DamageRespectsImmunityAndSetsItemsOff) {
  Gemstone* gem = At(0, 0);
  gem->set_DamageConfig(&GemDamageConfig::ItemOnly());
  EXPECT_FALSE(controller().RemoveGemstone(gem, Const::GemDamageType::Normal));
  EXPECT_FALSE(gem->isDispose());
  EXPECT_EQ(1, gem->life());
  EXPECT_TRUE(controller().RemoveGemstone(gem, Const::GemDamageType::Item));
  EXPECT_TRUE(gem->isDispose());
  EXPECT_FALSE(controller().RemoveGemstone(gem, Const::GemDamageType::Item));  // already disposed

  Gemstone* item = At(1, 1);
  item->set_isItem(true);
  item->set_life(2);
  // A special item is set off instead: in use, and hit once.
  EXPECT_TRUE(controller().RemoveGemstone(item, Const::GemDamageType::Normal));
  EXPECT_TRUE(item->isUseing());
  EXPECT_EQ(1, item->life());
  EXPECT_FALSE(item->isDispose());
  EXPECT_FALSE(controller().RemoveGemstone(nullptr, Const::GemDamageType::Normal));
  EXPECT_FALSE(controller().RemoveGemstoneByNeighbor(At(2, 2), nullptr));
}

TEST_F(BoardServicesTest, MatchMaterialAndLandingCells) {
  EXPECT_TRUE(controller().CanMatch());                           // three of each colour
  for (int32_t c = 0; c < 3; ++c) At(c, 0)->set_isNormal(false);  // one of each colour out
  EXPECT_FALSE(controller().CanMatch());
  for (int32_t c = 0; c < 3; ++c) At(c, 0)->set_isNormal(true);

  CellGridInfo* cell = CellGridManager::GetCellGrid(1, 1);
  EXPECT_FALSE(controller().GetCanFlyToTheGrid(cell, At(1, 1)->tiledId()));  // a gem of its own tile
  EXPECT_TRUE(controller().GetCanFlyToTheGrid(cell, 99));
  At(1, 1)->SetLock(1.0f);
  EXPECT_FALSE(controller().GetCanFlyToTheGrid(cell, 99));
  CellGridManager::SetFreezeCellGrid(2, 2, 1.0f, Const::GridFreezeType::Default);
  EXPECT_FALSE(controller().GetCanFlyToTheGrid(CellGridManager::GetCellGrid(2, 2), GT::Plane));
  EXPECT_TRUE(controller().GetCanFlyToTheGrid(CellGridManager::GetCellGrid(0, 2), GT::Plane));
  EXPECT_FALSE(controller().GetCanFlyToTheGrid(CellGridManager::GetCellGrid(0, 2), At(0, 2)->gemstoneType()));
  // Pink gems stay while pink is still a target.
  Gemstone* pink = controller().createAndReplace(At(0, 1), 5, true);
  ASSERT_EQ(pink, At(0, 1));
  EXPECT_FALSE(controller().GetCanFlyToTheGrid(CellGridManager::GetCellGrid(0, 1), 1));
  // An empty cell takes any flying piece.
  CellGridManager::GetCellGrid(2, 0)->RemoveGem(false);
  EXPECT_TRUE(controller().GetCanFlyToTheGrid(CellGridManager::GetCellGrid(2, 0), 1));
}

TEST_F(BoardServicesTest, TargetLayersAndBirds) {
  EXPECT_EQ(At(0, 0), controller().GetTargetGemstone(0, 0));
  At(0, 0)->set_gemstoneType(GT::Bird);
  EXPECT_EQ(nullptr, controller().GetTargetGemstone(0, 0));
  // Pink (5) is a target: a pink gem counts, others do not.
  EXPECT_FALSE(controller().isVaildTarget(At(1, 1)));
  At(1, 1)->set_gemstoneType(GT::Pink);
  EXPECT_TRUE(controller().isVaildTarget(At(1, 1)));
  EXPECT_EQ(At(1, 1), controller().GetUnfinishTargetGemstone(1, 1, false));
}

TEST_F(BoardServicesTest, APieceIsATargetByItselfFirstThenByTheManagers) {
  // Pink (5) is the level's target: a pink piece answers for itself; a new fill does not count yet.
  Gemstone* gem = At(1, 1);
  EXPECT_FALSE(controller().IsTarget(gem));
  gem->set_gemstoneType(GT::Pink);
  EXPECT_TRUE(controller().IsTarget(gem));
  gem->set_isNewFill(true);
  EXPECT_FALSE(controller().IsTarget(gem));
  gem->set_isNewFill(false);
  EXPECT_FALSE(controller().IsTarget(nullptr));
  // A kind that answers for itself is asked, not the level's list: a green one that counts, a pink one that not.
  struct OwnAnswer : Gemstone {
    bool answer = false;
    bool GetIsTarget() override { return answer; }
  };
  auto* counting = SceneObject::Create("counting")->AddComponent<OwnAnswer>();
  counting->set_gemstoneType(GT::Green);
  counting->answer = true;
  auto* declining = SceneObject::Create("declining")->AddComponent<OwnAnswer>();
  declining->set_gemstoneType(GT::Pink);
  EXPECT_TRUE(controller().IsTarget(counting));
  EXPECT_FALSE(controller().IsTarget(declining));
  // A piece the level does not ask for still counts when a special-item manager says so.
  struct Claims : BaseSpecialItemMgr {
    Gemstone* claimed = nullptr;
    bool IsTarget(Gemstone* g) override { return g == claimed; }
  };
  auto claims = std::make_unique<Claims>();
  claims->claimed = At(0, 0);
  controller().AddSpecialItemMgr(std::move(claims));
  EXPECT_TRUE(controller().IsTarget(At(0, 0)));
  EXPECT_FALSE(controller().IsTarget(At(2, 0)));
}

TEST_F(BoardServicesTest, ItemsInUseLocksAndCombinations) {
  Gemstone* plane = At(0, 0);
  plane->set_gemstoneType(GT::Plane);
  controller().addUsingGemstone(plane);
  controller().addUsingGemstone(plane);
  EXPECT_EQ(1u, controller().GetUsingGemstones().size());
  EXPECT_TRUE(controller().hasUsingPlane());
  EXPECT_EQ(1u, controller().GetUsingGemstonesByType(GT::Plane).size());
  EXPECT_FALSE(controller().hasUsingItem(std::function<bool(Gemstone*)>{}));
  EXPECT_TRUE(controller().removeUsingGemstone(plane));
  EXPECT_FALSE(controller().removeUsingGemstone(plane));

  controller().AddUsingItemLock(plane);
  controller().AddUsingItemLock(nullptr);
  EXPECT_TRUE(controller().IsHasItemLock());
  controller().RemoveUsingItemLock(plane);
  EXPECT_FALSE(controller().IsHasItemLock());

  // A combination may take itself off while it is stepped; the others still run.
  struct Combo : IComboItemContainer {
    GemController* owner = nullptr;
    int steps = 0;
    bool leave = false;
    void UpdateFrame(float) override {
      ++steps;
      if (leave) owner->removeComboItemContainer(this);
    }
  };
  Combo first, second;
  first.owner = second.owner = &controller();
  second.leave = true;
  controller().addComboItemContainer(&first);
  controller().addComboItemContainer(&second);
  controller().UpdateComboItemContainer(0.02f);
  EXPECT_EQ(1, first.steps);
  EXPECT_EQ(1, second.steps);
  EXPECT_EQ(1u, controller().GetAllComboItemContainers().size());
  controller().removeComboItemContainer(&first);
  EXPECT_FALSE(controller().hasComboItemContainer());
}

TEST_F(BoardServicesTest, TheShakeEndsAtTheRestingPlace) {
  Transform& root = controller().CheckBoard()->transform();
  root.set_localPosition({3.0f, 3.0f, 0.0f});
  controller().ShakeScreen(1.0f, 2, 0.05f);
  EXPECT_TRUE(controller().IsShakeScreen());
  controller().ShakeScreen(1.0f, 2, 10.0f);  // ignored while one runs
  Step(0.05f, 5);
  EXPECT_FALSE(controller().IsShakeScreen());
  EXPECT_NEAR((9 - 3) * 0.6f, root.localPosition().x, 1e-4f);
  EXPECT_NEAR(controller().NormalCheckBordYPos(), root.localPosition().y, 1e-4f);

  // Putting the board back without a lift does nothing.
  const platform::Vector3 before = board->transform().position();
  controller().MakeBoardTop(false);
  EXPECT_EQ(before.x, board->transform().position().x);
  EXPECT_FALSE(controller().IsBoardOnTop());
}

}  // namespace
}  // namespace Vantor::testing
