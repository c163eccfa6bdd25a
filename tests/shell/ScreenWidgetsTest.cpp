// The widgets that fit a screen or answer a press: a top background under a notch, anchors to the safe area,
// a button that gives under the finger, a video on a raw image.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/GameSetting.h"
#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoClip.h"
#include "shell/BGAdapter.h"
#include "shell/ButtonScale.h"
#include "shell/ImageVideoPlay.h"
#include "shell/NotchAdapter.h"
#include "support/SceneFixture.h"

namespace Vantor::test {
namespace {

namespace pf = platform;

TEST(BGAdapterTest, ATopBackgroundGrowsByTheNotchAndTen) {
  struct Case {
    float notch;
    bool namedTop;
    float growth;
  };
  // The notch is capped at 50 for a background named as top, and then 10 is added in each case:
  // min(120, 50) + 10 = 60, but 120 + 10 = 130 without the cap. A notch of 30 stays under the cap,
  // and no notch still gives 10.
  const Case cases[] = {
      {120.0f, true, 60.0f},  // capped at 50
      {120.0f, false, 130.0f},
      {30.0f, true, 40.0f},
      {0.0f, false, 10.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.growth, BGAdapter::TopGrowth(c.notch, c.namedTop)) << c.notch;
}

// Adds nothing to the scene fixture but a suite name; the background test above does without it,
// as TopGrowth is called with plain numbers and no scene.
class ScreenWidgetsTest : public pf::SceneTest {};

TEST_F(ScreenWidgetsTest, TheAnchorsBecomeTheSafeAreasShareOfTheScreen) {
  pf::SceneObject* panel = pf::SceneObject::CreateWithRect("Panel");
  auto* notch = panel->AddComponent<NotchAdapter>();
  // 60 off the bottom and 60 off the top of 1080 x 1920: 60 / 1920 = 0.03125.
  notch->AdaptTo(pf::Rect(0.0f, 60.0f, 1080.0f, 1800.0f), 1080.0f, 1920.0f);
  // The transform comes back as its base type, and the anchors exist only on the rect kind, hence
  // the cast.
  auto* rect = dynamic_cast<pf::RectTransform*>(&panel->transform());
  EXPECT_FLOAT_EQ(0.0f, rect->anchorMin().x);
  EXPECT_FLOAT_EQ(0.03125f, rect->anchorMin().y);
  EXPECT_FLOAT_EQ(1.0f, rect->anchorMax().x);
  // The upper anchor is the far edge of the area: (60 + 1800) / 1920 = 0.96875.
  EXPECT_FLOAT_EQ(0.96875f, rect->anchorMax().y);
  // A width of 0 would make the share a division by zero, so the call leaves the anchors of the
  // previous one in place.
  notch->AdaptTo(pf::Rect(0.0f, 0.0f, 10.0f, 10.0f), 0.0f, 1920.0f);  // no screen: kept
  EXPECT_FLOAT_EQ(0.03125f, rect->anchorMin().y);
}

TEST_F(ScreenWidgetsTest, APressedButtonShrinksAndComesBackWithAShortVibration) {
  pf::SceneObject* object = pf::SceneObject::CreateWithRect("Play");
  // Starting from 2 instead of 1 shows that the press scales the button's own size: 2 x 0.9 = 1.8,
  // and the release returns to 2, not to 1.
  object->transform().set_localScale({2.0f, 2.0f, 2.0f});
  auto* button = object->AddComponent<pf::Button>();
  auto* scale = object->AddComponent<ButtonScale>();
  Step();
  // The setting is static and outlives the test, so its value is kept here and put back at the
  // end.
  const float vibration = GameSetting::vibration;
  GameSetting::vibration = 1.0f;
  GameVibration::ClearRecords();
  pf::PointerEventData event;
  scale->OnPointerDown(event);
  // Three steps of 0.05 s, 0.15 s in all, are enough for the shrink to settle; the release below
  // gets the same time.
  Step(0.05f, 3);
  EXPECT_NEAR(1.8f, object->transform().localScale().x, 1e-4f);
  scale->OnPointerUp(event);
  Step(0.05f, 3);
  EXPECT_NEAR(2.0f, object->transform().localScale().x, 1e-4f);
  // One press and release make one vibration together, not one each. The assertion also guards the
  // index 0 read next.
  ASSERT_EQ(1u, GameVibration::records().size());
  EXPECT_EQ(GlobalDefine::ShockBaseValue, GameVibration::records()[0].milliseconds);

  // Not interactable: nothing.
  button->set_interactable(false);
  scale->OnPointerDown(event);
  Step(0.05f, 3);
  EXPECT_NEAR(2.0f, object->transform().localScale().x, 1e-4f);
  GameVibration::ClearRecords();
  GameSetting::vibration = vibration;
}

TEST_F(ScreenWidgetsTest, AVideoShowsOnItsRawImageOncePreparedAndTellsItsEnd) {
  // A clip of 10 frames at 20 a second: half a second.
  pf::VideoPlayer::SetUrlLoader([](const std::string& url) {
    return url == "intro"
               ? pf::VideoClip::Parse(
                     R"({"width": 8, "height": 4, "frameRate": 20, "frameCount": 10, "audioTracks": 1})", url)
               : nullptr;
  });
  // Without a RawImage on the same object there is nothing to show the clip on, so PlayVideo logs
  // an error.
  pf::SceneObject* bare = pf::SceneObject::CreateWithRect("Bare");
  bare->AddComponent<ImageVideoPlay>()->PlayVideo("intro", false, true, {}, {});
  EXPECT_TRUE(log_.Contains(pf::LogType::Error, "RawImage not found"));

  pf::SceneObject* screen = pf::SceneObject::CreateWithRect("Screen");
  auto* image = screen->AddComponent<pf::RawImage>();
  auto* video = screen->AddComponent<ImageVideoPlay>();
  int prepared = 0, completed = 0;
  video->PlayVideo(
      "intro", false, true, [&prepared] { ++prepared; }, [&completed] { ++completed; });
  EXPECT_FALSE(image->enabled()) << "hidden until the clip is ready";
  // The length is unknown until the clip is prepared, and reads 0 until then.
  EXPECT_EQ(0.0, video->GetFullTime());
  Step(0.05f, 2);
  ASSERT_EQ(1, prepared);
  EXPECT_TRUE(image->enabled());
  EXPECT_NE(nullptr, image->texture());
  EXPECT_TRUE(video->playing());
  EXPECT_DOUBLE_EQ(0.5, video->GetFullTime());
  // The test never adds a VideoPlayer itself; it appears on the object through the widget.
  auto* player = screen->GetComponent<pf::VideoPlayer>();
  EXPECT_TRUE(player->GetDirectAudioMute(0));
  // 12 x 0.05 = 0.6 s is longer than the clip's 10 / 20 = 0.5 s, so the end is reached and told
  // once. After it the full time reads 0 again.
  Step(0.05f, 12);
  EXPECT_EQ(1, completed);
  EXPECT_FALSE(video->playing());
  EXPECT_EQ(0.0, video->GetFullTime());
  // The loader is static, so it is taken out again before another test can meet it.
  pf::VideoPlayer::SetUrlLoader({});
}

}  // namespace
}  // namespace Vantor::test
