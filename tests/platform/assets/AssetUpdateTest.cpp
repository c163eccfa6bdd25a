#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AssetTestFixture.h"
#include "TestHttpServer.h"
#include "platform/assets/ContentList.h"
#include "platform/assets/RemoteFetcher.h"
#include "platform/assets/ResourceDownloaderOperation.h"
#include "platform/assets/TextAsset.h"
#include "platform/crypto/Md5.h"

namespace Vantor::platform::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPatch = "Assets/GameResources/Config/HotFix/patch.txt";

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The content server's next version: the gem templates as they ship (same file, so never downloaded) and
// one new bundle with a patch text.
class AssetUpdateTest : public AssetTest {
 protected:
  // Each step reads what the one before wrote: sources and list, then the loaded list, then the
  // packed files, then the server folder.
  AssetUpdateTest() {
    work_ = fs::path(dataRoot()) / "server-work";
    fs::create_directories(work_ / "content");
    WriteFileAtomically(work_ / "content/patch.txt", std::string_view("patched text"));
    // "@src/" points at the root handed to Load below, while "patch.txt" is relative to the
    // content folder. PatchBundle() relies on the order of the two bundles.
    WriteFileAtomically(work_ / "content/content.json", std::string_view(R"({
      "package": "DefaultPackage", "version": "1-0-0-2",
      "bundles": [
        {"name": "gem_prefabs", "tags": ["prefab"],
         "folders": [{"source": "@src/Assets/ArtRes/Gem/Prefab", "location": "Assets/ArtRes/Gem/Prefab"}]},
        {"name": "patch", "files": [{"source": "patch.txt", "location": "Assets/GameResources/Config/HotFix/patch.txt"}]}
      ]})"));
    std::string error;
    // With true a file name that is not UTF-8 fails the load; with false it would be skipped with
    // a warning.
    auto build = ContentList::Load(work_ / "content/content.json", work_ / "content",
                                   {{"src", SourceDir() / "content"}}, true, &error);
    EXPECT_TRUE(build) << error;
    auto manifest = ContentPacker::Pack(*build, work_ / "out", &error);
    EXPECT_TRUE(manifest) << error;
    v2_ = *manifest;
    // The server's layout: <host>/Android/<file>.
    fs::create_directories(work_ / "srv/Android");
    // Pack writes into a folder named after the package. The file names are kept as they are,
    // because requests ask for the names the manifest gives.
    for (const auto& entry : fs::directory_iterator(work_ / "out/DefaultPackage"))
      fs::copy_file(entry.path(), work_ / "srv/Android" / entry.path().filename());
  }

  // The second address is left empty here; a test that needs a fallback replaces remoteServices on
  // the returned parameters.
  InitializeParameters Host(const std::string& host) {
    InitializeParameters p;
    p.playMode = PlayMode::Host;
    p.decryptionServices = std::make_shared<FrontPadDecryption>();
    p.remoteServices = std::make_shared<HostRemoteServices>(host, "");
    return p;
  }
  std::string FileHost() { return "file://" + (work_ / "srv").string(); }
  // Index 1 because "patch" is the second bundle in content.json; a bundle put before it there
  // would shift this.
  const BundleDesc& PatchBundle() const { return v2_.bundleList[1]; }

  fs::path work_;
  // Expected file names and sizes are taken from this manifest, so the tests hold no packed names
  // or sizes of their own.
  PackageManifest v2_;
};

