// The settings window and the video pop-up over the city, on the build's own content, driven as a player
// drives them: pointer presses and typed text through the frame's input queue.

#include <memory>
#include <string>
#include <vector>

#include "assets/GameSetting.h"
#include "platform/framework/Messenger.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/framework/WindowContainer.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/input/TextInput.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "shell/CityManager.h"
#include "shell/ImageVideoPlay.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/SettingsWindow.h"
#include "shell/ShellFixture.h"
#include "shell/VideoPopup.h"
#include "shell/WindowsUtils.h"
#include "ui/InputComponents.h"
#include "ui/SelectBtn.h"

namespace Vantor::test {
namespace {

namespace pf = platform;

class CityPopupsTest : public ShellTest {
 protected:
  CityPopupsTest() {
    WindowsUtils::Reset();
    inputHook_ = pf::InstallInput(*engine_, input_);
    interface_ = std::make_unique<pf::InterfaceSystem>(input_);
    InterfaceInput::input = &input_;
  }
  ~CityPopupsTest() override {
    InterfaceInput::input = nullptr;
    interface_.reset();
    engine_->RemoveHook(inputHook_);
    pf::TextInput::Stop();
    pf::VideoPlayer::SetUrlLoader({});
    GameSetting::set_time_scale(1.0f);
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }

  // The city with its main window, once the loading screen has gone from over it.
  bool RunToTheCity() {
    LoadLauncherScene();
    return StepUntil([] {
      StartupManagerBase* loading = StartupManagerBase::Instance();
      return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr &&
             (loading == nullptr || !loading->sceneObject().activeInHierarchy());
    });
  }

  static pf::ScriptWindow* Window(const char* name) { return WindowsUtils::GetWindowByName(name); }
  static pf::SceneObject* Find(pf::Component* root, const std::string& path) {
    pf::Transform* found = root ? root->transform().Find(path) : nullptr;
    return found ? &found->sceneObject() : nullptr;
  }
  static std::string TextOf(pf::Component* root, const std::string& path) {
    pf::SceneObject* object = Find(root, path);
    auto* text = object ? object->GetComponent<pf::Text>() : nullptr;
    return text ? text->text() : std::string("(no text)");
  }

  // A press and a release on the middle of the object, each in a frame of its own, as the mouse gives them.
  void Click(pf::SceneObject* object) {
    ASSERT_NE(nullptr, object);
    auto* rect = static_cast<pf::RectTransform*>(&object->transform());
    const auto corners = rect->GetWorldCorners();
    const pf::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    auto* canvas = object->GetComponentInParent<pf::Canvas>();
    const pf::Camera* camera = canvas ? canvas->rootCanvas()->eventCamera() : nullptr;
    const pf::Vector2 at = pf::RectTransformUtility::WorldToScreenPoint(camera, middle);
    input_.Push(pf::InputEvent::MouseDown(at));
    Step();
    input_.Push(pf::InputEvent::MouseUp(at));
    Step();
  }
  void Type(const std::string& text) {
    input_.Push(pf::InputEvent::Text(text));
    Step();
  }
  void Key(const char* name) {
    input_.Push(pf::InputEvent::KeyDown(name));
    input_.Push(pf::InputEvent::KeyUp(name));
    Step();
  }

