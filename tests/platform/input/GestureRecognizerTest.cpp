/*
 * Feeds touches, mouse presses and wheel turns into an InputState and checks which gestures the
 * recognizer makes of them. Events are queued with Push; Frame then advances the state, lets the
 * recognizer read it and collects the gestures in seen_, from which Of picks out one type. Drag
 * plays a whole touch from down to up over six frames. Tests clear seen_ between touches when they
 * need to count afresh.
 */
#include "platform/input/GestureRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// Drives an input state and a recogniser one frame at a time and keeps every gesture seen.
class GestureTest : public ::testing::Test {
 protected:
  // BeginFrame must come before Update, since it turns the queued events into the touches that
  // Update reads. The recognizer's list covers the latest frame, so it is copied out before the
  // next one.
  void Frame() {
    input_.BeginFrame();
    recognizer_.Update(input_);
    seen_.insert(seen_.end(), recognizer_.gestures().begin(), recognizer_.gestures().end());
  }
  // Down at `from`, moved to `from + delta` over four frames, then lifted there.
  void Drag(Vector2 from, Vector2 delta, int32_t finger = 1) {
    input_.Push(InputEvent::FingerDown(finger, from));
    Frame();
    for (int i = 1; i <= 4; ++i) {
      // Quarter steps are exact in binary floating point, so the last move lands on from + delta
      // itself and a drag of exactly 70 is not blurred by rounding.
      input_.Push(InputEvent::FingerMove(finger, from + delta * (float(i) / 4.0f)));
      Frame();
    }
    input_.Push(InputEvent::FingerUp(finger, from + delta));
    Frame();
  }
  std::vector<Gesture> Of(GestureType type) const {
    std::vector<Gesture> out;
    for (const Gesture& g : seen_) {
      if (g.type == type) out.push_back(g);
    }
    return out;
  }

  InputState input_;
  GestureRecognizer recognizer_;
  std::vector<Gesture> seen_;
};

// Angles run counterclockwise from the right with y pointing up, so 90 degrees is Up and 270 is
// Down.
Vector2 Polar(float length, float degrees) {
  float radians = degrees * 3.14159265358979f / 180.0f;
  return {length * std::cos(radians), length * std::sin(radians)};
}

// A swipe needs more than 70 on one axis, and the longer axis gives the direction. Length 100 at
// 30 degrees is about (86.6, 50) and goes Right; at 250 degrees it is about (-34, -94) and goes
// Down. (60, 60) is about 85 long but reaches 70 on neither axis, and equal axes count as
// horizontal.
TEST_F(GestureTest, DragBeyondTheThresholdIsOneSwipeInItsDirection) {
  struct Case {
    const char* name;
    Vector2 delta;
    SwipeDirection expected;
  } cases[] = {
      {"right", Polar(71, 0), SwipeDirection::Right},
      {"up", Polar(71, 90), SwipeDirection::Up},
      {"left", Polar(71, 180), SwipeDirection::Left},
      {"down", Polar(71, 270), SwipeDirection::Down},
      {"exactly the threshold", {70, 0}, SwipeDirection::None},
      {"exactly the threshold down", {0, -70}, SwipeDirection::None},
      {"just beyond", {70.25f, 0}, SwipeDirection::Right},
      {"shallow right", Polar(100, 30), SwipeDirection::Right},
      {"steep up", Polar(100, 60), SwipeDirection::Up},
      {"steep down left", Polar(100, 250), SwipeDirection::Down},
      {"diagonal counts as horizontal", {80, 80}, SwipeDirection::Right},
      {"diagonal back", {-80, -80}, SwipeDirection::Left},
      {"long diagonal, short on each axis", {60, 60}, SwipeDirection::None},
      {"a twitch", {5, 3}, SwipeDirection::None},
  };
  for (const Case& c : cases) {
    seen_.clear();
    Drag({500, 800}, c.delta);
    std::vector<Gesture> swipes = Of(GestureType::Swipe);
    // A touch that makes no swipe ends as one tap, even after moving the full 70.
    if (c.expected == SwipeDirection::None) {
      EXPECT_TRUE(swipes.empty()) << c.name;
      EXPECT_EQ(Of(GestureType::Tap).size(), 1u) << c.name;
    } else {
      ASSERT_EQ(swipes.size(), 1u) << c.name;
      EXPECT_EQ(swipes[0].direction, c.expected) << c.name;
      EXPECT_EQ(swipes[0].startPosition, Vector2(500, 800)) << c.name;
      EXPECT_TRUE(Of(GestureType::Tap).empty()) << c.name;  // a swiped touch is no tap
    }
  }
}

