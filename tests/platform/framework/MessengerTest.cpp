/*
 * Exercises publish and subscribe on named channels: handlers run in subscription order, typed
 * handlers only get payloads of their own type, and a subscription ends by Dispose, with its
 * owner, at scope exit or with the messenger. Handlers append to a local vector or bump a counter
 * captured by reference, so one comparison shows both who ran and in what order. Refused payloads
 * and thrown exceptions never reach the publisher; they are read back from the log through
 * LogCapture.
 */
#include "platform/framework/Messenger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// A bare engine object whose only use is to die: subscriptions tied to it must end when it is
// destroyed.
struct Owner : Object {};

// The board's tier changes carry a rectangle of four numbers.
struct GemRect {
  float x = 0, y = 0, width = 0, height = 0;
};

TEST(MessengerTest, DeliversTypedPayloadsInSubscriptionOrderOnTheirOwnChannel) {
  Messenger messenger;
  std::vector<std::string> calls;
  messenger.Subscribe<int32_t>("MoveNumChange", [&](int32_t moves) { calls.push_back("a" + std::to_string(moves)); });
  // Whether the handler takes the value or a const reference makes no difference; the type named
  // in Subscribe is what the payload has to match.
  messenger.Subscribe<int32_t>("MoveNumChange",
                               [&](const int32_t& moves) { calls.push_back("b" + std::to_string(moves)); });
  messenger.Subscribe<GemRect>("UpGemTier", [&](const GemRect& r) {
    calls.push_back("rect " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + "," +
                    std::to_string(int(r.width)) + "," + std::to_string(int(r.height)));
  });
  messenger.Subscribe<int32_t>("MoveNumChange", [&](int32_t moves) { calls.push_back("c" + std::to_string(moves)); });

  // The payload type is spelled out so that it agrees with Subscribe<int32_t> on any platform.
  messenger.Publish("MoveNumChange", int32_t{17});
  messenger.Publish("UpGemTier", GemRect{1, 2, 3, 4});
  messenger.Publish("DownGemTier", GemRect{9, 9, 9, 9});  // nobody listens: nothing happens
  EXPECT_EQ(calls, (std::vector<std::string>{"a17", "b17", "c17", "rect 1,2,3,4"}));
}

TEST(MessengerTest, ChannelsAreKeptApart) {
  const std::vector<std::string> channels = {"StartDrop", "ItemSwap",     "StartGuide",
                                             "UpGemTier", "NewItemGuide", "EndNewItemGuide",
                                             "GuideEnd",  "DownGemTier",  "MoveNumChange"};
  Messenger messenger;
  std::vector<std::string> heard;
  for (const auto& channel : channels) messenger.Subscribe(channel, [&heard, channel] { heard.push_back(channel); });
  // Publishing in the reverse of the subscription order makes the check strict: a message that
  // reached a neighbouring channel would add an entry or change the order.
  for (auto it = channels.rbegin(); it != channels.rend(); ++it) messenger.Publish(*it);
  EXPECT_EQ(heard, std::vector<std::string>(channels.rbegin(), channels.rend()));
}

TEST(MessengerTest, PayloadOfAnotherTypeSkipsTypedHandlersWithAnErrorAndReachesUntypedOnes) {
  Messenger messenger;
  LogCapture capture;
  std::vector<std::string> calls;
  messenger.Subscribe<std::string>("ItemSwap", [&](const std::string& s) { calls.push_back("text " + s); });
  messenger.Subscribe<int32_t>("ItemSwap", [&](int32_t) { calls.push_back("int"); });
  messenger.Subscribe("ItemSwap", [&] { calls.push_back("any"); });

  messenger.Publish("ItemSwap", "swap");  // a literal travels as std::string
  EXPECT_EQ(calls, (std::vector<std::string>{"text swap", "any"}));
  // The one error comes from the int32_t handler, which cannot take a string. The untyped handler
  // takes any payload and adds none.
  EXPECT_EQ(capture.Count(LogType::Error), 1u);

  calls.clear();
  // Without a payload neither typed handler can run, so only the untyped one is heard.
  messenger.Publish("ItemSwap");
  EXPECT_EQ(calls, (std::vector<std::string>{"any"}));
}

TEST(MessengerTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  Messenger messenger;
  LogCapture capture;
  std::vector<int> calls;
  messenger.Subscribe("StartDrop", [&] { calls.push_back(1); });
  messenger.Subscribe("StartDrop", [&]() { throw std::runtime_error("drop failed"); });
  // An int is not a std::exception, so it has no message to look for; it shows only in the count
  // of two exceptions below.
  messenger.Subscribe("StartDrop", [&]() { throw 42; });
  messenger.Subscribe("StartDrop", [&] { calls.push_back(4); });
  messenger.Publish("StartDrop");
  EXPECT_EQ(calls, (std::vector<int>{1, 4}));
  EXPECT_TRUE(capture.Contains(LogType::Exception, "drop failed"));
  EXPECT_EQ(capture.Count(LogType::Exception), 2u);
}

