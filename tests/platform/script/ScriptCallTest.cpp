#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/script/ScriptState.h"

namespace Vantor::platform {
namespace {

class Scoreboard {
 public:
  void AddScoreListener(Listener<void(int32_t)> listener) { onScore += std::move(listener); }
  void RemoveScoreListener(const Listener<void(int32_t)>& listener) { onScore -= listener; }
  Delegate<void(int32_t)> onScore;
};

// A widget whose callbacks are single replaceable functions that scripts set.
struct Button {
  std::function<void(int32_t)> onClick;
  std::function<int32_t(int32_t)> transform;
};

struct Host {
  static inline ScriptState* state = nullptr;
};

void BindHost(ScriptRegistry& registry) {
  registry.Class<Scoreboard>("Scoreboard")
      .Method("AddScoreListener", &Scoreboard::AddScoreListener)
      .Method("RemoveScoreListener", &Scoreboard::RemoveScoreListener);
  registry.Class<Button>("Button").Property("onClick", &Button::onClick).Property("transform", &Button::transform);
  registry.Class<Host>("Host").Static("Reset", [] { return Host::state->Reset(); });
}

class ScriptCallTest : public ::testing::Test {
 protected:
  ScriptCallTest() {
    BindHost(registry_);
    state_ = std::make_unique<ScriptState>(ScriptStateDef{&registry_, nullptr});
    Host::state = state_.get();
  }
  ~ScriptCallTest() override { Host::state = nullptr; }

  LogCapture log_;
  ScriptRegistry registry_;
  std::unique_ptr<ScriptState> state_;
};

TEST_F(ScriptCallTest, AFailingFrameCallbackIsLoggedWithItsTracebackAndTheNextCallStillRuns) {
  ASSERT_TRUE(state_->DoString(R"(total = 0
function update(dt, realtime, time)
  if dt > 1 then
    error("frame too long")
  end
  total = total + dt + realtime * time
end)",
                               "frame"));
  // The per-frame callback as the clock keeps it: a plain function of three floats.
  auto update = state_->GetGlobal<std::function<void(float, float, float)>>("update");
  ASSERT_TRUE(update);

  update(2.0f, 0.0f, 0.0f);
  ASSERT_EQ(1u, log_.Count(LogType::Error));
  EXPECT_EQ(
      "LUA▲▲▲[string \"frame\"]:4: frame too long\n"
      "stack traceback:\n"
      "\t[C]: in function 'error'\n"
      "\t[string \"frame\"]:4: in function 'update'",
      log_.entries()[0].text);

  update(0.5f, 0.5f, 0.5f);
  update(0.25f, 1.0f, 2.0f);
  EXPECT_EQ(3.0, state_->GetGlobal<double>("total"));  // (0.5 + 0.25) + (0.25 + 2): the later calls all ran
  EXPECT_EQ(1u, log_.Count(LogType::Error));

  // A caller that words its own error line gets the same text, and nothing is logged for it.
  auto result = state_->GetGlobal<ScriptFunction>("update").TryCall(5.0f, 0.0f, 0.0f);
  EXPECT_FALSE(result);
  EXPECT_EQ("[string \"frame\"]:4: frame too long", result.error);
  EXPECT_EQ(0u, result.traceback.rfind("stack traceback:\n", 0));
  EXPECT_EQ(1u, log_.Count(LogType::Error));
}

TEST_F(ScriptCallTest, ScriptFunctionsServeAsListenersOfADelegate) {
  Scoreboard board;
  state_->SetGlobal("board", &board);
  ASSERT_TRUE(state_->DoString(R"(
    seen = {}
    function record(v) seen[#seen + 1] = "a" .. v end
    local function fail(v) error("bad listener") end
    board:AddScoreListener(record)
    board:AddScoreListener(fail)
    board:AddScoreListener(record)
  )",
                               "listeners"));
  int32_t native = 0;
  board.onScore += Listener<void(int32_t)>("native", [&](int32_t v) { native += v; });

  board.onScore(5);
  EXPECT_EQ(1u, log_.Count(LogType::Error));  // the failing one is logged; the others all ran
  EXPECT_EQ(5, native);

  // The same script function makes an equal listener: removing it takes one of its two entries.
  ASSERT_TRUE(state_->DoString("board:RemoveScoreListener(record)", "listeners"));
  EXPECT_EQ(3u, board.onScore.Count());
  board.onScore(6);
  EXPECT_EQ(11, native);
  auto seen = state_->DoString("return table.concat(seen, ',')", "listeners");
  EXPECT_EQ("a5,a5,a6", seen.value.at(0).To<std::string>());
}

// A script's function set as a callback reads back as that same function; a C++ callback read by a script is
// a function of its own, which keeps its copy of the callback for as long as the script keeps it.
TEST_F(ScriptCallTest, CallbacksCrossBetweenScriptsAndTheGameBothWays) {
  Button button;
  std::weak_ptr<int> watch;
  {
    auto token = std::make_shared<int>(0);
    watch = token;
    button.transform = [token](int32_t v) { return v * 2 + 1; };
  }
  state_->SetGlobal("button", &button);
  auto result = state_->DoString(R"(
    clicks = 0
    local function click(n) clicks = clicks + n end
    button.onClick = click
    local bad = select(2, pcall(button.transform, "x"))
    kept = button.transform
    return rawequal(button.onClick, click), button.transform(20), kept(-3), bad
  )",
                                 "callbacks");
  ASSERT_TRUE(result) << result.error;
  ASSERT_EQ(4u, result.value.size());
  EXPECT_EQ(true, result.value[0].To<bool>());
  EXPECT_EQ(41, result.value[1].To<int32_t>());  // 20 * 2 + 1
  EXPECT_EQ(-5, result.value[2].To<int32_t>());  // -3 * 2 + 1
  EXPECT_EQ("[string \"callbacks\"]:5: bad argument #1 to 'callback' (integer expected, got string)",
            result.value[3].To<std::string>());

