#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ShellFixture.h"
#include "platform/input/InputHook.h"
#include "platform/input/InputState.h"
#include "platform/presenter/SoftwareCanvas.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/Template.h"
#include "platform/ui/InterfaceSystem.h"

namespace Vantor::test {
namespace {

// The loading screen made from its built-in template, on its own (the start-up host exists, so its start
// may move a chain that has no states: nothing happens there).
class LoadingScreenTest : public ShellTest {
 protected:
  StartupManagerBase& Make() {
    const platform::Template* loading = platform::BuiltinResources::LoadTemplate("Loading/Loading");
    EXPECT_NE(loading, nullptr);
    platform::SceneObject* object = loading->Instantiate();
    object->SetActive(true);
    Step();  // its start
    EXPECT_NE(Screen(), nullptr);
    return *Screen();
  }
  static std::string Label() { return TextAt("Bottom/Slider/Text"); }
};

TEST_F(LoadingScreenTest, TheBarCreepsAtPointFourAFrameTimeAndStopsAtItsTarget) {
  StartupManagerBase& screen = Make();
  screen.setProgress(0.39f);
  EXPECT_EQ(Label(), "39%");
  screen.set_AutoTargetValue(0.4f);
  Step(0.1f);  // 0.39 + 0.04 would be 0.43
  EXPECT_FLOAT_EQ(screen.progressBar->value(), 0.4f);
  EXPECT_EQ(Label(), "40%");
  Step(0.1f);
  EXPECT_FLOAT_EQ(screen.progressBar->value(), 0.4f);

  // From 0.4 towards 0.5: 0.4 + 0.4 x 0.05 = 0.42, then 0.44; the label shows the floor.
  screen.set_AutoTargetValue(0.5f);
  Step(0.05f);
  EXPECT_NEAR(screen.progressBar->value(), 0.42f, 1e-6f);
  EXPECT_EQ(Label(), "42%");
  screen.set_AutoEnable(false);
  Step(0.05f);
  EXPECT_NEAR(screen.progressBar->value(), 0.42f, 1e-6f) << "a stopped bar stands";
}

TEST_F(LoadingScreenTest, SetProgressGoesPastTheTargetAndTheBarStaysThere) {
  StartupManagerBase& screen = Make();
  EXPECT_FLOAT_EQ(screen.AutoTargetValue(), 0.3f);
  screen.setProgress(0.8f);
  EXPECT_FLOAT_EQ(screen.progressBar->value(), 0.8f);
  EXPECT_EQ(Label(), "80%");
  Step(0.5f);
  EXPECT_FLOAT_EQ(screen.progressBar->value(), 0.8f);
}

TEST_F(LoadingScreenTest, TheScreenHidesOnlyWithTheBarAtOneAndTheLoadingFinished) {
  StartupManagerBase& screen = Make();
  screen.set_AutoTargetValue(1.0f);
  screen.setProgress(0.99f);
  screen.finishLoading();
  EXPECT_TRUE(screen.isShow());
  Step(0.01f);  // 0.994
  EXPECT_TRUE(screen.isShow());
  Step(0.1f);  // reaches 1 in this frame; the check at the frame's start saw 0.994
  EXPECT_EQ(screen.progressBar->value(), 1.0f);
  EXPECT_TRUE(screen.isShow());
  Step();
  EXPECT_FALSE(screen.isShow());

  // A full bar alone does not hide it; finishing the loading then hides it at once.
  screen.newLoading();
  EXPECT_TRUE(screen.isShow());
  screen.setProgress(1.0f);
  Step();
  EXPECT_TRUE(screen.isShow());
  screen.finishLoading();
  EXPECT_FALSE(screen.isShow());
}

TEST_F(LoadingScreenTest, TheBoxesTakeTheirDefaultsAndNeitherButtonHidesTheBox) {
  StartupManagerBase& screen = Make();
  EXPECT_FALSE(BoxShown());
  std::string pressed;
  screen.ShowOKMessageBox("Title", "Text", [&pressed] { pressed += "first;"; });
  EXPECT_TRUE(BoxShown());
  EXPECT_EQ(TextAt("ConfirmPopup/content/PopupWindowBase/PopupTitle"), "Title");
  EXPECT_EQ(TextAt("ConfirmPopup/content/contextDes"), "Text");
  EXPECT_EQ(TextAt("ConfirmPopup/content/Btn/okBtn/Text"), "Confirm");
  EXPECT_FALSE(screen.transform().Find("ConfirmPopup/content/Btn/cancelBtn")->sceneObject().activeSelf());

  // The next box replaces the OK listener; the cancel button comes back with its own default.
  screen.ShowOKMessageBox(
      "T2", "D2", "Retry", "", [&pressed] { pressed += "ok;"; }, [&pressed] { pressed += "cancel;"; });
  EXPECT_EQ(TextAt("ConfirmPopup/content/Btn/okBtn/Text"), "Retry");
  EXPECT_EQ(TextAt("ConfirmPopup/content/Btn/cancelBtn/Text"), "Cancle");
  EXPECT_TRUE(screen.transform().Find("ConfirmPopup/content/Btn/cancelBtn")->sceneObject().activeSelf());
  Press("okBtn");
  Press("cancelBtn");
  EXPECT_EQ(pressed, "ok;cancel;");
  EXPECT_TRUE(BoxShown());

  // Without a callback OK does nothing.
  screen.ShowOKMessageBox("T3", "D3", nullptr);
  Press("okBtn");
  EXPECT_EQ(pressed, "ok;cancel;");
  screen.HideMessageBox();
  EXPECT_FALSE(BoxShown());
}

TEST_F(LoadingScreenTest, MillisecondsFromTheStartTimeOfUtcDates) {
  EXPECT_EQ(StartupManagerBase::DateTimeToLongTimeStamp({1970, 1, 1, 0, 0, 0, 0}), 0);
  // 2000-03-01: 11017 days after 1970-01-01 (30 years of 365 days, 7 leap days, then January and February).
  EXPECT_EQ(StartupManagerBase::DateTimeToLongTimeStamp({2000, 3, 1, 12, 30, 15, 250}),
            11017LL * 86400000 + (12 * 3600 + 30 * 60 + 15) * 1000LL + 250);
  EXPECT_EQ(StartupManagerBase::DateTimeToLongTimeStamp({1969, 12, 31, 23, 59, 59, 0}), -1000);
}

// The screen at 40% as the window draws it, on a software canvas of a 540 x 960 window.
TEST_F(LoadingScreenTest, AScreenshotAtFortyPercentShowsTheBarAndItsLabel) {
  platform::InputState input;
  platform::InstallInput(engine(), input);
  platform::InterfaceSystem interface(input);
  platform::Screen::SetSize(540, 960);
  StartupManagerBase& screen = Make();
  screen.setProgress(0.4f);
  screen.setTips(StartupLocalizationManager::instance().Get("L70030001"));
  screen.set_AutoEnable(false);
  Step();

  platform::DrawList list;
  platform::BuildDrawList(list);
  platform::SoftwareCanvas canvas(540, 960, BuiltinDir().string());
  ASSERT_TRUE(canvas.ok());
  canvas.Draw(list);
  const std::filesystem::path shots = BinaryDir() / "screenshots";
  std::filesystem::create_directories(shots);
  ASSERT_TRUE(canvas.SavePng((shots / "loading-40.png").string()));

  // At half scale the bottom strip stands 70 pixels up, the bar's middle 180 + 50 units above the strip's
  // foot: y 70 + 115 = 185, 32 pixels high, from x 54 to 486. The fill's track is 3 pixels in (57 to 483),
  // so 40% of it ends at x 57 + 0.4 x 426 = 227.4.
  using Pixel = platform::SoftwareCanvas::Pixel;
  const Pixel fill{77, 199, 107, 255};  // 0.30, 0.78, 0.42
  const Pixel track{8, 10, 23, 255};    // 0.03, 0.04, 0.09
  auto near = [](Pixel a, Pixel b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  EXPECT_TRUE(near(canvas.ReadPixel(70, 185), fill));
  EXPECT_TRUE(near(canvas.ReadPixel(222, 185), fill));
  EXPECT_TRUE(near(canvas.ReadPixel(233, 185), track));
  EXPECT_TRUE(near(canvas.ReadPixel(470, 185), track));
  // The label "40%" in white at the bar's middle, over fill and track.
  int white = 0;
  for (int y = 175; y < 196; ++y)
    for (int x = 250; x < 291; ++x)
      if (Pixel p = canvas.ReadPixel(x, y); p.r > 200 && p.g > 200 && p.b > 200) ++white;
  EXPECT_GT(white, 40);

  // The retry box over it, for the eye: the panel's colour at the middle of the screen.
  screen.ShowOKMessageBox(StartupLocalizationManager::instance().Get("L70030002"),
                          StartupLocalizationManager::instance().Get("L70030003"), nullptr);
  Step();
  list = platform::DrawList();
  platform::BuildDrawList(list);
  platform::SoftwareCanvas boxed(540, 960, BuiltinDir().string());
  boxed.Draw(list);
  ASSERT_TRUE(boxed.SavePng((shots / "loading-box.png").string()));
  EXPECT_TRUE(near(boxed.ReadPixel(100, 400), Pixel{245, 240, 227, 255}));  // 0.96, 0.94, 0.89
}

}  // namespace
}  // namespace Vantor::test
