/*
 * Drives sliders, toggles and buttons both through their setters and through pointer events on an
 * overlay canvas, then checks value, listener calls, geometry and tint. Canvas units are screen
 * pixels here, so a pointer position turns into a slider value by plain arithmetic on the track's
 * ends. MakeSlider records each reported value in values_, which lets the tests tell a change that
 * notifies from one that does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Vantor::platform {
namespace {

class SliderToggleTest : public InterfaceTest {
 protected:
  // A 400 x 40 track centred at (500, 500), so it runs from x 300 to 700; the fill stretches inside it.
  Slider* MakeSlider() {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* track = MakeRect("Slider", *canvas, {500, 500}, {400, 40});
    track->sceneObject().AddComponent<Image>();
    // The size delta is zero, so the fill's size comes wholly from the anchors the slider sets: at
    // value 0.4 it is 0.4 x 400 = 160 wide.
    RectTransform* fill = MakeRect("Fill", *track, {0, 0}, {0, 0});
    fill->sceneObject().AddComponent<Image>();
    Slider* slider = track->sceneObject().AddComponent<Slider>();
    slider->set_fillRect(fill);
    slider->onValueChanged().AddListener(
        Listener<void(float)>(ListenerKey("record"), [this](float v) { values_.push_back(v); }));
    return slider;
  }
  std::vector<float> values_;
};

TEST_F(SliderToggleTest, TheFillGrowsWithTheValue) {
  Slider* slider = MakeSlider();
  slider->set_value(0.4f);
  RectTransform* fill = slider->fillRect();
  EXPECT_EQ(fill->anchorMax(), Vector2(0.4f, 1.0f));
  EXPECT_NEAR(fill->rect().width, 160.0f, 1e-3f);
  EXPECT_NEAR(fill->GetWorldCorners()[0].x, 300.0f, 1e-3f);  // from the track's left end

  // The filled part now runs from 1 - 0.4 = 0.6 to the right end. The value itself has not
  // changed, so the listener is not called a second time.
  slider->set_direction(SliderDirection::RightToLeft);
  EXPECT_EQ(fill->anchorMin(), Vector2(0.6f, 0.0f));
  EXPECT_NEAR(fill->GetWorldCorners()[3].x, 700.0f, 1e-3f);  // from the right end
  EXPECT_EQ(values_, (std::vector<float>{0.4f}));
}

struct ValueCase {
  float min, max;
  bool whole;
  float set;
  float value;
};

const ValueCase kValues[] = {
    {0, 1, false, 1.5f, 1}, {0, 1, false, -2, 0},   {0, 10, true, 2.5f, 2},  // whole numbers round half to even
    {0, 10, true, 3.5f, 4}, {0, 10, true, 3.4f, 3},
};

TEST_F(SliderToggleTest, ValuesStayInTheRange) {
  Slider* slider = MakeSlider();
  for (const ValueCase& c : kValues) {
    SCOPED_TRACE(c.set);
    slider->set_minValue(c.min);
    slider->set_maxValue(c.max);
    slider->set_wholeNumbers(c.whole);
    // One slider serves all the cases, so each starts from its own minimum and not from what the
    // case before left behind.
    slider->SetValueWithoutNotify(c.min);
    slider->set_value(c.set);
    EXPECT_FLOAT_EQ(slider->value(), c.value);
  }
}

TEST_F(SliderToggleTest, PressingAndDraggingOnTheTrackSetTheValue) {
  Slider* slider = MakeSlider();
  // The track starts at x 300 and is 400 wide: (600 - 300) / 400 = 0.75, and the move to 602 gives
  // 302 / 400 = 0.755.
  Press({600, 500});  // three quarters along
  EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
  Move({602, 500});  // no threshold for a slider: the drag starts at once
  EXPECT_NEAR(slider->value(), 0.755f, 1e-5f);
  Move({900, 500});  // past the end
  Release({900, 500});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  // The press and the two moves report one value each; the release at the same point adds none.
  ASSERT_EQ(values_.size(), 3u);
  EXPECT_NEAR(values_[0], 0.75f, 1e-5f);
  EXPECT_NEAR(values_[1], 0.755f, 1e-5f);

  slider->set_interactable(false);
  // This point would give 0.25 if the slider still took the pointer.
  Click({400, 500});
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(SliderToggleTest, AToggleClickedTwiceIsOffAgain) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* box = MakeRect("Toggle", *canvas, {200, 200}, {60, 60});
  box->sceneObject().AddComponent<Image>();
  // The box covers 170 to 230 both ways and the mark 180 to 220, so the mark lies over the middle
  // of the toggle.
  RectTransform* mark = MakeRect("Checkmark", *box, {30, 30}, {40, 40});
  Image* check = mark->sceneObject().AddComponent<Image>();
  Toggle* toggle = box->sceneObject().AddComponent<Toggle>();
  toggle->set_graphic(check);
  std::vector<bool> reported;
  toggle->onValueChanged().AddListener(
      Listener<void(bool)>(ListenerKey("r"), [&](bool on) { reported.push_back(on); }));
  // Off is shown by a transparent tint on the mark; its enabled state plays no part in the check.
  EXPECT_FLOAT_EQ(check->tint().a, 0.0f);

  Click({200, 200});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FLOAT_EQ(check->tint().a, 1.0f);
  Click({210, 190});  // on the check mark: the click goes up to the toggle
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));

  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(SliderToggleTest, AButtonShowsItsStateInItsTint) {
  Canvas* canvas = MakeCanvas("Canvas");
  Button* button = MakeButton("ok", *canvas, {300, 300});
  // MakeButton never names a target graphic; it adds the Image before the Button on the same
  // object.
  Graphic* image = button->targetGraphic();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->tint(), button->colors().normalColor);
  Press({300, 300});
  EXPECT_EQ(image->tint(), button->colors().pressedColor);
  Release({300, 300});
  EXPECT_EQ(image->tint(), button->colors().normalColor);
  // No step follows, so the disabled tint has to be applied as soon as the group changes.
  canvas->sceneObject().AddComponent<CanvasGroup>()->set_interactable(false);
  EXPECT_EQ(image->tint(), button->colors().disabledColor);
  EXPECT_FALSE(button->IsInteractable());
}

}  // namespace
}  // namespace Vantor::platform