TEST(MessengerTest, DisposingAndSubscribingDuringDelivery) {
  Messenger messenger;
  std::vector<std::string> calls;
  Subscription self, later, added;
  // The handler captures self by reference because the subscription is assigned only after the
  // lambda has been made. Disposing it inside the call ends a handler that is still running.
  self = messenger.Subscribe("GuideEnd", [&] {
    calls.push_back("self");
    self.Dispose();
  });
  messenger.Subscribe("GuideEnd", [&] {
    calls.push_back("disposer");
    later.Dispose();
    // The IsActive test keeps the second publish from subscribing yet another handler, so the
    // count below stays at 3: disposer, last and added.
    if (!added.IsActive()) added = messenger.Subscribe("GuideEnd", [&] { calls.push_back("added"); });
  });
  later = messenger.Subscribe("GuideEnd", [&] { calls.push_back("later"); });
  messenger.Subscribe("GuideEnd", [&] { calls.push_back("last"); });

  // The one disposed before its turn is skipped; the one added waits for the next publish.
  messenger.Publish("GuideEnd");
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "disposer", "last"}));
  calls.clear();
  messenger.Publish("GuideEnd");
  EXPECT_EQ(calls, (std::vector<std::string>{"disposer", "last", "added"}));
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_EQ(messenger.Count("GuideEnd"), 3);
  self.Dispose();  // twice is fine
}

TEST(MessengerTest, SubscriptionEndsWithItsOwner) {
  Messenger messenger;
  std::vector<std::string> calls;
  auto kept = std::make_unique<Owner>();
  auto dying = std::make_unique<Owner>();
  auto killedMidway = std::make_unique<Owner>();
  messenger.Subscribe<int32_t>("MoveNumChange", Ref<Object>(dying.get()), [&](int32_t) { calls.push_back("dying"); });
  messenger.Subscribe<int32_t>("MoveNumChange", Ref<Object>(kept.get()), [&](int32_t) {
    calls.push_back("kept");
    // This owner dies in the middle of a delivery, before the turn of the handler tied to it, so
    // "midway" must be skipped although it was subscribed when the publish began.
    killedMidway.reset();
  });
  Subscription midway = messenger.Subscribe<int32_t>("MoveNumChange", Ref<Object>(killedMidway.get()),
                                                     [&](int32_t) { calls.push_back("midway"); });
  // A null owner counts as one already gone: the subscription is inactive from the start and the
  // channel holds 3 handlers, not 4.
  Subscription none = messenger.Subscribe("MoveNumChange", Ref<Object>(), [&] { calls.push_back("null owner"); });
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(messenger.Count("MoveNumChange"), 3);

  dying.reset();
  messenger.Publish("MoveNumChange", int32_t{3});
  EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
  EXPECT_FALSE(midway.IsActive());
  // Of the three only "kept" is left: one owner died before the publish and one during it.
  EXPECT_EQ(messenger.Count("MoveNumChange"), 1);
}

TEST(MessengerTest, ScopedSubscriptionEndsAtScopeExitAndMovesAlong) {
  Messenger messenger;
  int calls = 0;
  ScopedSubscription outer;
  {
    ScopedSubscription inner = messenger.Subscribe("StartGuide", [&] { ++calls; });
    ScopedSubscription gone = messenger.Subscribe("StartGuide", [&] { calls += 100; });
    // The move hands the live subscription to the outer scope, so the closing brace ends only
    // "gone". Had that one survived, the first publish would give 101; had the move lost the
    // subscription, 0.
    outer = std::move(inner);
  }
  messenger.Publish("StartGuide");
  EXPECT_EQ(calls, 1);
  outer.Dispose();
  messenger.Publish("StartGuide");
  EXPECT_EQ(calls, 1);
}

TEST(MessengerTest, SubscriptionsOutliveTheirMessengerSafely) {
  Subscription plain;
  ScopedSubscription scoped;
  {
    Messenger messenger;
    plain = messenger.Subscribe("EndNewItemGuide", [] {});
    scoped = messenger.Subscribe("NewItemGuide", [] {});
    // A handler holding a scoped subscription of its own ends that one when the messenger goes.
    auto inner = std::make_shared<ScopedSubscription>(messenger.Subscribe("NewItemGuide", [] {}));
    // The local pointer dies before the messenger, since locals are destroyed in reverse order.
    // The handler's copy is then the last one, and its subscription is disposed while the
    // messenger itself is being destroyed.
    messenger.Subscribe("NewItemGuide", [inner] {});
  }
  EXPECT_FALSE(plain.IsActive());
  // Disposing after the messenger has gone must do nothing; the destructor of scoped relies on the
  // same at the end of the test.
  plain.Dispose();
  scoped.Dispose();
}

}  // namespace
}  // namespace Vantor::platform
