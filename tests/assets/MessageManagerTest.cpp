/*
 * Checks a static registry that maps event names to ordered chains of handlers: adding, raising,
 * removing and clearing. Handlers note their calls in a vector or counter local to the test, and
 * the expectations compare that record after one or more raises. The registry outlives a single
 * test, so the fixture empties it before and after; a handler left behind would hold references to
 * locals that are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MessageManager.h"
#include "platform/core/Errors.h"

namespace Vantor {
namespace {

class MessageManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { MessageManager::ClearEventHandle(); }
  void TearDown() override { MessageManager::ClearEventHandle(); }
};

TEST_F(MessageManagerTest, ChainRunsInOrderAndRemovesTheLastOccurrence) {
  std::vector<std::string> calls;
  MessageManager::Handler a(platform::ListenerKey("a"), [&](const MessageManager::Args& args) {
    // The unboxed argument becomes part of the note, so Boxed(1) gives "a1" and the second raise
    // gives "a2".
    calls.push_back("a" + std::to_string(args.at(0).Unbox<int>()));
  });
  MessageManager::Handler b(platform::ListenerKey("b"), [&](const MessageManager::Args&) { calls.push_back("b"); });
  MessageManager::AddEventHandler("Bomb", a);
  MessageManager::AddEventHandler("Bomb", b);
  // Adding the same handler twice keeps both entries, so one raise calls it twice.
  MessageManager::AddEventHandler("Bomb", a);
  MessageManager::RaiseEvent("Bomb", {platform::Boxed(1)});
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b", "a1"}));

  calls.clear();
  MessageManager::RemoveEventHandler("Bomb", a);  // the second "a" goes, the order of the rest stays
  MessageManager::RaiseEvent("Bomb", {platform::Boxed(2)});
  EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b"}));
}

TEST_F(MessageManagerTest, EmptiedChainStaysKnownAndCallsNothing) {
  int calls = 0;
  MessageManager::Handler h(platform::ListenerKey("h"), [&](const MessageManager::Args&) { ++calls; });
  MessageManager::AddEventHandler("Grass", h);
  MessageManager::RemoveAllEventHandler("Grass");
  MessageManager::RaiseEvent("Grass", {});
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(MessageManager::HasEvent("Grass"));
  EXPECT_FALSE(MessageManager::HasEvent("Rocket"));
  MessageManager::RaiseEvent("Rocket", {});  // unknown: nothing happens

  // Clearing all handlers again needs a known, non-empty chain.
  EXPECT_THROW(MessageManager::RemoveAllEventHandler("Grass"), platform::NullReferenceError);
  // A name that was not added is an argument fault, whereas the known but emptied chain above is a
  // null reference.
  EXPECT_THROW(MessageManager::RemoveAllEventHandler("Rocket"), platform::ArgumentError);
  // Unlike RemoveAllEventHandler, this forgets the names too, so HasEvent turns false.
  MessageManager::ClearEventHandle();
  EXPECT_FALSE(MessageManager::HasEvent("Grass"));
}

TEST_F(MessageManagerTest, AHandlerRemovingAnotherDuringARaiseDoesNotCutTheRaise) {
  std::vector<std::string> calls;
  MessageManager::Handler second(platform::ListenerKey("second"),
                                 [&](const MessageManager::Args&) { calls.push_back("second"); });
  // Captures `second` by reference, so `second` has to be declared first.
  MessageManager::Handler first(platform::ListenerKey("first"), [&](const MessageManager::Args&) {
    calls.push_back("first");
    MessageManager::RemoveEventHandler("Plant", second);
  });
  MessageManager::AddEventHandler("Plant", first);
  MessageManager::AddEventHandler("Plant", second);
  MessageManager::RaiseEvent("Plant", {});
  MessageManager::RaiseEvent("Plant", {});
  // The first raise still reaches "second" although it was removed midway; the next raise finds
  // only "first", whose repeated removal of the absent handler must do no harm.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

}  // namespace
}  // namespace Vantor
