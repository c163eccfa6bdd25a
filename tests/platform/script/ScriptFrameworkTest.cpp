/*
 * Runs Lua chunks against the objects that a script state offers from the game, the default
 * Messenger and a ServiceContainer, and checks the traffic in both directions. The fixture binds
 * IGreeter in a ScriptRegistry, registers two greeters and builds a ScriptState over both; scripts
 * then reach them through the globals Messenger and Services. A script failure shows in the error
 * of the DoString result, in the Error lines that LogCapture holds, or in both. The default
 * messenger is shared by the tests and outlives their states, so message names carry a test prefix
 * and native subscriptions are scoped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/script/ScriptState.h"

namespace Vantor::platform {
namespace {

// The interface is the bound type: scripts reach Hello through it, and the concrete Greeter has no
// binding of its own.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Hello() const = 0;
};

class Greeter : public IGreeter {
 public:
  explicit Greeter(std::string who) : who_(std::move(who)) {}
  std::string Hello() const override { return "hello from " + who_; }

 private:
  std::string who_;
};

class ScriptFrameworkTest : public ::testing::Test {
 protected:
  ScriptFrameworkTest() {
    registry_.Class<IGreeter>("IGreeter").Method("Hello", &IGreeter::Hello);
    // One interface is registered twice: by type, where the container keeps the last share of the
    // greeter, and by name as a raw pointer to a member of the fixture. The differing texts tell
    // which of the two a lookup found.
    services_.Register<IGreeter>(std::make_shared<Greeter>("the type"));
    services_.Register<IGreeter>("greeter", &named_);
    state_ = std::make_unique<ScriptState>(ScriptStateDef{&registry_, &services_});
  }

  LogCapture log_;
  ScriptRegistry registry_;
  ServiceContainer services_;
  Greeter named_{"the name"};
  // Declared last and so destroyed first, while the registry and the container whose addresses it
  // was given still exist.
  std::unique_ptr<ScriptState> state_;
};

TEST_F(ScriptFrameworkTest, ScriptsAndTheGameTalkThroughTheMessenger) {
  std::vector<std::string> heard;
  // The handler writes to a local by reference, so the subscription must end with this scope; left
  // in the shared messenger it would write to a dead vector.
  ScopedSubscription native = Messenger::Default().Subscribe<std::string>(
      "ScriptFrameworkTest.FromScript", [&](const std::string& text) { heard.push_back(text); });
  int32_t bare = 0;
  ScopedSubscription any = Messenger::Default().Subscribe("ScriptFrameworkTest.Bare", [&] { ++bare; });

  ASSERT_TRUE(state_->DoString(R"(
    got = {}
    sub = Messenger.Default:Subscribe("ScriptFrameworkTest.ToScript", function(data) got[#got + 1] = data end)
    Messenger.Default:Publish("ScriptFrameworkTest.FromScript", "from the script")
    Messenger.Default:Publish("ScriptFrameworkTest.FromScript", 42)
    Messenger.Default:Publish("ScriptFrameworkTest.Bare")
  )",
                               "messenger"));
  // The script published 42 as a number, and the handler for strings receives it as the text "42".
  EXPECT_EQ((std::vector<std::string>{"from the script", "42"}), heard);
  EXPECT_EQ(1, bare);

  Messenger::Default().Publish("ScriptFrameworkTest.ToScript", std::string("{\"uid\":7}"));
  // The local is read before Dispose, so the two results are the states before and after it, true
  // and then false.
  auto active = state_->DoString("local was = sub:IsActive(); sub:Dispose(); return was, sub:IsActive()", "messenger");
  Messenger::Default().Publish("ScriptFrameworkTest.ToScript", std::string("after dispose"));

  ASSERT_TRUE(active) << active.error;
  EXPECT_EQ(true, active.value.at(0).To<bool>());
  EXPECT_EQ(false, active.value.at(1).To<bool>());
  // Still one entry: the text arrived unparsed, and the message published after Dispose was not
  // heard.
  auto got = state_->DoString("return #got, got[1]", "messenger");
  EXPECT_EQ(1, got.value.at(0).To<int32_t>());
  EXPECT_EQ("{\"uid\":7}", got.value.at(1).To<std::string>());
}

TEST_F(ScriptFrameworkTest, AFailingScriptHandlerIsLoggedAndTheOthersStillHear) {
  int32_t native = 0;
  ASSERT_TRUE(state_->DoString(R"(
    Messenger.Default:Subscribe("ScriptFrameworkTest.Fail", function(data) error("handler broke on " .. data) end)
  )",
                               "handlers"));
  ScopedSubscription after =
      Messenger::Default().Subscribe<std::string>("ScriptFrameworkTest.Fail", [&](const std::string&) { ++native; });
  Messenger::Default().Publish("ScriptFrameworkTest.Fail", std::string("x"));
  EXPECT_EQ(1, native);
  ASSERT_EQ(1u, log_.Count(LogType::Error));
  // A search from the back that starts at position 0 can match only there, so a result of 0 means
  // the entry begins with this text; the frames of the traceback stay open. The line is 2 because
  // the raw string opens with a line break.
  EXPECT_EQ(0u, log_.entries()[0].text.rfind("LUA▲▲▲[string \"handlers\"]:2: handler broke on x\nstack traceback:", 0));
  state_.reset();  // the script's subscription ends with its state
  // The one that remains is the native subscription, still held by the scoped handle.
  EXPECT_EQ(1, Messenger::Default().Count("ScriptFrameworkTest.Fail"));
}

TEST_F(ScriptFrameworkTest, ServicesResolveByNameOrByClass) {
  auto result = state_->DoString(R"(
    return Services:Resolve(IGreeter):Hello(), Services:Resolve("greeter"):Hello(), Services:Resolve("missing"),
           Services:IsRegistered("greeter"), Services:IsRegistered("missing")
  )",
                                 "services");
  ASSERT_TRUE(result) << result.error;
  ASSERT_EQ(5u, result.value.size());
  EXPECT_EQ("hello from the type", result.value[0].To<std::string>());
  EXPECT_EQ("hello from the name", result.value[1].To<std::string>());
  // An unknown name gives nil without an error, while an argument of the wrong type, as in the
  // next chunk, raises one.
  EXPECT_TRUE(result.value[2].IsNil());
  EXPECT_EQ(true, result.value[3].To<bool>());
  EXPECT_EQ(false, result.value[4].To<bool>());

  auto wrong = state_->DoString("return Services:Resolve(3)", "services");
  EXPECT_EQ(
      "[string \"services\"]:1: bad argument #1 to 'ServiceContainer.Resolve' (a name or a bound class expected, got "
      "number)",
      wrong.error);
}

// A script may keep what it resolved for as long as it likes; the container may drop the service any time
// (the player's data goes at a return to the login). The kept value finds the service again at each call.
TEST_F(ScriptFrameworkTest, AKeptServiceIsFoundAgainAtEachCall) {
  // These globals stay in the state between DoString calls, so the later chunks work on the same
  // two kept values.
  ASSERT_TRUE(state_->DoString(R"(
    byClass = Services:Resolve(IGreeter)
    byName = Services:Resolve("greeter")
    function Greet() return byClass:Hello() end
  )",
                               "keep"));
  services_.Unregister<IGreeter>();  // the container's share was the last: the greeter is freed

  // Called from the game: a script error, logged, the caller told; nothing touches the freed greeter.
  auto gone = state_->DoString("return Greet()", "call");
  EXPECT_FALSE(gone);
  EXPECT_EQ(0u, gone.error.rfind("[string \"keep\"]:4: the service IGreeter of this handle is no longer registered", 0))
      << gone.error;
  ASSERT_EQ(1u, log_.Count(LogType::Error));
  EXPECT_EQ(0u, log_.entries()[0].text.rfind(
                    "LUA▲▲▲[string \"keep\"]:4: the service IGreeter of this handle is no longer registered", 0));

  // Caught by the script itself; the one kept by name is still there.
  auto caught = state_->DoString(R"(
    local ok, err = pcall(Greet)
    return ok, err, tostring(byClass), byClass == byClass, byName:Hello()
  )",
                                 "catch");
  // The chunk itself succeeds, because pcall turns the error into two ordinary results.
  ASSERT_TRUE(caught) << caught.error;
  EXPECT_EQ(false, caught.value.at(0).To<bool>());
  EXPECT_EQ("[string \"keep\"]:4: the service IGreeter of this handle is no longer registered",
            caught.value.at(1).To<std::string>());
  // Converting a handle to text and comparing it still work once its service is gone; the text
  // reports the loss.
  EXPECT_EQ("IGreeter (no longer registered)", caught.value.at(2).To<std::string>());
  EXPECT_EQ(true, caught.value.at(3).To<bool>());
  EXPECT_EQ("hello from the name", caught.value.at(4).To<std::string>());

  // Registered again (a new login): the kept value reaches the new service.
  services_.Register<IGreeter>(std::make_shared<Greeter>("the new login"));
  // The old handle also equals a freshly resolved one, so a script can go on comparing what it
  // kept across a new registration.
  auto again = state_->DoString("return Greet(), byClass == Services:Resolve(IGreeter)", "again");
  ASSERT_TRUE(again) << again.error;
  EXPECT_EQ("hello from the new login", again.value.at(0).To<std::string>());
  EXPECT_EQ(true, again.value.at(1).To<bool>());
}

TEST(ScriptServiceHandleTest, AServiceKeptPastItsContainerIsAScriptError) {
  LogCapture log;
  ScriptRegistry registry;
  registry.Class<IGreeter>("IGreeter").Method("Hello", &IGreeter::Hello);
  // Held by pointer so that the container can be destroyed while the state lives on.
  auto services = std::make_unique<ServiceContainer>();
  services->Register<IGreeter>(std::make_shared<Greeter>("a short-lived container"));
  ScriptState state(ScriptStateDef{&registry, services.get()});
  // Clearing Services leaves kept as the global through which the script still leads to a service
  // of this container.
  ASSERT_TRUE(state.DoString("kept = Services:Resolve(IGreeter); Services = nil", "keep"));
  services.reset();
  // Losing the whole container must give the same error as losing one registration, not a call
  // into freed memory.
  auto gone = state.DoString("return kept:Hello()", "call");
  EXPECT_EQ("[string \"call\"]:1: the service IGreeter of this handle is no longer registered", gone.error);
}

}  // namespace
}  // namespace Vantor::platform
