/*
 * Checks the static globals and settings: their defaults, the shared scene object, resolution
 * scaling and the switches kept in preference stores, along with two small helper types. Since
 * this state outlives a test, the fixture and SwitchStore put it back by hand. A new run of the
 * game is imitated by reopening the store, setting the static switches to other values and loading
 * them again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/SceneFixture.h"
#include "assets/AniClipEventBase.h"
#include "assets/GameSetting.h"
#include "assets/Global.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Screen.h"

namespace Vantor {
namespace {

using platform::BinaryFilePreferences;
using platform::Prefs;
using platform::Screen;
using platform::SceneObject;

class GlobalTest : public platform::SceneTest {
 protected:
  // Without this, a test would start with the resolution recorded by an earlier one, and with a
  // pointer to an object from that test's scene.
  void SetUp() override {
    GameSetting::_originResX = 0;
    GameSetting::_originResY = 0;
    GameSetting::_scale = 1.0f;
    Global::set_monoObject(nullptr);
  }
};

TEST_F(GlobalTest, DefaultsAsTheGameStartsWithThem) {
  // The defaults of the switches hold in a full run only because SwitchStore restores the ones
  // that other tests change.
  EXPECT_EQ(Global::gameMode, Global::GameMode::None);
  EXPECT_EQ(Global::dataMode, Global::DataMode::Local);
  EXPECT_TRUE(Global::ShowGemDisplay);
  EXPECT_EQ(Global::resPath, "Assets/GameResources/");
  EXPECT_EQ(Global::configPath, "Assets/GameResources/Config/DataConfig/");
  EXPECT_EQ(Global::DesignScreenWidht, 1080);
  EXPECT_FLOAT_EQ(Global::ResCheckPercent, 0.3f);
  EXPECT_FALSE(Global::serverList.has_value());
  EXPECT_EQ(static_cast<int>(Global::GameMode::Editor), 2);
  EXPECT_EQ(static_cast<int>(Global::DataMode::Readonly), 3);
  EXPECT_FLOAT_EQ(GameSetting::sound_music_vol, 0.5f);
  EXPECT_EQ(GameSetting::hint, 1);
}

TEST_F(GlobalTest, MonoObjectIsCreatedOnceAndReplacedAfterItIsDestroyed) {
  SceneObject* first = Global::monoObject();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "MonoObject");
  EXPECT_EQ(Global::monoObject(), first);
  EXPECT_EQ(SceneObject::Find("MonoObject"), first);

  platform::Ref<SceneObject> old(first);
  // Read before the object goes, because the pointer dangles afterwards. Ids are compared and not
  // addresses, since a new object may reuse the old memory.
  int32_t oldId = first->GetInstanceID();
  platform::Destroy(first);
  // Destroy is deferred, so the object disappears only once a frame has passed.
  Step(0.016f);
  ASSERT_FALSE(old);
  SceneObject* second = Global::monoObject();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second->GetInstanceID(), oldId);
  EXPECT_EQ(SceneObject::Find("MonoObject"), second);
}

TEST_F(GlobalTest, MonoObjectAdoptsAnExistingObjectOfThatName) {
  SceneObject* existing = SceneObject::Create("MonoObject");
  // SetUp cleared the stored pointer, so the object has to be found by its name and no second one
  // is created.
  EXPECT_EQ(Global::monoObject(), existing);
}

TEST_F(GlobalTest, SameResolutionScaleRecordsTheOriginOnly) {
  Screen::SetSize(1080, 1920);
  auto before = Screen::currentResolution();
  // The scale is already 1 from SetUp, so the screen is left alone and only the original size is
  // recorded.
  GameSetting::setGameResolution(1.0f);
  EXPECT_EQ(GameSetting::_originResX, 1080);
  EXPECT_EQ(GameSetting::_originResY, 1920);
  EXPECT_EQ(Screen::currentResolution().width, before.width);
  EXPECT_EQ(Screen::currentResolution().height, before.height);

  // Scales the recorded size: 1080 x 0.75 = 810 and 1920 x 0.75 = 1440.
  GameSetting::setGameResolution(0.75f);
  EXPECT_EQ(Screen::currentResolution().width, 810);
  EXPECT_EQ(Screen::currentResolution().height, 1440);
  EXPECT_TRUE(Screen::fullScreen());
  GameSetting::applyDeviceSetting();
  EXPECT_TRUE(Screen::neverSleep());
}

// The global preference store on a file of the test's own; Restart opens it again as a new run does.
// Leaves the switches at their defaults and the stand-in store when it goes.
class SwitchStore {
 public:
  explicit SwitchStore(const std::string& folder) : file_(folder + "/player.prefs") {
    Prefs::Close();  // the engine's store of this test's data folder
    Restart();
  }
  ~SwitchStore() {
    // Drops the store on the test's file, so that later tests do not go on using it.
    BinaryFilePreferences::SetGlobal(nullptr);
    Prefs::Close();
    GameSetting::sound_music_vol = 0.5f;
    GameSetting::sound_fx_vol = 1.0f;
    GameSetting::vibration = 1.0f;
    GameSetting::hint = 1;
  }
  BinaryFilePreferences& Restart() {
    // Replaces the store with a fresh one on the same file, opened with the same key. The returned
    // reference is valid only until the next Restart.
    BinaryFilePreferences::SetGlobal(std::make_unique<BinaryFilePreferences>(file_, kKey));
    return BinaryFilePreferences::Global();
  }

 private:
  static constexpr const char* kKey = "00112233445566778899aabbccddeeff";
  std::string file_;
};

TEST_F(GlobalTest, SwitchesPersistThroughThePreferenceStore) {
  SwitchStore store(dataRoot());
  // SetSwitch stores the value by itself: nothing here calls Save before the store is reopened.
  GameSetting::SetSwitch(GameSetting::Switch::Vibration, false);
  GameSetting::SetSwitch(GameSetting::Switch::Music, false);
  GameSetting::SetSwitch(GameSetting::Switch::Hint, false);
  EXPECT_FLOAT_EQ(GameSetting::vibration, 0.0f);

  // A new run reads what the last one saved.
  store.Restart();
  // Set to the opposite of what was saved, so that the checks below pass only if LoadSwitches
  // really reads the store.
  GameSetting::vibration = 1.0f;
  GameSetting::sound_music_vol = 0.5f;
  GameSetting::hint = 1;
  GameSetting::LoadSwitches();
  EXPECT_FLOAT_EQ(GameSetting::vibration, 0.0f);
  EXPECT_FLOAT_EQ(GameSetting::sound_music_vol, 0.0f);
  // This switch was never set, so loading leaves it at its default.
  EXPECT_FLOAT_EQ(GameSetting::sound_fx_vol, 1.0f);
  EXPECT_EQ(GameSetting::hint, 0);

  GameSetting::SetSwitch(GameSetting::Switch::Vibration, true);
  GameSetting::SetSwitch(GameSetting::Switch::Music, true);
  GameSetting::SetSwitch(GameSetting::Switch::Hint, true);
  store.Restart();
  GameSetting::LoadSwitches();
  EXPECT_FLOAT_EQ(GameSetting::vibration, 1.0f);
  // Music switched on means 0.5, not full volume as for vibration.
  EXPECT_FLOAT_EQ(GameSetting::sound_music_vol, 0.5f);
  EXPECT_EQ(GameSetting::hint, 1);
}

// Switches saved in the engine's store by an earlier run still count where the global store has none.
TEST_F(GlobalTest, SwitchesTheGlobalStoreLacksComeFromTheEngineStore) {
  SwitchStore store(dataRoot());
  // The engine's store has music, vibration and hint off, and the global store will hold music
  // alone. Each switch thus shows one case: in both stores, in the engine's only, or in neither.
  Prefs::SetFloat(GameSetting::kMusicKey, 0.0f);
  Prefs::SetFloat(GameSetting::kVibrationKey, 0.0f);
  Prefs::SetInt(GameSetting::kHintKey, 0);
  ASSERT_TRUE(Prefs::Save());
  BinaryFilePreferences& global = store.Restart();
  global.SetFloat(GameSetting::kMusicKey, 0.5f);  // turned on again since, through the settings window
  ASSERT_TRUE(global.Save());

  // Closes the engine's store as well, so its values have to come back from what was saved. The
  // reference named global is not used after the Restart that follows.
  Prefs::Close();
  store.Restart();
  GameSetting::LoadSwitches();
  EXPECT_FLOAT_EQ(GameSetting::sound_music_vol, 0.5f);  // the global store's
  EXPECT_FLOAT_EQ(GameSetting::sound_fx_vol, 1.0f);     // in neither: the default
  EXPECT_FLOAT_EQ(GameSetting::vibration, 0.0f);        // the engine store's
  EXPECT_EQ(GameSetting::hint, 0);
}

TEST(FreeLifeTest, EqualWhenAllThreeFieldsAre) {
  FreeLife a, b;
  a.set_HelpId(3);
  a.set_UserId("u1");
  a.set_UserName("Ann");
  b = a;
  EXPECT_EQ(a, b);
  // Two fields still match; one that differs is enough to make the objects unequal.
  b.set_UserName("Bob");
  EXPECT_FALSE(a == b);
}

TEST_F(GlobalTest, AniClipEventHandsTextToTheLatestAction) {
  auto* view = SceneObject::Create("bomb view");
  auto* events = view->AddComponent<AniClipEvent>();
  // Sending with no listener registered must simply do nothing.
  events->SendMsg("ignored");  // nothing registered yet
  std::string got;
  // Both listeners capture got by reference, so it has to outlive the last SendMsg.
  events->AddListener([&](const std::string& m) { got = "first:" + m; });
  events->AddListener([&](const std::string& m) { got = "second:" + m; });
  events->SendMsg("boom");
  EXPECT_EQ(got, "second:boom");
}

}  // namespace
}  // namespace Vantor