TEST_F(AssetUpdateTest, HostModeUpdatesFromTheServerAndRetriesAFailedDownload) {
  int patchRequests = 0;
  TestHttpServer server(TestHttpServer::Mode::Answer, [&](const HttpExchange& exchange) {
    // Drops the query: "/Android/a.version?1" becomes "/Android/a.version". Without a '?' find
    // returns npos and substr keeps the whole path.
    std::string path = exchange.path.substr(0, exchange.path.find('?'));
    const std::string prefix = "/Android/";
    if (path.rfind(prefix, 0) != 0) return HttpReply{404, "Not Found", {}, ""};
    const std::string name = path.substr(prefix.size());
    // The name is tested first, so only patch requests are counted. Requests 1 and 2 get a 500 and
    // the third falls through to the file.
    if (name.rfind("patch_", 0) == 0 && ++patchRequests <= 2) return HttpReply{500, "Internal Server Error", {}, ""};
    // The name is checked before it is joined to the folder, so a request cannot read a file
    // outside it.
    auto body = IsSafeFileName(name) ? ReadWholeFile(work_ / "srv/Android" / name) : std::nullopt;
    if (!body) return HttpReply{404, "Not Found", {}, ""};
    return HttpReply{200, "OK", {}, *body};
  });
  ASSERT_TRUE(server.listening());
  // StepUntil calls this before each frame, so that the server gets its turn while the package
  // waits for an answer.
  auto pump = [&] { server.Step(); };

  // Start gets no pump, so the package has to come up from the built-in content without the server
  // being stepped.
  auto package = Start(Host(server.Url("")));
  EXPECT_EQ(package->GetPackageVersion(), "1-0-0-1");  // built in
  EXPECT_FALSE(package->CheckLocationValid(kPatch));

  auto version = package->UpdatePackageVersionAsync(true, 10);
  ASSERT_TRUE(StepUntil([&] { return version->isDone(); }, pump));
  ASSERT_EQ(version->status(), OperationStatus::Succeed) << version->error();
  EXPECT_EQ(version->packageVersion(), "1-0-0-2");
  EXPECT_NE(server.exchanges().back().path.find("PackageManifest_DefaultPackage.version?"), std::string::npos);

  // Switches the package to the new manifest in memory and on success makes its locations valid;
  // SavePackageVersion further down is what the restart relies on.
  auto manifest = package->UpdatePackageManifestAsync(version->packageVersion(), false, 10);
  ASSERT_TRUE(StepUntil([&] { return manifest->isDone(); }, pump));
  ASSERT_EQ(manifest->status(), OperationStatus::Succeed) << manifest->error();
  EXPECT_EQ(package->GetPackageVersion(), "1-0-0-2");
  EXPECT_TRUE(package->CheckLocationValid(kPatch));
  // Being listed and being present are separate: the patch is a valid location whose bundle is
  // still remote, while the gem bundle is the same file as the built-in one.
  EXPECT_TRUE(package->IsNeedDownloadFromRemote(kPatch));
  EXPECT_FALSE(package->IsNeedDownloadFromRemote("Assets/ArtRes/Gem/Prefab/Gemstone.prefab"));
  EXPECT_EQ(package->LoadAssetSync(kPatch)->status(), OperationStatus::Failed);  // not here yet

  // The second argument is the number of retries. Three retries allow four tries, enough for the
  // two 500 replies and the success on the third.
  auto downloader = package->CreateResourceDownloader(2, 3, 10);
  ASSERT_EQ(downloader->TotalDownloadCount(), 1);  // the templates ship with the program
  EXPECT_EQ(downloader->TotalDownloadBytes(), PatchBundle().fileSize);
  std::vector<std::string> errors;
  // Starts at -1 so that a progress callback that never came cannot pass for a real byte count.
  int64_t lastBytes = -1;
  bool over = false;
  // Called for a file only once its retries are used up, so the two failed tries must leave this
  // list empty.
  downloader->OnDownloadErrorCallback = [&](const std::string& file, const std::string&) { errors.push_back(file); };
  downloader->OnDownloadProgressCallback = [&](int32_t total, int32_t, int64_t, int64_t bytes) {
    EXPECT_EQ(total, 1);
    lastBytes = bytes;
  };
  downloader->OnDownloadOverCallback = [&](bool succeed) { over = succeed; };
  // The callbacks are set before this call so that none of their events is missed.
  downloader->BeginDownload();
  ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }, pump));
  ASSERT_EQ(downloader->status(), OperationStatus::Succeed) << downloader->error();
  EXPECT_EQ(patchRequests, 3);  // failed twice, then arrived
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(over);
  EXPECT_EQ(lastBytes, PatchBundle().fileSize);
  EXPECT_EQ(downloader->CurrentDownloadCount(), 1);
  EXPECT_TRUE(fs::exists(package->cacheFilesRoot() / PatchBundle().fileName));

  auto patch = package->LoadAssetSync(kPatch);
  ASSERT_EQ(patch->status(), OperationStatus::Succeed) << patch->lastError();
  EXPECT_EQ(patch->GetAssetObject<TextAsset>()->text(), "patched text");
  EXPECT_EQ(package->LoadAssetSync("Assets/ArtRes/Gem/Prefab/Gemstone.prefab")->status(), OperationStatus::Succeed);

  // The saved version is the one the next start uses, without asking the server.
  EXPECT_TRUE(package->SavePackageVersion());
  // With the server stopped, the old package gone and the next address a port where no server is
  // expected, version 1-0-0-2 can only come from disk.
  server.Stop();
  AssetSystem::DestroyPackage("DefaultPackage");
  package = Start(Host("http://127.0.0.1:1"));
  EXPECT_EQ(package->GetPackageVersion(), "1-0-0-2");
  EXPECT_EQ(package->LoadAssetSync(kPatch)->status(), OperationStatus::Succeed);

  // Cache files the manifest in use does not list go; listed ones stay.
  WriteFileAtomically(package->cacheFilesRoot() / "old_0123.bundle", std::string_view("old"));
  // Exactly one file may go: the stray bundle written just above. The patch bundle is listed in
  // the manifest and has to survive.
  auto clear = package->ClearUnusedCacheFilesAsync();
  ASSERT_TRUE(StepUntil([&] { return clear->isDone(); }));
  EXPECT_EQ(clear->removedCount(), 1);
  EXPECT_TRUE(fs::exists(package->cacheFilesRoot() / PatchBundle().fileName));
}

