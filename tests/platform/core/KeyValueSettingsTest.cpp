/*
 * Checks how key=value text becomes settings, first from a string and then from a file in a
 * scratch folder. Lines that are not settings are skipped with a warning naming the source and
 * line, and a log capture set up before parsing sees those warnings.
 */
#include "platform/core/KeyValueSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "support/ScratchFolder.h"

namespace Vantor::platform {
namespace {

TEST(KeyValueSettingsTest, ParsesLinesCommentsAndRepeats) {
  LogCapture log;
  const auto settings = KeyValueSettings::Parse(
      "\xEF\xBB\xBF# comment\r\n"
      "application.config-group = develop\r\n"
      "\n"
      "! another comment\n"
      "url=http://host/a?b=c\n"
      "no equals here\n"
      " = no key\n"
      "empty=\n"
      "url=http://host/second",
      "test.properties");
  EXPECT_EQ(settings.Get("application.config-group"), "develop");
  EXPECT_EQ(settings.Get("url"), "http://host/second");  // the last one wins
  // Find tells a key set to nothing from an absent one; the assertion also guards the dereference
  // that follows.
  ASSERT_TRUE(settings.Find("empty").has_value());
  EXPECT_EQ(*settings.Find("empty"), "");
  EXPECT_FALSE(settings.Find("missing").has_value());
  EXPECT_EQ(settings.Get("missing", "fallback"), "fallback");
  // The three are the group, url and empty: a repeated key replaces its value and adds no entry.
  EXPECT_EQ(settings.size(), 3u);
  EXPECT_EQ(log.Texts(LogType::Warning),
            (std::vector<std::string>{"test.properties: line 6 is not a key=value setting, skipped",
                                      "test.properties: line 7 is not a key=value setting, skipped"}));
}

TEST(KeyValueSettingsTest, FilesThatAreMissingOrHoldAGameConfiguration) {
  Vantor::testing::ScratchFolder folder;
  LogCapture log;
  // Missing: nothing, and no complaint (such files are optional).
  EXPECT_TRUE(KeyValueSettings::Load((folder.path() / "none.txt").string()).empty());
  EXPECT_EQ(log.entries().size(), 0u);

  const auto path = folder.path() / "game.config.txt";
  ASSERT_TRUE(WriteFileAtomically(path, std::string_view("background_png_name=city_bg_02\nbanner = top\n")));
  const auto settings = KeyValueSettings::Load(path.string());
  EXPECT_EQ(settings.Get("background_png_name"), "city_bg_02");
  // Spaces around the equals sign belong to neither key nor value.
  EXPECT_EQ(settings.Get("banner"), "top");
  // Without a fallback, Get returns an empty string for an absent key.
  EXPECT_EQ(settings.Get("icon"), "");
}

}  // namespace
}  // namespace Vantor::platform
