#include <gtest/gtest.h>

#include "presentation/RootedMachineDisplayModels.h"

namespace Vantor::testing {
namespace {

constexpr float kEps = 1e-5f;

// Bars on a sprite 500 pixels long: lives × 1.22 − 0.15 units against 500 × 0.01 × 0.855 = 4.275 units.
TEST(IceBarTest, TheFillIsTheLengthOfTheLivesAgainstTheSpriteWithinZeroAndOne) {
  EXPECT_NEAR(IceBar::FillValue(3.0f, 500.0f), 3.51f / 4.275f, kEps);  // 0.821053
  EXPECT_NEAR(IceBar::FillValue(2.0f, 500.0f), 2.29f / 4.275f, kEps);  // 0.535673
  EXPECT_NEAR(IceBar::FillValue(2.5f, 500.0f), 2.9f / 4.275f, kEps);   // half way through a run-down
  EXPECT_FLOAT_EQ(IceBar::FillValue(0.0f, 500.0f), 0.0f);            // max(0, −0.15)
  EXPECT_FLOAT_EQ(IceBar::FillValue(5.0f, 100.0f), 1.0f);            // 5.95 against 0.855
  // A bar sprite without length shows no bar (the fill would divide by zero).
  EXPECT_FLOAT_EQ(IceBar::FillValue(3.0f, 0.0f), -1.0f);
}

// One lost life runs down over 0.3 s; a second one during it extends it to 0.6 s without a second start.
TEST(IceBarTest, ALifeLostDuringARunDownExtendsIt) {
  IceBar bar;
  EXPECT_TRUE(bar.OnLifeChange(2));
  EXPECT_NEAR(bar.Step(0.15f, 2), 2.5f, kEps);
  EXPECT_FALSE(bar.OnLifeChange(1));  // no second effect or sound
  EXPECT_NEAR(bar.Step(0.15f, 1), 2.0f, kEps);  // 1.5 − 0.5 left, plus 1
  EXPECT_NEAR(bar.Step(0.15f, 1), 1.5f, kEps);
  EXPECT_TRUE(bar.playTween);
  EXPECT_NEAR(bar.Step(0.15f, 1), 1.0f, kEps);  // 0.6 s in all: done
  EXPECT_FALSE(bar.playTween);
  EXPECT_FALSE(bar.OnLifeChange(-1));
  EXPECT_TRUE(bar.OnLifeChange(0));
}

}  // namespace
}  // namespace Vantor::testing
