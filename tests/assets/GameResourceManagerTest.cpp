/*
 * Checks the resource facade against a content package: keys that name a sprite inside an atlas,
 * plain locations, scenes and whole tags. Tests that load call StartModule first, since the facade
 * has no package to read before that. A sprite key is split into atlas path and sprite name, the
 * atlas is loaded, and the sprite is then looked up in it. A failed load by key returns null, and
 * each kind of failure has its own error text, which the tests match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceTestFixture.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "platform/assets/AssetFactory.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Template.h"

namespace Vantor::test {
namespace {

using platform::LogType;
using platform::Template;
using platform::TextAsset;

constexpr const char* kPoker = "Assets/GameResources/Gem/GemAtlas/Poker/Poker.spriteatlas";

class GameResourceManagerTest : public ResourceTest {
 protected:
  // The atlas factory is static and outlives the test, so it is reset here, where it also runs
  // after a failed assertion.
  ~GameResourceManagerTest() override { platform::AssetFactory::Reset(platform::AssetType::SpriteAtlas); }

  GameResourceManager& facade() { return *GameResourceManager::instance(); }
};

// A key splits when the extension stands after at least one character, is followed directly by an
// opening bracket, and the key ends with the closing one.
TEST(AtlasKeyTest, SplitsOnlyBracketedSpriteNamesAfterTheAtlas) {
  struct Case {
    std::string key;
    std::optional<AtlasSpriteKey> expected;
  };
  // Empty brackets still split and give an empty sprite name. Where the extension appears twice,
  // the path runs up to the one before the bracket, so a folder may be named like an atlas.
  const std::vector<Case> cases = {
      {"Assets/Dir/A.spriteatlas[icon_1]", AtlasSpriteKey{"Assets/Dir/A.spriteatlas", "icon_1"}},
      {"Assets/Dir/A.spriteatlas[]", AtlasSpriteKey{"Assets/Dir/A.spriteatlas", ""}},
      {"Assets/a.spriteatlas/B.spriteatlas[x]", AtlasSpriteKey{"Assets/a.spriteatlas/B.spriteatlas", "x"}},
      {".spriteatlas[icon_1]", std::nullopt},  // at index 0: a plain location
      {"Assets/Dir/A.spriteatlas", std::nullopt},
      {"Assets/Dir/A.spriteatlas[", std::nullopt},
      {"Assets/Dir/A.spriteatlas[x]y", std::nullopt},
      {"Assets/Dir/A.spriteatlasx]", std::nullopt},
      {"Assets/Dir/A.prefab", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto got = GameResourceManager::SplitAtlasKey(c.key);
    // Both sides must agree on having a value before the fields are compared, because the expected
    // one is dereferenced too.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(got->atlasPath, c.expected->atlasPath);
      EXPECT_EQ(got->spriteName, c.expected->spriteName);
    }
  }
}

TEST_F(GameResourceManagerTest, LivesOnTheGlobalObject) {
  GameResourceManager* first = GameResourceManager::instance();
  // Compares addresses: the facade is a component on the very object that Global hands out.
  EXPECT_EQ(&first->sceneObject(), Global::monoObject());
  EXPECT_EQ(GameResourceManager::instance(), first);
}

TEST_F(GameResourceManagerTest, SpritesComeOutOfTheirAtlas) {
  StartModule();
  const std::string key = std::string(kPoker) + "[Poker_2]";
  platform::Sprite* sprite = facade().LoadAsset<platform::Sprite>(key);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "Poker_2");

  // Asked as another type, the key is a plain location, which the package does not know.
  EXPECT_EQ(facade().LoadAsset<platform::SpriteAtlas>(key), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "非法资源key:" + key));
  // The atlas itself, by its plain location.
  EXPECT_NE(facade().LoadAsset<platform::SpriteAtlas>(kPoker), nullptr);

  struct Case {
    std::string key;
    std::string error;
  };
  // The error text shows how far the load got. A missing sprite is reported with the full key, an
  // unknown atlas with its path alone, and a key that does not split as one plain location.
  const std::vector<Case> failures = {
      {std::string(kPoker) + "[Poker_9]", "找不到图集图片:" + std::string(kPoker) + "[Poker_9]"},
      {"Assets/Nowhere/B.spriteatlas[x]", "非法资源key:Assets/Nowhere/B.spriteatlas"},
      {".spriteatlas[Poker_1]", "非法资源key:.spriteatlas[Poker_1]"},
  };
  for (const Case& c : failures) {
    SCOPED_TRACE(c.key);
    // Cleared for each case so that the count of 2 below means one error from the direct load and
    // one from the async load.
    log_.Clear();
    EXPECT_EQ(facade().LoadAsset<platform::Sprite>(c.key), nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Error, c.error));
    int called = 0;
    facade().LoadAssetAsync<platform::Sprite>(
        c.key, std::function<void(platform::Sprite*)>([&](platform::Sprite*) { ++called; }));
    // Gives a deferred callback a frame to run in. On failure the callback is not called at all,
    // not even with null, so a caller cannot wait for it.
    Step();
    EXPECT_EQ(called, 0);
    EXPECT_EQ(log_.Count(LogType::Error), 2u);
  }

  platform::Sprite* handed = nullptr;
  facade().LoadAssetAsync<platform::Sprite>(
      std::string(kPoker) + "[Poker_1]",
      std::function<void(platform::Sprite*)>([&](platform::Sprite* s) { handed = s; }));
  // No frame has been stepped, so the callback has already run by the time LoadAssetAsync returns.
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->name(), "Poker_1");
}

TEST_F(GameResourceManagerTest, AnAtlasOfAnotherKindIsReportedMissing) {
  StartModule();
  // The location stays valid, so the load itself succeeds and only the type check fails. That
  // gives a different error from an unknown key, and it carries the sprite name as well.
  platform::AssetFactory::Reset(platform::AssetType::SpriteAtlas);  // the atlas loads as a plain document
  const std::string key = std::string(kPoker) + "[Poker_1]";
  EXPECT_EQ(facade().LoadAsset<platform::Sprite>(key), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "找不到图集:" + key));
}

TEST_F(GameResourceManagerTest, LoadsByLocation) {
  StartModule();
  Template* gem = facade().LoadAsset<Template>(kGemstone);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->name(), "Gemstone");
  TextAsset* table = facade().LoadAsset<TextAsset>(kDataConfig);
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->text().find("data_config"), std::string::npos);

  log_.Clear();
  EXPECT_EQ(facade().LoadAsset<TextAsset>(kGemstone), nullptr);  // another type: null, quietly
  EXPECT_EQ(facade().LoadAsset<Template>("Assets/Nowhere/none.prefab"), nullptr);
  // Comparing the whole list also proves that the mismatched type above logged nothing.
  EXPECT_EQ(log_.Texts(LogType::Error), (std::vector<std::string>{"非法资源key:Assets/Nowhere/none.prefab"}));

  Template* handed = nullptr;
  facade().LoadAssetAsync<Template>(kHintItem, std::function<void(Template*)>([&](Template* t) { handed = t; }));
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->name(), "HintItem");
  EXPECT_TRUE(facade().IsVaildResourceKey(kHintItem));
  EXPECT_FALSE(facade().IsVaildResourceKey("Assets/Nowhere/none.prefab"));
  EXPECT_EQ(facade().GetResourceVersion(), "1-0-0-1");
}

TEST_F(GameResourceManagerTest, LoadsScenes) {
  StartModule();
  auto handle = facade().LoadScene("Assets/GameResources/Scenes/Sample.scene", true);
  ASSERT_NE(handle, nullptr);
  // A scene takes frames to load, so the test steps until the handle is done.
  ASSERT_TRUE(StepUntil([&] { return handle->isDone(); }));
  EXPECT_EQ(handle->status(), platform::OperationStatus::Succeed) << handle->error();
  // The true passed to LoadScene selects additive loading. No priority was passed, so the 100
  // below is the default.
  EXPECT_EQ(handle->sceneMode(), platform::LoadSceneMode::Additive);
  EXPECT_EQ(handle->priority(), 100u);
}

TEST_F(GameResourceManagerTest, LoadsEveryAssetOfATag) {
  StartModule();
  auto prefabs = LoadAssetsByTagOperation<Template>::Run("prefab");
  ASSERT_TRUE(StepUntil([&] { return prefabs->isDone(); }));
  EXPECT_EQ(prefabs->status(), platform::OperationStatus::Succeed);
  // The number of prefabs that carry the tag in the test content; it has to follow when one is
  // added or removed.
  EXPECT_EQ(prefabs->AssetObjects.size(), 100u);
  prefabs->ReleaseHandle();

  auto asText = LoadAssetsByTagOperation<TextAsset>::Run("prefab");
  ASSERT_TRUE(StepUntil([&] { return asText->isDone(); }));
  EXPECT_EQ(asText->status(), platform::OperationStatus::Failed);
  // rfind from position 0 is a prefix test, which leaves the rest of the message free. An asset of
  // another type fails the operation as a whole.
  EXPECT_EQ(asText->error().rfind("资源类型转换失败：", 0), 0u) << asText->error();

  auto none = LoadAssetsByTagOperation<Template>::Run("no-such-tag");
  ASSERT_TRUE(StepUntil([&] { return none->isDone(); }));
  // An unknown tag succeeds with an empty list, so the status alone does not show that anything
  // was loaded.
  EXPECT_EQ(none->status(), platform::OperationStatus::Succeed);
  EXPECT_TRUE(none->AssetObjects.empty());
}

}  // namespace
}  // namespace Vantor::test
