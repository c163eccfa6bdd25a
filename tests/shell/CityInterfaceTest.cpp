// The city's main window through the interface helpers, headless on the build's own content: the tip
// bubble beside "Free lives", and with a life missing the countdown to the next one and a grey Play.

#include <string>

#include "platform/framework/ScriptWindow.h"
#include "platform/render/Material.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/CityManager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/ShellFixture.h"
#include "shell/WindowsUtils.h"

namespace Vantor::test {
namespace {

class CityInterfaceTest : public ShellTest {
 protected:
  CityInterfaceTest() { WindowsUtils::Reset(); }
  ~CityInterfaceTest() override {
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }
  platform::Transform* Part(platform::Component* root, const std::string& path) {
    return root ? root->transform().Find(path) : nullptr;
  }
  void Click(platform::Component* root, const std::string& path) {
    Part(root, path)->sceneObject().GetComponent<platform::Button>()->onClick().Invoke();
  }
};

TEST_F(CityInterfaceTest, TheMainWindowUsesTheInterfaceHelpers) {
  LoadLauncherScene();
  ASSERT_TRUE(StepUntil([] { return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr; }));
  platform::ScriptWindow* hud = WindowsUtils::GetMainUI();
  auto* play = Part(hud, "PlayBtn")->sceneObject().GetComponent<platform::Image>();
  auto* timer = Part(hud, "Top/LifeTimer")->sceneObject().GetComponent<platform::Text>();
  ASSERT_NE(play, nullptr);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(play->material(), nullptr);  // lives are full: Play in colour, no countdown
  EXPECT_EQ(timer->text(), "");

  // The bubble sits above the button, centred on it, 10 units up.
  Click(hud, "AdBtn");
  platform::Transform* bubble = Part(hud, "TipBubble");
  ASSERT_TRUE(bubble->sceneObject().activeSelf());
  const platform::Vector3 bubbleAt = bubble->position(), buttonAt = Part(hud, "AdBtn")->position();
  EXPECT_NEAR(bubbleAt.x, buttonAt.x, 1e-3f);
  EXPECT_GT(bubbleAt.y, buttonAt.y);

  // One life gone: the next refresh counts down and greys Play once none is left.
  IUserDataService* player = PlayServices::Resolve<IUserDataService>();
  ASSERT_NE(player, nullptr);
  player->SubLife(1);
  Click(hud, "SettingBtn");  // the sound switch refreshes the window
  Step(1.0f, 2);
  EXPECT_EQ(timer->text().size(), 5u) << timer->text();  // "mm:ss"
  EXPECT_EQ(timer->text()[2], ':');
  EXPECT_EQ(play->material(), nullptr);
  player->SetLife(0);
  Click(hud, "SettingBtn");
  ASSERT_NE(play->material(), nullptr);
  EXPECT_EQ(play->material()->shader(), platform::Graphic::kGrayShader);
}

}  // namespace
}  // namespace Vantor::test
