/*
 * Checks the camera list and the options that TouchGestures shares through static calls.
 */
#include "platform/input/TouchGestures.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Object.h"

namespace Vantor::platform {
namespace {

// The camera list and the options are static, so each test leaves them reset for the next one.
class TouchGesturesTest : public ::testing::Test {
 protected:
  ~TouchGesturesTest() override { TouchGestures::Reset(); }
};

TEST_F(TouchGesturesTest, CamerasByIndexAndByObject) {
  auto main = std::make_unique<Object>();
  auto ui = std::make_unique<Object>();
  auto extra = std::make_unique<Object>();
  EXPECT_FALSE(TouchGestures::RemoveCamera(0));  // an empty list: nothing to remove, no fault
  TouchGestures::AddCamera(main.get());
  TouchGestures::AddCamera(ui.get(), true);
  TouchGestures::AddCamera(ui.get(), true);  // listed once
  TouchGestures::AddCamera(nullptr);
  TouchGestures::AddCamera(extra.get());
  // Five calls leave three entries: the second ui and the null are not listed.
  ASSERT_EQ(TouchGestures::cameras().size(), 3u);

  // The screens drop the first camera and pick through the interface one.
  EXPECT_TRUE(TouchGestures::RemoveCamera(0));
  auto cameras = TouchGestures::cameras();
  ASSERT_EQ(cameras.size(), 2u);
  // Removing index 0 moved the rest down, so ui is now first and extra second.
  EXPECT_EQ(cameras[0].camera.get(), ui.get());
  EXPECT_TRUE(cameras[0].guiCamera);
  // With two entries left, 2 and -1 are both out of range and are refused without a fault.
  EXPECT_FALSE(TouchGestures::RemoveCamera(2));
  EXPECT_FALSE(TouchGestures::RemoveCamera(-1));

  extra.reset();  // a camera that goes leaves the list
  ASSERT_EQ(TouchGestures::cameras().size(), 1u);
  EXPECT_TRUE(TouchGestures::RemoveCamera(ui.get()));
  EXPECT_TRUE(TouchGestures::cameras().empty());
}

TEST_F(TouchGesturesTest, OptionsStartAtTheirDefaultsAndResetBack) {
  TouchGestureOptions& options = TouchGestures::options();
  EXPECT_FALSE(options.enable2DCollider);
  EXPECT_FALSE(options.multiTouchEnabled);
  EXPECT_FLOAT_EQ(options.longTapTime, 1.0f);
  options.enable2DCollider = true;
  options.stationaryTolerance = 5.0f;
  options.longTapTime = 0.2f;
  // options() hands out a reference to the shared settings, so the change made above is seen here.
  EXPECT_FLOAT_EQ(TouchGestures::options().longTapTime, 0.2f);
  TouchGestures::Reset();
  EXPECT_FALSE(TouchGestures::options().enable2DCollider);
  EXPECT_FLOAT_EQ(TouchGestures::options().stationaryTolerance, 15.0f);
}

}  // namespace
}  // namespace Vantor::platform
