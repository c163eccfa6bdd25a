// Built-in level 15, the pairs level: two special items side by side, in three rows of three pairs (top row
// first: two rockets, two bombs, a bomb beside a vertical rocket; a plane with a rocket, with a bomb, two
// planes; a gold plane with a plane, a platinum plane with a bomb, two gold planes). Each pair, swapped in
// either order, combines: one "CombomItemTrigger" with both pieces, both gone once the board is quiet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SpecialsFixture.h"
#include "assets/EventMsg.h"
#include "platform/core/Files.h"
#include "platform/framework/Messenger.h"
#include "play/ComboItemGroup.h"
#include "play/GemController.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

class CombosLevelTest : public SpecialsTest {
 protected:
  void Start() {
    const auto text = platform::ReadWholeFile(SourceRoot() / "content" / "levels" / "15.json");
    ASSERT_TRUE(text.has_value());
    AddLevel(15, nlohmann::json::parse(*text));
    manager->SetFixedSeed(5);
    StartLevel(15);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  bool Quiet() {
    return manager->IsFinishMove() && manager->MatchGroupList().empty() && !controller().HasUnfinishBoardTimeEffect() &&
           !controller().hasUsingGemstone() && !manager->hasDelayDisposeStones();
  }
};

TEST_F(CombosLevelTest, EveryPairSwappedEitherWayCombinesAndClears) {
  struct Pair {
    Cell left;
    GT leftType;
    GT rightType;
  };
  const Pair pairs[] = {
      {{0, 7}, GT::Rocket, GT::Rocket}, {{3, 7}, GT::Bomb, GT::Bomb},  {{6, 7}, GT::Bomb, GT::Rocket},
      {{0, 4}, GT::Plane, GT::Rocket},  {{3, 4}, GT::Plane, GT::Bomb}, {{6, 4}, GT::Plane, GT::Plane},
      {{0, 1}, GT::Plane, GT::Plane},   {{3, 1}, GT::Plane, GT::Bomb}, {{6, 1}, GT::Plane, GT::Plane},
  };
  for (bool leftMoves : {true, false}) {
    for (const Pair& pair : pairs) {
      Start();
      SCOPED_TRACE(std::to_string(pair.left.first) + "," + std::to_string(pair.left.second) +
                   (leftMoves ? " moved right" : " moved left"));
      GemstoneRef left(At(pair.left.first, pair.left.second));
      GemstoneRef right(At(pair.left.first + 1, pair.left.second));
      ASSERT_TRUE(left && right);
      EXPECT_EQ(pair.leftType, left->gemstoneType());
      EXPECT_EQ(pair.rightType, right->gemstoneType());
      std::vector<std::string> groups;
      platform::ScopedSubscription heard = platform::Messenger::Default().Subscribe<ComboItemGroupPtr>(
          std::string(EventMsg::CombomItemTrigger),
          [&groups](ComboItemGroupPtr group) { groups.push_back(group ? group->groupId() : ""); });
      const std::string id = ComboItemGroup::GetGroupId(left.get(), right.get());
      if (leftMoves)
        manager->DoSwap(left.get(), pair.left.first + 1, pair.left.second);
      else
        manager->DoSwap(right.get(), pair.left.first, pair.left.second);
      int32_t steps = 0;
      for (; steps < 600; ++steps) {
        Step(kFrame);
        if (steps > 30 && Quiet()) break;
      }
      EXPECT_LT(steps, 600);
      ASSERT_FALSE(groups.empty());
      EXPECT_EQ(id, groups.front());
      EXPECT_TRUE(left.get() == nullptr || left->isDestroying() || left->isDispose());
      EXPECT_TRUE(right.get() == nullptr || right->isDestroying() || right->isDispose());
      EXPECT_EQ(Const::GameState::IsGameing, manager->NowGameState());
    }
  }
}

}  // namespace
}  // namespace Vantor::testing
