/*
 * Checks how InputState turns pushed events into touches, mouse state and keys, one frame for each
 * BeginFrame. A finger going down or a key changing uses up the frame for that finger or key, and
 * later events that would hide it wait for the next frame. The tests therefore call BeginFrame
 * repeatedly and look at the state after each call.
 */
#include "platform/input/InputState.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace Vantor::platform {
namespace {

TEST(InputState, TouchPhasesFollowTheFrames) {
  InputState input;
  input.Push(InputEvent::FingerDown(1, {100, 200}));
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

  input.Push(InputEvent::FingerMove(1, {110, 200}));
  input.Push(InputEvent::FingerMove(1, {130, 190}));
  input.BeginFrame();
  const Touch& moved = input.GetTouch(0);
  EXPECT_EQ(moved.phase, TouchPhase::Moved);
  EXPECT_EQ(moved.position, Vector2(130, 190));
  // Both moves merge into one: the delta runs from last frame's position, 130 - 100 and 190 - 200,
  // not from the move before.
  EXPECT_EQ(moved.deltaPosition, Vector2(30, -10));
  EXPECT_EQ(moved.startPosition, Vector2(100, 200));

  input.Push(InputEvent::FingerMove(1, {130, 190}));  // no real movement
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2::zero());

  input.Push(InputEvent::FingerUp(1, {140, 190}));
  input.BeginFrame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(10, 0));

  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  // An ended touch is kept for one frame; after that index 0 is out of range, which throws.
  EXPECT_THROW(input.GetTouch(0), ArgumentError);
}

TEST(InputState, NoPhaseIsLostWhenEventsCrowdIntoOneFrame) {
  InputState input;
  input.Push(InputEvent::FingerDown(1, {0, 0}));
  input.Push(InputEvent::FingerMove(1, {5, 0}));
  input.Push(InputEvent::FingerUp(1, {9, 0}));
  input.Push(InputEvent::FingerDown(2, {50, 50}));
  input.Push(InputEvent::FingerCancel(2));

  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Began);
  // The down takes the whole frame: the position stays at (0, 0), and the move to 5 waits together
  // with the up.
  EXPECT_EQ(input.FindTouch(1)->position, Vector2(0, 0));
  EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Began);

  input.BeginFrame();
  EXPECT_EQ(input.FindTouch(1)->phase, TouchPhase::Ended);  // the move merged into the end
  EXPECT_EQ(input.FindTouch(1)->deltaPosition, Vector2(9, 0));
  EXPECT_EQ(input.FindTouch(2)->phase, TouchPhase::Cancelled);

  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(InputState, MouseIsFingerZeroWhileTheButtonIsDown) {
  InputState input;
  input.Push(InputEvent::MouseMove({10, 10}));
  input.BeginFrame();
  // Without a pressed button the mouse has a position but makes no touch.
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), Vector2(10, 10));

  input.Push(InputEvent::MouseDown({20, 20}));
  input.BeginFrame();
  ASSERT_NE(input.FindTouch(0), nullptr);
  EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Began);

  input.Push(InputEvent::MouseMove({40, 20}));
  input.BeginFrame();
  EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(input.FindTouch(0)->deltaPosition, Vector2(20, 0));

  input.Push(InputEvent::MouseUp({45, 20}));
  input.Push(InputEvent::MouseUp({46, 20}));  // a stray second up is only a move
  input.BeginFrame();
  EXPECT_EQ(input.FindTouch(0)->phase, TouchPhase::Ended);
  // The stray up is held for the next frame, so the position is 45 here and becomes 46 there.
  EXPECT_EQ(input.mousePosition(), Vector2(45, 20));
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), Vector2(46, 20));
}

// Key names ignore case: Space, space and SPACE are one key. A down and an up pushed together show
// as a down in the first frame and an up in the second, so a quick press is not missed.
TEST(InputState, KeysGoDownHeldAndUpByName) {
  InputState input;
  input.Push(InputEvent::KeyDown("Space"));
  input.Push(InputEvent::KeyDown("space"));  // repeat while held
  input.Push(InputEvent::KeyUp("SPACE"));    // waits: the key already changed this frame
  input.BeginFrame();
  EXPECT_TRUE(input.GetKeyDown("space"));
  EXPECT_TRUE(input.GetKey("Space"));
  EXPECT_FALSE(input.GetKeyUp("space"));

  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyDown("space"));
  EXPECT_FALSE(input.GetKey("space"));
  EXPECT_TRUE(input.GetKeyUp("space"));

  input.Push(InputEvent::KeyUp("escape"));  // never went down
  input.BeginFrame();
  EXPECT_FALSE(input.GetKeyUp("space"));
  EXPECT_FALSE(input.GetKeyUp("escape"));
}

TEST(InputState, StrayAndRepeatedFingerEventsAreHarmless) {
  InputState input;
  // A move or an up for a finger that is not down makes no touch.
  input.Push(InputEvent::FingerMove(7, {1, 1}));
  input.Push(InputEvent::FingerUp(8, {1, 1}));
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);

  input.Push(InputEvent::FingerDown(1, {0, 0}));
  input.BeginFrame();
  input.Push(InputEvent::FingerDown(1, {3, 4}));  // down again without an up: a move
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  // The repeated down keeps the first start position and does not begin a new touch.
  EXPECT_EQ(input.GetTouch(0).startPosition, Vector2(0, 0));

  // Drops the live touch without an Ended frame.
  input.Reset();
  input.BeginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

}  // namespace
}  // namespace Vantor::platform
