/*
 * Checks when two listeners count as equal, and how a Delegate uses that equality to remove them.
 * Listeners run in the order they were added, and the calls are recorded as strings so that order
 * and repeats show up in one comparison. A delegate can be changed while it is being called, or
 * after it was copied, without disturbing the running call or the other copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Delegate.h"

namespace Vantor::platform {
namespace {

struct Counter {
  std::vector<std::string>* calls;
  std::string name;
  void OnHit(int32_t value) { calls->push_back(name + std::to_string(value)); }
  // Has the same signature as OnHit, so the two listeners differ only in the method they name.
  void OnOther(int32_t value) { calls->push_back(name + "other" + std::to_string(value)); }
};

struct Base {
  virtual ~Base() = default;
  int32_t hits = 0;
  void Hit(int32_t) { ++hits; }
};
struct Other {
  virtual ~Other() = default;
  int32_t pad = 0;
};
// Base comes second, so a pointer to it holds another address than one to the whole Derived.
// Comparing raw addresses would take one object for two targets.
struct Derived : Other, Base {};

// A free function has no object to record into, so the test points this at its own list first and
// clears it before that list goes away.
std::vector<std::string>* gFreeCalls = nullptr;
void FreeHit(int32_t value) { gFreeCalls->push_back("free" + std::to_string(value)); }

TEST(ListenerTest, IdentityFollowsTheOperationAndTheObject) {
  std::vector<std::string> calls;
  Counter a{&calls, "a"};
  Counter b{&calls, "b"};
  using L = Listener<void(int32_t)>;
  auto lambda = [](int32_t) {};
  L anonymous(lambda);
  L copy = anonymous;

  EXPECT_EQ(L(&a, &Counter::OnHit), L(&a, &Counter::OnHit));
  EXPECT_NE(L(&a, &Counter::OnHit), L(&b, &Counter::OnHit));
  EXPECT_NE(L(&a, &Counter::OnHit), L(&a, &Counter::OnOther));
  EXPECT_EQ(L(&FreeHit), L(&FreeHit));
  // With a key the callable plays no part: two different lambdas under one key are equal, which
  // lets a caller remove a listener without keeping it.
  EXPECT_EQ(L("key", lambda), L(ListenerKey("key"), [](int32_t) {}));
  // A key can be tied to an owner, and then the same text under two owners gives two identities.
  EXPECT_NE(L(ListenerKey(&a, "key"), lambda), L(ListenerKey(&b, "key"), lambda));
  EXPECT_EQ(anonymous, copy);
  EXPECT_NE(anonymous, L(lambda));  // a keyless lambda is only itself
  EXPECT_EQ(L(), L(nullptr));
  EXPECT_NE(L(), anonymous);

  // The same object through different bases is the same target.
  Derived d;
  EXPECT_EQ(L(static_cast<Base*>(&d), &Base::Hit), L(&d, &Base::Hit));
  EXPECT_THROW(L()(1), NullReferenceError);
}

TEST(DelegateTest, SameHandlerAddedTwiceRunsTwiceAndIsRemovedOneAtATime) {
  std::vector<std::string> calls;
  Counter a{&calls, "a"};
  Counter b{&calls, "b"};
  Delegate<void(int32_t)> onHit;
  onHit += {&a, &Counter::OnHit};
  onHit += {&b, &Counter::OnHit};
  onHit += {&a, &Counter::OnHit};
  onHit(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

  // Removal takes the last added equal listener, one per call.
  calls.clear();
  // The list is a, b, a. Taking the last a leaves a, b; taking the first would leave b, a and the
  // next call would record b2 before a2.
  EXPECT_TRUE(onHit.Remove({&a, &Counter::OnHit}));
  onHit(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));
  calls.clear();
  onHit -= {&a, &Counter::OnHit};
  onHit(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"b3"}));
  // Removing what is not in the list returns false and leaves the list as it is.
  EXPECT_FALSE(onHit.Remove({&a, &Counter::OnHit}));
  EXPECT_FALSE(onHit.Remove({&b, &Counter::OnOther}));
  EXPECT_EQ(onHit.Count(), 1u);
}

TEST(DelegateTest, KeyedAndFreeFunctionListenersAreRemovedByEquality) {
  std::vector<std::string> calls;
  gFreeCalls = &calls;
  Delegate<void(int32_t)> onHit;
  onHit += &FreeHit;
  onHit += {"log", [&calls](int32_t v) { calls.push_back("log" + std::to_string(v)); }};
  onHit(1);
  onHit -= {"log", [](int32_t) {}};
  onHit -= &FreeHit;
  onHit(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"free1", "log1"}));
  EXPECT_TRUE(onHit.empty());
  gFreeCalls = nullptr;
}

TEST(DelegateTest, ACallInProgressKeepsTheListItStartedWith) {
  std::vector<std::string> calls;
  Delegate<void()> onTick;
  Listener<void()> second("second", [&] { calls.push_back("second"); });
  Listener<void()> late("late", [&] { calls.push_back("late"); });
  // The first listener changes the list while it is being walked: second is still heard in this
  // call, and late has to wait for the next.
  onTick += {"first", [&] {
               calls.push_back("first");
               onTick -= second;
               onTick += late;
             }};
  onTick += second;
  onTick();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // Taken out before the next call, or it would run again and add late a second time.
  onTick -= Listener<void()>("first", [] {});
  onTick();
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// A copy of a delegate shares nothing with it from then on: adding to or removing from either leaves the other
// as it was, whichever is changed first.
TEST(DelegateTest, ACopyChangesApartFromItsOriginal) {
  std::vector<std::string> calls;
  const auto named = [&](const char* name) {
    // The name is captured as a pointer, which holds because the callers pass string literals.
    return Listener<void()>(name, [&calls, name] { calls.push_back(name); });
  };
  Delegate<void()> original;
  original += named("a");
  Delegate<void()> copy = original;
  copy += named("b");      // the copy changes first
  original += named("c");  // then the original, now alone with its list
  original -= named("a");
  // At this point copy holds a, b and original holds c alone.
  Delegate<void()> second = copy;
  second -= named("a");  // the one list two delegates share
  original();
  copy();
  second();
  // One c from original, then a and b from copy, then b from second, which lost its a without
  // touching copy.
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "a", "b", "b"}));
  original -= named("c");
  EXPECT_TRUE(original.empty());
  EXPECT_EQ(copy.Count(), 2u);
}

}  // namespace
}  // namespace Vantor::platform
