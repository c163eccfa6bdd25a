// The city's keys for its settings and video pop-ups, on the build's own content, headless.

#include <gtest/gtest.h>

#include "CityWindowKeys.h"
#include "platform/input/InputState.h"
#include "platform/input/TextInput.h"
#include "platform/video/VideoPlayer.h"
#include "shell/CityManager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/SettingsWindow.h"
#include "shell/ShellFixture.h"
#include "shell/VideoPopup.h"
#include "shell/WindowsUtils.h"

namespace Vantor::test {
namespace {

namespace pf = platform;

class CityWindowKeysTest : public ShellTest {
 protected:
  CityWindowKeysTest() { WindowsUtils::Reset(); }
  ~CityWindowKeysTest() override {
    pf::TextInput::Stop();
    pf::VideoPlayer::SetUrlLoader({});
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }

  // The keys go down this frame; the answer is whether the keyboard belongs to a field.
  bool Press(std::initializer_list<const char*> keys) {
    for (const char* key : keys) input_.Push(pf::InputEvent::KeyDown(key));
    input_.BeginFrame();
    const bool typing = CityWindowKeys(input_);
    for (const char* key : keys) input_.Push(pf::InputEvent::KeyUp(key));
    input_.BeginFrame();
    return typing;
  }

  pf::InputState input_;
};

TEST_F(CityWindowKeysTest, SOpensTheSettingsVTheVideoAndTypingKeepsThemShut) {
  LoadLauncherScene();
  ASSERT_TRUE(StepUntil([] { return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr; }));

  // While a field takes the typing, the keys are its letters.
  pf::TextInput::Start();
  EXPECT_TRUE(Press({"S"}));
  EXPECT_TRUE(Press({"V"}));
  pf::TextInput::Stop();
  Step(1.0f / 60.0f, 30);
  EXPECT_FALSE(SettingsWindow::IsOpen());
  EXPECT_FALSE(VideoPopup::IsOpen());

  // Shift-S is the safe-area key, not the settings.
  EXPECT_FALSE(Press({"Left Shift", "S"}));
  Step(1.0f / 60.0f, 30);
  EXPECT_FALSE(SettingsWindow::IsOpen());

  EXPECT_FALSE(Press({"S"}));
  EXPECT_TRUE(StepUntil([] { return SettingsWindow::IsOpen(); }));
  EXPECT_FALSE(Press({"V"}));
  EXPECT_TRUE(StepUntil([] { return VideoPopup::IsOpen(); }));
}

}  // namespace
}  // namespace Vantor::test
