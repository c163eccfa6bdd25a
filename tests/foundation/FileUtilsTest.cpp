/*
 * Exercises the FileUtils file and folder calls against real files in a cache folder. Each test
 * lays out a small tree with Write, runs one or more FileUtils calls, then judges the result by
 * what is on disk through Read, Tree and std::filesystem. Where a call refuses its job, the log_
 * member of the base fixture is checked too. Steps within a test build on each other, since later
 * calls work on the files that earlier ones left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/FileUtils.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using platform::LogType;

class FileUtilsTest : public platform::SceneTest {
 protected:
  FileUtilsTest() : root_(fs::path(platform::Application::temporaryCachePath()) / "files") {
    fs::create_directories(root_);
  }

  // Pass relative names only: joining an absolute path with operator/ would drop root_ and point
  // outside the test folder.
  std::string P(const std::string& relative) const { return (root_ / relative).string(); }

  void Write(const std::string& relative, const std::string& text) const {
    fs::create_directories(fs::path(P(relative)).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next call reads or copies it. An existing file is cut to nothing first.
    std::ofstream(P(relative), std::ios::binary) << text;
  }

  std::string Read(const std::string& relative) const {
    std::ifstream file(P(relative), std::ios::binary);
    std::ostringstream text;
    // A missing file reads as "", just like an empty one, so tests that care about existence ask
    // fs::exists.
    text << file.rdbuf();
    return text.str();
  }

  // Every file under a folder, relative to it, sorted.
  std::vector<std::string> Tree(const std::string& relative) const {
    // Folders end in "/", so an empty subfolder shows up as well. The iterator throws when the
    // folder itself is missing.
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(P(relative)))
      out.push_back(fs::relative(entry.path(), P(relative)).generic_string() + (entry.is_directory() ? "/" : ""));
    // Directory iteration has no fixed order, so the exact comparisons in the tests depend on this
    // sort.
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path root_;
};

TEST_F(FileUtilsTest, CopyFileIntoFoldersReplacingAndCreating) {
  Write("src/a.png", "new");
  Write("dst/a.png", "old");
  FileUtils::CopyFile(P("src/a.png"), P("dst"));  // an existing folder: copied in under its own name
  EXPECT_EQ(Read("dst/a.png"), "new");

  FileUtils::CopyFile(P("src/a.png"), P("made/deep/b.png"));  // the missing folder is created
  EXPECT_EQ(Read("made/deep/b.png"), "new");

  FileUtils::CopyFile(P("src/a.png"), P("src/a.png"));  // onto itself: left whole
  EXPECT_EQ(Read("src/a.png"), "new");

  // A missing source must neither throw nor leave an empty file behind, even though the dst folder
  // is there.
  FileUtils::CopyFile(P("src/missing.png"), P("dst/missing.png"));
  EXPECT_FALSE(fs::exists(P("dst/missing.png")));
}

TEST_F(FileUtilsTest, RenamesRefuseAnExistingDestination) {
  Write("one.txt", "1");
  Write("two.txt", "2");
  FileUtils::ChangeFileName(P("one.txt"), P("two.txt"));
  // The message names the destination before the source, the reverse of the argument order.
  EXPECT_TRUE(log_.Contains(LogType::Error, "ChangeFileName fail, destFileName " + P("two.txt") +
                                                " has existed ,srcFileName " + P("one.txt")));
  // Both contents are checked, as a refusal must neither move the source nor overwrite the
  // destination.
  EXPECT_EQ(Read("one.txt"), "1");
  EXPECT_EQ(Read("two.txt"), "2");

  FileUtils::ChangeFileName(P("one.txt"), P("three.txt"));
  EXPECT_FALSE(fs::exists(P("one.txt")));
  EXPECT_EQ(Read("three.txt"), "1");

  Write("dirA/x", "x");
  Write("dirB/y", "y");
  FileUtils::ChangeDirName(P("dirA"), P("dirB"));
  EXPECT_TRUE(log_.Contains(
      LogType::Error, "ChangeDirName fail, destFolderPath " + P("dirB") + " has existed ,srcFolderPath " + P("dirA")));
  EXPECT_TRUE(fs::exists(P("dirA/x")));
  FileUtils::ChangeDirName(P("dirA"), P("dirC"));
  EXPECT_EQ(Read("dirC/x"), "x");
  // One error for each of the two refusals, so the two successful renames logged none.
  EXPECT_EQ(log_.Count(LogType::Error), 2u);
}

TEST_F(FileUtilsTest, GetAllFilesForSeveralSuffixesListsEachSubfolderFileOnce) {
  Write("res/a.png", "");
  Write("res/b.txt", "");
  Write("res/c.json", "");
  Write("res/noext", "");
  Write("res/sub/d.png", "");
  Write("res/sub/e.txt", "");
  Write("res/sub/deeper/f.png", "");

  std::vector<fs::directory_entry> entries;
  FileUtils::GetAllFiles(entries, P("res"), "png|txt");
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(fs::relative(entry.path(), P("res")).generic_string());
  // Part by part in each folder, then the subfolders.
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.txt", "sub/d.png", "sub/e.txt", "sub/deeper/f.png"}));

  entries.clear();
  FileUtils::GetAllFiles(entries, P("res"), "json|");  // an empty part: files without an extension
  // Stops the test here on a wrong size, because the next lines index the vector.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].path().filename(), "c.json");
  EXPECT_EQ(entries[1].path().filename(), "noext");

  entries.clear();
  FileUtils::GetAllFiles(entries, P("absent"), "png");
  EXPECT_TRUE(entries.empty());
}

TEST_F(FileUtilsTest, GetAllFilesByNameGivesSubfolderFilesByFullPath) {
  Write("res/a.png", "");
  Write("res/b.txt", "");
  Write("res/sub/d.png", "");
  Write("res/sub/plain", "");
  std::vector<std::string> found;
  // This overload fills strings: a match directly in the folder comes as its bare name, one from a
  // subfolder as its full path.
  FileUtils::GetAllFiles(found, P("res"), "png", false);
  EXPECT_EQ(found, (std::vector<std::string>{"a.png", P("res/sub/d.png")}));

  found.clear();
  // An empty suffix picks files without an extension instead of matching everything, so of the
  // four files just "plain" is listed.
  FileUtils::GetAllFiles(found, P("res"), "", true);
  EXPECT_EQ(found, (std::vector<std::string>{P("res/sub/plain")}));
}

TEST_F(FileUtilsTest, CopiesTreesAndRefusesToCopyAFolderIntoItself) {
  Write("src/a.png", "a");
  Write("src/b.txt", "b");
  Write("src/sub/c.png", "c");
  Write("dst/a.png", "old");

  // The destination already exists, so the trees are merged: a.png is replaced while b.txt and sub
  // are added.
  FileUtils::CopyDirectory(P("src"), P("dst"));
  EXPECT_EQ(Tree("dst"), (std::vector<std::string>{"a.png", "b.txt", "sub/", "sub/c.png"}));
  EXPECT_EQ(Read("dst/a.png"), "a");

  // The suffix leaves out b.txt, and the last argument decides whether subfolders are visited.
  // With false, not even an empty "sub/" is made.
  FileUtils::CopyDir(P("src"), P("pngs"), "png", false);
  EXPECT_EQ(Tree("pngs"), (std::vector<std::string>{"a.png"}));
  FileUtils::CopyDir(P("src"), P("pngsDeep"), "png", true);
  EXPECT_EQ(Tree("pngsDeep"), (std::vector<std::string>{"a.png", "sub/", "sub/c.png"}));

  // A destination inside the source would feed the copy with its own output. Both this case and
  // the source as its own destination are refused with one error each.
  FileUtils::CopyDirectory(P("src"), P("src/sub/inner"));
  FileUtils::CopyDir(P("src"), P("src"), "png", true);
  EXPECT_EQ(log_.Count(LogType::Error), 2u);
  // The unchanged tree shows that the refusal comes before sub/inner is created.
  EXPECT_EQ(Tree("src"), (std::vector<std::string>{"a.png", "b.txt", "sub/", "sub/c.png"}));

  FileUtils::CopyDirectory(P("absent"), P("nothing"));
  EXPECT_FALSE(fs::exists(P("nothing")));
}

TEST_F(FileUtilsTest, DeletingAndClearingFoldersNeverFollowsLinks) {
  Write("keep/precious.txt", "p");
  Write("doomed/a.txt", "a");
  Write("doomed/sub/b.txt", "b");
  // The link leads out of the doomed folder. A delete that followed it would take precious.txt
  // along, which the later Read checks would reveal.
  fs::create_directory_symlink(P("keep"), P("doomed/link"));

  FileUtils::ClearFolder(P("doomed"));
  EXPECT_TRUE(fs::is_directory(P("doomed")));
  EXPECT_TRUE(FileUtils::IsDirIsEmpty(P("doomed")));
  EXPECT_EQ(Read("keep/precious.txt"), "p");

  // Filled again, link included, so that ClearDirectory faces the same trap as ClearFolder.
  Write("doomed/x/y.txt", "y");
  fs::create_directory_symlink(P("keep"), P("doomed/link"));
  EXPECT_FALSE(FileUtils::IsDirIsEmpty(P("doomed")));
  FileUtils::ClearDirectory(P("doomed"));
  EXPECT_TRUE(FileUtils::IsDirIsEmpty(P("doomed")));
  EXPECT_EQ(Read("keep/precious.txt"), "p");

  FileUtils::RemoveDirectory(P("doomed"));
  FileUtils::DeleteFolder(P("doomed"));  // absent now: nothing
  EXPECT_FALSE(fs::exists(P("doomed")));
  FileUtils::CreateDirectory(P("made/twice"));
  // The folder exists by now, and creating it a second time must do no harm.
  FileUtils::CreateFolder(P("made/twice"));
  EXPECT_TRUE(fs::is_directory(P("made/twice")));
}

}  // namespace
}  // namespace Vantor