  ASSERT_TRUE(button.onClick);
  button.onClick(3);
  button.onClick(4);
  EXPECT_EQ(7, state_->GetGlobal<int32_t>("clicks"));

  button.transform = nullptr;
  state_->CollectGarbage();
  EXPECT_FALSE(watch.expired());  // the script still keeps its copy
  ASSERT_TRUE(state_->DoString("button.onClick = nil; kept = nil", "callbacks"));
  EXPECT_FALSE(button.onClick);
  state_->CollectGarbage();
  EXPECT_TRUE(watch.expired());
}

TEST_F(ScriptCallTest, AResetFromInsideAScriptCallIsRefused) {
  auto result = state_->DoString("local refused = not Host.Reset(); after = 'still here'; return refused", "reset");
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(true, result.value.at(0).To<bool>());
  EXPECT_TRUE(log_.Contains(LogType::Error, "ScriptState: Reset refused while a script call is running"));
  EXPECT_EQ("still here", state_->GetGlobal<std::string>("after"));
}

// After a reset every reference taken before is dead: it reads nil, releases nothing, and a call through it
// fails with a clear line; listeners and subscriptions made from it fall silent.
TEST_F(ScriptCallTest, ReferencesAreDeadAfterAReset) {
  auto made = state_->DoString(R"(
    hits = 0
    sub = Messenger.Default:Subscribe("ScriptCallTest.Reset", function(text) hits = hits + 1 end)
    return { a = 1 }, function() return 7 end, "text"
  )",
                               "before");
  ASSERT_TRUE(made) << made.error;
  ScriptTable table = *made.value.at(0).To<ScriptTable>();
  ScriptFunction function = *made.value.at(1).To<ScriptFunction>();
  ScriptValue text = made.value.at(2);
  ScriptTable env = state_->NewEnvironment();
  Listener<void()> listener = ScriptListener<void()>(function);
  auto callback = *made.value.at(1).To<std::function<int32_t()>>();
  ASSERT_EQ(7, function.Call<int32_t>().value);
  ASSERT_EQ(1, Messenger::Default().Count("ScriptCallTest.Reset"));
  const uint64_t generation = state_->generation();

  ASSERT_TRUE(state_->Reset());
  log_.Clear();
  EXPECT_EQ(generation + 1, state_->generation());
  for (const ScriptRef* ref : std::vector<const ScriptRef*>{&table, &function, &text, &env}) {
    EXPECT_FALSE(ref->IsAlive());
    EXPECT_TRUE(ref->IsDead());
  }
  EXPECT_EQ(0, table.Get<int32_t>("a"));
  EXPECT_FALSE(table.Set("a", 2));
  EXPECT_FALSE(text.To<std::string>().has_value());
  listener();
  EXPECT_EQ(0, callback());
  EXPECT_EQ(0, Messenger::Default().Count("ScriptCallTest.Reset"));
  EXPECT_EQ(0u, log_.Count(LogType::Error));  // silent so far

  auto call = function.Call<int32_t>();
  EXPECT_FALSE(call);
  EXPECT_TRUE(log_.Contains(LogType::Error, "LUA▲▲▲script reference used after its script state was reset or closed"));
  EXPECT_FALSE(state_->DoString("x = 1", "old env", env));  // refused, not run in the new globals
  EXPECT_TRUE(state_->GetGlobal<ScriptValue>("x").IsNil());

  // The new state is whole: globals of the old one are gone, the bindings are back.
  auto fresh = state_->DoString("return hits, sub, Vector2(1, 2).y", "after");
  ASSERT_TRUE(fresh) << fresh.error;
  EXPECT_TRUE(fresh.value.at(0).IsNil());
  EXPECT_TRUE(fresh.value.at(1).IsNil());
  EXPECT_EQ(2.0f, fresh.value.at(2).To<float>());
}

TEST_F(ScriptCallTest, ReferencesReleaseTheirEntryWithTheirLastHandle) {
  auto made = state_->DoString("return setmetatable({}, { __mode = 'v' }), {}", "weak");
  ASSERT_TRUE(made);
  ScriptTable weak = *made.value.at(0).To<ScriptTable>();
  {
    ScriptTable held = *made.value.at(1).To<ScriptTable>();
    made.value.clear();
    weak.Set("entry", held);
    ScriptTable copy = held;
    state_->CollectGarbage();
    EXPECT_TRUE(weak.TryGet<ScriptTable>("entry").has_value());  // kept by the references
  }
  state_->CollectGarbage();
  EXPECT_FALSE(weak.TryGet<ScriptTable>("entry").has_value());  // released with them
}

}  // namespace
}  // namespace Vantor::platform
