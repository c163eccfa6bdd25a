/*
 * Checks the in-place shuffles of lists, arrays and spans and the list helpers for random picks
 * and the smallest entry. Random results are not compared with fixed orders; the tests check what
 * must hold for any draw, such as the same entries after sorting or an untouched tail. Iota
 * supplies inputs whose value equals their index, so a moved entry is easy to see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <vector>

#include "foundation/ListExtensions.h"
#include "foundation/RandomUtils.h"
#include "foundation/ShuffeExtension.h"
#include "platform/core/Errors.h"

namespace Vantor {
namespace {

std::vector<int32_t> Iota(int32_t n) {
  std::vector<int32_t> values(static_cast<size_t>(n));
  std::iota(values.begin(), values.end(), 0);
  return values;
}

// Takes its argument by value, so the list under test keeps its order.
std::vector<int32_t> Sorted(std::vector<int32_t> values) {
  std::sort(values.begin(), values.end());
  return values;
}

TEST(ShuffeExtensionTest, ListShuffleMovesOnlyTheFirstEntries) {
  RandomUtils::SetSeed(7);
  // A count below 2 leaves nothing to swap, and a negative one must not be taken as a large size.
  for (int32_t count : {-1, 0, 1}) {
    std::vector<int32_t> list = Iota(9);
    ShuffeExtension::Shuffle(list, count);
    EXPECT_EQ(list, Iota(9)) << count;
  }
  // A single shuffle may happen to return the original order, so the test asks only that some
  // round out of 50 changes it.
  bool moved = false;
  for (int round = 0; round < 50; ++round) {
    std::vector<int32_t> list = Iota(9);
    ShuffeExtension::Shuffle(list, 3);
    // With a count of 3 the first three entries trade places among themselves and indexes 3 to 8
    // stay where they were.
    EXPECT_EQ(Sorted({list[0], list[1], list[2]}), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(std::vector<int32_t>(list.begin() + 3, list.end()), (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
    moved = moved || list != Iota(9);
  }
  EXPECT_TRUE(moved);
}

TEST(ShuffeExtensionTest, ListShuffleClampsACountAboveTheSize) {
  RandomUtils::SetSeed(11);
  std::vector<int32_t> list = Iota(4);
  ShuffeExtension::Shuffle(list, 40);  // would read past the end without the clamp
  EXPECT_EQ(Sorted(list), Iota(4));
}

TEST(ShuffeExtensionTest, ArrayShuffleKeepsTheEntries) {
  RandomUtils::SetSeed(3);
  std::array<int32_t, 6> array{0, 1, 2, 3, 4, 5};
  // As with lists, a count of 1 changes nothing; the count of 10 below is cut to the array's 6
  // entries.
  ShuffeExtension::Shuffle(array, 1);
  EXPECT_EQ(array, (std::array<int32_t, 6>{0, 1, 2, 3, 4, 5}));
  ShuffeExtension::Shuffle(array, 10);
  EXPECT_EQ(Sorted({array.begin(), array.end()}), Iota(6));

  // The untyped-list twin is the same shuffle over a span of the list.
  std::vector<int32_t> list = Iota(5);
  ShuffeExtension::Shuffle(std::span<int32_t>(list), 8);
  EXPECT_EQ(Sorted(list), Iota(5));

  // One entry has nothing to swap with (the draw would point past it); none is left alone too.
  int32_t single[1] = {42};
  ShuffeExtension::Shuffle(single, 5);
  EXPECT_EQ(single[0], 42);
  // An empty span has no entry to touch, so the call must return before it draws or swaps.
  ShuffeExtension::Shuffle(std::span<int32_t>(), 5);
}

TEST(ListExtensionsTest, GetRandomElements) {
  RandomUtils::SetSeed(5);
  const std::vector<int32_t> list = Iota(6);
  // A count of zero or less and an empty input all give an empty result instead of an error.
  EXPECT_TRUE(ListExtensions::GetRandomElements(list, 0).empty());
  EXPECT_TRUE(ListExtensions::GetRandomElements(list, -2).empty());
  EXPECT_TRUE(ListExtensions::GetRandomElements(std::vector<int32_t>{}, 3).empty());

  const std::vector<int32_t> three = ListExtensions::GetRandomElements(list, 3);
  ASSERT_EQ(three.size(), 3u);
  std::vector<int32_t> distinct = Sorted(three);
  // After sorting, equal values would be neighbours, so unique returning the end shows that no
  // entry was picked twice.
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (int32_t value : three) EXPECT_TRUE(value >= 0 && value < 6);

  // A request for 60 out of 6 returns every entry once, in some order.
  EXPECT_EQ(Sorted(ListExtensions::GetRandomElements(list, 60)), list);
  EXPECT_EQ(list, Iota(6));  // the input stays as it was
}

TEST(ListExtensionsTest, IndexOfMinTakesTheFirstOnTies) {
  EXPECT_EQ(ListExtensions::IndexOfMin(std::vector<int32_t>{3, 1, 1}), 1);
  EXPECT_EQ(ListExtensions::IndexOfMin(std::vector<int32_t>{-4}), 0);
  // The value 2 stands at indexes 2 and 4, and the first one wins.
  EXPECT_EQ(ListExtensions::IndexOfMin(std::vector<int32_t>{5, 9, 2, 7, 2}), 2);
  try {
    ListExtensions::IndexOfMin(std::vector<int32_t>{});
    // Reached only if nothing was thrown. An empty list has no valid index to return, so the call
    // must raise ArgumentError.
    FAIL() << "an empty list must throw";
  } catch (const platform::ArgumentError& error) {
    EXPECT_STREQ(error.what(), "List is empty.");
  }
}

}  // namespace
}  // namespace Vantor
