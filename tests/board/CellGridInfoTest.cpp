#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;

class CellGridInfoTest : public BoardTest {};

TEST_F(CellGridInfoTest, MainSlotRaisesExitBeforeEnter) {
  CellGridInfo cell;
  cell.init(2, 3);
  std::vector<std::string> events;
  cell.OnGemstoneEnter.Add(Listener<void(Ref<Gemstone>)>(
      "enter", [&](Ref<Gemstone> p) { events.push_back("enter " + std::to_string(p->InstanceId())); }));
  cell.OnGemstoneExit.Add(Listener<void(Ref<Gemstone>, bool)>(
      "exit", [&](Ref<Gemstone> p, bool) { events.push_back("exit " + std::to_string(p->InstanceId())); }));
  Gemstone* a = MakePiece(GT::Red, 3);
  Gemstone* b = MakePiece(GT::Blue, 1);

  cell.SetGem(nullptr);  // nothing happens
  EXPECT_TRUE(events.empty());
  cell.SetGem(a);
  cell.SetGem(b);
  // The fixture numbers pieces from 1 in the order they are made, so a is 1 and b is 2.
  EXPECT_EQ(events, (std::vector<std::string>{"enter 1", "exit 1", "enter 2"}));
  EXPECT_EQ(cell.gem(), b);

  // Taking a disposing piece out raises no exit.
  events.clear();
  EXPECT_TRUE(cell.RemoveGemFromGrid(b, true));
  // The slot is already empty, so a second removal reports false.
  EXPECT_FALSE(cell.RemoveGemFromGrid(b, true));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(cell.GetRowIndex(), 2);  // kept swapped, as the game has them
  EXPECT_EQ(cell.GetColIndex(), 3);
}

TEST_F(CellGridInfoTest, LayersAnswerByTheirOwnPieces) {
  Layout({"R"});
  Gemstone* chain = MakePiece(GT::Chain, 149);
  CellGridManager::SetCellItem(0, 0, chain);
  CellGridInfo* cell = CellGridManager::GetCellGrid(0, 0);
  EXPECT_EQ(cell->chain.get(), chain);
  EXPECT_TRUE(cell->Contains(chain->InstanceId()));
  EXPECT_TRUE(cell->Contains(GT::Chain));
  EXPECT_FALSE(cell->Contains(GT::Grass));
  EXPECT_FALSE(cell->Contains(999));
  EXPECT_EQ(cell->GetTopGemstone(), chain);
  EXPECT_FALSE(cell->IsGemstoneSelectable(cell->gem()));  // covered by the chain
  EXPECT_TRUE(cell->IsGemstoneSelectable(chain));
  EXPECT_FLOAT_EQ(chain->transform().localPosition().z, -0.1f);
  // The visible piece is the cover; the main piece only when covers are ignored.
  EXPECT_EQ(CellGridManager::GetGemstone(0, 0, false, false), chain);
  EXPECT_EQ(CellGridManager::GetGemstone(0, 0, true, false), cell->gem());
}

TEST_F(CellGridInfoTest, FreezeStaysUnderALightSphereInUse) {
  Layout({"..", ".."});
  Gemstone* sphere = MakePiece(GT::LightSphere, 50);
  Place(1, 1, sphere);
  controller.usingItems.emplace_back(sphere);

  CellGridManager::SetFreezeCellGrid(1, 1, 0.5f, Const::GridFreezeType::Replace);
  CellGridManager::SetFreezeCellGrid(1, 1, 0.2f, Const::GridFreezeType::Replace);  // the longer time stays
  CellGridInfo* under = CellGridManager::GetCellGrid(1, 1);
  EXPECT_FLOAT_EQ(under->FreezeTime(), 0.5f);
  EXPECT_TRUE(under->IsFrozen(Const::GridFreezeType::Replace));
  EXPECT_FALSE(under->IsFrozen(Const::GridFreezeType::Drop));
  // The sphere on this cell is listed as in use, so the thaw is refused and the remaining time
  // stays untouched.
  EXPECT_FALSE(under->RemoveFreeze());
  EXPECT_FLOAT_EQ(under->FreezeTime(), 0.5f);

  // The sphere is still in use here, but it stands on another cell, so this one thaws at once.
  CellGridInfo* other = CellGridManager::GetCellGrid(0, 0);
  other->SetFreezeTime(0.5f, Const::GridFreezeType::Default);
  EXPECT_TRUE(other->RemoveFreeze());
  EXPECT_FALSE(CellGridManager::isFreezeCell(0, 0));

  // Emptying the list is the one change made before the refused call now succeeds.
  controller.usingItems.clear();
  EXPECT_TRUE(under->RemoveFreeze());
}

}  // namespace
}  // namespace Vantor::testing
