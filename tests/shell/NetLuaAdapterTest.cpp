/*
 * Feeds network results to NetLuaAdapter and checks what a Lua handler receives. The fixture
 * installs a script bridge that flattens a call into one line of text in the global `got`, which
 * the tests read back and compare. Results arrive either by calling the delegate directly or by
 * registering an id and raising an event through NetEventManager. Where the handler is absent or
 * raises an error, the log is the evidence instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaFixture.h"
#include "online/NetEventManager.h"
#include "online/NetResult.h"
#include "shell/NetLuaAdapter.h"

namespace Vantor::test {
namespace {

using platform::LogType;
using platform::OrderedJson;

class NetLuaAdapterTest : public LuaTest {
 protected:
  NetLuaAdapterTest() {
    // The id stands twice in a line because both `cmd` and `t.id` are joined. The last three
    // values go through tostring since table.concat raises an error on nil and on booleans.
    Run(R"(
      got = {}
      NetEventBridge = {}
      function NetEventBridge.handleNetEvent(cmd, t)
        got[#got + 1] = table.concat({ cmd, t.id, t.responseCode, t.serverCode, tostring(t.resultData),
                                       tostring(t.errorMsg), tostring(t.isSuccess) }, "|")
      end
    )");
  }
  static std::vector<std::string> Got() {
    std::vector<std::string> out;
    auto got = Lua().GetGlobal<platform::ScriptTable>("got");
    for (int64_t i = 1; i <= got.Length(); ++i) out.push_back(got.Get<std::string>(i));
    return out;
  }
  // Id is "save" even for the result raised under "other", so that case also shows that delivery
  // follows the raised id and not the one inside the result.
  static NetResult Result(int32_t status, int32_t server, OrderedJson data, std::string error = {}) {
    NetResult result;
    result.Id = "save";
    result.ResponseCode = status;
    result.ServerCode = server;
    result.ResultData = std::move(data);
    result.ErrorMsg = std::move(error);
    return result;
  }
};

TEST_F(NetLuaAdapterTest, EachResultReachesTheScriptsAsAFreshTable) {
  struct Case {
    const char* what;
    NetResult result;
    std::string table;
  };
  // A JSON null arrives as an empty text, while a failed request gives nil. Status 200 alone is
  // not success: with server code 1015 the last field is false, though the data is still passed
  // on.
  const std::vector<Case> cases{
      {"success with an object", Result(200, 0, OrderedJson::parse(R"({"a":1,"b":[2]})")),
       R"(save|save|200|0|{"a":1,"b":[2]}|nil|true)"},
      {"success with JSON null", Result(200, 0, nullptr), "save|save|200|0||nil|true"},
      {"success with a text", Result(200, 0, "ok"), "save|save|200|0|ok|nil|true"},
      {"a request that failed", NetResult::Failure("save", 500, "down"), "save|save|500|-1|nil|down|false"},
      {"a server error with data", Result(200, 1015, OrderedJson::parse(R"({"v":2})"), "stale"),
       R"(save|save|200|1015|{"v":2}|stale|false)"},
  };
  for (const Case& c : cases) {
    // Emptying the list for each case lets the comparison with a one-element vector also prove
    // that the handler ran exactly once.
    Run("got = {}");
    NetLuaAdapter::netEventDelegate("save", &c.result);
    EXPECT_EQ(Got(), std::vector<std::string>{c.table}) << c.what;
  }
  // `got` still holds the line of the last case, so a size of 1 means this call added nothing.
  NetLuaAdapter::netEventDelegate("save", nullptr);
  EXPECT_EQ(Got().size(), 1u) << "no result, no call";
  EXPECT_EQ(log_.Count(LogType::Error), 0u);
}

TEST_F(NetLuaAdapterTest, RegisteringAnIdTwiceDeliversEachResultTwice) {
  Run(R"(NetLuaAdapter.registerNetEvent("save"); NetLuaAdapter.registerNetEvent("save"))");
  NetEventManager::RaiseEvent("save", Result(200, 0, "x"));
  EXPECT_EQ(Got(), (std::vector<std::string>{"save|save|200|0|x|nil|true", "save|save|200|0|x|nil|true"}));
  NetEventManager::RaiseEvent("other", Result(200, 0, "y"));
  EXPECT_EQ(Got().size(), 2u) << "an id never registered reaches no script";
}

TEST_F(NetLuaAdapterTest, WithoutHandleNetEventTheResultIsDroppedSilently) {
  Run("NetEventBridge = { other = 1 }");
  // Counts lines of every type, so even a warning about the absent handler would fail the test.
  const size_t lines = log_.entries().size();
  const NetResult result = Result(200, 0, "x");
  NetLuaAdapter::netEventDelegate("save", &result);
  Run("NetEventBridge = nil");
  NetLuaAdapter::netEventDelegate("save", &result);
  EXPECT_EQ(log_.entries().size(), lines);
}

TEST_F(NetLuaAdapterTest, AScriptErrorGivesExactlyTheTwoErrorLinesAndTheNextResultIsHandled) {
  // The line break inside the script matters: error() sits on the second line, which gives the
  // ":2:" in the expected message.
  Run(R"(NetEventBridge = { handleNetEvent = function(cmd, t)
    error("boom " .. cmd)
  end })");
  NetLuaAdapter::registerNetEvent("save");
  NetEventManager::RaiseEvent("save", NetResult::Failure("save", 500, "down"));
  const std::vector<std::string> errors = log_.Texts(LogType::Error);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        R"(netEventDelegate:[string "test"]:2: boom save)",
                        "evt.Idsaveevt.ResponseCode500serverCode-1evt.ErrorMsg  down evt.ResultData.ToString()  "
                        "evt.IsSuccess()False",
                    }));

  // The new handler replaces the failing one without registering the id again, so the registration
  // must have survived the script error.
  Run(R"(NetEventBridge = { handleNetEvent = function(cmd, t) seen = t.resultData end })");
  NetEventManager::RaiseEvent("save", Result(200, 0, OrderedJson::parse("[1,2]")));
  EXPECT_EQ(Lua().GetGlobal<std::string>("seen"), "[1,2]");
  EXPECT_EQ(log_.Count(LogType::Error), 2u);
}

}  // namespace
}  // namespace Vantor::test
