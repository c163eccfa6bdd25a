// How a top background grows under a notch: the notch plus 10, at most 50 of it on the object named "top".

#include <gtest/gtest.h>

#include "shell/BGAdapter.h"

namespace Vantor::test {
namespace {

TEST(BGAdapterTest, ATopBackgroundGrowsByTheNotchAndTen) {
  struct Case {
    float notch;
    bool namedTop;
    float growth;
  };
  const Case cases[] = {
      {120.0f, true, 60.0f},  // capped at 50
      {120.0f, false, 130.0f},
      {30.0f, true, 40.0f},
      {0.0f, false, 10.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.growth, BGAdapter::TopGrowth(c.notch, c.namedTop)) << c.notch;
}

}  // namespace
}  // namespace Vantor::test
