// Built-in level 14, the planes level: gems of blue, green and yellow with twelve red gems spread over the
// board as the level's targets. It holds placed planes at (1, 6), (7, 5) and (4, 0), and a square of blue
// one swipe away: the blue gem at (4, 4) swiped left onto (3, 4) completes (2, 3), (3, 3), (2, 4), (3, 4).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SpecialsFixture.h"
#include "board/CellGridInfo.h"
#include "platform/core/Files.h"
#include "platform/core/Listener.h"
#include "play/GemController.h"
#include "specials/PlaneItemModel.h"
#include "specials/SpecialsTexts.h"

namespace Vantor::testing {
namespace {

class PlanesLevelTest : public SpecialsTest {
 protected:
  void SetUp() override {
    const auto text = platform::ReadWholeFile(SourceRoot() / "content" / "levels" / "14.json");
    ASSERT_TRUE(text.has_value());
    AddLevel(14, nlohmann::json::parse(*text));
    manager->SetFixedSeed(5);
    StartLevel(14);
    ASSERT_TRUE(controller().BoardInitFinish());
  }
  /// Whole engine frames (the take-off waits on the application clock) until done; 0 when it never is.
  template <typename F>
  int EngineStepsUntil(F done, int max = 1000) {
    for (int i = 1; i <= max; ++i) {
      Step(0.02f);
      if (done()) return i;
    }
    return 0;
  }
  int32_t RedsLeft() const { return manager->GetTargetDataByType(Const::GemstoneType::Red); }
  bool Settled() {
    return manager->IsFinishMove() && manager->MatchGroupList().empty() && !controller().HasUnfinishBoardTimeEffect() &&
           !controller().hasUsingGemstone() && !manager->hasDelayDisposeStones();
  }
};

TEST_F(PlanesLevelTest, ItHoldsThreePlanesAndTwelveRedTargets) {
  for (auto [c, r] : {std::pair{1, 6}, std::pair{7, 5}, std::pair{4, 0}})
    EXPECT_NE(nullptr, dynamic_cast<PlaneItemModel*>(At(c, r))) << c << "," << r;
  int32_t reds = 0;
  for (int32_t c = 0; c < 9; ++c)
    for (int32_t r = 0; r < 9; ++r) reds += At(c, r) != nullptr && At(c, r)->gemstoneType() == Const::GemstoneType::Red;
  EXPECT_EQ(12, reds);
  EXPECT_EQ(18, RedsLeft());
}

TEST_F(PlanesLevelTest, TheSquareLeavesAPlaneAtTheSwappedCell) {
  std::vector<int32_t> entered;
  CellGridInfo* cell = CellGridManager::GetCellGrid(3, 4);
  const platform::Listener<void(GemstoneRef)> listener(
      "planes", [&entered](GemstoneRef piece) { entered.push_back(piece ? piece->tiledId() : -1); });
  cell->OnGemstoneEnter.Add(listener);
  manager->DoSwap(At(4, 4), 3, 4);
  ASSERT_NE(0, EngineStepsUntil([this] { return Settled(); }));
  cell->OnGemstoneEnter.Remove(listener);
  ASSERT_LE(2u, entered.size());
  EXPECT_EQ(10, entered[1]);
}

TEST_F(PlanesLevelTest, APlacedPlaneTakesARedGemBesideItsCrossAndLands) {
  // Swiped up, the plane goes off at (4, 1): its cross holds the red gem at (4, 2); the flight takes another.
  GemstoneRef plane(At(4, 0));
  ASSERT_NE(nullptr, dynamic_cast<PlaneItemModel*>(plane.get()));
  const GemstoneRef crossRed(At(4, 2));
  ASSERT_EQ(Const::GemstoneType::Red, crossRed->gemstoneType());
  manager->DoSwap(plane.get(), 4, 1);
  ASSERT_NE(0, EngineStepsUntil([this, &plane] { return (plane.get() == nullptr || plane->isDestroying()) && Settled(); }));
  EXPECT_TRUE(crossRed.get() == nullptr || crossRed->isDispose() || crossRed->isDestroying());
  EXPECT_LE(RedsLeft(), 16);
  EXPECT_FALSE(log_.Contains(SpecialsTexts::PlaneNoTarget));
}

}  // namespace
}  // namespace Vantor::testing