// A downloaded bundle whose bytes differ from its manifest entry is refused on every try and never cached;
// a cached file damaged later is refused when opened and removed.
TEST_F(AssetUpdateTest, BundlesThatDoNotMatchTheirManifestAreRefused) {
  auto fetcher = std::make_shared<ScriptedFetcher>();
  AssetSystem::SetFetcher(fetcher);
  auto package = Start(Host(FileHost()));
  // The version is given directly, so no version request shows up among the counted ones.
  auto manifest = package->UpdatePackageManifestAsync("1-0-0-2", false, 10);
  ASSERT_TRUE(StepUntil([&] { return manifest->isDone(); }));
  ASSERT_EQ(manifest->status(), OperationStatus::Succeed) << manifest->error();

  auto good = *ReadWholeFileBytes(work_ / "srv/Android" / PatchBundle().fileName);
  auto tampered = good;
  // XOR with a nonzero value always changes the byte, and the length stays the same, so a size
  // comparison alone would not notice it.
  tampered[tampered.size() - 2] ^= 0x5A;
  fetcher->ReplaceBody("patch_", tampered);
  // Two retries make three tries in all, each receiving the tampered body.
  auto downloader = package->CreateResourceDownloader(1, 2, 10);
  std::vector<std::string> errors;
  downloader->OnDownloadErrorCallback = [&](const std::string& file, const std::string& error) {
    errors.push_back(file);
    EXPECT_NE(error.find("does not match its manifest"), std::string::npos) << error;
  };
  downloader->BeginDownload();
  ASSERT_TRUE(StepUntil([&] { return downloader->isDone(); }));
  EXPECT_EQ(downloader->status(), OperationStatus::Failed);
  // Three failed tries still give a single callback for the file.
  EXPECT_EQ(errors, std::vector<std::string>{PatchBundle().fileName});
  EXPECT_EQ(fetcher->requests().size(), 2u + 3u);  // hash, manifest, then three tries
  EXPECT_FALSE(fs::exists(package->cacheFilesRoot() / PatchBundle().fileName));

  // From file:// the right bytes arrive; then the cached copy is damaged in place.
  fetcher->Clear();
  // No retries: with the scripted body cleared, the first try has to deliver the right bytes.
  auto retry = package->CreateResourceDownloader(1, 0, 10);
  retry->BeginDownload();
  ASSERT_TRUE(StepUntil([&] { return retry->isDone(); }));
  ASSERT_EQ(retry->status(), OperationStatus::Succeed) << retry->error();
  const fs::path cached = package->cacheFilesRoot() / PatchBundle().fileName;
  // Same length and name as the good file, so only a check of the contents on opening can refuse
  // it.
  WriteFileAtomically(cached, tampered);
  auto load = package->LoadAssetSync(kPatch);
  EXPECT_EQ(load->status(), OperationStatus::Failed);
  EXPECT_NE(load->lastError().find("does not match its manifest"), std::string::npos) << load->lastError();
  EXPECT_FALSE(fs::exists(cached));
  // Since the refused file was removed, the bundle counts as missing again and can be downloaded
  // anew.
  EXPECT_TRUE(package->IsNeedDownloadFromRemote(kPatch));
}

