/*
 * Covers the event relay: listeners are added, removed or bound, and Dispatch calls the persistent
 * list from last to first and then the one-time list the same way. The harder cases change the
 * lists from inside a listener while the dispatch walks them by index, which can skip calls,
 * repeat them or log an error. Listeners compare equal by identity, not by their code, and that
 * decides what counts as a duplicate and what a removal finds. Further tests cover the link view,
 * RAction and bindings that outlive their relay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Relay.h"
#include "platform/core/Log.h"

namespace Vantor {
namespace {

using platform::Listener;
using platform::LogCapture;
using platform::LogType;

// Tail of the logged error; the tests put the index and count line in front and compare the whole
// text.
const char* kGuide =
    "Fewer listeners than expected. See guidelines in Relay.cs on using RemoveListener and RemoveAll within Relay "
    "listeners. ";

// Named listeners that record their calls; equal by name.
struct Recorder {
  std::vector<std::string> calls;
  // Two calls with the same name give equal listeners, so a test can remove one by making it
  // again. The callback holds a pointer to this Recorder, which must outlive any dispatch.
  Listener<void()> Make(const std::string& name) {
    return Listener<void()>(name, [this, name] { calls.push_back(name); });
  }
};

TEST(RelayTest, LastAddedRunsFirstAndOneTimeListenersRunAfterAndGo) {
  Recorder r;
  Relay<> relay;
  for (const char* name : {"A", "B", "C"}) relay.AddListener(r.Make(name));
  relay.AddOnce(r.Make("X"));
  relay.AddOnce(r.Make("Y"));
  relay.Dispatch();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"C", "B", "A", "Y", "X"}));
  // One-time listeners are gone after the dispatch, so the second pass runs only the persistent
  // three.
  EXPECT_EQ(relay.oneTimeListenersCount(), 0u);
  r.calls.clear();
  relay.Invoke();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(RelayTest, ListsGrowByDoublingAndKeepTheirOrder) {
  Recorder r;
  Relay<> relay;
  // The persistent list starts with room for 3 and doubles when full: the 4th listener makes it 6,
  // the 7th makes it 12. The one-time list starts with no room and goes 1, 2, 4, 8.
  EXPECT_EQ(relay.capacity(), 3u);
  EXPECT_EQ(relay.oneTimeCapacity(), 0u);
  for (const char* name : {"A", "B", "C", "D"}) relay.AddListener(r.Make(name));
  EXPECT_EQ(relay.capacity(), 6u);
  for (const char* name : {"E", "F", "G"}) relay.AddListener(r.Make(name));
  EXPECT_EQ(relay.capacity(), 12u);
  std::vector<uint32_t> onceCaps;
  for (const char* name : {"1", "2", "3", "4", "5"}) {
    relay.AddOnce(r.Make(name));
    onceCaps.push_back(relay.oneTimeCapacity());
  }
  EXPECT_EQ(onceCaps, (std::vector<uint32_t>{1, 2, 4, 4, 8}));
  relay.Dispatch();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"G", "F", "E", "D", "C", "B", "A", "5", "4", "3", "2", "1"}));
}

TEST(RelayTest, DuplicatesAreRefusedUnlessAllowed) {
  Recorder r;
  Relay<> relay;
  EXPECT_TRUE(relay.AddListener(r.Make("A")));
  EXPECT_FALSE(relay.AddListener(r.Make("A")));
  EXPECT_EQ(relay.listenerCount(), 1u);
  // The second argument allows the duplicate, after which the same listener is called twice per
  // dispatch.
  EXPECT_TRUE(relay.AddListener(r.Make("A"), true));
  relay.Dispatch();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "A"}));
  // Persistent and one-time lists are separate.
  EXPECT_TRUE(relay.AddOnce(r.Make("A")));
  EXPECT_FALSE(relay.RemoveListener(r.Make("Z")));
  EXPECT_FALSE(relay.RemoveOnce(r.Make("Z")));
  // A removal takes out one entry only, so the two equal entries need two calls.
  EXPECT_TRUE(relay.RemoveListener(r.Make("A")));
  EXPECT_TRUE(relay.RemoveListener(r.Make("A")));
  EXPECT_FALSE(relay.RemoveListener(r.Make("A")));  // the one-time "A" is not persistent
  EXPECT_EQ(relay.oneTimeListenersCount(), 1u);
  EXPECT_FALSE(relay.Contains(r.Make("A")));
}

TEST(RelayTest, RemovingEverythingDuringTheDispatchIsReported) {
  Recorder r;
  LogCapture capture;
  Relay<> relay;
  relay.AddListener(r.Make("A"));
  relay.AddListener(r.Make("B"));
  relay.AddListener(Listener<void()>("C", [&] {
    r.calls.push_back("C");
    // C sits at index 2 and runs first. Emptying both lists leaves index 2 with count 0, so the
    // pass logs the mismatch and stops; B, A and the one-time X never run.
    relay.RemoveAll(true, true);
  }));
  relay.AddOnce(r.Make("X"));
  relay.Dispatch();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"C"}));
  EXPECT_EQ(capture.Texts(LogType::Error), (std::vector<std::string>{std::string("Index:2 Count:0\n") + kGuide}));
}

TEST(RelayTest, RemovingListenersBelowRunsTheCallerAgain) {
  Recorder r;
  LogCapture capture;
  Relay<> relay;
  relay.AddListener(r.Make("A"));
  relay.AddListener(r.Make("B"));
  // C runs at index 2 and removes A and B, which moves C itself down to index 0 with a count of 1.
  // The pass logs the mismatch, continues from the new top of the list and so meets C again; this
  // time there is nothing left to remove.
  relay.AddListener(Listener<void()>("C", [&] {
    r.calls.push_back("C");
    relay.RemoveListener(r.Make("A"));
    relay.RemoveListener(r.Make("B"));
  }));
  relay.Dispatch();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"C", "C"}));
  EXPECT_EQ(capture.Texts(LogType::Error), (std::vector<std::string>{std::string("Index:2 Count:1\n") + kGuide}));
}

TEST(RelayTest, AListenerRemovingItselfDoesNotDisturbThePass) {
  Recorder r;
  LogCapture capture;
  Relay<int32_t> relay;
  relay.AddListener(Listener<void(int32_t)>("A", [&](int32_t) { r.calls.push_back("A"); }));
  relay.AddListener(Listener<void(int32_t)>("B", [&](int32_t v) {
    r.calls.push_back("B" + std::to_string(v));
    // Equality goes by name, so this listener with an empty body still matches "B". B was at index
    // 1 and the pass goes on to A at index 0, which the removal did not move.
    relay.RemoveListener(Listener<void(int32_t)>("B", [](int32_t) {}));
  }));
  relay.Dispatch(5);
  relay.Dispatch(6);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B5", "A", "A"}));
  EXPECT_EQ(capture.Count(LogType::Error), 0u);
}

TEST(RelayTest, OneTimeListenerAddingItselfAgainStaysForTheNextDispatch) {
  Relay<> relay;
  int32_t calls = 0;
  // Declared before it is assigned so that the callback can capture it by reference and add the
  // same listener again; it must outlive the dispatches.
  Listener<void()> self;
  self = Listener<void()>("self", [&] {
    ++calls;
    relay.AddOnce(self, true);
  });
  relay.AddOnce(self);
  relay.Dispatch();
  // A listener added during the pass over the one-time list is not called in that pass, or this
  // would never end.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(relay.oneTimeListenersCount(), 1u);
  relay.Dispatch();
  EXPECT_EQ(calls, 2);
}

TEST(RelayTest, EmptyListenerIsDroppedWhenReached) {
  Recorder r;
  Relay<> relay;
  relay.AddListener(r.Make("A"));
  relay.AddListener(Listener<void()>());
  relay.AddListener(r.Make("B"));
  relay.AddOnce(Listener<void()>());
  relay.Dispatch();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "A"}));
  // Three were added; the empty persistent entry was removed when the dispatch reached it.
  EXPECT_EQ(relay.listenerCount(), 2u);
  EXPECT_EQ(relay.oneTimeListenersCount(), 1u);  // an empty one-time slot is skipped and stays
}

TEST(RelayTest, BindingSwitchesItsListenerOffAndOn) {
  Recorder r;
  Relay<> relay;
  relay.AddListener(r.Make("A"));
  auto binding = relay.BindListener(r.Make("B"));
  ASSERT_NE(binding, nullptr);
  EXPECT_EQ(relay.BindListener(r.Make("B")), nullptr);  // refused duplicate: no binding
  relay.AddListener(r.Make("C"));
  EXPECT_TRUE(binding->Enable(false));
  EXPECT_FALSE(binding->Enable(false));
  // This is the count of the whole relay: A and C remain while B is off.
  EXPECT_EQ(binding->listenerCount(), 2u);
  // Enabling adds the listener again at the end, so the list becomes A, C, B and B now runs first.
  EXPECT_TRUE(binding->Enable(true));
  EXPECT_TRUE(binding->enabled());
  relay.Dispatch();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"B", "C", "A"}));

  auto orphan = std::make_unique<Relay<>>();
  auto late = orphan->BindListener(r.Make("D"));
  // The binding must survive the end of its relay: switching it reports failure and the count
  // reads 0.
  orphan.reset();
  EXPECT_FALSE(late->Enable(false));
  EXPECT_EQ(late->listenerCount(), 0u);
}

TEST(RelayTest, LinkViewSubscribesAndRActionAddsAndRemoves) {
  Recorder r;
  Relay<std::string, int32_t, bool, float> relay;
  IRelayLink<std::string, int32_t, bool, float>& link = relay.link();
  // The link is one lasting object, not a new wrapper per call, and it works on the relay's own
  // list.
  EXPECT_EQ(&link, &relay.link());
  std::vector<std::string> seen;
  link.AddListener(
      Listener<void(std::string, int32_t, bool, float)>("four", [&](std::string s, int32_t i, bool b, float f) {
        seen.push_back(s + std::to_string(i) + (b ? "T" : "F") + std::to_string(static_cast<int32_t>(f)));
      }));
  relay.Dispatch("x", 1, true, 2.0f);
  EXPECT_EQ(seen, std::vector<std::string>{"x1T2"});
  EXPECT_EQ(link.listenerCount(), 1u);

  RAction<> action;
  action += r.Make("A");
  // Adding through the operator refuses a duplicate without any sign to the caller, so one removal
  // empties the action.
  action += r.Make("A");
  EXPECT_EQ(action.listenerCount(), 1u);
  action -= r.Make("A");
  EXPECT_EQ(action.listenerCount(), 0u);

  std::unique_ptr<RAction<int32_t>> none;
  // Adding to a null pointer creates the action first, so callers need not allocate it.
  none += Listener<void(int32_t)>("n", [](int32_t) {});
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->listenerCount(), 1u);
}

TEST(RelayTest, MemberFunctionListenersAreTheSameOperationOnTheSameObject) {
  struct Board {
    int32_t hits = 0;
    void OnHit() { ++hits; }
  } a, b;
  Relay<> relay;
  // Equality takes in both the object and the member function: the same pair is refused, while the
  // same function on b is accepted. After a is removed the second dispatch reaches only b, giving
  // 1 and 2 hits.
  EXPECT_TRUE(relay.AddListener({&a, &Board::OnHit}));
  EXPECT_FALSE(relay.AddListener({&a, &Board::OnHit}));
  EXPECT_TRUE(relay.AddListener({&b, &Board::OnHit}));
  relay.Dispatch();
  EXPECT_TRUE(relay.RemoveListener({&a, &Board::OnHit}));
  relay.Dispatch();
  EXPECT_EQ(a.hits, 1);
  EXPECT_EQ(b.hits, 2);
}

}  // namespace
}  // namespace Vantor