// The first move already makes the swipe, Right; the 400 up and 400 left that follow are reported
// as drags alone. Three moves give three Drags, and lifting at the last position adds none.
TEST_F(GestureTest, OneSwipePerTouchEvenWhenTheDragGoesOn) {
  input_.Push(InputEvent::FingerDown(1, {0, 0}));
  Frame();
  input_.Push(InputEvent::FingerMove(1, {100, 0}));
  Frame();
  input_.Push(InputEvent::FingerMove(1, {100, 400}));
  Frame();
  input_.Push(InputEvent::FingerMove(1, {-300, 400}));
  Frame();
  input_.Push(InputEvent::FingerUp(1, {-300, 400}));
  Frame();
  ASSERT_EQ(Of(GestureType::Swipe).size(), 1u);
  EXPECT_EQ(Of(GestureType::Swipe)[0].direction, SwipeDirection::Right);
  EXPECT_EQ(Of(GestureType::DragStart).size(), 1u);
  EXPECT_EQ(Of(GestureType::Drag).size(), 3u);
  EXPECT_EQ(Of(GestureType::DragEnd).size(), 1u);

  // The next touch may swipe again.
  seen_.clear();
  Drag({0, 0}, {0, -90});
  ASSERT_EQ(Of(GestureType::Swipe).size(), 1u);
  EXPECT_EQ(Of(GestureType::Swipe)[0].direction, SwipeDirection::Down);
}

TEST_F(GestureTest, ThresholdIsInScreenPoints) {
  // 70 points at 2 pixels each make 140 pixels, so 120 falls short and 150 passes.
  recognizer_.set_settings({.swipeThreshold = 70.0f, .pixelsPerPoint = 2.0f});
  Drag({0, 0}, {120, 0});  // 60 points
  EXPECT_TRUE(Of(GestureType::Swipe).empty());
  Drag({0, 0}, {150, 0});  // 75 points
  EXPECT_EQ(Of(GestureType::Swipe).size(), 1u);
}

TEST_F(GestureTest, TapsAndDragsWithoutSwipe) {
  input_.Push(InputEvent::MouseDown({10, 10}));
  Frame();
  input_.Push(InputEvent::MouseUp({10, 10}));
  Frame();
  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].type, GestureType::Tap);
  EXPECT_EQ(seen_[0].fingerId, 0);

  seen_.clear();
  input_.Push(InputEvent::FingerDown(3, {10, 10}));
  Frame();
  input_.Push(InputEvent::FingerMove(3, {30, 10}));
  Frame();
  input_.Push(InputEvent::FingerCancel(3));
  Frame();
  // The touch-down frame gives nothing. The first move gives both DragStart and a Drag with the
  // whole 20, and the cancel gives DragEnd.
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0].type, GestureType::DragStart);
  EXPECT_EQ(seen_[1].type, GestureType::Drag);
  EXPECT_EQ(seen_[1].deltaPosition, Vector2(20, 0));
  EXPECT_EQ(seen_[2].type, GestureType::DragEnd);  // cancelled: no tap
}

