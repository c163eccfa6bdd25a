// Documents made to break the loaders: each ends in one clear error (or, for effects, in a bounded frame),
// and the frame loop goes on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AssetTestFixture.h"
#include "platform/assets/AssetFactory.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/runtime/Time.h"

namespace Vantor::platform::test {
namespace {

// Depth 2 with "[", "" and "]" gives "[[]]". It loops instead of recursing, so a depth of 100000
// costs no stack here.
std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  // Reserves the exact final length, so the many appends never reallocate.
  text.reserve(static_cast<size_t>(depth) * (open.size() + close.size()) + inner.size());
  for (int i = 0; i < depth; ++i) text += open;
  text += inner;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// The given fields follow a comma and end the object, so they must be at least one JSON member
// without a trailing comma. Of the fixed values, maxParticles is the bound the test checks, and
// the lifetime of 5 seconds keeps particles alive throughout its frames.
std::string Effect(const std::string& fields) {
  return R"({"name": "Effect", "components": [{"type": "ParticleSystem", "fields": {"duration": 1, "loop": true,
      "startLifetime": 5, "maxParticles": 1000, "playOnAwake": true, )" +
         fields + "}}]}";
}

// Turns a single text into a loadable asset, so that a test case needs only a location and a
// document.
class BadDocumentsTest : public AssetTest {
 protected:
  BadDocumentsTest() {
    RegisterRenderComponents();
    // Stands in for the atlas loader with the parser alone. The atlas case looks for a message
    // about "name", which "no atlas" cannot satisfy, so that message has to come from Parse.
    AssetFactory::Register(AssetType::SpriteAtlas,
                           [](const AssetInfo& info, std::vector<uint8_t> bytes, std::string& error) {
                             const std::string text(bytes.begin(), bytes.end());
                             auto atlas = SpriteAtlas::Parse(text, info.assetPath);
                             if (!atlas) error = "no atlas";
                             return std::unique_ptr<Object>(std::move(atlas));
                           });
  }
  // Registration is static and outlives the fixture, so it is undone here for the tests that
  // follow.
  ~BadDocumentsTest() override { AssetFactory::Reset(AssetType::SpriteAtlas); }

  // A simulated package whose content list names one document.
  std::shared_ptr<AssetPackage> PackageOf(const std::string& location, const std::string& text) {
    // The folder is emptied first, so nothing from the case before can be picked up.
    const std::filesystem::path content = std::filesystem::path(dataRoot()) / "content";
    std::filesystem::remove_all(content);
    // The file has no extension because the asset type follows from the location, such as
    // "Assets/gems.spriteatlas". The location goes into the JSON unescaped, so it must hold no
    // quotes or backslashes.
    EXPECT_TRUE(WriteFileAtomically(content / "doc", text));
    EXPECT_TRUE(WriteFileAtomically(content / "content.json",
                                    R"({"package": "DefaultPackage", "version": "1", "bundles": [{"name": "docs",
                                        "files": [{"source": "doc", "location": ")" +
                                        location + R"("}]}]})"));
    InitializeParameters parameters;
    parameters.playMode = PlayMode::EditorSimulate;
    parameters.simulateManifestFilePath = (content / "content.json").string();
    // The fixture has already initialized the system and each case uses the same package name, so
    // it is restarted to drop the earlier package.
    AssetSystem::Destroy();
    AssetSystem::Initialize();
    return Start(parameters);
  }
};

TEST_F(BadDocumentsTest, EachBadDocumentGivesOneErrorAndTheFrameLoopGoesOn) {
  struct Case {
    const char* what;
    std::string location, text;
    std::string error;  // in the one error logged
    bool loads = false;  // a document that loads all the same, its frames bounded
  };
  // The depths lie far beyond the limit of 256, enough to exhaust the stack of a parser that
  // recursed without one. For the numeric fields only the leading 1 is matched, so the check does
  // not depend on how the value is printed.
  const std::vector<Case> cases = {
      {"a template nested 20000 deep", "Assets/deep.prefab",
       Nested(20000, R"({"name": "a", "children": [)", R"({"name": "leaf"})", "]}"), "nested deeper than 256 levels"},
      {"fields nested 100000 deep", "Assets/fields.prefab",
       R"({"name": "p", "components": [{"type": "ParticleSystem", "fields": {"bursts": )" + Nested(100000, "[", "", "]") +
           "}}]}",
       "nested deeper than 256 levels"},
      {"a template named in Latin-1", "Assets/latin1.prefab", "{\"name\": \"caf\xE9\"}", "ill-formed UTF-8"},
      {"an atlas named by a number", "Assets/gems.spriteatlas", R"({"name": 0.5, "sprites": []})",
       "\"name\" is not a text"},
      {"a particle rate of 1e10", "Assets/rate.prefab", Effect(R"("rateOverTime": 1e10)"),
       "field 'rateOverTime' is 1", true},
      {"a burst of 1e8", "Assets/burst.prefab", Effect(R"("rateOverTime": 0, "bursts": [[0, 100000000, 1, 0]])"),
       "field 'bursts' is 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto package = PackageOf(c.location, c.text);
    // Cleared after the package has started, so that only errors from the load and the frames
    // after it are counted.
    log_.Clear();
    auto handle = package->LoadAssetAsync(c.location);
    ASSERT_TRUE(StepUntil([&] { return handle->isDone(); }));
    if (!c.loads) {
      EXPECT_EQ(handle->status(), OperationStatus::Failed);
    } else {
      ASSERT_EQ(handle->status(), OperationStatus::Succeed) << handle->lastError();
      SceneObject* effect = handle->InstantiateSync();
      ASSERT_NE(effect, nullptr);
      auto* system = effect->GetComponent<ParticleSystem>();
      ASSERT_NE(system, nullptr);
      // Three frames of half a second. At a rate of 1e10 one such frame would call for 5e9
      // particles, yet the count must stop at maxParticles.
      Step(0.5f, 3);
      EXPECT_EQ(system->particleCount(), 1000);  // as many as the system holds, no more
    }
    std::string all;
    // Gathers all errors into the failure message, since a wrong count alone would not tell which
    // ones were logged.
    for (const std::string& text : log_.Texts(LogType::Error)) all += text + "\n";
    // Stops the test unless there is exactly one, because the next line reads element 0.
    ASSERT_EQ(log_.Count(LogType::Error), 1u) << all;
    EXPECT_NE(log_.Texts(LogType::Error)[0].find(c.error), std::string::npos) << log_.Texts(LogType::Error)[0];
    // The loop goes on, and a failed load says so once, not every frame.
    const int32_t frame = Time::frameCount();
    // The count is taken after the single error and compared ten frames later, so an error
    // repeated per frame would show.
    const size_t errors = log_.Count(LogType::Error);
    Step(1.0f / 60.0f, 10);
    EXPECT_EQ(Time::frameCount(), frame + 10);
    EXPECT_EQ(log_.Count(LogType::Error), errors);
    package.reset();
  }
}

}  // namespace
}  // namespace Vantor::platform::test
