/*
 * Checks that single pulses and timed series are recorded only while the vibration setting allows
 * them. The records and the setting are static, so the fixture clears them around each test. A
 * series gives its first pulse at once and the others on the TimeManager clock, which moves as the
 * tests step frames.
 */
#include "assets/GameVibration.h"

#include <gtest/gtest.h>

#include "assets/GameSetting.h"
#include "assets/GlobalDefine.h"
#include "foundation/TimeManager.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

namespace pf = platform;

class GameVibrationTest : public pf::SceneTest {
 protected:
  GameVibrationTest() {
    GameVibration::ClearRecords();
    // Creates the clock that the later pulses of a series depend on.
    TimeManager::Instance();
  }
  ~GameVibrationTest() override {
    GameSetting::vibration = 1.0f;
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
  GameSetting::vibration = 0.0f;
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  GameVibration::VibrationTimes(5, 0.04f, 10);
  // One second in all, well past the 0.16 seconds that five pulses would span.
  Step(0.125f, 8);
  EXPECT_TRUE(GameVibration::records().empty());
}

TEST_F(GameVibrationTest, SeriesComesIntervalApartOnGameTime) {
  GameVibration::VibrationTimes(3, 0.25f, 10);
  ASSERT_EQ(GameVibration::records().size(), 1u);  // the first at once
  // 0.125 is exact in binary, so two steps land exactly on the 0.25 interval.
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
  // The first pulse is already recorded. The setting is read again for later ones, so the
  // remaining three never come.
  GameSetting::vibration = 0.0f;
  Step(0.25f, 6);
  EXPECT_EQ(GameVibration::records().size(), 1u);
}

TEST_F(GameVibrationTest, WithoutAClockOnlyTheFirstComes) {
  platform::DestroyImmediate(TimeManager::Existing());
  GameVibration::VibrationTimes(3, 0.25f, 10);
  // A count of 0 gives not even the immediate pulse, so the total stays 1.
  GameVibration::VibrationTimes(0, 0.25f, 10);
  Step(0.25f, 4);
  EXPECT_EQ(GameVibration::records().size(), 1u);
}

}  // namespace
}  // namespace Vantor
