// The candidate moves' order: the comparator's early and late rules worked out by hand, the ties that fall to
// the gathering order, and a sort that gives one answer whatever order the list comes in.

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/GemAction.h"
#include "autoplay/GemActions.h"

namespace Vantor::testing {
namespace {

// A move that answers with the numbers it was given, so the order can be checked without a board.
// The cases below list type, priority, targets, position and gathering index, in that order.
class FakeAction : public IGemAction {
 public:
  FakeAction(GemActionType type, int32_t priority, int32_t targets, int32_t position, int32_t index)
      : type_(type), priority_(priority), targets_(targets), position_(position) {
    // gatherIndex belongs to the base class, so it cannot be set in the initializer list above.
    gatherIndex = index;
  }
  int32_t GetTargetCount() const override { return targets_; }
  void DoAction() override {}
  GemActionType GetActionType() const override { return type_; }
  int32_t GetMatchPriority() const override { return priority_; }
  int32_t GetPositionPriority() const override { return position_; }

 private:
  GemActionType type_;
  int32_t priority_, targets_, position_;
};

constexpr GemActionType M = GemActionType::Match;
constexpr GemActionType C = GemActionType::ComboItem;
constexpr GemActionType U = GemActionType::UseItem;

// Level of 30 moves: 30 × 0.67 = 20.1, so 20 moves used is early and 21 late.
constexpr ActionPhase kEarly{30, 20};
constexpr ActionPhase kLate{30, 21};

// Early in a level priority leads. At equal priority, two plain matches of priority 0 compare
// targets before position, while moves of a priority above 0 compare position before targets. Late
// in a level targets lead, with special rules for two matches. When nothing else decides, the
// lower gathering index goes first.
TEST(GemActionOrderTest, TheComparatorRanksByHand) {
  struct Case {
    const char* what;
    ActionPhase phase;
    FakeAction a, b;
    bool aFirst;
  };
  // Several cases let the other numbers speak for the loser, so that rules applied in the wrong
  // order flip the result. In the first, a wins by priority 5 against 0, although b has more
  // targets, a higher position and the earlier index.
  const Case cases[] = {
      {"early: higher priority first", kEarly, {U, 5, 0, 1, 1}, {M, 0, 9, 9, 0}, true},
      {"early: two plain matches by targets", kEarly, {M, 0, 3, 1, 1}, {M, 0, 2, 9, 0}, true},
      {"early: two plain matches of equal targets by position", kEarly, {M, 0, 2, 1, 0}, {M, 0, 2, 9, 1}, false},
      {"early: equal priority above 0 by position", kEarly, {M, 20, 1, 8, 1}, {M, 20, 5, 2, 0}, true},
      {"early: equal priority and position by targets", kEarly, {C, 100, 4, 3, 1}, {C, 100, 2, 3, 0}, true},
      {"late: higher targets first", kLate, {M, 0, 3, 0, 1}, {C, 150, 2, 9, 0}, true},
      {"late: two matches of equal targets by priority", kLate, {M, 10, 2, 0, 1}, {M, 0, 2, 9, 0}, true},
      {"late: a zero-target match of priority above 0 first", kLate, {C, 100, 0, 9, 0}, {M, 5, 0, 0, 1}, false},
      {"late: otherwise by position", kLate, {U, 5, 2, 4, 1}, {C, 100, 2, 3, 0}, true},
      // Two zero-target matches of one priority above 0: a tie for that rule, so the position decides, both
      // ways.
      {"late: zero-target tie, lower first", kLate, {M, 10, 0, 7, 1}, {M, 10, 0, 2, 0}, true},
      {"late: zero-target tie, reversed", kLate, {M, 10, 0, 2, 0}, {M, 10, 0, 7, 1}, false},
      {"full tie: gathering order", kLate, {U, 5, 1, 3, 0}, {U, 5, 1, 3, 1}, true},
      {"full tie: gathering order reversed", kEarly, {U, 5, 1, 3, 4}, {U, 5, 1, 3, 2}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.aFirst, GemActionBefore(c.a, c.b, c.phase)) << c.what;
    // Never true both ways.
    EXPECT_FALSE(GemActionBefore(c.a, c.b, c.phase) && GemActionBefore(c.b, c.a, c.phase)) << c.what;
  }
}

TEST(GemActionOrderTest, ASortOfShuffledActionsGivesOneOrder) {
  std::mt19937 random(12345);
  // Three types, four priorities, four target counts and five positions make 240 combinations, so
  // 1000 actions must contain full ties, which only the gathering index can break.
  std::vector<std::tuple<GemActionType, int32_t, int32_t, int32_t>> kinds;
  for (int i = 0; i < 1000; ++i) {
    const GemActionType type = static_cast<GemActionType>(random() % 3);
    // Priorities come out as 0, 5, 10 or 15, which brings in both the rules for priority 0 and
    // those for priorities above it.
    kinds.emplace_back(type, static_cast<int32_t>(random() % 4) * 5, static_cast<int32_t>(random() % 4),
                       static_cast<int32_t>(random() % 5));
  }
  for (const ActionPhase phase : {kEarly, kLate}) {
    std::vector<int32_t> first;
    for (int shuffle = 0; shuffle < 3; ++shuffle) {
      std::vector<GemActionPtr> actions;
      for (int i = 0; i < 1000; ++i) {
        const auto& [type, priority, targets, position] = kinds[static_cast<size_t>(i)];
        // The index is given before the shuffle, so it names the same action in each round.
        actions.push_back(std::make_unique<FakeAction>(type, priority, targets, position, i));
      }
      // The generator carries on from its last state instead of being seeded again, so the rounds
      // do not simply repeat one shuffle.
      std::shuffle(actions.begin(), actions.end(), random);
      SortGemActions(actions, phase);
      std::vector<int32_t> order;
      for (const auto& a : actions) order.push_back(a->gatherIndex);
      // The first round sets the order the later ones must repeat. Rounds are compared only with
      // each other; the hand-worked cases above check the ranking itself.
      if (shuffle == 0)
        first = order;
      else
        EXPECT_EQ(first, order);
    }
  }
}

// The more targets a sphere reaches, the earlier it may be used: 11 are enough with everything
// left, 7 from a share of 0.6 down, and a single one at 0.03.
TEST(GemActionOrderTest, ALightSphereWaitsForTheTargetShareAndALevelWithoutTargetsCountsAsUntouched) {
  // 7 targets reached: used once 60 of 100 targets are left, not at 61.
  EXPECT_TRUE(GemActionRules::LightSphereTaken(7, GemActionRules::RemainingTargetRatio(60, 100)));
  EXPECT_FALSE(GemActionRules::LightSphereTaken(7, GemActionRules::RemainingTargetRatio(61, 100)));
  // One target fewer than above is refused even at a lower share, 0.5 instead of 0.6.
  EXPECT_FALSE(GemActionRules::LightSphereTaken(6, 0.5));
  EXPECT_TRUE(GemActionRules::LightSphereTaken(11, 1.0));
  EXPECT_TRUE(GemActionRules::LightSphereTaken(1, GemActionRules::RemainingTargetRatio(3, 100)));
  // Reaching no target is refused even when nothing is left to collect.
  EXPECT_FALSE(GemActionRules::LightSphereTaken(0, 0.0));
  // With a total of 0 there is no share to work out, so the ratio reads 1.0, as if all targets
  // were still left.
  EXPECT_EQ(1.0, GemActionRules::RemainingTargetRatio(0, 0));
}

}  // namespace
}  // namespace Vantor::testing
