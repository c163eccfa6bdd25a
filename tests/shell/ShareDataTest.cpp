/*
 * Checks how ShareDataService answers level questions through a reader table that a script
 * installs with ShareDataManager.SetLuaConfigReader. The tests install a reader in Lua, then ask
 * the C++ service, which calls the table's functions and turns their results into a config,
 * nullopt or "". The fixture keeps one service in the PlayServices container for the length of a
 * test, so the scripts and Shared() work with the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "LuaFixture.h"
#include "play/IShareDataService.h"
#include "shell/ShareDataService.h"

namespace Vantor::test {
namespace {

class ShareDataTest : public LuaTest {
 protected:
  ShareDataTest() { PlayServices::Container().Register<IShareDataService>(std::make_shared<ShareDataService>()); }
  // The container is reached through a static call and outlives the fixture, so the service has to
  // be taken out again before another test runs.
  ~ShareDataTest() override { PlayServices::Container().Unregister<IShareDataService>(); }
  static IShareDataService& Shared() { return *PlayServices::Resolve<IShareDataService>(); }
};

TEST_F(ShareDataTest, WithoutAReaderThereIsNoConfigurationAndNoAdjustId) {
  EXPECT_EQ(Shared().GetLevelConfig(1), std::nullopt);
  EXPECT_EQ(Shared().GetSpecialConfig("boss"), std::nullopt);
  EXPECT_EQ(Shared().GetLevelAdjustId(1), "");
}

TEST_F(ShareDataTest, TheBoardReadsTheRowsTheScriptsReaderReturns) {
  Run(R"(
    ShareDataManager.SetLuaConfigReader({
      getLevelConfig = function(id)
        if id == 7 then
          return { id = 7, type = 2, difficulty_control = 1, difficulty = 3, step_fix = "4,9", step_fix_b = "2,5" }
        end
      end,
      getSpecialLevelConfig = function(name)
        if name == "boss" then return { step_fix = 12 } end
      end,
    })
  )");
  // For id 7 the row's fields arrive one by one under the same names. For id 8 the Lua function
  // ends without a return, which the caller sees as nil and so as nullopt.
  auto seven = Shared().GetLevelConfig(7);
  ASSERT_TRUE(seven.has_value());
  EXPECT_EQ(seven->id, 7);
  EXPECT_EQ(seven->type, 2);
  EXPECT_EQ(seven->difficulty_control, 1);
  EXPECT_EQ(seven->difficulty, 3);
  EXPECT_EQ(seven->step_fix, "4,9");
  EXPECT_EQ(seven->step_fix_b, "2,5");
  EXPECT_EQ(Shared().GetLevelConfig(8), std::nullopt) << "the reader gave nil";

  // This row sets step_fix alone: a field the row lacks reads as "" for a text and 0 for a number.
  auto boss = Shared().GetSpecialConfig("boss");
  ASSERT_TRUE(boss.has_value());
  EXPECT_EQ(boss->step_fix, "12") << "a number reads as its text";
  EXPECT_EQ(boss->step_fix_b, "");
  EXPECT_EQ(boss->difficulty_control, 0);
  EXPECT_EQ(Shared().GetLevelAdjustId(7), "") << "the reader has no getLevelAdjustId";
}

TEST_F(ShareDataTest, ALaterReaderReplacesTheFirstAndAFailingOneReadsAsNothing) {
  Run(R"(ShareDataManager.SetLuaConfigReader({ getLevelAdjustId = function(id) return "adjust-" .. id end }))");
  EXPECT_EQ(Shared().GetLevelAdjustId(3), "adjust-3");
  EXPECT_EQ(Shared().GetLevelConfig(3), std::nullopt) << "no getLevelConfig";

  Run(R"(ShareDataManager.SetLuaConfigReader({ getLevelConfig = function(id) error("no row " .. id) end }))");
  // The second table has no getLevelAdjustId, so "" here shows that it took the first table's
  // place and was not merged with it.
  EXPECT_EQ(Shared().GetLevelAdjustId(3), "");
  EXPECT_EQ(Shared().GetLevelConfig(3), std::nullopt);
  // The count of 1 belongs to the reader that raised. The functions found absent earlier in this
  // test logged no error.
  EXPECT_EQ(log_.Count(platform::LogType::Error), 1u);
  EXPECT_TRUE(Logged(platform::LogType::Error, "no row 3"));

  LuaRuntime::Instance().Reset();
  // The service stays registered while the runtime under it is reset, so it must not call the
  // reader it was given before.
  EXPECT_EQ(Shared().GetLevelConfig(3), std::nullopt) << "a reader of a reset runtime is gone";
}

}  // namespace
}  // namespace Vantor::test