TEST_F(GestureTest, DisabledRecognizerGivesNoGestures) {
  recognizer_.set_enabled(false);
  Drag({0, 0}, {200, 0});
  Drag({0, 0}, {0, 0});
  EXPECT_TRUE(seen_.empty());

  // A touch that came down while switched off stays silent after switching on.
  input_.Push(InputEvent::FingerDown(1, {0, 0}));
  Frame();
  recognizer_.set_enabled(true);
  input_.Push(InputEvent::FingerMove(1, {200, 0}));
  Frame();
  input_.Push(InputEvent::FingerUp(1, {200, 0}));
  Frame();
  EXPECT_TRUE(seen_.empty());

  // Switching off mid-drag drops the touch at once.
  input_.Push(InputEvent::FingerDown(2, {0, 0}));
  Frame();
  input_.Push(InputEvent::FingerMove(2, {30, 0}));
  Frame();
  recognizer_.set_enabled(false);
  // The list is emptied by set_enabled itself, without waiting for the next Update.
  EXPECT_TRUE(recognizer_.gestures().empty());
  seen_.clear();
  input_.Push(InputEvent::FingerMove(2, {200, 0}));
  Frame();
  recognizer_.set_enabled(true);
  // The touch was dropped, so its end after switching on gives neither a tap nor a DragEnd.
  input_.Push(InputEvent::FingerUp(2, {200, 0}));
  Frame();
  EXPECT_TRUE(seen_.empty());

  Drag({0, 0}, {200, 0});
  EXPECT_EQ(Of(GestureType::Swipe).size(), 1u);
}

// Hits object 42 left of x = 540; 540 itself and beyond is a miss.
class LeftHalfPicker : public IPicker {
 public:
  std::optional<PickHit> Pick(Vector2 screenPoint) const override {
    if (screenPoint.x >= 540) return std::nullopt;
    return PickHit{42, Vector3(screenPoint.x, screenPoint.y, 0)};
  }
};

TEST_F(GestureTest, GesturesCarryWhatWasPickedAtTouchDown) {
  LeftHalfPicker picker;
  recognizer_.AddPicker(&picker);
  Drag({500, 100}, {100, 0});  // ends over the right half; the pick is the touch-down one
  ASSERT_EQ(Of(GestureType::Swipe).size(), 1u);
  ASSERT_TRUE(Of(GestureType::Swipe)[0].pick.has_value());
  EXPECT_EQ(Of(GestureType::Swipe)[0].pick->instanceId, 42);

  seen_.clear();
  Drag({600, 100}, {0, 0});
  ASSERT_EQ(Of(GestureType::Tap).size(), 1u);
  EXPECT_FALSE(Of(GestureType::Tap)[0].pick.has_value());
  // The recognizer is a fixture member and outlives this local picker, so the pointer is taken
  // back before the picker goes.
  recognizer_.RemovePicker(&picker);
}

TEST_F(GestureTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  LogCapture log;
  std::vector<std::string> calls;
  // Declared ahead of AddHandler so that the handler can capture it by reference and read the id
  // assigned after that call returns.
  int32_t selfRemoving = 0;
  recognizer_.AddHandler([](const Gesture&) { throw std::runtime_error("handler broke"); });
  selfRemoving = recognizer_.AddHandler([&](const Gesture&) {
    calls.push_back("once");
    recognizer_.RemoveHandler(selfRemoving);
  });
  recognizer_.AddHandler([&](const Gesture& g) { calls.push_back(g.type == GestureType::Tap ? "tap" : "other"); });

  Drag({0, 0}, {0, 0});
  Drag({0, 0}, {0, 0});
  // The second handler removes itself during the first tap, yet the third still runs in that same
  // round. The throwing one stays registered, hence an exception for each of the two taps.
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "tap", "tap"}));
  EXPECT_EQ(log.Count(LogType::Exception), 2u);
}

TEST_F(GestureTest, TheMouseWheelIsAPinchAtTheMouse) {
  input_.Push(InputEvent::MouseMove({30, 40}));
  input_.Push(InputEvent::Wheel(2.0f));
  input_.Push(InputEvent::Wheel(-0.5f));
  Frame();
  EXPECT_FLOAT_EQ(input_.mouseScrollDelta(), 1.5f);
  std::vector<Gesture> pinches = Of(GestureType::Pinch);
  ASSERT_EQ(pinches.size(), 1u);
  // The two turns add up to 2.0 - 0.5 = 1.5, and at 40 per unit the pinch is 60.
  EXPECT_FLOAT_EQ(pinches[0].deltaPinch, 1.5f * 40.0f);
  EXPECT_EQ(pinches[0].position, Vector2(30, 40));
  // The turn belongs to its frame only.
  Frame();
  EXPECT_EQ(input_.mouseScrollDelta(), 0.0f);
  EXPECT_EQ(Of(GestureType::Pinch).size(), 1u);
}

}  // namespace
}  // namespace Vantor::platform
