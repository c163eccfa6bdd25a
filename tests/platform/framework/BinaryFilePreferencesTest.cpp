/*
 * Exercises a key-value store that is sealed into one file under a hexadecimal key. The fixture
 * gives each test its own scratch folder and log capture; tests write through one store object and
 * read through a fresh one, so the values must have come from the file. Damage tests change the
 * file's bytes between the two. Permission tests compare a text report of a refused save, and the
 * kill test forks children that save until they are killed. The last test swaps the process-wide
 * store and puts the earlier one back.
 */
#include "platform/framework/BinaryFilePreferences.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/ChildProcess.h"

namespace Vantor::platform {
namespace {

namespace fs = std::filesystem;
using Vantor::testing::RunWithoutWriteAccess;

constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f";                                       // AES-128
constexpr const char* kOtherKey = "f0e1d2c3b4a5968778695a4b3c2d1e0ff0e1d2c3b4a5968778695a4b3c2d1e0f";  // AES-256

class BinaryFilePreferencesTest : public ::testing::Test {
 protected:
  BinaryFilePreferencesTest() {
    static std::atomic<int> counter{0};
    // Process id and counter together give each fixture object its own folder, also when several
    // test processes run at once.
    root_ =
        fs::temp_directory_path() / ("vantor-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left. Neither folder is created
    // here, so the first Save has to make them.
    fs::remove_all(root_);
    folder_ = root_ / "prefs";
    file_ = (folder_ / "store.bin").string();
  }
  ~BinaryFilePreferencesTest() override {
    // The error_code overloads keep the destructor from throwing, for instance when the folder was
    // never made.
    std::error_code ignored;
    // Write access is restored first, since entries of a read-only folder cannot be deleted.
    fs::permissions(folder_, fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
  }

  // A file that cannot be opened reads as an empty vector, not as an error.
  static std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The temporary stream is flushed and closed at the end of the statement, so a store opened
    // next sees all the bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A saved store with a few values; the bytes of its file.
  std::vector<uint8_t> SaveSample(const char* key = kKey) {
    BinaryFilePreferences store(file_, key);
    store.SetString("UserId", "player-7");
    store.SetInt("Level", 12);
    store.SetIntArray("RewardedAdLevel", {3, 9});
    // EXPECT is needed here because gtest's ASSERT macros return without a value, which this
    // function cannot do.
    EXPECT_TRUE(store.Save());
    return ReadBytes(file_);
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to make comparisons stable.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_, folder_;
  std::string file_;
  // Collects from before the constructor body runs, and counts add up across stores until Clear is
  // called.
  LogCapture log_;
};

TEST_F(BinaryFilePreferencesTest, ValuesOfEveryKindSurviveANewStoreObjectUnderEitherKeySize) {
  // The explicit length carries the text past its zero byte, where a plain literal would end.
  const std::string text("token \"x\"\n\0\xE4\xBD\xA0", 13);
  for (const char* key : {kKey, kOtherKey}) {
    // Without this the second key would open a file sealed under the first, and the zero error
    // count at the end would fail.
    fs::remove_all(folder_);
    {
      BinaryFilePreferences store(file_, key);
      EXPECT_FALSE(store.dirty());
      store.SetString("Token", text);
      store.SetString("", "empty key");
      store.SetInt("Level", std::numeric_limits<int32_t>::min());
      store.SetFloat("sound_music_vol", 0.1f);
      store.SetLong("ForegroundTime", 1700000000123LL);
      store.SetBool("TestResUpdate", true);
      store.SetBool("off", false);
      store.SetIntArray("RewardedAdLevel", {-1, 0, 2147483647});
      store.SetIntArray("none", {});
      store.SetInt("gone", 1);
      store.DeleteKey("gone");
      EXPECT_TRUE(store.dirty());
      ASSERT_TRUE(store.Save());
      EXPECT_FALSE(store.dirty());
    }
    const std::vector<uint8_t> first = ReadBytes(file_);
    BinaryFilePreferences again(file_, key);
    EXPECT_EQ(again.GetString("Token"), text);
    EXPECT_EQ(again.GetString(""), "empty key");
    EXPECT_EQ(again.GetInt("Level"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(again.GetFloat("sound_music_vol"), 0.1f);  // bit for bit
    EXPECT_EQ(again.GetLong("ForegroundTime"), 1700000000123LL);
    EXPECT_TRUE(again.GetBool("TestResUpdate"));
    // The default is the opposite of the stored value, so a lost entry cannot pass for a stored
    // false. The empty array below is read with {5} for the same reason.
    EXPECT_FALSE(again.GetBool("off", true));
    EXPECT_EQ(again.GetIntArray("RewardedAdLevel"), (std::vector<int32_t>{-1, 0, 2147483647}));
    EXPECT_TRUE(again.HasKey("none"));
    EXPECT_TRUE(again.GetIntArray("none", {5}).empty());
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(again.dirty());

    // The file is sealed: no value shows in it, and the same values saved again look different.
    const std::string raw(first.begin(), first.end());
    // Four letters and a version byte form the unsealed header.
    EXPECT_EQ(raw.substr(0, 5), std::string("VPRF\x01", 5));
    EXPECT_EQ(raw.find("empty key"), std::string::npos);
    EXPECT_EQ(raw.find("Token"), std::string::npos);
    // Nothing has changed since loading, yet Save must still write the file: the nonce check below
    // depends on it.
    ASSERT_TRUE(again.Save());
    const std::vector<uint8_t> second = ReadBytes(file_);
    ASSERT_EQ(second.size(), first.size());
    // Bytes 5 to 16 are the 12-byte nonce, right behind the 5-byte header.
    EXPECT_NE(std::vector<uint8_t>(second.begin() + 5, second.begin() + 17),
              std::vector<uint8_t>(first.begin() + 5, first.begin() + 17));  // a fresh nonce
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"store.bin"});       // no temporary file left
  }
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

TEST_F(BinaryFilePreferencesTest, MissingKeysAndKeysOfAnotherKindGiveTheDefault) {
  BinaryFilePreferences store(file_, kKey);  // no file yet: empty, quietly
  store.SetInt("n", 5);
  store.SetString("s", "five");
  const struct {
    const char* key;
    std::string string;
    int32_t integer;
    float number;
    int64_t longer;
    bool flag;
    std::vector<int32_t> array;
  } cases[] = {
      {"absent", "d", -2, 0.5f, 9, true, {1, 2}},
      {"n", "d", 5, 0.5f, 9, true, {1, 2}},
      {"s", "five", -2, 0.5f, 9, true, {1, 2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store.GetString(c.key, "d"), c.string) << c.key;
    EXPECT_EQ(store.GetInt(c.key, -2), c.integer) << c.key;
    EXPECT_EQ(store.GetFloat(c.key, 0.5f), c.number) << c.key;
    EXPECT_EQ(store.GetLong(c.key, 9), c.longer) << c.key;
    EXPECT_EQ(store.GetBool(c.key, true), c.flag) << c.key;
    EXPECT_EQ(store.GetIntArray(c.key, {1, 2}), c.array) << c.key;
  }
  EXPECT_EQ(store.GetString("absent"), "");
  EXPECT_EQ(store.GetInt("absent"), 0);
  EXPECT_FALSE(store.GetBool("absent"));

  store.SetLong("n", 6);  // another kind replaces the value
  EXPECT_EQ(store.GetInt("n", -1), -1);
  EXPECT_EQ(store.GetLong("n"), 6);
  ASSERT_TRUE(store.Save());
  // Clearing changes the values in memory; the second Save is what must carry the removal into the
  // file.
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("s"));
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(BinaryFilePreferences(file_, kKey).HasKey("n"));
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

TEST_F(BinaryFilePreferencesTest, AnUnreadableFileIsLoggedKeptAsideAndReadAsEmpty) {
  // The file is header, nonce, sealed values, tag, in that order, so an intact one has at least 5
  // + 12 + 16 = 33 bytes.
  const size_t header = 5, nonce = 12, tag = 16;
  auto flip = [](size_t at) {
    return [at](std::vector<uint8_t> b) {
      // On the version byte this turns 1 into 0x21, which is the 33 in the expected message.
      b[at] ^= 0x20;
      return b;
    };
  };
  // Counts from the end, where the tag lies: 1 is the last byte, and 0 would index past the end.
  auto flipFromEnd = [](size_t back) {
    return [back](std::vector<uint8_t> b) {
      b[b.size() - back] ^= 0x01;
      return b;
    };
  };
  // Sizes must stay below the sample's, as resize would otherwise add zeros. The nonce case keeps
  // 32 bytes, leaving 27 after the header where nonce and tag need 28.
  auto cut = [](size_t size) {
    return [size](std::vector<uint8_t> b) {
      b.resize(size);
      return b;
    };
  };
  const struct {
    const char* what;
    std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
    const char* key;
    const char* reason;
  } cases[] = {
      {"magic changed", flip(0), kKey, "it is not a preference file"},
      {"format version changed", flip(4), kKey, "unknown format version 33"},
      {"nonce byte flipped", flip(header), kKey, "tag does not match"},
      {"cipher byte flipped", flip(header + nonce + 3), kKey, "tag does not match"},
      {"tag byte flipped", flipFromEnd(1), kKey, "tag does not match"},
      {"last byte cut",
       [](std::vector<uint8_t> b) {
         // The file is still long enough, so the last 16 bytes are taken as the tag, now shifted
         // by one, and the mismatch is what gets reported.
         b.pop_back();
         return b;
       },
       kKey, "tag does not match"},
      {"cut inside the header", cut(3), kKey, "it is not a preference file"},
      {"cut inside the nonce", cut(header + nonce + tag - 1), kKey, "shorter than a nonce and a tag"},
      {"empty", cut(0), kKey, "it is not a preference file"},
      {"sealed under another key", [](std::vector<uint8_t> b) { return b; }, kOtherKey, "tag does not match"},
  };
  for (const auto& c : cases) {
    // Also removes the copy kept by the previous case, so the expected name ends in 1 each time.
    fs::remove_all(folder_);
    log_.Clear();
    // The sample is always sealed under kKey; the last case leaves the bytes alone and differs in
    // the key used to open them.
    const std::vector<uint8_t> damaged = c.damage(SaveSample());
    WriteBytes(file_, damaged);

    BinaryFilePreferences store(file_, c.key);
    EXPECT_FALSE(store.HasKey("UserId")) << c.what;
    EXPECT_EQ(store.GetInt("Level", 1), 1) << c.what;
    const std::string aside = file_ + ".damaged-1";
    EXPECT_EQ(store.keptAsidePath(), aside) << c.what;
    EXPECT_EQ(ReadBytes(aside), damaged) << c.what;
    // The damaged file is moved, not copied, which frees the name for the next save.
    EXPECT_FALSE(fs::exists(file_)) << c.what;
    ASSERT_EQ(log_.Count(LogType::Error), 1u) << c.what;
    const std::string line = log_.Texts(LogType::Error)[0];
    EXPECT_NE(line.find("Preference file '" + file_ + "' is unreadable ("), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << c.what << ": " << line;
    EXPECT_NE(line.find("kept as '" + aside + "', starting with no preferences"), std::string::npos) << line;

    // The store goes on from empty; the kept copy is left alone.
    store.SetInt("Level", 2);
    ASSERT_TRUE(store.Save()) << c.what;
    EXPECT_EQ(BinaryFilePreferences(file_, c.key).GetInt("Level"), 2) << c.what;
    EXPECT_EQ(ReadBytes(aside), damaged) << c.what;
  }
}

TEST_F(BinaryFilePreferencesTest, ASecondDamagedFileTakesTheNextFreeName) {
  // Run for its side effect: it creates the folder that WriteBytes needs.
  SaveSample();
  WriteBytes(file_, {'o', 'n', 'e'});
  // Opening moves the first damaged file aside, and Save then puts a good one in its place, which
  // the next line overwrites.
  BinaryFilePreferences(file_, kKey).Save();
  WriteBytes(file_, {'t', 'w', 'o'});
  BinaryFilePreferences store(file_, kKey);
  EXPECT_EQ(store.keptAsidePath(), file_ + ".damaged-2");
  EXPECT_EQ(ReadBytes(file_ + ".damaged-1"), (std::vector<uint8_t>{'o', 'n', 'e'}));
  EXPECT_EQ(ReadBytes(file_ + ".damaged-2"), (std::vector<uint8_t>{'t', 'w', 'o'}));
}

TEST_F(BinaryFilePreferencesTest, WithoutAValidKeyTheFileIsLeftAloneAndNothingIsSaved) {
  const std::vector<uint8_t> good = SaveSample();
  const struct {
    std::string key;
    const char* reason;
  } cases[] = {
      {"", "the key setting is empty"},
      {"  \t", "the key setting is empty"},
      {"000102030405060708090a0b0c0d0e0", "the key setting is not 32 or 64 hexadecimal digits long"},
      {"000102030405060708090a0b0c0d0e0f1011121314151617",
       "the key setting is not 32 or 64 hexadecimal digits long"},  // AES-192
      {"000102030405060708090a0b0c0d0e0g", "the key setting holds characters that are not hexadecimal digits"},
  };
  // The rejected lengths are 31 and 48 digits; the last key has the right length but ends in g.
  for (const auto& c : cases) {
    log_.Clear();
    BinaryFilePreferences store(file_, c.key);
    EXPECT_FALSE(store.HasKey("UserId")) << c.key;
    store.SetInt("Level", 3);
    EXPECT_EQ(store.GetInt("Level"), 3) << c.key;  // works in memory
    EXPECT_FALSE(store.Save()) << c.key;
    const auto errors = log_.Texts(LogType::Error);
    // One error comes from opening the store and one from the refused Save.
    ASSERT_EQ(errors.size(), 2u) << c.key;
    EXPECT_EQ(errors[0], "Preferences '" + file_ + "' are kept in memory only and not saved: " + c.reason);
    EXPECT_EQ(errors[1], "Preferences not saved to '" + file_ + "': " + c.reason);
    // The good file must survive byte for byte, so that it can be read again once the key is
    // right.
    EXPECT_EQ(ReadBytes(file_), good) << c.key;
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"store.bin"}) << c.key;
  }
  // Surrounding blanks in the setting are no part of the key.
  EXPECT_EQ(BinaryFilePreferences(file_, std::string(" ") + kKey + "\n").GetString("UserId"), "player-7");
}

// The generation g written in full: any mix of two saves shows as a mismatch between these values.
void WriteGeneration(BinaryFilePreferences& store, int32_t g) {
  // Generation 30, for example, stores check 30000090, 3030 times the letter e, and 404 array
  // entries of 30. The changing lengths also vary the file size. g must not be negative.
  store.SetInt("generation", g);
  // Widened first, because the product passes the int32_t range from generation 2148 on.
  store.SetLong("check", int64_t{g} * 1000003);
  store.SetString("text", std::string(3000 + g % 97, static_cast<char>('a' + g % 26)));
  store.SetIntArray("array", std::vector<int32_t>(400 + g % 13, g));
}

TEST_F(BinaryFilePreferencesTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewStoreWhole) {
  {
    BinaryFilePreferences store(file_, kKey);
    // Generation 0 is on disk before the first child starts, so each later look must find a whole
    // store.
    WriteGeneration(store, 0);
    ASSERT_TRUE(store.Save());
  }
  // The fixed seed repeats the same delays on each run, though where a kill lands in a save still
  // depends on the machine.
  std::mt19937 random(52);
  // A synced save takes some milliseconds on a disk; the kills land before, inside and between saves.
  std::uniform_int_distribution<int> delayUs(0, 30000);
  int32_t last = 0;
  int advanced = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(10);  // never outlive a test that went wrong
      BinaryFilePreferences store(file_, kKey);
      // Goes on from the generation on disk, so numbers rise across rounds and the parent can tell
      // a lost save.
      for (int32_t g = store.GetInt("generation") + 1;; ++g) {
        WriteGeneration(store, g);
        // _exit skips destructors and the rest of the test program; the child must not run the
        // fixture's clean-up, which deletes the folder the parent is using.
        if (!store.Save()) ::_exit(3);
      }
    }
    ::usleep(static_cast<useconds_t>(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting makes sure the child is gone before the parent opens the file, so nothing writes to
    // it during the checks.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that left through _exit(3) after a failed save is caught here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;

    BinaryFilePreferences after(file_, kKey);
    ASSERT_EQ(log_.Count(LogType::Error), 0u) << "round " << round << ": " << log_.Texts(LogType::Error)[0];
    // A store that came up empty gives -1 and fails the next check, since last is never below 0.
    const int32_t g = after.GetInt("generation", -1);
    // Equal is fine, as the kill may come before a save completes; lower would mean that a store
    // already seen on disk was lost.
    ASSERT_GE(g, last) << "round " << round;
    EXPECT_EQ(after.GetLong("check"), int64_t{g} * 1000003) << "round " << round;
    EXPECT_EQ(after.GetString("text"), std::string(3000 + g % 97, static_cast<char>('a' + g % 26)));
    EXPECT_EQ(after.GetIntArray("array"), std::vector<int32_t>(400 + g % 13, g)) << "round " << round;
    if (g > last) ++advanced;
    last = g;
  }
  // Without this the test would also pass if no child ever completed a save.
  EXPECT_GT(advanced, 0);  // the children did get saves through between the kills
  // A kill may leave the temporary file behind. It has one fixed name, so leftovers do not pile up
  // over the rounds.
  for (const auto& name : FolderEntries()) EXPECT_TRUE(name == "store.bin" || name == "store.bin.tmp") << name;
}

std::string SaveAndReport(const std::string& file) {
  // Set up before the store, so that messages logged while opening the file are in the report too.
  LogCapture log;
  BinaryFilePreferences store(file, kKey);
  store.SetInt("Level", 99);
  // The outcome comes first and the log lines follow in order, which lets callers compare the
  // whole report as one string.
  std::string report = store.Save() ? "saved\n" : "refused\n";
  for (const auto& entry : log.entries()) report += entry.text + "\n";
  return report;
}

TEST_F(BinaryFilePreferencesTest, ASaveIntoAReadOnlyFolderReportsThePathAndReasonAndKeepsTheOldFile) {
  const std::vector<uint8_t> good = SaveSample();
  const std::string report = RunWithoutWriteAccess(folder_, [&] { return SaveAndReport(file_); });
  EXPECT_EQ(report, "refused\nPreferences not saved to '" + file_ + "': cannot write " + file_ + ": Permission denied\n");
  EXPECT_EQ(ReadBytes(file_), good);
  // The value is still the sample's 12, not the 99 that SaveAndReport tried to write.
  EXPECT_EQ(BinaryFilePreferences(file_, kKey).GetInt("Level"), 12);
}

TEST_F(BinaryFilePreferencesTest, ADamagedFileThatCannotBeMovedAsideIsNeverSavedOver) {
  SaveSample();
  // Magic and version are valid, so the header passes; the two bytes after it are the 2 bytes
  // named in the report.
  const std::vector<uint8_t> damaged = {'V', 'P', 'R', 'F', 1, 0, 0};
  WriteBytes(file_, damaged);
  const std::string report = RunWithoutWriteAccess(folder_, [&] { return SaveAndReport(file_); });
  const std::string aside = file_ + ".damaged-1";
  // The report holds two errors: opening gives the damage and the failed rename, and Save repeats
  // the rename failure as its reason to refuse.
  EXPECT_EQ(report, "refused\nPreference file '" + file_ +
                        "' is unreadable (the sealed values are 2 bytes, shorter than a nonce and a tag) and could "
                        "not be moved aside (renaming it to '" +
                        aside +
                        "' failed (Permission denied)); starting with no preferences, and it is not saved over\n"
                        "Preferences not saved to '" +
                        file_ + "': the unreadable file there could not be moved aside (renaming it to '" + aside +
                        "' failed (Permission denied))\n");
  EXPECT_EQ(ReadBytes(file_), damaged);
}

TEST_F(BinaryFilePreferencesTest, TheGlobalStoreIsTheInstalledOneOrAStandInThatKeepsNothing) {
  // Takes out whatever store was installed and holds it until the last line puts it back.
  std::unique_ptr<BinaryFilePreferences> before = BinaryFilePreferences::SetGlobal(nullptr);
  BinaryFilePreferences& standIn = BinaryFilePreferences::Global();
  EXPECT_TRUE(standIn.inMemory());
  EXPECT_EQ(&BinaryFilePreferences::Global(), &standIn);
  // Global was called twice by now, but the warning must appear once.
  EXPECT_EQ(
      log_.Texts(LogType::Warning),
      std::vector<std::string>{"No preference file is set up: the preferences of this run are kept in memory only"});
  standIn.SetInt("Level", 4);
  EXPECT_EQ(standIn.GetInt("Level"), 4);
  EXPECT_FALSE(standIn.Save());
  EXPECT_EQ(log_.Count(LogType::Error), 0u);

  auto installed = std::make_unique<BinaryFilePreferences>(file_, kKey);
  // Kept for comparing identity after ownership has moved into SetGlobal.
  BinaryFilePreferences* raw = installed.get();
  EXPECT_TRUE(BinaryFilePreferences::SetGlobal(std::move(installed))->inMemory());
  EXPECT_EQ(&BinaryFilePreferences::Global(), raw);
  BinaryFilePreferences::Global().SetInt("Level", 5);
  EXPECT_TRUE(BinaryFilePreferences::Global().Save());
  EXPECT_EQ(BinaryFilePreferences(file_, kKey).GetInt("Level"), 5);
  EXPECT_EQ(BinaryFilePreferences::SetGlobal(std::move(before)).get(), raw);
}

}  // namespace
}  // namespace Vantor::platform
