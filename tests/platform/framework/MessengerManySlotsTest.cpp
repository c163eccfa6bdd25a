// Deliveries on channels of few and of many handlers keep the list they started with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/Messenger.h"

namespace Vantor::platform {
namespace {

TEST(MessengerManySlotsTest, EveryChannelSizeKeepsTheListItStartedWith) {
  // Channels of 1, 8 and 9..12 handlers (8 is the most a delivery holds without a list of its own).
  for (int count : {1, 8, 9, 12}) {
    Messenger messenger;
    std::vector<int> calls;
    std::vector<Subscription> subscriptions(static_cast<size_t>(count));
    Subscription added;
    for (int i = 0; i < count; ++i) {
      subscriptions[static_cast<size_t>(i)] = messenger.Subscribe("Tick", [&, i] {
        calls.push_back(i);
        if (i != 0) return;
        // The first handler ends the last one and adds another: the last is skipped, the new one waits.
        if (count > 1) subscriptions.back().Dispose();
        if (!added.IsActive()) added = messenger.Subscribe("Tick", [&] { calls.push_back(100); });
      });
    }
    messenger.Publish("Tick");
    std::vector<int> expected;
    for (int i = 0; i < (count > 1 ? count - 1 : 1); ++i) expected.push_back(i);
    EXPECT_EQ(calls, expected) << count;
    calls.clear();
    messenger.Publish("Tick");
    expected.push_back(100);
    EXPECT_EQ(calls, expected) << count;
  }
}

}  // namespace
}  // namespace Vantor::platform
