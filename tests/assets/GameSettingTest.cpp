#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assets/GameSetting.h"
#include "foundation/TimeManager.h"
#include "platform/runtime/Time.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Time;

class GameSettingTimeScaleTest : public platform::SceneTest {
 protected:
  GameSettingTimeScaleTest() : clock(TimeManager::Instance()) {}
  ~GameSettingTimeScaleTest() override { GameSetting::set_time_scale(1.0f); }

  TimeManager* clock;
};

// A timed request returns the clock to the player's setting as it stands when the request ends.
TEST_F(GameSettingTimeScaleTest, ATimedRequestEndsAtThePlayersSetting) {
  struct Case {
    std::string name;
    float setting;
    std::optional<float> changedDuring;  // the player changes the setting in the middle of the request
    float after;
  };
  const std::vector<Case> cases = {
      {"setting 0.75", 0.75f, std::nullopt, 0.75f},
      {"default setting", 1.0f, std::nullopt, 1.0f},
      {"setting changed to 0.9 during the request", 0.75f, 0.9f, 0.9f},
      {"setting changed to 1.5 during the request", 1.0f, 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSetting::set_time_scale(c.setting);
    Time::set_timeScale(c.setting);
    EXPECT_FLOAT_EQ(GameSetting::time_scale(), c.setting);

    clock->setTimeScale(0.5f, 2.0f, 0.0f, false);  // 0.5 for two unscaled seconds
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Step(1.0f);
    if (c.changedDuring) GameSetting::set_time_scale(*c.changedDuring);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);  // the request still holds
    Step(1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), c.after);
    EXPECT_FLOAT_EQ(clock->scaleTimer(), 0.0f);
  }
}

}  // namespace
}  // namespace Vantor
