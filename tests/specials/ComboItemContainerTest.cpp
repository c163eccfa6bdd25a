// The combination container on a small board: one registration, its own timers on frame time, a throwing
// timer, the end of a holder without pieces, and the light-sphere pair effect on a hidden board.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "specials/ComboItemContainer.h"
#include "specials/SpecialsTexts.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

class ComboItemContainerTest : public SpecialsTest {
 protected:
  void SetUp() override { StartBoard(NineByNine()); }

  ComboItemContainer* MakeContainer() {
    platform::SceneObject* object = platform::SceneObject::Create("combo");
    return object->AddComponent<ComboItemContainer>();
  }
  bool Registered(const ComboItemContainer* container) {
    const auto& all = controller().GetAllComboItemContainers();
    return std::count(all.begin(), all.end(), container) == 1;
  }
};

TEST_F(ComboItemContainerTest, AContainerRegistersOnce) {
  ComboItemContainer* container = MakeContainer();
  const int32_t next = ComboItemContainer::currentId();
  container->init();
  EXPECT_EQ(next, container->id());
  platform::LogCapture log;
  container->init();
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, SpecialsTexts::DuplicateComboItemContainer));
  EXPECT_EQ(next, container->id());
  EXPECT_EQ(next + 1, ComboItemContainer::currentId());
  EXPECT_TRUE(Registered(container));
  EXPECT_EQ(1u, controller().GetAllComboItemContainers().size());
}

TEST_F(ComboItemContainerTest, AHolderWithoutPiecesEndsAfterFiveAndAHalfSeconds) {
  ComboItemContainer* container = MakeContainer();
  platform::Ref<ComboItemContainer> ref(container);
  container->init();
  for (int i = 0; i < 10; ++i) controller().UpdateComboItemContainer(0.5f);
  EXPECT_TRUE(Registered(container));
  EXPECT_FALSE(container->isDispose());
  controller().UpdateComboItemContainer(0.5f);  // 5.5 s
  EXPECT_TRUE(container->isDispose());
  EXPECT_FALSE(controller().hasComboItemContainer());
  Step();  // the destroy happens at the end of the frame
  EXPECT_EQ(nullptr, ref.get());
}

TEST_F(ComboItemContainerTest, TimersRunOnFrameTime) {
  // A 0.32 s timer fires on one 0.5 s frame, whatever the wall clock says; a 0.6 s one waits for the next.
  ComboItemContainer* container = MakeContainer();
  std::vector<int> fired;
  container->WaitTime(0.32f, [&fired] { fired.push_back(32); });
  container->WaitTime(0.6f, [&fired] { fired.push_back(60); });
  EXPECT_EQ(nullptr, container->WaitTime(0.1f, {}));
  container->UpdateFrame(0.5f);
  EXPECT_EQ((std::vector<int>{32}), fired);
  container->UpdateFrame(0.5f);
  EXPECT_EQ((std::vector<int>{32, 60}), fired);
  EXPECT_TRUE(container->TimeTasks().empty());
}

TEST_F(ComboItemContainerTest, AThrowingTimerIsLoggedAndRemovedAndTheOthersRun) {
  ComboItemContainer* container = MakeContainer();
  int ran = 0;
  container->WaitTime(0.1f, [&ran] { ++ran; });
  container->WaitTime(0.1f, [] { throw std::runtime_error("broken timer"); });
  platform::LogCapture log;
  container->UpdateFrame(0.2f);
  EXPECT_EQ(1, ran);
  ASSERT_EQ(1u, log.Count(platform::LogType::Error));
  const std::string text = log.Texts(platform::LogType::Error)[0];
  EXPECT_EQ(0u, text.rfind("UpdateTimeTask Exception:broken timer ", 0));
  EXPECT_TRUE(container->TimeTasks().empty());
}

TEST_F(ComboItemContainerTest, ATimerThatEndsTheShowStopsThePass) {
  // Timers run from the last added; the first one ends the show, which drops the rest unrun.
  ComboItemContainer* container = MakeContainer();
  container->init();
  int ran = 0;
  container->WaitTime(0.1f, [&ran] { ++ran; });
  container->WaitTime(0.1f, [container] { container->Dispose(); });
  container->UpdateFrame(0.2f);
  EXPECT_EQ(0, ran);
  EXPECT_TRUE(container->isDispose());
  EXPECT_FALSE(Registered(container));
  container->UpdateFrame(0.2f);  // nothing once disposed
  EXPECT_EQ(0, ran);
}

TEST_F(ComboItemContainerTest, OnAHiddenBoardThePairEffectOnlyFreezesBothCells) {
  ASSERT_FALSE(Global::ShowGemDisplay);
  EXPECT_EQ(nullptr, ComboItemContainer::InitLightSphereLightSphere(At(3, 3), At(4, 3), 2.5f, 1.89f));
  EXPECT_TRUE(CellGridManager::isFreezeCell(3, 3));
  EXPECT_TRUE(CellGridManager::isFreezeCell(4, 3));
  EXPECT_FALSE(CellGridManager::isFreezeCell(5, 3));
  EXPECT_FALSE(controller().hasComboItemContainer());
}

}  // namespace
}  // namespace Vantor::testing