  pf::InputState input_;
  int32_t inputHook_ = -1;
  std::unique_ptr<pf::InterfaceSystem> interface_;
};

constexpr const char* kPage = "Panel/Pages/NormalPage";
constexpr const char* kOptions = "Panel/Pages/SelectPage";

TEST_F(CityPopupsTest, TheSettingsTakeATypedNameTheirSwitchesAndTheSpeed) {
  ASSERT_TRUE(RunToTheCity());
  LuaUtils::OperationVibration(false);
  SettingsWindow::Open();
  ASSERT_TRUE(StepUntil([] {
    pf::ScriptWindow* window = Window(SettingsWindow::kName);
    auto* panel = window ? window->sceneObject().GetComponent<SettingsPanel>() : nullptr;
    return panel != nullptr && panel->wired();
  }));
  pf::ScriptWindow* window = Window(SettingsWindow::kName);
  EXPECT_EQ("Settings", TextOf(window, "Panel/Title"));
  EXPECT_TRUE(Find(window, kPage)->activeSelf()) << "the Normal look shows the name page";
  EXPECT_FALSE(Find(window, kOptions)->activeSelf());
  auto* field = Find(window, std::string(kPage) + "/NameField")->GetComponent<pf::InputField>();
  EXPECT_EQ("", field->text());
  EXPECT_TRUE(Find(window, std::string(kPage) + "/NameField/Placeholder")->GetComponent<pf::Text>()->enabled());

  // Typed into the focused field: the dollar is refused once and taken off, Return saves the name.
  std::vector<std::string> refused;
  pf::ScopedSubscription errors = pf::Messenger::Default().Subscribe<std::string>(
      "InputFieldError", [&refused](const std::string& value) { refused.push_back(value); });
  Type("x");  // no focus yet: nothing
  Click(Find(window, std::string(kPage) + "/NameField"));
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(pf::TextInput::wanted());
  Type("ab$");
  EXPECT_EQ("ab", field->text());
  EXPECT_EQ(std::vector<std::string>{"ab$"}, refused);
  EXPECT_EQ("ab|", TextOf(window, std::string(kPage) + "/NameField/Text"));
  EXPECT_EQ("Only letters and digits", TextOf(window, std::string(kPage) + "/Notice"));
  Key("Return");
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(pf::TextInput::wanted());
  EXPECT_EQ("ab", LuaUtils::GetStringPreferences(SettingsPanel::kNameKey));
  EXPECT_EQ("Saved: ab", TextOf(window, std::string(kPage) + "/Notice"));

  // The Options tab: the Select look shows the options page and tints its tab.
  auto* panel = window->sceneObject().GetComponent<SettingsPanel>();
  Click(Find(window, "Panel/Tabs/SelectTab"));
  EXPECT_EQ("Select", panel->states->State());
  EXPECT_FALSE(Find(window, kPage)->activeSelf());
  EXPECT_TRUE(Find(window, kOptions)->activeSelf());
  EXPECT_EQ(panel->activeTab, Find(window, "Panel/Tabs/SelectTab")->GetComponent<pf::Graphic>()->color());
  EXPECT_EQ(panel->idleTab, Find(window, "Panel/Tabs/NormalTab")->GetComponent<pf::Graphic>()->color());

  // The vibration toggle, off at first, clicked twice: off again, and the second click says so.
  auto* vibration = panel->vibrationBtn.get();
  ASSERT_NE(nullptr, vibration);
  EXPECT_FALSE(vibration->IsSelect());
  std::vector<bool> reported;
  vibration->AddValueChangeListener([&reported](bool on, int32_t) { reported.push_back(on); });
  Click(&vibration->sceneObject());
  EXPECT_EQ(1.0f, LuaUtils::GetVibration());
  Click(&vibration->sceneObject());
  EXPECT_FALSE(vibration->IsSelect());
  EXPECT_EQ((std::vector<bool>{true, false}), reported);
  EXPECT_EQ(0.0f, LuaUtils::GetVibration());
  EXPECT_FALSE(Find(window, std::string(kOptions) + "/VibrationBtn/On")->activeSelf());

  // The speed: 1x shows at first; 1.5x is taken at once and leaves only itself selected.
  SelectGroup* speeds = panel->speedGroup.get();
  ASSERT_NE(nullptr, speeds);
  EXPECT_TRUE(speeds->TryGetBtn(0)->IsSelect());
  Click(Find(window, std::string(kOptions) + "/SpeedGroup/Speed15"));
  EXPECT_EQ(1.5f, GameSetting::time_scale());
  EXPECT_FALSE(speeds->TryGetBtn(0)->IsSelect());
  EXPECT_TRUE(speeds->TryGetBtn(1)->IsSelect());

  // Back to the name tab, then X closes the window.
  Click(Find(window, "Panel/Tabs/NormalTab"));
  EXPECT_TRUE(Find(window, kPage)->activeSelf());
  Click(Find(window, "Panel/CloseBtn"));
  EXPECT_TRUE(StepUntil([] { return !SettingsWindow::IsOpen(); }));
  EXPECT_EQ(1, pf::Messenger::Default().Count("InputFieldError")) << "the window's script stopped listening";
}

// A window opened again shows what was saved: the name and the speed.
TEST_F(CityPopupsTest, TheSettingsShowWhatWasSavedBefore) {
  ASSERT_TRUE(RunToTheCity());
  LuaUtils::SetStringPreferences(SettingsPanel::kNameKey, "Mira7");
  GameSetting::set_time_scale(2.0f);
  SettingsWindow::Open();
  SettingsWindow::Open();  // a second ask while it loads opens no second window
  ASSERT_TRUE(StepUntil([] {
    pf::ScriptWindow* window = Window(SettingsWindow::kName);
    auto* panel = window ? window->sceneObject().GetComponent<SettingsPanel>() : nullptr;
    return panel != nullptr && panel->wired();
  }));
  pf::ScriptWindow* window = Window(SettingsWindow::kName);
  int settingsWindows = 0;
  for (pf::Window* open : WindowsUtils::mainContainer()->Windows())
    if (WindowsUtils::NameMatches(open->sceneObject().name(), SettingsWindow::kName)) ++settingsWindows;
  EXPECT_EQ(1, settingsWindows);
  EXPECT_EQ("Mira7", TextOf(window, std::string(kPage) + "/NameField/Text"));
  EXPECT_FALSE(Find(window, std::string(kPage) + "/NameField/Placeholder")->GetComponent<pf::Text>()->enabled());
  SelectGroup* speeds = window->sceneObject().GetComponent<SettingsPanel>()->speedGroup.get();
  EXPECT_FALSE(speeds->TryGetBtn(0)->IsSelect());
  EXPECT_FALSE(speeds->TryGetBtn(1)->IsSelect());
  EXPECT_TRUE(speeds->TryGetBtn(2)->IsSelect());
  EXPECT_EQ(2.0f, GameSetting::time_scale());
}

// The video pop-up plays the content's clip on its screen at the clip's size and closes at the clip's end; X
// closes it sooner.
TEST_F(CityPopupsTest, TheVideoPopUpPlaysTheClipOnceAndCloses) {
  ASSERT_TRUE(RunToTheCity());
  VideoPopup::Open();
  ASSERT_TRUE(StepUntil([] {
    pf::ScriptWindow* window = Window(VideoPopup::kName);
    pf::SceneObject* screen = window ? Find(window, VideoPopup::kScreenPath) : nullptr;
    return screen != nullptr && screen->GetComponent<ImageVideoPlay>()->playing();
  }));
  pf::ScriptWindow* window = Window(VideoPopup::kName);
  EXPECT_EQ("Video", TextOf(window, "Panel/Title"));
  pf::SceneObject* screen = Find(window, VideoPopup::kScreenPath);
  auto* image = screen->GetComponent<pf::RawImage>();
  EXPECT_TRUE(image->enabled());
  ASSERT_NE(nullptr, image->texture());
  EXPECT_EQ(64, image->texture()->width());
  const auto* rect = static_cast<pf::RectTransform*>(&screen->transform());
  EXPECT_EQ(pf::Vector2(64, 36), rect->sizeDelta());
  EXPECT_EQ(1u, Lines("video pop-up: playing Assets/GameResources/City2/Common/Video/intro.json").size());
  // The screen shows the clip's frames as they go by: its two colours in turn, 25 frames a second.
  const pf::Color dark = pf::Color32(16, 32, 48, 255).ToColor();
  bool sawDark = false, sawWhite = false;
  for (int frame = 0; frame < 6; ++frame) {
    Step(0.02f);
    sawDark = sawDark || image->contentColor() == dark;
    sawWhite = sawWhite || image->contentColor() == pf::Color::white();
  }
  EXPECT_TRUE(sawDark);
  EXPECT_TRUE(sawWhite);

  // 50 frames at 25 a second: the pop-up goes after two seconds of playing.
  Step(0.5f, 3);
  EXPECT_TRUE(VideoPopup::IsOpen());
  EXPECT_TRUE(StepUntil([] { return !VideoPopup::IsOpen(); }));

  VideoPopup::Open();
  ASSERT_TRUE(StepUntil([] { return Window(VideoPopup::kName) != nullptr; }));
  Click(Find(Window(VideoPopup::kName), "Panel/CloseBtn"));
  EXPECT_TRUE(StepUntil([] { return !VideoPopup::IsOpen(); }));
}

}  // namespace
}  // namespace Vantor::test
