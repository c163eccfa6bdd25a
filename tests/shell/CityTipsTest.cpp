// The city's tips line on the build's own content: a tip shows glyph by glyph inside its band; a long one
// scrolls in two copies, and a short one after it stands still where the line stood at first.

#include <cmath>
#include <string>

#include "platform/framework/ScriptWindow.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/CanvasBatches.h"
#include "platform/ui/Text.h"
#include "shell/CityManager.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaUtils.h"
#include "shell/ShellFixture.h"
#include "shell/WindowsUtils.h"
#include "ui/TextEffects.h"
#include "ui/WordShowEffect.h"

namespace Vantor::test {
namespace {

namespace pf = platform;

class CityTipsTest : public ShellTest {
 protected:
  CityTipsTest() { WindowsUtils::Reset(); }
  ~CityTipsTest() override {
    WindowsUtils::Reset();
    LuaUtils::Reset();
    LuaRuntime::Dispose();
  }

  bool EnterCity() {
    LoadLauncherScene();
    if (!StepUntil([] { return CityManager::Instance() != nullptr && WindowsUtils::GetMainUI() != nullptr; }))
      return false;
    pf::ScriptWindow* tips = WindowsUtils::GetTipsPopupWindow();
    if (tips == nullptr) return false;
    pf::Transform* band = tips->transform().Find("TipBand");
    if (band == nullptr) return false;
    carousel_ = band->sceneObject().GetComponent<TextCarousel>();
    one_ = carousel_ != nullptr ? carousel_->Txt1.get() : nullptr;
    two_ = carousel_ != nullptr ? carousel_->Txt2.get() : nullptr;
    return one_ != nullptr && two_ != nullptr;
  }
  static void Show(const std::string& text) {
    auto result = LuaRuntime::Instance().state().DoString("require('ui.TipsPopup').Show('" + text + "')", "test");
    ASSERT_TRUE(result) << result.error;
  }
  float X1() const { return one_->rectTransform()->anchoredPosition().x; }
  float X2() const { return two_->rectTransform()->anchoredPosition().x; }

  TextCarousel* carousel_ = nullptr;
  pf::Text* one_ = nullptr;
  pf::Text* two_ = nullptr;
};

constexpr float kFrame = 0.02f;  // the city runs at 50 frames a second
constexpr float kBand = 480.0f;  // the band's width

TEST_F(CityTipsTest, ALongTipScrollsAndAShortOneAfterItStandsAtItsPlace) {
  ASSERT_TRUE(EnterCity());
  // The empty line at first: the first label over the band, its pivot on its right edge at x 240.
  EXPECT_FLOAT_EQ(X1(), kBand / 2);
  EXPECT_FALSE(two_->sceneObject().activeSelf());

  Show("No free lives right now");  // 23 characters: from 14 on the line scrolls
  ASSERT_TRUE(carousel_->isCarousel);
  const float pw = one_->preferredWidth();
  // The first label's text starts at the band's left edge: pw - 240; the copy 2pw + 240 behind: 3pw.
  EXPECT_NEAR(X1(), pw - kBand / 2, 1e-3f);
  EXPECT_NEAR(X2(), 3 * pw, 1e-3f);
  EXPECT_TRUE(two_->sceneObject().activeSelf());
  // Frame by frame 80 x 0.02 = 1.6 to the left.
  Step(kFrame);
  EXPECT_NEAR(X1(), pw - kBand / 2 - 1.6f, 1e-3f);
  EXPECT_NEAR(X2(), 3 * pw - 1.6f, 1e-3f);
  Step(kFrame);
  EXPECT_NEAR(X1(), pw - kBand / 2 - 3.2f, 1e-3f);
  EXPECT_NEAR(X2(), 3 * pw - 3.2f, 1e-3f);
  // The first label stands at pw - 240 - 1.6n after n frames and goes past -(pw + 240) once 1.6n > 2pw; on
  // that frame it lands one offset, 2pw + 240, behind the copy at 3pw - 1.6n.
  const int passing = int(std::floor(pw / 0.8f)) + 1;
  Step(kFrame, passing - 3);
  EXPECT_NEAR(X1(), pw - kBand / 2 - 1.6f * float(passing - 1), 0.05f);  // one frame before
  Step(kFrame);
  EXPECT_NEAR(X2(), 3 * pw - 1.6f * float(passing), 0.05f);
  EXPECT_NEAR(X1(), 5 * pw + kBand / 2 - 1.6f * float(passing), 0.05f);

  // A short tip: the first label back at its place, the copy hidden, and nothing moves.
  Show("No lives left");  // 13 characters
  EXPECT_FALSE(carousel_->isCarousel);
  EXPECT_FLOAT_EQ(X1(), kBand / 2);
  EXPECT_FALSE(two_->sceneObject().activeSelf());
  Step(kFrame, 10);
  EXPECT_FLOAT_EQ(X1(), kBand / 2);
  EXPECT_EQ(one_->text(), "No lives left");
}

TEST_F(CityTipsTest, ATipShowsGlyphByGlyphInsideItsBand) {
  ASSERT_TRUE(EnterCity());
  auto* reveal = one_->sceneObject().GetComponent<WordShowEffect>();
  ASSERT_NE(reveal, nullptr);
  Show("No lives left");
  Step(kFrame);  // the new text restarts the reveal before the frame's update, which takes the first step
  ASSERT_TRUE(reveal->IsRunning());
  // A glyph in ceil(0.015625 / 0.0078125) = 2 steps, one step a frame (each frame is longer than a step).
  EXPECT_EQ(reveal->wordUpdateTimes(), 2);
  EXPECT_EQ(reveal->currentWordIndex(), 1);
  EXPECT_EQ(reveal->updateNum(), 1);
  Step(kFrame);  // the first glyph full
  EXPECT_EQ(reveal->currentWordIndex(), 1);
  EXPECT_EQ(reveal->updateNum(), 2);
  Step(kFrame);  // the second begun
  EXPECT_EQ(reveal->currentWordIndex(), 2);
  EXPECT_EQ(reveal->updateNum(), 1);
  // 13 glyphs: the last one full after 13 x 2 = 26 steps, and the next frame ends the reveal.
  Step(kFrame, 26 - 3);
  EXPECT_EQ(reveal->currentWordIndex(), 13);
  EXPECT_EQ(reveal->updateNum(), 2);
  EXPECT_TRUE(reveal->IsRunning());
  Step(kFrame);
  EXPECT_FALSE(reveal->IsRunning());

  // The band clips its labels: 480 x 100 at the screen's top centre, 320 down (canvas units are screen
  // pixels on the 1080 x 1920 screen): x 300..780, y 1920 - 370 = 1550 .. 1650.
  bool found = false;
  for (const pf::CanvasGraphic& entry : pf::CollectCanvasGraphics()) {
    if (entry.graphic != one_) continue;
    found = true;
    EXPECT_TRUE(entry.clipped);
    EXPECT_FLOAT_EQ(entry.clip.x, 300.0f);
    EXPECT_FLOAT_EQ(entry.clip.y, 1550.0f);
    EXPECT_FLOAT_EQ(entry.clip.width, 480.0f);
    EXPECT_FLOAT_EQ(entry.clip.height, 100.0f);
  }
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace Vantor::test
