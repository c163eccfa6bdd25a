#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Delegate.h"

namespace Vantor::platform {
namespace {

struct Named {
  std::string* out;
  char tag;
  void Hear() { out->push_back(tag); }
};

// Five listeners a..e; removing one leaves the others in the order added, wherever it stood in the list.
TEST(DelegateManyListenersTest, RemovingAnyOneKeepsTheOrderOfTheRest) {
  struct Case {
    char removed;
    const char* heard;
  };
  const Case cases[] = {{'a', "bcde"}, {'b', "acde"}, {'c', "abde"}, {'d', "abce"}, {'e', "abcd"}};
  for (const Case& c : cases) {
    std::string out;
    Named named[5] = {{&out, 'a'}, {&out, 'b'}, {&out, 'c'}, {&out, 'd'}, {&out, 'e'}};
    Delegate<void()> onHear;
    for (Named& n : named) onHear.Add(Listener<void()>(&n, &Named::Hear));
    EXPECT_TRUE(onHear.Remove(Listener<void()>(&named[c.removed - 'a'], &Named::Hear)));
    onHear.Invoke();
    EXPECT_EQ(out, c.heard) << "removed " << c.removed;
    EXPECT_EQ(onHear.Count(), 4u);
  }
}

TEST(DelegateManyListenersTest, ListsGrowAndShrinkAcrossCallsAndCopies) {
  std::string out;
  Named a{&out, 'a'}, b{&out, 'b'}, c{&out, 'c'}, d{&out, 'd'};
  Delegate<void()> onHear;
  onHear.Add(Listener<void()>(&a, &Named::Hear));
  onHear.Add(Listener<void()>(&b, &Named::Hear));
  // Added during a call: heard from the next call on; the call in progress keeps its three.
  bool added = false;
  onHear.Add(Listener<void()>("grow", [&] {
    out.push_back('+');
    if (!added) {
      added = true;
      onHear.Add(Listener<void()>(&c, &Named::Hear));
      onHear.Add(Listener<void()>(&d, &Named::Hear));
    }
  }));
  onHear.Invoke();
  EXPECT_EQ(out, "ab+");
  out.clear();
  onHear.Invoke();
  EXPECT_EQ(out, "ab+cd");

  // A copy keeps the five while the original loses two.
  const Delegate<void()> copy = onHear;
  onHear.Remove(Listener<void()>(&a, &Named::Hear));
  onHear.Remove(Listener<void()>("grow", [] {}));
  out.clear();
  onHear.Invoke();
  EXPECT_EQ(out, "bcd");
  out.clear();
  copy.Invoke();
  EXPECT_EQ(out, "ab+cd");

  // Emptied one by one, then filled again.
  onHear.Remove(Listener<void()>(&d, &Named::Hear));
  onHear.Remove(Listener<void()>(&b, &Named::Hear));
  onHear.Remove(Listener<void()>(&c, &Named::Hear));
  EXPECT_TRUE(onHear.empty());
  onHear.Add(Listener<void()>(&c, &Named::Hear));
  out.clear();
  onHear.Invoke();
  EXPECT_EQ(out, "c");
}

}  // namespace
}  // namespace Vantor::platform