TEST_F(AssetUpdateTest, ADamagedManifestLeavesTheVersionInUse) {
  const std::string json = *ReadWholeFile(work_ / "srv/Android/PackageManifest_DefaultPackage_1-0-0-2.json");
  std::string escaping = json;
  const std::string fileName = PatchBundle().fileName;
  // The search includes the quotes around the name, hence the 2 added to the length being
  // replaced.
  escaping.replace(escaping.find("\"" + fileName + "\""), fileName.size() + 2, "\"../../escape.bundle\"");
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> replies;  // url part, body
    const char* error;
  };
  // The truncated manifest meets the genuine hash and fails the digest. The escaping one brings a
  // hash computed over its own text, so it passes the digest and must be stopped by the check of
  // its file names.
  const Case cases[] = {
      {"truncated", {{".json", json.substr(0, json.size() / 2)}}, "does not match its MD5 file"},
      {"bad MD5 file", {{".hash", "not a digest"}}, "bad MD5 file"},
      {"escaping file name",
       {{".json", escaping}, {".hash", Md5::ToHex(Md5::Hash(escaping), false)}},
       "cannot be used"},
  };
  auto fetcher = std::make_shared<ScriptedFetcher>();
  AssetSystem::SetFetcher(fetcher);
  // One package serves all the cases, so a failed update that changed its state would also show in
  // the next case.
  auto package = Start(Host(FileHost()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the replies of the case before; a truncated manifest left in place would otherwise mix
    // with the next case's hash.
    fetcher->Clear();
    for (const auto& [part, body] : c.replies) fetcher->ReplaceBody(part, Bytes(body));
    auto update = package->UpdatePackageManifestAsync("1-0-0-2", true, 10);
    ASSERT_TRUE(StepUntil([&] { return update->isDone(); }));
    EXPECT_EQ(update->status(), OperationStatus::Failed);
    EXPECT_NE(update->error().find(c.error), std::string::npos) << update->error();
    EXPECT_EQ(package->GetPackageVersion(), "1-0-0-1");
    EXPECT_TRUE(package->CheckLocationValid("Assets/Config/DataConfig/data_config.json"));
    // A failed update must not record a version, or the next start would pick it up.
    EXPECT_FALSE(fs::exists(package->manifestFilesRoot() / "PackageManifest_DefaultPackage.version"));
  }
  // A server version that could climb out of the manifest folder is refused too.
  fetcher->Clear();
  // The version becomes part of a file name, as in PackageManifest_DefaultPackage_1-0-0-2.json, so
  // "../" in it would change the folder.
  fetcher->ReplaceBody(".version", Bytes("../../1-0-0-9\n"));
  auto version = package->UpdatePackageVersionAsync(false, 10);
  ASSERT_TRUE(StepUntil([&] { return version->isDone(); }));
  EXPECT_EQ(version->status(), OperationStatus::Failed);
}

