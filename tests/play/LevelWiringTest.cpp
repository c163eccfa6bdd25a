#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "board/BoardServices.h"
#include "board/Gemstone.h"
#include "play/HintManagerAdapter.h"
#include "play/IMatchBoard.h"
#include "play/MatchFinderAdapter.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

// A started level with nothing put in for it: the real hint search, match finder and piece factory.
class LevelWiringTest : public PlayTest {
 protected:
  LevelWiringTest() { IHintManager::SetFactory({}); }
  Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
};

TEST_F(LevelWiringTest, AStartedLevelSearchesItsBoardWithTheRealHintManager) {
  // Top row first: the middle column reads 4, 3, 4 from the bottom; moving the 4 at (0, 1) right lines it up.
  AddLevel(1, LevelDoc({{3, 4, 1, 3}, {4, 3, 2, 4}, {2, 4, 2, 1}}, 10, {}));
  StartLevel(1);
  ASSERT_NE(nullptr, dynamic_cast<HintManagerAdapter*>(manager->hintManager()));
  ASSERT_NE(nullptr, dynamic_cast<MatchFinderAdapter*>(manager->matchManager()));
  manager->hintManager()->ManualUpdate(true);
  EXPECT_EQ(1, manager->hintManager()->GetHintcount());
  // The board's shuffle asks the same search through the level's board services.
  IHintSearch* search = BoardServices::HintSearch();
  ASSERT_NE(nullptr, search);
  EXPECT_TRUE(search->getTriple(platform::Ref<Gemstone>(At(1, 0))));
  EXPECT_FALSE(search->getTriple(platform::Ref<Gemstone>(At(3, 0))));
  // No ready match on this board.
  EXPECT_FALSE(manager->matchManager()->HasMatch({1, 1}, 9, false, GT::None));
}

TEST_F(LevelWiringTest, TheMatchFinderSeesAReadyLine) {
  AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}, {4, 4, 4}}, 10, {}));
  StartLevel(1);
  const GT four = TiledIdTable::TiledIdToGemstoneType(4);
  EXPECT_TRUE(manager->matchManager()->HasMatch({1, 0}, 1, false, GT::None));
  EXPECT_TRUE(manager->matchManager()->HasMatch({1, 0}, 1, false, four));
  EXPECT_FALSE(manager->matchManager()->HasMatch({1, 0}, 1, false, TiledIdTable::TiledIdToGemstoneType(1)));
  // Gems a light sphere is clearing take no part.
  controller().GetSpecialItemMgr().AddLightTarget(four);
  EXPECT_TRUE(IMatchBoard::Get().IsLightTarget(four));
  EXPECT_FALSE(manager->matchManager()->HasMatch({1, 0}, 1, false, GT::None));
  controller().GetSpecialItemMgr().RemoveLightTarget(four);
  EXPECT_TRUE(manager->matchManager()->HasMatch({1, 0}, 1, false, GT::None));
}

TEST_F(LevelWiringTest, TheBoardIsBuiltByThePieceFactory) {
  AddLevel(1, LevelDoc({{1, 2, 3}, {2, 3, 1}, {1, 2, 5}}, 10, {}));
  StartLevel(1);
  for (int32_t c = 0; c < 3; ++c)
    for (int32_t r = 0; r < 3; ++r) {
      Gemstone* piece = At(c, r);
      ASSERT_NE(nullptr, piece);
      EXPECT_EQ(TiledIdTable::TiledIdToGemstoneType(piece->tiledId()), piece->gemstoneType());
      EXPECT_TRUE(piece->isNormal());
    }
  EXPECT_EQ(5, At(2, 0)->tiledId());
  EXPECT_EQ(TiledIdTable::TiledIdToGemstoneType(5), At(2, 0)->gemstoneType());
}

TEST_F(LevelWiringTest, TheBoardControllerAnswersTheMatchBoardWhileItLives) {
  AddLevel(1, LevelDoc({{1, 2}, {2, 1}}, 10, {}));
  StartLevel(1);
  EXPECT_EQ(static_cast<IMatchBoard*>(&controller()), &IMatchBoard::Get());
  platform::DestroyImmediate(board);
  board = nullptr;
  EXPECT_FALSE(IMatchBoard::Get().IsLightTarget(static_cast<GT>(1)));
}

}  // namespace
}  // namespace Vantor::testing
