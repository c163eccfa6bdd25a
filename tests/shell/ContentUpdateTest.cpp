#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "assets/ResourceModule.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/ContentList.h"
#include "platform/assets/RemoteFetcher.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Files.h"
#include "shell/DownloadFileState.h"

namespace Vantor::test {
namespace {

namespace fs = std::filesystem;
using platform::LogType;

// Serve packs the text under this location and the tests load it by the same string, so the two
// uses must stay equal.
constexpr const char* kExtra = "Assets/GameResources/Config/HotFix/extra.txt";
constexpr const char* kVersionFile = "PackageManifest_DefaultPackage.version";

// A content server folder of the next version: the gem templates as they ship (the same file, never
// downloaded) and, when asked, one more bundle with a text. The scripted fetcher in front of the web
// requests lets a test fail what it wants.
class ContentUpdateTest : public ShellTest {
 protected:
  // The fetcher has to be in place before a test loads the launcher scene, or the first requests
  // would bypass it. The server folder is only named here; Serve creates it.
  ContentUpdateTest() {
    work_ = fs::path(dataRoot()) / "server";
    fetcher_ = std::make_shared<platform::ScriptedFetcher>();
    platform::AssetSystem::SetFetcher(fetcher_);
  }

  /// Packs the version and lays it out under <work>/srv/Android; `withExtra` adds the text bundle, and
  /// `shipExtra` false leaves its file off the server. Gives the content root.
  std::string Serve(const std::string& version, bool withExtra, bool shipExtra = true) {
    // A second call starts from an empty folder, because fs::copy_file below throws when its
    // target already exists.
    fs::remove_all(work_);
    fs::create_directories(work_ / "content");
    // Written whether or not the extra bundle is wanted; only the list below decides if it gets
    // packed.
    EXPECT_TRUE(platform::WriteFileAtomically(work_ / "content/extra.txt", std::string_view("the extra text")));
    std::string list = R"({"package": "DefaultPackage", "version": ")" + version + R"(", "bundles": [
      {"name": "gem_prefabs", "tags": ["prefab"],
       "folders": [{"source": "@src/Assets/ArtRes/Gem/Prefab", "location": "Assets/ArtRes/Gem/Prefab"}]})";
    // The list so far leaves its "bundles" array open, so this part begins with a comma and the
    // "]}" after it closes both forms.
    if (withExtra)
      list +=
          R"(, {"name": "extra", "files": [{"source": "extra.txt", "location": ")" + std::string(kExtra) + R"("}]})";
    list += "]}";
    EXPECT_TRUE(platform::WriteFileAtomically(work_ / "content/content.json", list));
    std::string error;
    auto build = platform::ContentList::Load(work_ / "content/content.json", work_ / "content",
                                             {{"src", SourceDir() / "content"}}, true, &error);
    EXPECT_TRUE(build) << error;
    auto manifest = platform::ContentPacker::Pack(*build, work_ / "out", &error);
    EXPECT_TRUE(manifest) << error;
    fs::create_directories(work_ / "srv/Android");
    for (const auto& entry : fs::directory_iterator(work_ / "out/DefaultPackage")) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 can match only at the start, so this is a prefix test on the
      // bundle's packed name. The file stays in out/, from where a test can still put it on the
      // server later.
      if (!shipExtra && name.rfind("extra_", 0) == 0) continue;
      fs::copy_file(entry.path(), work_ / "srv/Android" / name);
    }
    // The extra bundle is listed last, hence back(). The manifest is tested again because a failed
    // EXPECT above only records the failure and runs on; ASSERT would not compile in a function
    // that returns a string.
    if (manifest && withExtra) extraBundle_ = manifest->bundleList.back();
    const std::string root = "file://" + (work_ / "srv").string();
    // The root goes in without "/Android", which the requests add themselves: the version file is
    // asked for at root + "/Android/" + its name.
    sdk_->config["application.develop.remote_res_url"] = root;
    return root;
  }

