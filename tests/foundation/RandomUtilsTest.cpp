/*
 * Pins the seeded number generator to known values, then checks the level and global helpers built
 * on random draws. The level helpers are compared with a separate SubtractiveRandom of the same
 * seed that is advanced in step, so one sample too many or too few shows up in the next
 * comparison. The global helpers are checked by repeating a seed. Level state is static, so each
 * level test seeds it first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/RandomUtils.h"
#include "foundation/SubtractiveRandom.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

using platform::LogCapture;
using platform::LogType;

// Uses a fresh generator per call, so the result depends on the seed alone.
std::vector<int32_t> FirstInts(int32_t seed, int count) {
  SubtractiveRandom random(seed);
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.NextInt(0, 100));
  return values;
}

TEST(SubtractiveRandomTest, KnownSequences) {
  SubtractiveRandom zero(0);
  // Exact comparison of doubles is intended: a change in the arithmetic that alters even the last
  // bit would change seeded sequences.
  EXPECT_EQ(zero.NextUnit(), 0.7262432699679598);
  EXPECT_EQ(zero.NextUnit(), 0.8173253595909687);
  EXPECT_EQ(zero.NextUnit(), 0.7680226893946634);

  EXPECT_EQ(FirstInts(12345, 5), (std::vector<int32_t>{6, 7, 77, 51, 79}));
  // A clock seed above the seeding constant: the table arithmetic wraps at 32 bits.
  EXPECT_EQ(FirstInts(1766000001, 5), (std::vector<int32_t>{10, 77, 65, 18, 8}));
}

TEST(SubtractiveRandomTest, SameSeedSameSequenceAndSignDoesNotMatter) {
  for (int32_t seed : {1, 777, 1766000001, INT32_MAX}) {
    SubtractiveRandom a(seed), b(seed), negative(-seed);
    for (int i = 0; i < 200; ++i) {
      // Integer and unit draws alternate, so the generators must also agree on how many samples
      // each kind of draw uses.
      const int32_t value = a.NextInt(-50, 50);
      EXPECT_EQ(value, b.NextInt(-50, 50));
      EXPECT_EQ(value, negative.NextInt(-50, 50));
      const double unit = a.NextUnit();
      EXPECT_EQ(unit, b.NextUnit());
      EXPECT_EQ(unit, negative.NextUnit());
    }
  }
  // The smallest int has no absolute value; it seeds like the largest.
  SubtractiveRandom smallest(INT32_MIN), largest(INT32_MAX);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(smallest.NextUnit(), largest.NextUnit());
}

TEST(SubtractiveRandomTest, WideIntervalsStayInRange) {
  SubtractiveRandom random(42);
  for (int i = 0; i < 1000; ++i) {
    // The width of this interval is 4294967295, which does not fit in 32 bits; the draw must not
    // overflow and must still stay below the upper bound.
    const int32_t value = random.NextInt(INT32_MIN, INT32_MAX);
    EXPECT_LT(value, INT32_MAX);
    const int32_t small = random.NextInt(-3, 4);
    EXPECT_GE(small, -3);
    EXPECT_LT(small, 4);
  }
}

TEST(RandomUtilsTest, IntLevelRangeDrawsFromTheLevelGenerator) {
  RandomUtils::InitLevelRandom(12345);
  SubtractiveRandom reference(12345);
  // 6 is the first value of the pinned sequence for this seed. The reference then draws once to
  // catch up.
  EXPECT_EQ(RandomUtils::LevelRange(0, 100), 6);
  reference.NextInt(0, 100);

  // Equal bounds give min and still use one sample.
  EXPECT_EQ(RandomUtils::LevelRange(5, 5), 5);
  // Without this draw the reference would lag one sample behind and the next comparison would
  // fail.
  reference.NextInt(5, 5);
  EXPECT_EQ(RandomUtils::LevelRange(0, 100), reference.NextInt(0, 100));

  // Reversed bounds: logged, max returned, generator untouched.
  LogCapture capture;
  EXPECT_EQ(RandomUtils::LevelRange(7, 3), 3);
  EXPECT_EQ(capture.Texts(LogType::Error), std::vector<std::string>{"LevelRange Min:7 greater then Max:3"});
  // The reference was not advanced for the reversed call, so equality here proves that no sample
  // was spent on it.
  EXPECT_EQ(RandomUtils::LevelRange(0, 1000000), reference.NextInt(0, 1000000));

  // A new seed replaces the generator whole.
  RandomUtils::InitLevelRandom(12345);
  EXPECT_EQ(RandomUtils::LevelRange(0, 100), 6);
}

TEST(RandomUtilsTest, FloatLevelRangeInSinglePrecision) {
  RandomUtils::InitLevelRandom(0);
  SubtractiveRandom reference(0);
  for (int i = 0; i < 100; ++i) {
    // Equality holds only with the same rounding steps: the sample is cut to float first, then
    // multiplied by the span of 3.75, then min is added. A sample of 0.5 would give 1.875 - 1.25 =
    // 0.625.
    const float s = static_cast<float>(reference.NextUnit());
    const float span = 2.5f - -1.25f;
    const float scaled = span * s;
    EXPECT_EQ(RandomUtils::LevelRange(-1.25f, 2.5f), scaled + -1.25f);
  }
  // The first sample of this seed lies so close to 1 that it rounds to 1.0f: max itself comes out.
  RandomUtils::InitLevelRandom(24917099);
  EXPECT_EQ(RandomUtils::LevelRange(0.0f, 5.0f), 5.0f);
}

TEST(RandomUtilsTest, GlobalRangeFollowsTheEngineSeed) {
  RandomUtils::SetSeed(99);
  std::vector<int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomUtils::Range(3, 9));
  RandomUtils::SetSeed(99);
  // Twenty draws must repeat after reseeding; a shared generator that ignored the seed would
  // differ.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomUtils::Range(3, 9), first[static_cast<size_t>(i)]);
  for (int32_t value : first) {
    EXPECT_GE(value, 3);
    EXPECT_LT(value, 9);
  }
  for (int i = 0; i < 200; ++i) {
    const float value = RandomUtils::Range(-1.0f, 1.0f);
    EXPECT_GE(value, -1.0f);
    // The float range may return its upper bound, unlike the integer range above, where 9 is
    // excluded.
    EXPECT_LE(value, 1.0f);
  }
}

}  // namespace
}  // namespace Vantor
