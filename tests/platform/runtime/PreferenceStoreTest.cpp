/*
 * Checks a key-value store kept in a JSON file, mostly by filling one store object and opening
 * another on the same path, so that what the second reads must have come from disk. The cases
 * cover the round trip, a save stopped halfway, damaged text, the engine's own store at quit and a
 * path that cannot be written. Paths come from the test's data root, and log_ collects the errors
 * the store reports.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/PreferenceStore.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class PreferenceStoreTest : public SceneTest {
 protected:
  std::string File() const { return (std::filesystem::path(dataRoot()) / "prefs" / "store.json").string(); }
  void Write(const std::string& text) {
    // An ofstream does not create folders, so the parent has to exist before the file is opened.
    std::filesystem::create_directories(std::filesystem::path(File()).parent_path());
    std::ofstream(File(), std::ios::binary) << text;
  }
};

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheFile) {
  {
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("level", 7), 7);
    store.SetInt("level", 42);
    store.SetInt("lives", -5);
    store.SetFloat("sound_music_vol", 0.1f);
    // Quotes, a newline and non-ASCII bytes must all come through the JSON escaping unchanged.
    store.SetString("DeviceUUID", "dev-\"1\"\n\xE4\xBD\xA0");
    store.SetString("gone", "x");
    store.DeleteKey("gone");
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
  }
  PreferenceStore again(File());
  EXPECT_EQ(again.GetInt("level"), 42);
  EXPECT_EQ(again.GetInt("lives"), -5);
  EXPECT_EQ(again.GetFloat("sound_music_vol"), 0.1f);  // bit for bit
  EXPECT_EQ(again.GetString("DeviceUUID"), "dev-\"1\"\n\xE4\xBD\xA0");
  EXPECT_FALSE(again.HasKey("gone"));
  // A key holds one kind; reading it as another gives the default.
  EXPECT_EQ(again.GetFloat("level", 3.5f), 3.5f);
  EXPECT_EQ(again.GetString("level", "none"), "none");
  // Setting a string under an int key replaces the old kind, so the int read falls back to -1.
  again.SetString("level", "ten");
  EXPECT_EQ(again.GetInt("level", -1), -1);
  again.DeleteAll();
  EXPECT_FALSE(again.HasKey("lives"));
  EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
}

TEST_F(PreferenceStoreTest, ASaveInterruptedBeforeTheRenameKeepsTheOldValues) {
  {
    PreferenceStore store(File());
    store.SetInt("level", 1);
    store.SetString("name", "old");
    ASSERT_TRUE(store.Save());
    store.SetInt("level", 2);
    store.SetString("name", "new");
    // The hook runs once the temporary file exists; returning false ends the save there, so
    // store.json still holds level 1 and "old".
    store.set_beforeRenameHook([] { return false; });  // the program dies here
    EXPECT_FALSE(store.Save());
  }
  EXPECT_TRUE(std::filesystem::exists(File() + ".tmp"));  // the half-done save is left behind
  PreferenceStore after(File());
  EXPECT_EQ(after.GetInt("level"), 1);
  EXPECT_EQ(after.GetString("name"), "old");
  after.SetInt("level", 3);
  ASSERT_TRUE(after.Save());  // the next save goes through over the leftover
  EXPECT_EQ(PreferenceStore(File()).GetInt("level"), 3);
}

TEST_F(PreferenceStoreTest, DamagedFilesReadAsEmpty) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The first three texts fail as a whole. The last two lose a single entry: "x" is no int, and
  // 99999999999 does not fit in 32 bits.
  const Case cases[] = {
      {"{\"version\": 1, \"values\": {\"level\": {\"type\": \"int\", \"val",
       "is damaged; starting with no preferences"},
      {"[1, 2, 3]", "is damaged; starting with no preferences"},
      {"", "is damaged; starting with no preferences"},
      {R"({"version": 1, "values": {"level": {"type": "int", "value": "x"}, "ok": {"type": "int", "value": 4}}})",
       "the entry 'level' is damaged and dropped"},
      {R"({"version": 1, "values": {"big": {"type": "int", "value": 99999999999}, "ok": {"type": "int", "value": 4}}})",
       "the entry 'big' is damaged and dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    log_.Clear();
    Write(c.text);
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(log_.Count(LogType::Error), 1u);
    ASSERT_FALSE(log_.entries().empty());
    EXPECT_NE(log_.entries()[0].text.find(c.error), std::string::npos) << log_.entries()[0].text;
  }
  // The last case's file is still on disk, so this shows that dropping 'big' kept its neighbour.
  EXPECT_EQ(PreferenceStore(File()).GetInt("ok"), 4);
}

TEST_F(PreferenceStoreTest, TheEngineStoreLivesInPersistentDataAndIsSavedAtQuit) {
  Prefs::SetInt("hint", 0);
  engine().SendQuit();
  std::string path = (std::filesystem::path(Application::persistentDataPath()) / "prefs.json").string();
  EXPECT_EQ(Prefs::Store().path(), path);
  // The default of 1 differs from the saved 0, so a missing file or key would show.
  EXPECT_EQ(PreferenceStore(path).GetInt("hint", 1), 0);
}

TEST_F(PreferenceStoreTest, AnUnwritableFolderIsLoggedAndReported) {
  // Makes store.json a plain file, so no folder of that name can be made for the path below.
  Write("x");
  PreferenceStore store(File() + "/inside-a-file.json");
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace Vantor::platform