  // Matches any part of the address, so ".json" counts every such file. Requests that fail count
  // too: two scripted failures and one success give 3.
  int Requests(const std::string& part) const {
    int count = 0;
    for (const std::string& url : fetcher_->requests()) count += url.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  fs::path work_;
  // Shared with the asset system; the test keeps its own handle to script failures and to read the
  // requests.
  std::shared_ptr<platform::ScriptedFetcher> fetcher_;
  // Filled only when Serve was called with the extra bundle. Its fileName is the file's name both
  // on the server and in the cache.
  platform::BundleDesc extraBundle_;
};

TEST_F(ContentUpdateTest, AVersionRequestThatFailsTwiceShowsTwoBoxesAndTheThirdGoesOn) {
  const std::string root = Serve("1-0-0-1", false);  // the same version: nothing to update
  // Each attempt makes one request, so the two failures use up the first try and the first retry,
  // and the third request gets through.
  fetcher_->FailNext(root + "/Android/" + kVersionFile, 2, "no route to host");
  LoadLauncherScene();
  ASSERT_TRUE(StepUntil([] { return BoxShown(); }));
  EXPECT_EQ(CurrentStateKey(), "UpdateVersion");
  EXPECT_TRUE(log_.Contains(LogType::Error,
                            "UpdatePackageVersion error:Failed to get the package version of "
                            "DefaultPackage: no route to host"));
  EXPECT_EQ(TextAt("ConfirmPopup/content/PopupWindowBase/PopupTitle"), "Update failed");
  EXPECT_EQ(TextAt("Bottom/Tip"), "Checking the game version...");
  // A second of frames with no button pressed must change neither the state nor the number of
  // requests.
  Step(0.1f, 10);
  EXPECT_EQ(CurrentStateKey(), "UpdateVersion") << "the job waits for the player";
  EXPECT_EQ(Requests(kVersionFile), 1) << "the fallback is the main server again, and it is not asked twice";

  Press("okBtn");
  // Checked before any frame runs: the press itself closes the box, so the wait that follows can
  // only end on a new one.
  EXPECT_FALSE(BoxShown());
  ASSERT_TRUE(StepUntil([] { return BoxShown(); }));
  EXPECT_EQ(Lines("UpdatePackageVersion error:").size(), 2u);
  Press("okBtn");
  ASSERT_TRUE(RunUntilState("Login"));
  EXPECT_EQ(Lines("UpdatePackageVersion error:").size(), 2u);
  EXPECT_EQ(Requests(kVersionFile), 3);
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(log_.Contains(LogType::Log, "下载完成!!!"));
}

TEST_F(ContentUpdateTest, ANewerVersionWithNothingToFetchGoesToDownloadOverWithoutProgress) {
  Serve("1-0-0-2", false);
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Login"));
  EXPECT_LT(IndexOf("Updated package Version : 1-0-0-2"), IndexOf("更新资源清单！！！"));
  EXPECT_LT(IndexOf("更新资源清单！！！"), IndexOf("创建补丁下载器"));
  EXPECT_LT(IndexOf("创建补丁下载器"), IndexOf("Not found any download files !"));
  EXPECT_LT(IndexOf("Not found any download files !"), IndexOf("下载完成!!!"));
  // -1 means the line was never logged: with no file to fetch, the download's start and its
  // progress are skipped altogether.
  EXPECT_EQ(IndexOf("开始下载更新文件！"), -1);
  EXPECT_EQ(IndexOf("正在更新"), -1);
  EXPECT_EQ(ResourceModule::Instance()->GetPackageVersion(), "1-0-0-2");
  EXPECT_EQ(ResourceModule::Instance()->PackageVersion, "1-0-0-2");
  EXPECT_EQ(ErrorsBesidesTheLogin(), std::vector<std::string>{});
}

TEST_F(ContentUpdateTest, ADownloadShowsItsTipAndBarAndTheFileLoadsAfterwards) {
  Serve("1-0-0-2", true);
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Download"));
  EXPECT_TRUE(log_.Contains(LogType::Log, "Found total 1 files that need download ！"));
  ASSERT_TRUE(RunUntilState("Login"));
  // One small file: the last progress report is the whole file, 0.3 + 0.5 of the bar.
  EXPECT_EQ(Lines("正在更新，已更新 1/1 (100.00%) 已更新大小 0.0MB/0.0MB 当前网速 ").size(), 1u);
  // A lower bound, since the bar is read only after the download state has been left.
  EXPECT_GE(Screen()->progressBar->value(), 0.8f);
  EXPECT_LT(IndexOf("开始下载更新文件！"), IndexOf("下载完成!!!"));
  EXPECT_EQ(TextAt("Bottom/Tip"), "Connecting") << "the login's tip follows";
  auto handle = platform::AssetSystem::DefaultPackage()->LoadAssetSync(kExtra);
  ASSERT_EQ(handle->status(), platform::OperationStatus::Succeed) << handle->lastError();
  EXPECT_EQ(handle->GetAssetObject<platform::TextAsset>()->text(), "the extra text");

  // A report of the second of four files, a quarter of 4 MiB: the tip's four figures and the bar's share.
  auto* download = dynamic_cast<DownloadFileState*>(GameStateMachineMgr::Existing()->machine()->GetState("Download"));
  ASSERT_NE(download, nullptr);
  // Called by hand while the machine is already past this state. 1048576 of 4194304 bytes is 0.25,
  // so the bar stands at 0.3 + 0.5 x 0.25 = 0.425, and its label shows 42%.
  download->OnDownloadProgressCallback(4, 1, 4 * 1048576, 1048576);
  EXPECT_EQ(TextAt("Bottom/Tip"), "Downloading new content: file 1 of 4, 1.0 MB of 4.0 MB");
  EXPECT_FLOAT_EQ(Screen()->progressBar->value(), 0.425f);
  EXPECT_EQ(TextAt("Bottom/Slider/Text"), "42%");
}

TEST_F(ContentUpdateTest, AFileThatFailsShowsTheBoxWhoseOkCountsTheFilesAgain) {
  // The manifest still lists the extra bundle though its file is absent, so the version and
  // manifest steps pass and only the download fails.
  Serve("1-0-0-2", true, false);
  LoadLauncherScene();
  ASSERT_TRUE(StepUntil([] { return BoxShown(); }));
  EXPECT_EQ(CurrentStateKey(), "Download");
  EXPECT_EQ(TextAt("ConfirmPopup/content/PopupWindowBase/PopupTitle"),
            "Check Resources Update Failed, Click OK to Retry");
  EXPECT_EQ(TextAt("ConfirmPopup/content/contextDes"), "Tips");
  // The baseline for the count after OK: a second such line shows that the downloader was made
  // anew.
  EXPECT_EQ(Lines("创建补丁下载器").size(), 1u);

  // The file reaches the server meanwhile; OK goes back to counting the files.
  fs::copy_file(work_ / "out/DefaultPackage" / extraBundle_.fileName, work_ / "srv/Android" / extraBundle_.fileName);
  Press("okBtn");
  EXPECT_EQ(CurrentStateKey(), "CreateDownload");
  EXPECT_EQ(Lines("创建补丁下载器").size(), 2u);
  ASSERT_TRUE(RunUntilState("Login"));
  EXPECT_FALSE(BoxShown());
}

TEST_F(ContentUpdateTest, AVersionThatNeedsANewerProgramShowsTheStoreBoxAndTheStartUpEnds) {
  // The first number moves from 1 to 2, where the other tests raise only the last one; that leads
  // to the store box instead of a download.
  Serve("2-0-0-0", false);
  LoadLauncherScene();
  ASSERT_TRUE(StepUntil([] { return BoxShown(); }));
  EXPECT_EQ(TextAt("ConfirmPopup/content/PopupWindowBase/PopupTitle"), "A new version of the game is available");
  EXPECT_EQ(TextAt("ConfirmPopup/content/contextDes"),
            "The game could not be brought up to date. Please check your connection and try again.");
  Press("okBtn");
  // Three seconds after OK the state is still the same, so this box does not start a retry.
  Step(0.1f, 30);
  EXPECT_EQ(CurrentStateKey(), "UpdateVersion");
  EXPECT_EQ(Requests(".hash"), 0) << "no manifest is asked for";
  EXPECT_EQ(Requests(".json"), 0);
}

TEST_F(ContentUpdateTest, AnUnreachableRootShowsTheRetryBox) {
  // Serve is not called, so this folder does not exist and the request fails by itself, without a
  // scripted failure.
  sdk_->config["application.develop.remote_res_url"] = "file://" + (work_ / "nowhere").string();
  LoadLauncherScene();
  ASSERT_TRUE(StepUntil([] { return BoxShown(); }));
  EXPECT_EQ(CurrentStateKey(), "UpdateVersion");
  EXPECT_EQ(TextAt("ConfirmPopup/content/PopupWindowBase/PopupTitle"), "Update failed");
}

TEST_F(ContentUpdateTest, WithoutNetworkTheBoxEntersTheVersionCheckAnew) {
  sdk_->network = false;
  LoadLauncherScene();
  ASSERT_TRUE(StepUntil([] { return BoxShown(); }));
  EXPECT_EQ(CurrentStateKey(), "UpdateVersion");
  // The version check logs this line, so its absence shows that the missing network stopped the
  // state before the check.
  EXPECT_EQ(IndexOf("检查版本"), -1);
  // The network has to be back before OK is pressed, because the press enters the state again at
  // once; the log line is looked for without another frame.
  sdk_->network = true;
  Press("okBtn");
  EXPECT_GE(IndexOf("检查版本"), 0);
  EXPECT_TRUE(RunUntilState("Login"));
}

TEST_F(ContentUpdateTest, APackageThatFailsToStartShowsTheTwoButtonBoxWhoseOkStartsItAgain) {
  LoadLauncherScene();
  Step();
  // An ASSERT, because destroying the asset system only has the wanted effect while this state is
  // still waiting.
  ASSERT_EQ(CurrentStateKey(), "Patch");
  // The asset system goes away while "Patch" waits its 0.1 s: the package cannot be made.
  platform::AssetSystem::Destroy();
  ASSERT_TRUE(StepUntil([] { return BoxShown(); }));
  EXPECT_EQ(CurrentStateKey(), "Patch");
  EXPECT_EQ(TextAt("ConfirmPopup/content/PopupWindowBase/PopupTitle"), "");
  EXPECT_EQ(TextAt("ConfirmPopup/content/contextDes"),
            "The game could not be brought up to date. Please check your connection and try again.");
  EXPECT_EQ(TextAt("ConfirmPopup/content/Btn/okBtn/Text"), "Confirm");
  EXPECT_EQ(TextAt("ConfirmPopup/content/Btn/cancelBtn/Text"), "Cancle");
  EXPECT_GE(log_.Count(LogType::Error), 1u);

  Press("cancelBtn");
  EXPECT_TRUE(platform::Application::isQuitRequested());
  // The quit request is static and would outlast this test. Cancel leaves the box up, so OK can
  // still be pressed in it.
  platform::Application::ResetQuitRequest();
  Press("okBtn");
  EXPECT_FALSE(BoxShown());
  ASSERT_TRUE(RunUntilState("Login"));
  EXPECT_EQ(ResourceModule::Instance()->GetPackageVersion(), "1-0-0-1");
}

TEST_F(ContentUpdateTest, ABundleThatNoLongerMatchesItsManifestIsNeverLoaded) {
  Serve("1-0-0-2", true);
  // Even a package that checks no more than the sizes of its cached files.
  ResourceModule::Instance()->VerifyLevel = platform::VerifyLevel::Low;
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Login"));
  auto package = platform::AssetSystem::DefaultPackage();
  const fs::path cached = package->cacheFilesRoot() / extraBundle_.fileName;
  auto bytes = platform::ReadWholeFileBytes(cached);
  ASSERT_TRUE(bytes.has_value());
  // XOR with a value other than zero always changes the byte, while the length stays, so a check
  // of sizes alone cannot notice it.
  bytes->back() ^= 0x5A;  // the same size, another content
  ASSERT_TRUE(platform::WriteFileAtomically(cached, *bytes));

  // The first load of this text in the test, made after the cached file was altered. The load
  // itself must find the mismatch and remove the file.
  auto handle = package->LoadAssetSync(kExtra);
  EXPECT_EQ(handle->status(), platform::OperationStatus::Failed);
  EXPECT_NE(handle->lastError().find("does not match its manifest"), std::string::npos) << handle->lastError();
  EXPECT_FALSE(fs::exists(cached)) << "the next download replaces it";
}

}  // namespace
}  // namespace Vantor::test
