#include "assets/GameVibration.h"

#include <gtest/gtest.h>

#include "assets/GlobalDefine.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

namespace pf = platform;

class GameVibrationTest : public pf::SceneTest {
 protected:
  GameVibrationTest() { GameVibration::ClearRecords(); }
  ~GameVibrationTest() override {
    GameVibration::vibrationSetting = [] { return 1.0f; };
    GameVibration::SetDelayCall(nullptr);
    GameVibration::ClearRecords();
  }
};

TEST_F(GameVibrationTest, PopIsRecordedWhileTheSettingIsOne) {
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  ASSERT_EQ(GameVibration::records().size(), 1u);
  EXPECT_EQ(GameVibration::records()[0].milliseconds, 8);
  EXPECT_TRUE(log_.Contains(pf::LogType::Log, "Vibrate 8 ms"));
}

TEST_F(GameVibrationTest, VibrationOffGivesNoVibration) {
  GameVibration::vibrationSetting = [] { return 0.0f; };
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  GameVibration::VibrationTimes(5, 0.04f, 10);
  Step(0.125f, 8);
  EXPECT_TRUE(GameVibration::records().empty());
}

TEST_F(GameVibrationTest, SeriesComesIntervalApartOnGameTime) {
  GameVibration::VibrationTimes(3, 0.25f, 10);
  ASSERT_EQ(GameVibration::records().size(), 1u);  // the first at once
  Step(0.125f);
  EXPECT_EQ(GameVibration::records().size(), 1u);
  Step(0.125f);
  ASSERT_EQ(GameVibration::records().size(), 2u);
  EXPECT_FLOAT_EQ(GameVibration::records()[1].time, 0.25f);
  Step(0.125f, 2);
  ASSERT_EQ(GameVibration::records().size(), 3u);
  EXPECT_FLOAT_EQ(GameVibration::records()[2].time, 0.5f);
  EXPECT_EQ(GameVibration::records()[2].milliseconds, 10);
  Step(0.125f, 8);
  EXPECT_EQ(GameVibration::records().size(), 3u);
}

TEST_F(GameVibrationTest, SettingTurnedOffStopsTheRestOfASeries) {
  GameVibration::VibrationTimes(4, 0.25f, 10);
  GameVibration::vibrationSetting = [] { return 0.0f; };
  Step(0.25f, 6);
  EXPECT_EQ(GameVibration::records().size(), 1u);
}

TEST_F(GameVibrationTest, DelayedCallsCanGoThroughTheClock) {
  std::vector<float> delays;
  std::vector<std::function<void()>> calls;
  GameVibration::SetDelayCall([&](float seconds, std::function<void()> call) {
    delays.push_back(seconds);
    calls.push_back(std::move(call));
  });
  GameVibration::VibrationTimes(3, 0.15f, 10);
  EXPECT_EQ(delays, (std::vector<float>{0.15f, 0.3f}));
  for (auto& call : calls) call();
  EXPECT_EQ(GameVibration::records().size(), 3u);
  GameVibration::VibrationTimes(0, 0.15f, 10);
  EXPECT_EQ(GameVibration::records().size(), 3u);
}

}  // namespace
}  // namespace Vantor
