/*
 * Registers a small base class, a derived class and an enum with a script registry, then runs Lua
 * snippets against one C++ object and checks both what the script got back and what the object
 * holds afterwards. The fixture fills the registry first, builds the script state from it, and
 * then publishes the object under two globals, once as its own class and once as its base. Misuse
 * is checked through the text of the script error. The last test needs no script state: it covers
 * the rules of registration, where a refusal is a C++ exception instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/script/ScriptState.h"

namespace Vantor::platform {
namespace {

// Greet is not virtual, and Counter declares none of its own. The different greeting a script gets
// from a Counter comes from the binding in BindCounter, not from C++ overriding.
struct Named {
  virtual ~Named() = default;
  std::string name = "unnamed";
  std::string Greet(const std::string& who) const { return name + " greets " + who; }
};

enum class CounterMode : int32_t { Up = 1, Down = 2 };

class Counter : public Named {
 public:
  int32_t count() const { return count_; }
  // Only this setter clamps. Step writes count_ directly, so counting down from 1 by 3 leaves -2,
  // while a script assigning -2 to the property gets 0.
  void set_count(int32_t value) { count_ = value < 0 ? 0 : value; }
  int32_t Step(int32_t by) {
    count_ += mode == CounterMode::Up ? by : -by;
    return count_;
  }
  static int32_t Twice(int32_t value) { return 2 * value; }

  CounterMode mode = CounterMode::Up;
  // Shared by all tests in the process and not touched by the constructor, so a test that checks
  // it has to set it first.
  static inline int32_t made = 0;

 private:
  int32_t count_ = 0;
};

// Named has to be registered before Counter, because Base<Named>() throws ArgumentError when the
// base is not yet bound in the same registry.
void BindCounter(ScriptRegistry& registry) {
  registry.Class<Named>("Named")
      .Property("name", &Named::name)
      .Method("Greet", &Named::Greet)
      .Static("Describe", [](const Named& named) { return "named " + named.name; });
  // The form of each binding decides what scripts may do. "count" goes through the getter and
  // setter, so scripts get the clamp; "doubled" has a getter only, so assigning to it is an error.
  // Registering "Greet" again hides the inherited one. "Reset" takes its object as an ordinary
  // first argument and is therefore called with a dot: Counter.Reset(counter).
  registry.Class<Counter>("Counter")
      .Base<Named>()
      .Constructor<>()
      .Property("count", &Counter::count, &Counter::set_count)
      .Property("mode", &Counter::mode)
      .Property("doubled", [](const Counter& counter) { return counter.count() * 2; })
      .Method("Step", &Counter::Step)
      .Method("Greet", [](const Counter& counter,
                          const std::string& who) { return "counter " + counter.name + " greets " + who; })
      .Static("Twice", &Counter::Twice)
      .Static("Reset", [](Counter& counter) { counter.set_count(0); })
      .StaticProperty("made", &Counter::made);
  // The dotted name puts the enum inside the class table, so scripts write Counter.Mode.Up and
  // read the integer 1.
  registry.Enum<CounterMode>("Counter.Mode").Value("Up", CounterMode::Up).Value("Down", CounterMode::Down);
}

class ScriptClassTest : public ::testing::Test {
 protected:
  ScriptClassTest() {
    BindCounter(registry_);
    state_ = std::make_unique<ScriptState>(ScriptStateDef{&registry_, nullptr});
    // The state is handed a pointer, so script writes land in counter_ itself. Members are
    // destroyed in reverse order, which means state_ goes first, while counter_ and registry_
    // still exist.
    state_->SetGlobal("counter", &counter_);
    state_->SetGlobal("sameCounter", static_cast<Named*>(&counter_));
  }

  // The chunk name "case" gives the errors their [string "case"]:1: prefix. A snippet that
  // unexpectedly succeeds yields "no error", which matches no expected text and so fails its case.
  std::string Error(const std::string& code) {
    auto result = state_->DoString(code, "case");
    return result ? "no error" : result.error;
  }

  LogCapture log_;
  ScriptRegistry registry_;
  Counter counter_;
  std::unique_ptr<ScriptState> state_;
};

TEST_F(ScriptClassTest, ScriptsUsePropertiesMethodsStaticsAndEnumsOfABoundObject) {
  Counter::made = 3;
  auto result = state_->DoString(R"(
    counter.count = 5
    local a = counter:Step(2)
    counter.mode = Counter.Mode.Down
    local b = counter:Step(3)
    counter.count = -8
    counter.name = "left"
    Counter.made = Counter.made + 7
    return a, b, counter.count, counter.doubled, counter:Greet("you"), Counter.Twice(21), Counter.Mode.Up,
           Named.Describe(counter), counter == sameCounter, counter.nothing
  )",
                                 "counter");
  ASSERT_TRUE(result) << result.error;
  const auto& v = result.value;
  // The last value returned is nil, so a size of 10 also shows that a trailing nil is kept as a
  // result.
  ASSERT_EQ(10u, v.size());
  EXPECT_EQ(7, v[0].To<int32_t>());  // 5 + 2
  EXPECT_EQ(4, v[1].To<int32_t>());  // 7 - 3 counting down
  EXPECT_EQ(0, v[2].To<int32_t>());  // the setter clamps -8 to 0
  EXPECT_EQ(0, v[3].To<int32_t>());
  EXPECT_EQ("counter left greets you", v[4].To<std::string>());  // the derived class's Greet wins
  EXPECT_EQ(42, v[5].To<int32_t>());
  EXPECT_EQ(1, v[6].To<int32_t>());
  EXPECT_EQ("named left", v[7].To<std::string>());  // a Counter passes where a Named is asked
  EXPECT_EQ(true, v[8].To<bool>());                 // one object seen through two classes
  EXPECT_TRUE(v[9].IsNil());                        // an unknown member reads nil

  // Read from the C++ side, these show that the script changed the borrowed object and not a copy;
  // made is 3 + 7.
  EXPECT_EQ(0, counter_.count());
  EXPECT_EQ(CounterMode::Down, counter_.mode);
  EXPECT_EQ("left", counter_.name);
  EXPECT_EQ(10, Counter::made);
}

// Resetting the borrowed counter must not reach the instance the script built: mine stays at 3 + 1
// = 4 and keeps the default name.
TEST_F(ScriptClassTest, ScriptOwnedInstancesAreCopiesOfTheirOwn) {
  auto result = state_->DoString(R"(
    local mine = Counter()
    mine.count = 3
    mine:Step(1)
    Counter.Reset(counter)
    return mine.count, mine.name
  )",
                                 "own");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(4, result.value.at(0).To<int32_t>());
  EXPECT_EQ("unnamed", result.value.at(1).To<std::string>());
}

TEST_F(ScriptClassTest, MisuseIsAScriptErrorThatNamesTheMember) {
  struct Case {
    const char* code;
    const char* error;
  };
  // With a dot call the first argument lands in the self slot, so counter.Step(2) complains about
  // self being a number, whereas counter:Step('x') has a good self and complains about argument
  // #1.
  const Case cases[] = {
      {"counter.doubled = 1", "[string \"case\"]:1: Counter has no writable member 'doubled'"},
      {"counter.nope = 1", "[string \"case\"]:1: Counter has no writable member 'nope'"},
      {"Counter.nope = 1", "[string \"case\"]:1: Counter has no writable member 'nope'"},
      {"Counter.Twice = 5", "[string \"case\"]:1: Counter has no writable member 'Twice'"},
      {"counter.count = 'x'", "[string \"case\"]:1: bad argument #1 to 'Counter.count' (integer expected, got string)"},
      {"Counter.Mode.Up = 5", "[string \"case\"]:1: enum Counter.Mode is read-only"},
      {"counter.Step()", "[string \"case\"]:1: calling 'Counter.Step' on bad self (no object; call it with ':')"},
      {"counter.Step(2)", "[string \"case\"]:1: calling 'Counter.Step' on bad self (Counter expected, got number)"},
      {"counter:Step('x')", "[string \"case\"]:1: bad argument #1 to 'Counter.Step' (integer expected, got string)"},
      // a borrowed object seen as its base class does not turn back into the derived one
      {"Counter.Reset(sameCounter)",
       "[string \"case\"]:1: bad argument #1 to 'Counter.Reset' (Counter expected, got Named)"},
      {"Counter.Reset(nil)", "[string \"case\"]:1: bad argument #1 to 'Counter.Reset' (Counter expected, got nil)"},
      {"Named()", "[string \"case\"]:1: Named cannot be constructed from scripts"},
      {"Counter.mode = 1", "[string \"case\"]:1: Counter has no writable member 'mode'"},  // statics only
  };
  for (const Case& c : cases) EXPECT_EQ(c.error, Error(c.code)) << c.code;
}

TEST(ScriptRegistry, RefusesNamesTakenTwiceAndBasesBoundLate) {
  ScriptRegistry registry;
  registry.Class<Named>("Named");
  EXPECT_THROW(registry.Class<Counter>("Named"), ArgumentError);                   // name taken by another class
  EXPECT_THROW(registry.Class<Named>("Other"), ArgumentError);                     // Named is bound already
  EXPECT_THROW(registry.Enum<CounterMode>("Vector3"), ArgumentError);              // taken by a platform type
  EXPECT_NO_THROW(registry.Class<Named>("Named").Method("Greet", &Named::Greet));  // adds to the same class
  // Bound classes belong to one registry, so Named being known to the first does not help this
  // one.
  ScriptRegistry other;
  EXPECT_THROW(other.Class<Counter>("Counter").Base<Named>(), ArgumentError);  // Named is not bound there
}

}  // namespace
}  // namespace Vantor::platform
