#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/EventArgs.h"
#include "foundation/EventMgr.h"
#include "platform/core/Log.h"

namespace Vantor::Event {
namespace {

using platform::LogCapture;
using platform::LogType;

struct Piece : platform::Object {};
struct Bomb : Piece {};

const std::string kName = "MoveStepFinish";
const std::string kAmount = "Event:MoveStepFinish params amount not match error!";
const std::string kTypeDetail = "Event:MoveStepFinish params not match error! \nparams amount or type not match error!";

class EventMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { EventMgr::Instance().Cleanup(); }
  void TearDown() override { EventMgr::Instance().Cleanup(); }

  EventMgr& mgr = EventMgr::Instance();
  LogCapture capture;
  std::vector<std::string> calls;

  Listener<void(int32_t)> IntListener(const std::string& name) {
    return Listener<void(int32_t)>(name, [this, name](int32_t v) { calls.push_back(name + std::to_string(v)); });
  }
  std::vector<std::string> Errors() const { return capture.Texts(LogType::Error); }
};

TEST_F(EventMgrTest, UnknownNamesDoNothing) {
  mgr.SendEvent(kName);
  mgr.SendEvent(kName, 1);
  mgr.SendEvent(kName, platform::Boxed(1), platform::Boxed(2));
  mgr.UnListenEvent(kName, IntListener("a"));
  EXPECT_TRUE(capture.entries().empty());
}

TEST_F(EventMgrTest, FirstListenerFixesTheTypesAndOthersAreRefused) {
  mgr.ListenEvent<int32_t>(kName, IntListener("a"));
  mgr.ListenEvent<float>(kName, Listener<void(float)>("f", [this](float) { calls.push_back("f"); }));
  mgr.ListenEvent(kName, Listener<void()>("z", [this] { calls.push_back("z"); }));
  mgr.ListenOnce(kName, Listener<void()>("z", [this] { calls.push_back("z"); }));
  mgr.UnListenEvent(kName, Listener<void()>("z", [] {}));
  EXPECT_EQ(Errors(), std::vector<std::string>(4, kAmount));

  capture.Clear();
  mgr.ListenEvent<int32_t>(kName, IntListener("a"));  // the same listener again: refused silently
  mgr.ListenEvent<int32_t>(kName, IntListener("b"));
  mgr.SendEvent<int32_t>(kName, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"b7", "a7"}));
  EXPECT_TRUE(capture.entries().empty());

  calls.clear();
  mgr.UnListenEvent<int32_t>(kName, IntListener("b"));
  mgr.SendEvent(kName, 8);
  EXPECT_EQ(calls, (std::vector<std::string>{"a8"}));
}

TEST_F(EventMgrTest, TypedSendOfAnotherTypeIsServedUntypedThenReported) {
  Bomb bomb;
  std::vector<Piece*> got;
  mgr.ListenEvent<Piece*>(kName, Listener<void(Piece*)>("p", [&](Piece* p) { got.push_back(p); }));
  mgr.SendEvent<platform::Boxed>(kName, platform::Boxed(static_cast<Piece*>(&bomb)));  // an "object" send
  mgr.SendEvent<Bomb*>(kName, &bomb);                                                  // derived for base
  mgr.SendEvent(kName, platform::Boxed());                                             // empty for a pointer
  EXPECT_EQ(got, (std::vector<Piece*>{&bomb, &bomb, nullptr}));
  EXPECT_EQ(Errors(), (std::vector<std::string>{kTypeDetail, kTypeDetail}));
}

TEST_F(EventMgrTest, CastFailureIsLoggedWithItsTextAndCallsNoListener) {
  mgr.ListenEvent<int32_t>(kName, IntListener("a"));
  mgr.SendEvent<std::string>(kName, "seven");
  mgr.SendEvent(kName, "seven");  // a text literal travels as a string
  EXPECT_TRUE(calls.empty());
  const std::string text =
      "Event:MoveStepFinish params not match error! \n"
      "CastError: Unable to cast object of type 'string' to type 'int'.";
  EXPECT_EQ(Errors(), (std::vector<std::string>{text, text}));
}

TEST_F(EventMgrTest, ExtraValuesAreDroppedAndCountedMissingOnesTakeDefaults) {
  mgr.ListenEvent<int32_t>(kName, IntListener("a"));
  mgr.SendEvent<int32_t, bool>(kName, 3, true);
  EXPECT_EQ(calls, std::vector<std::string>{"a3"});
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Event: params amount not match error! registerCount:1 dispatchCount:2",
                                                kTypeDetail}));

  capture.Clear();
  calls.clear();
  mgr.SendEvent(kName, platform::Boxed(4), platform::Boxed(5), platform::Boxed(6));  // untyped: count line only
  EXPECT_EQ(calls, std::vector<std::string>{"a4"});
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Event: params amount not match error! registerCount:1 dispatchCount:3"});

  capture.Clear();
  std::vector<std::string> pairs;
  mgr.ListenEvent<int32_t, std::string>(
      "Pair", Listener<void(int32_t, std::string)>(
                  "p", [&](int32_t i, std::string s) { pairs.push_back(std::to_string(i) + "[" + s + "]"); }));
  mgr.SendEvent("Pair");
  mgr.SendEvent("Pair", platform::Boxed(9));
  EXPECT_EQ(pairs, (std::vector<std::string>{"0[]", "9[]"}));
  EXPECT_TRUE(capture.entries().empty());
}

