#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/EventMsg.h"
#include "assets/Global.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Listener.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/Template.h"
#include "play/PlayFixture.h"
#include "presentation/Presentation.h"
#include "presentation/ViewAssets.h"
#include "tests/presentation/ContentTemplates.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;

// The same small level of blockers played the same way with views on and off: the pieces raise the same
// events and the level ends with the same counts, so no rule reads a view.
class BlockerViewsOnOffTest : public PlayTest, public ::testing::WithParamInterface<bool> {
 protected:
  BlockerViewsOnOffTest() {
    RegisterObstacles();
    RegisterPresentation();
  }

  void Listen(Gemstone* piece, std::vector<std::string>& heard) {
    piece->Event().AddEventListener(GemstoneEventType::LifeChange, platform::Listener<void(int32_t)>(
        "test", [&heard](int32_t life) { heard.push_back("LifeChange " + std::to_string(life)); }));
    piece->Event().AddEventListener(GemstoneEventType::DisposeFly,
                                    platform::Listener<void()>("test", [&heard] { heard.push_back("DisposeFly"); }));
  }
  void Frames(int32_t count) {
    for (int32_t i = 0; i < count; ++i) manager->DoUpdate(1.0f / 60.0f);
  }

  ContentViewAssets views;
};

TEST_P(BlockerViewsOnOffTest, TheSameHitsRaiseTheSameEventsAndCounts) {
  Global::ShowGemDisplay = GetParam();
  // Bottom row: gems, a bell, gems, a box of two lives, a gem, a shrewmouse, a gem, an on package, a gem.
  std::vector<std::vector<int32_t>> rows;
  for (int32_t r = 4; r >= 0; --r) {
    std::vector<int32_t> row;
    for (int32_t c = 0; c < 9; ++c) row.push_back((c + 2 * r) % 3 + 1);
    rows.push_back(row);
  }
  rows[4][1] = 207;
  rows[4][3] = 22;
  rows[4][5] = 152;
  rows[4][7] = 146;
  AddLevel(8, LevelDoc(rows, 20, {{41, 1}, {11, 1}, {44, 1}, {40, 1}}, 0));
  StartLevel(8);
  ASSERT_TRUE(controller().BoardInitFinish());
  Gemstone* bell = CellGridManager::GetGemstone(1, 0, true, false);
  Gemstone* box = CellGridManager::GetGemstone(3, 0, true, false);
  Gemstone* mouse = CellGridManager::GetGemstone(5, 0, true, false);
  Gemstone* package = CellGridManager::GetGemstone(7, 0, true, false);
  ASSERT_TRUE(bell && box && mouse && package);
  EXPECT_EQ(bell->DisplayModel() != nullptr, GetParam());
  std::map<std::string, std::vector<std::string>> heard;
  Listen(bell, heard["bell"]);
  Listen(box, heard["box"]);
  Listen(mouse, heard["mouse"]);
  Listen(package, heard["package"]);

  // One move: each takes a hit; the shrewmouse keeps its lost life through the move's end.
  platform::Messenger::Default().Publish(std::string(EventMsg::MoveNumChange), 19);
  for (Gemstone* piece : {bell, box, mouse, package}) piece->Dispose();
  Frames(20);
  EXPECT_EQ(mouse->life(), 1);
  // Then the rest of their lives; the shrewmouse flies and is counted when it arrives.
  for (Gemstone* piece : {bell, box, mouse}) piece->Dispose();
  Frames(90);

  const std::map<std::string, std::vector<std::string>> expected{
      {"bell", {"LifeChange 1", "LifeChange 0"}},
      {"box", {"LifeChange 1", "LifeChange 0"}},
      {"mouse", {"LifeChange 1", "LifeChange 0", "DisposeFly"}},
      {"package", {"LifeChange 0"}},
  };
  EXPECT_EQ(heard, expected);
  for (GT type : {GT::Bell, GT::Box, GT::Shrewmouse, GT::Package}) {
    SCOPED_TRACE(static_cast<int32_t>(type));
    EXPECT_EQ(manager->GetTargetDataByType(type), 0);
  }
  EXPECT_EQ(services.targetEffects, (std::vector<int32_t>{static_cast<int32_t>(GT::Shrewmouse)}));
}

INSTANTIATE_TEST_SUITE_P(Views, BlockerViewsOnOffTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace Vantor::testing
