/*
 * Checks Easing::Evaluate, which turns a time from 0 to 1 into eased progress, first by what the
 * curves have in common at their ends, then by values worked out by hand, and last by the curves
 * that leave the range from 0 to 1 on their way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace Vantor::platform {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Walks the enumerators as integers, so it relies on them being contiguous; an ease placed after
  // InOutBounce would not be covered.
  for (int32_t e = static_cast<int32_t>(Ease::Linear); e <= static_cast<int32_t>(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f);
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f);
    // Close to the ends the curves are continuous (no jump at the clamps; circ is steepest there).
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.0001f), 0.0f, 0.02f);
    EXPECT_NEAR(Easing::Evaluate(static_cast<Ease>(e), 0.9999f), 1.0f, 0.02f);
  }
}

TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const float pi = 3.14159265f;
  // The values follow from the formulas: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375. In and Out
  // forms mirror each other, so their values at 0.5 add up to 1, as 0.234375 and 0.765625 do for
  // bounce.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 1.0f - std::cos(pi / 4.0f)},
      {Ease::OutSine, 0.5f, std::sin(pi / 4.0f)},
      {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(pi * 0.25f))},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InCirc, 0.5f, 1.0f - std::sqrt(0.75f)},
      {Ease::InOutCirc, 0.5f, 0.5f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.ease));
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, ElasticAndBackOvershoot) {
  float peak = 0.0f;
  // Samples only from 0.01 to 0.99, so a peak above 1 comes from the swing of the curve and not
  // from its end point.
  for (int i = 1; i < 100; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutElastic, i / 100.0f));
  EXPECT_GT(peak, 1.0f);
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

}  // namespace
}  // namespace Vantor::platform