TEST_F(EventMgrTest, EmptyValueForAValueTypeReachesTheSender) {
  mgr.ListenEvent<int32_t>(kName, IntListener("a"));
  EXPECT_THROW(mgr.SendEvent(kName, platform::Boxed()), platform::NullReferenceError);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventMgrTest, CastFailureInsideAListenerAbandonsTheRestOfTheDispatch) {
  mgr.ListenEvent<int32_t>(kName, IntListener("first"));
  mgr.ListenEvent<int32_t>(kName,
                           Listener<void(int32_t)>("bad", [](int32_t) { platform::Boxed("x").Unbox<int32_t>(); }));
  mgr.ListenEvent<int32_t>(kName, IntListener("last"));
  mgr.SendEvent<int32_t, int32_t>(kName, 1, 2);
  EXPECT_EQ(calls, std::vector<std::string>{"last1"});
  // No count line and no mismatch line: only the cast failure.
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].rfind("Event:MoveStepFinish params not match error! \nCastError: ", 0), 0u);
}

TEST_F(EventMgrTest, OnceListenerRunsOnceAndCannotBeWithdrawn) {
  mgr.ListenEvent<int32_t>(kName, IntListener("p"));
  mgr.ListenOnce<int32_t>(kName, IntListener("once"));
  mgr.UnListenEvent<int32_t>(kName, IntListener("once"));
  mgr.SendEvent(kName, 1);
  mgr.SendEvent(kName, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"p1", "once1", "p2"}));
}

TEST_F(EventMgrTest, CleanupForgetsTypesEvenFromInsideAListener) {
  mgr.ListenEvent<int32_t>(kName, Listener<void(int32_t)>("c", [this](int32_t v) {
                             calls.push_back("c" + std::to_string(v));
                             mgr.Cleanup();
                           }));
  mgr.ListenEvent<int32_t>(kName, IntListener("after"));
  mgr.SendEvent(kName, 1);  // the dispatcher outlives its own send
  mgr.SendEvent(kName, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"after1", "c1"}));

  calls.clear();
  mgr.ListenEvent(kName, Listener<void()>("z", [this] { calls.push_back("z"); }));
  mgr.SendEvent(kName);
  EXPECT_EQ(calls, std::vector<std::string>{"z"});
  EXPECT_TRUE(capture.entries().empty());
}

TEST_F(EventMgrTest, ThreeParametersTyped) {
  std::string seen;
  mgr.ListenEvent<int32_t, float, std::string>(
      "Three", Listener<void(int32_t, float, std::string)>(
                   "t", [&](int32_t i, float f, std::string s) { seen = std::to_string(i) + s + std::to_string(f); }));
  mgr.SendEvent("Three", 1, 0.5f, std::string("x"));
  EXPECT_EQ(seen, "1x0.500000");
  EXPECT_TRUE(capture.entries().empty());
}

struct Controller : platform::Object {
  int32_t moves = 0;
  int32_t idles = 0;
  void OnMove(int32_t count) { moves += count; }
  void OnIdle() { ++idles; }
};

TEST_F(EventMgrTest, MemberListenersAreRemovedByObjectAndOperationAndSkipDestroyedObjects) {
  auto controller = std::make_unique<Controller>();
  mgr.ListenEvent<int32_t>(kName, {controller.get(), &Controller::OnMove});
  mgr.ListenEvent("Idle", {controller.get(), &Controller::OnIdle});
  mgr.ListenEvent<int32_t>(kName, [this](int32_t) { calls.push_back("lambda"); });
  mgr.SendEvent(kName, 2);
  mgr.SendEvent("Idle");
  mgr.UnListenEvent<int32_t>(kName, {controller.get(), &Controller::OnMove});
  mgr.UnListenEvent("Idle", {controller.get(), &Controller::OnIdle});
  mgr.SendEvent(kName, 5);
  mgr.SendEvent("Idle");
  EXPECT_EQ(controller->moves, 2);
  EXPECT_EQ(controller->idles, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"lambda", "lambda"}));

  // A listener whose object is gone is skipped, never called on freed memory.
  mgr.ListenEvent<int32_t>(kName, {controller.get(), &Controller::OnMove});
  controller.reset();
  mgr.SendEvent(kName, 7);
  EXPECT_EQ(calls.size(), 3u);
}

struct HitArgs : BaseEventArgs {
  int32_t damage = 0;
  void Clear() override { damage = 0; }
};

TEST(EventArgsTest, RecordsComeFromThePoolWithTheirName) {
  platform::ReferencePool::ClearAll();
  auto args = BaseEventArgs::GetEventArgs<HitArgs>("Hit");
  args->damage = 3;
  HitArgs* address = args.get();
  platform::ReferencePool::Release(std::move(args));
  auto again = BaseEventArgs::GetEventArgs<HitArgs>("Hit2");
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->damage, 0);
  EXPECT_EQ(again->EventId, "Hit2");
  auto plain = DefaultEventArgs::GetEvent("Plain");
  EXPECT_EQ(plain->EventId, "Plain");
  platform::ReferencePool::ClearAll();
}

}  // namespace
}  // namespace Vantor::Event
