/*
 * Checks how StartupLocalizationManager parses a language file, looks up and formats its texts and
 * picks the language to use. The tests feed it text through SaveProperties or rely on the built-in
 * English file, then read back with GetPropertiesFrom, Get or GetAll. A key without a text reads
 * as the key itself, so getting the key back is how a skipped or missing entry shows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ShellFixture.h"
#include "platform/runtime/PreferenceStore.h"

namespace Vantor::test {
namespace {

using platform::LogType;

class StartupLocalizationTest : public ShellTest {
 protected:
  // The manager is a singleton that the fixture's teardown disposes of, so texts saved or
  // languages added in one test do not reach the next.
  StartupLocalizationManager& texts() { return StartupLocalizationManager::instance(); }
};

TEST_F(StartupLocalizationTest, TheLinesOfALanguageFile) {
  struct Case {
    const char* line;
    const char* key;
    const char* text;  // null: the key has no text (it reads as itself)
  };
  // A line is cut at "=[[" and counts only when that gives two pieces; then each "]]," is removed
  // from the second. For "inner=[[a]],b]],c" the pieces are "inner" and "a]],b]],c", which leaves
  // "abc". The closer is not required, and blanks are not trimmed on either side.
  const Case cases[] = {
      {"greeting=[[Hello]],", "greeting", "Hello"},
      {" padded=[[kept blank]],", " padded", "kept blank"},
      {" padded2=[[x]],", "padded2", nullptr},  // the blank belongs to the key
      {"twice=[[a=[[b]],", "twice", nullptr},   // a second opener: three pieces, skipped
      {"#hidden=[[no]],", "#hidden", nullptr},  // a comment
      {"=[[keyless]],", "", ""},                // an empty key is skipped; "" reads as ""
      {"noclose=[[open text", "noclose", "open text"},
      {"inner=[[a]],b]],c", "inner", "abc"},  // every "]]," goes
      {"plain line without entry", "plain line without entry", nullptr},
      {"trail=[[t]], ", "trail", "t "},
  };
  std::string file;
  // All the lines go into one file, so a skipped line must not disturb its neighbours either.
  for (const Case& c : cases) file += std::string(c.line) + "\n";
  texts().SaveProperties("xx", file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(texts().GetPropertiesFrom("xx", c.key), c.text ? c.text : c.key);
  }
  // Lines that are no entries are passed over silently; unlike a repeated key, they log no error.
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

TEST_F(StartupLocalizationTest, TheFirstTextOfARepeatedKeyStaysAndEveryLineEndIsOne) {
  // The text mixes "\r\n", a lone "\r" and a lone "\n", and the empty lines between them yield
  // nothing.
  texts().SaveProperties("xx", "dup=[[first]],\r\ndup=[[second]],\r\rnext=[[after]],\n\nlast=[[end]],");
  EXPECT_EQ(texts().GetPropertiesFrom("xx", "dup"), "first");
  EXPECT_TRUE(log_.Contains(LogType::Error, "重复的多语言Key:dup"));
  EXPECT_EQ(texts().GetPropertiesFrom("xx", "next"), "after");
  EXPECT_EQ(texts().GetPropertiesFrom("xx", "last"), "end");

  // Saving again replaces the language's texts.
  texts().SaveProperties("xx", "other=[[o]],");
  EXPECT_EQ(texts().GetPropertiesFrom("xx", "dup"), "dup");
}

TEST_F(StartupLocalizationTest, TheBuiltInEnglishFileServesTheStartUpKeys) {
  EXPECT_EQ(texts().CurrentLanguage, "en");
  EXPECT_EQ(texts().Get("L70030001"), "Checking the game version...");
  EXPECT_EQ(texts().Get("L70030009"), "The content is up to date");
  EXPECT_EQ(texts().Get("L70030004", {3, 7, "1.5", "4.0"}), "Downloading new content: file 3 of 7, 1.5 MB of 4.0 MB");
  EXPECT_EQ(texts().Get("L70039999"), "L70039999");
  EXPECT_EQ(texts().Get(""), "");
  // Each argument of GetAll is a key itself.
  texts().SaveProperties("en", "pair=[[{0} and {1}]],\na=[[one]],\nb=[[two]],");
  // "a" and "b" are looked up first, giving "one" and "two", and only then put into {0} and {1}.
  // Get, below, inserts its arguments as they are, and with an empty list it leaves the
  // placeholders standing.
  EXPECT_EQ(texts().GetAll("pair", {"a", "b"}), "one and two");
  EXPECT_EQ(texts().Get("pair", "x", "y"), "x and y");
  EXPECT_EQ(texts().Get("pair", std::vector<platform::FormatArg>{}), "{0} and {1}");
}

TEST_F(StartupLocalizationTest, AMissingLanguageFileIsRaisedAndNoNameLeavesTheFolder) {
  try {
    texts().GetPropertiesFrom("de", "L70030001");
    FAIL() << "no German file ships";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "LanguageFile de load failed");
  }
  // The path leads back to the English file that does exist, so the refusal comes from the form of
  // the name and not from a missing file.
  EXPECT_THROW(texts().LoadPropertiesSync("../lang/en"), std::runtime_error);
  EXPECT_EQ(Lines("Built-in resource name 'lang/../lang/en.lua' is refused").size(), 1u);
}

TEST_F(StartupLocalizationTest, TheLanguageIsTheSavedOneOrTheDevicesWhenSupported) {
  struct Case {
    const char* saved;
    const char* device;
    const char* chosen;
  };
  const Case cases[] = {
      {"", "en", "en"}, {"de", "en", "en"},                          // only English is supported
      {"", "fr", "en"}, {"en", "zh-CN", "en"}, {"", "zh-CN", "en"},  // "cn", not supported
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " / " + c.device);
    platform::Prefs::SetString("DefaultLanguage", c.saved);
    sdk_->language = c.device;
    EXPECT_EQ(texts().GetSavedLanguage(), c.chosen);
  }
  // The last case left no saved language and the device at "zh-CN". That converts to "cn", which
  // was turned down in the loop and is accepted now that the list holds it.
  texts().supportLang = {"en", "cn"};
  EXPECT_EQ(texts().GetSavedLanguage(), "cn");
}

TEST_F(StartupLocalizationTest, LanguageCodesOfChineseBecomeTheTwoScripts) {
  for (const char* code : {"zh", "zh-cn", "zh-CN", "zh-CHS"})
    EXPECT_EQ(StartupLocalizationManager::ConvertLanguageCode(code), "cn") << code;
  for (const char* code : {"zh-hk", "zh-HK", "zh-tw", "zh-TW", "zh-CHT"})
    EXPECT_EQ(StartupLocalizationManager::ConvertLanguageCode(code), "tw") << code;
  // The codes are matched exactly, case included: "ZH" and "zh-Hans" come back unchanged, as does
  // an empty code.
  for (const char* code : {"zh-Hans", "ZH", "en", ""})
    EXPECT_EQ(StartupLocalizationManager::ConvertLanguageCode(code), code) << code;
  EXPECT_EQ(StartupLocalizationManager::GetPropertiesPath("en"), "lang/en.lua");
}

}  // namespace
}  // namespace Vantor::test