// Scripted outcomes: a failed version request goes to the fallback address; failing both ends the request.
TEST_F(AssetUpdateTest, VersionRequestsFallBackToTheSecondAddress) {
  struct Case {
    int32_t failures;
    OperationStatus status;
  };
  // One failure hits only the first address and the second answers; two failures use up both.
  for (const Case c : {Case{1, OperationStatus::Succeed}, Case{2, OperationStatus::Failed}}) {
    SCOPED_TRACE(c.failures);
    auto fetcher = std::make_shared<ScriptedFetcher>();
    fetcher->FailNext(".version", c.failures);
    AssetSystem::SetFetcher(fetcher);
    InitializeParameters p = Host(FileHost());
    // The added "/." leads to the same folder but is spelled differently, so the fallback can
    // serve the same files and still be told apart in the request list.
    p.remoteServices = std::make_shared<HostRemoteServices>(FileHost(), FileHost() + "/.");
    auto package = Start(p);
    auto version = package->UpdatePackageVersionAsync(false, 10);
    ASSERT_TRUE(StepUntil([&] { return version->isDone(); }));
    EXPECT_EQ(version->status(), c.status) << version->error();
    // Two requests in both cases: the fallback is tried once and nothing is retried after it.
    ASSERT_EQ(fetcher->requests().size(), 2u);
    EXPECT_NE(fetcher->requests()[1].find("/./Android/"), std::string::npos);
    if (c.status == OperationStatus::Succeed)
      EXPECT_EQ(version->packageVersion(), "1-0-0-2");
    else
      EXPECT_NE(version->error().find("Scripted failure"), std::string::npos);
    // Frees the name, since the next round creates a package called the same.
    AssetSystem::DestroyPackage("DefaultPackage");
  }
}

// Built-in bundles are checked as well: a damaged file in the built-in folder is refused.
TEST_F(AssetUpdateTest, ATamperedBuiltinBundleIsRefused) {
  const PackageManifest& shipped = [&]() -> const PackageManifest& {
    static PackageManifest m = *PackageManifest::FromJson(
        *ReadWholeFile(BuiltinDir() / "bundles/DefaultPackage/PackageManifest_DefaultPackage_1-0-0-1.json"), nullptr);
    return m;
  }();
  // The test rests on the first shipped bundle being the one that holds data_config.json;
  // otherwise the load below would not meet the damage.
  const std::string configFile = shipped.bundleList[0].fileName;
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> change;
  };
  // The first change keeps the size and alters the contents, the second adds one byte, and the
  // third cuts the file to its first 32 bytes.
  const Case cases[] = {
      {"flipped byte", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x01; }},
      {"extra byte", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"front pad only", [](std::vector<uint8_t>& b) { b.resize(32); }},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case damages its own copy, builtin0 to builtin2, so neither the build's output nor the
    // next case is touched.
    const fs::path root = work_ / ("builtin" + std::to_string(index++));
    fs::copy(BuiltinDir() / "bundles", root, fs::copy_options::recursive);
    auto bytes = *ReadWholeFileBytes(root / "DefaultPackage" / configFile);
    c.change(bytes);
    WriteFileAtomically(root / "DefaultPackage" / configFile, bytes);
    InitializeParameters p = Offline();
    p.buildinRootDirectory = root.string();
    // Starting succeeds in spite of the damage, which is found only when the bundle is opened.
    auto package = Start(p);
    auto load = package->LoadAssetSync("Assets/Config/DataConfig/data_config.json");
    EXPECT_EQ(load->status(), OperationStatus::Failed);
    EXPECT_NE(load->lastError().find("does not match its manifest"), std::string::npos) << load->lastError();
    // The damage stays confined to its bundle: another one in the same package still loads.
    EXPECT_EQ(package->LoadAssetSync("Assets/ArtRes/Gem/Prefab/Gemstone.prefab")->status(), OperationStatus::Succeed);
    AssetSystem::DestroyPackage("DefaultPackage");
  }
}

}  // namespace
}  // namespace Vantor::platform::test
