/*
 * Checks that writing a file replaces it whole or leaves the old one as it was, and that errors
 * name the path and the reason. A write goes through a neighbour with ".tmp" added to the name, so
 * the tests look at that name both for leftovers and for links planted there beforehand.
 * Conditions that would hamper the test process itself, such as a file size limit, are set up
 * through the child process helpers. Reading with a size limit and swapping a whole folder are
 * covered at the end.
 */
#include "platform/core/Files.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace Vantor::platform {
namespace {

namespace fs = std::filesystem;
using Vantor::testing::RunInChild;
using Vantor::testing::RunWithoutWriteAccess;

class FilesTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so scratch_ has to stay ahead of the
  // paths built from it, and folder_ ahead of file_.
  FilesTest() : folder_(scratch_.path() / "data"), file_(folder_ / "1.bytes") { fs::create_directories(folder_); }

  // A failed read becomes a text that no test writes, so it shows up as a mismatch in the
  // comparison.
  std::string Read(const fs::path& path) { return ReadWholeFile(path).value_or("<unreadable>"); }

  Vantor::testing::ScratchFolder scratch_{"vantor-files"};
  const fs::path root_ = scratch_.path();
  fs::path folder_, file_;
};

TEST_F(FilesTest, AWriteReplacesTheFileWholeAndLeavesNothingBeside) {
  ASSERT_TRUE(WriteFileAtomically(file_, std::string("old")));
  ASSERT_TRUE(WriteFileAtomically(file_, std::string("the new one")));
  EXPECT_EQ(Read(file_), "the new one");
  EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
  // Folders on the way are made.
  ASSERT_TRUE(WriteFileAtomically(folder_ / "a" / "b" / "c.txt", std::string("deep")));
  EXPECT_EQ(Read(folder_ / "a" / "b" / "c.txt"), "deep");
}

TEST_F(FilesTest, AStaleTemporaryFileIsReplacedNotWrittenThrough) {
  // A temporary name that is a second name of another file (a hard link) must not change that file.
  const fs::path other = folder_ / "other.txt";
  ASSERT_TRUE(WriteFileAtomically(other, std::string("keep me")));
  // Both names now lead to the same data. Opening the temporary name and truncating it would wipe
  // other.txt, so the old name has to be removed first.
  fs::create_hard_link(other, file_.string() + ".tmp");
  ASSERT_TRUE(WriteFileAtomically(file_, std::string("new")));
  EXPECT_EQ(Read(file_), "new");
  EXPECT_EQ(Read(other), "keep me");
}

TEST_F(FilesTest, RefusedWritesNameTheFileAndTheReasonAndKeepWhatWasThere) {
  // Lies outside folder_, so it survives the clearing between cases and can show whether a write
  // went through a link.
  const fs::path elsewhere = root_ / "elsewhere.txt";
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> arrange;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"a link at the target", [&](const fs::path& t) { fs::create_symlink(elsewhere, t); },
       "it is a symbolic link, which is never followed"},
      {"a link at the temporary name",
       [&](const fs::path& t) {
         // An assertion inside a lambda returns from the lambda alone; the loop below would still
         // go on with this case.
         ASSERT_TRUE(WriteFileAtomically(t, std::string("old")));
         fs::create_symlink(elsewhere, t.string() + ".tmp");
       },
       "1.bytes.tmp is a symbolic link, which is never followed"},
      {"a folder at the target", [](const fs::path& t) { fs::create_directory(t); }, "it is a folder"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty folder, or the link left by one would decide the next.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ASSERT_TRUE(WriteFileAtomically(elsewhere, std::string("elsewhere")));
    c.arrange(file_);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(file_, std::string("new"), &error)) << c.what;
    // The message opens with the target's path even when the temporary name is at fault; that name
    // then appears in the reason.
    EXPECT_EQ(error.rfind("cannot write " + file_.string() + ": ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(Read(elsewhere), "elsewhere") << c.what;
  }
}

TEST_F(FilesTest, AWriteIntoAReadOnlyFolderKeepsTheOldFileAndSaysWhy) {
  ASSERT_TRUE(WriteFileAtomically(file_, std::string("old level")));
  // The outcome is passed back as text, either "written" or the error, so a single comparison
  // covers both. Creating the temporary file needs write access to the folder, whatever the rights
  // on the old file.
  const std::string report = RunWithoutWriteAccess(folder_, [&] {
    std::string error;
    return WriteFileAtomically(file_, std::string("new level"), &error) ? std::string("written") : error;
  });
  EXPECT_EQ(report, "cannot write " + file_.string() + ": Permission denied");
  EXPECT_EQ(Read(file_), "old level");
  EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomKeepsTheOldFileAndSaysWhy) {
  // The child may write at most 4096 bytes a file, as a nearly full disk would allow.
  ASSERT_TRUE(WriteFileAtomically(file_, std::string(100, 'o')));
  const std::string report = RunInChild(
      [&] {
        std::string error;
        return WriteFileAtomically(file_, std::string(10000, 'n'), &error) ? std::string("written") : error;
      },
      [] {
        std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of ending the process
        // The hard limit is lowered as well, and an ordinary process cannot raise that again, so
        // it must not be set in the test process.
        const rlimit limit{4096, 4096};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
      });
  // The 10000 bytes cannot fit into 4096, so the write fails partway; the temporary file must then
  // be cleaned up.
  EXPECT_EQ(report, "cannot write " + file_.string() + ": File too large");
  EXPECT_EQ(Read(file_), std::string(100, 'o'));
  EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
}

TEST_F(FilesTest, ReadsSayWhatIsWrong) {
  ASSERT_TRUE(WriteFileAtomically(file_, std::string("12345")));
  struct Case {
    fs::path path;
    uint64_t maxBytes;
    std::string error;  // empty: read
  };
  // The limit is inclusive: the file has 5 bytes, so 5 lets it through and 4 refuses it.
  const std::vector<Case> cases = {
      {file_, kNoFileSizeLimit, ""},
      {file_, 5, ""},
      {file_, 4, "cannot read " + file_.string() + ": it is 5 bytes, more than the 4 allowed"},
      {folder_ / "missing", kNoFileSizeLimit, "cannot read " + (folder_ / "missing").string() + ": No such file or directory"},
      {folder_, kNoFileSizeLimit, "cannot read " + folder_.string() + ": it is a folder"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto text = ReadWholeFile(c.path, &error, c.maxBytes);
    EXPECT_EQ(text.has_value(), c.error.empty()) << c.path;
    // On success the error text has to stay empty, which the same comparison covers.
    EXPECT_EQ(error, c.error) << c.path;
    if (text) {
      EXPECT_EQ(*text, "12345");
    }
  }
}

TEST_F(FilesTest, AFolderIsReplacedInOneStep) {
  // The staged folder is a sibling of the target, so both lie on one file system and can be
  // swapped by renaming.
  const fs::path target = folder_ / "package", staged = folder_ / ".package.new";
  fs::create_directories(target);
  ASSERT_TRUE(WriteFileAtomically(target / "old.txt", std::string("old")));
  fs::create_directories(staged);
  ASSERT_TRUE(WriteFileAtomically(staged / "new.txt", std::string("new")));
  std::string error;
  ASSERT_TRUE(ReplaceFolder(staged, target, &error)) << error;
  EXPECT_EQ(Read(target / "new.txt"), "new");
  // The old file must be gone: the folder is replaced, not merged with the new one.
  EXPECT_FALSE(fs::exists(target / "old.txt"));
  EXPECT_FALSE(fs::exists(staged));
}

}  // namespace
}  // namespace Vantor::platform
