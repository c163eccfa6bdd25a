// Deliveries that end subscriptions while they run, deliveries inside deliveries, and channels asked in turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/Messenger.h"

namespace Vantor::platform {
namespace {

TEST(MessengerDeliveryTest, AHandlerEndedInANestedDeliveryIsSkippedAndLetGoWhenTheOuterEnds) {
  Messenger messenger;
  std::vector<std::string> calls;
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  Subscription third;
  bool nested = false;
  messenger.Subscribe("Drop", [&] {
    calls.push_back("first");
    if (nested) return;
    nested = true;
    messenger.Publish("Drop");  // the inner delivery ends the third before it is reached
    calls.push_back("first again");
    EXPECT_FALSE(watch.expired());  // the outer delivery still walks its list
  });
  messenger.Subscribe("Drop", [&] {
    calls.push_back("second");
    third.Dispose();
  });
  third = messenger.Subscribe("Drop", [&, token] { calls.push_back("third"); });
  token.reset();

  messenger.Publish("Drop");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "second", "first again", "second"}));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(messenger.Count("Drop"), 2);
  calls.clear();
  messenger.Publish("Drop");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(MessengerDeliveryTest, LettingGoOfAnEndedHandlerMayEndOthersOfTheSameChannel) {
  Messenger messenger;
  std::vector<std::string> calls;
  // The first handler holds the last one's subscription: when the first goes, the last ends with it.
  auto last = std::make_shared<ScopedSubscription>();
  Subscription first = messenger.Subscribe("Tick", [&, last] {
    calls.push_back("first");
    first.Dispose();
  });
  messenger.Subscribe("Tick", [&] { calls.push_back("middle"); });
  *last = messenger.Subscribe("Tick", [&] { calls.push_back("last"); });
  std::weak_ptr<ScopedSubscription> watch = last;
  last.reset();

  messenger.Publish("Tick");  // the last still runs: it ends only when the first is let go, after the delivery
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "middle", "last"}));
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(messenger.Count("Tick"), 1);
  calls.clear();
  messenger.Publish("Tick");
  EXPECT_EQ(calls, (std::vector<std::string>{"middle"}));
}

TEST(MessengerDeliveryTest, ChannelsAskedInTurnEachReachTheirOwnHandlers) {
  Messenger messenger;
  std::vector<std::string> heard;
  for (const char* name : {"A", "B", "C"})
    messenger.Subscribe<int>(name, [&heard, name](int value) { heard.push_back(name + std::to_string(value)); });
  const std::vector<std::pair<std::string, int>> publishes = {{"A", 1}, {"B", 2}, {"C", 3}, {"A", 4},
                                                              {"D", 5}, {"C", 6}, {"B", 7}, {"B", 8}};
  for (const auto& [channel, value] : publishes) messenger.Publish(channel, value);
  // "D" has no handler yet; once it has one, it hears the next publish.
  messenger.Subscribe<int>("D", [&heard](int value) { heard.push_back("D" + std::to_string(value)); });
  messenger.Publish(std::string("D"), 9);
  messenger.Publish(std::string("A"), 10);
  EXPECT_EQ(heard, (std::vector<std::string>{"A1", "B2", "C3", "A4", "C6", "B7", "B8", "D9", "A10"}));
}

}  // namespace
}  // namespace Vantor::platform
