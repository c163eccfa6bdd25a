/*
 * Links scripts with the game server: sending goes through HttpManager, and results come back from
 * NetEventManager to netEventDelegate, which hands them to the script bridge. An id has to be
 * registered for its results to arrive here. The runtime and the bridge are looked up afresh at
 * each delivery, so no script object is held in between.
 */
#include "shell/NetLuaAdapter.h"

#include <stdexcept>

#include "assets/NetEventDefine.h"
#include "online/HttpManager.h"
#include "online/HttpNetMsg.h"
#include "online/NetEventManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "shell/LuaRuntime.h"

namespace Vantor {

using platform::Format;
using platform::Log;

namespace {

/// A failed result carries data when its data is more than the empty text a failed request leaves.
bool CarriesData(const platform::OrderedJson& data) {
  return !data.is_null() && !(data.is_string() && data.get_ref<const std::string&>().empty());
}

// Throws when the script call fails, which leaves the logging to netEventDelegate.
void HandToScripts(platform::ScriptState& state, const platform::ScriptTable& bridge, const std::string& cmd,
                   const NetResult& result) {
  platform::ScriptTable answer = state.NewTable();
  answer.Set("id", result.Id);
  answer.Set("responseCode", result.ResponseCode);
  answer.Set("serverCode", result.ServerCode);
  if (result.IsSuccess()) {
    answer.Set("resultData", NetLuaAdapter::getResultData(result.ResultData));
  } else {
    // On success "resultData" is set even for null data, as "". On failure the key is left out for
    // null or empty data, so a script must expect it to be absent.
    if (CarriesData(result.ResultData)) answer.Set("resultData", NetLuaAdapter::getResultData(result.ResultData));
    answer.Set("errorMsg", result.ErrorMsg);
  }
  answer.Set("isSuccess", result.IsSuccess());
  auto handle = bridge.TryGet<platform::ScriptFunction>("handleNetEvent");
  if (!handle || !handle->IsAlive()) return;
  auto called = handle->TryCall(cmd, answer);
  if (!called) throw std::runtime_error(called.error);
}

}  // namespace

void NetLuaAdapter::registerNetEvent(const std::string& cmd) {
  // The handler captures nothing, and the pointer it passes on is valid only during the call.
  NetEventManager::AddEventHandler(
      cmd, NetEventManager::Handler(platform::ListenerKey("NetLuaAdapter.netEventDelegate"),
                                    [](const std::string& id, const NetResult& result) { netEventDelegate(id, &result); }));
}

void NetLuaAdapter::SendNetMsg(const std::string& cmd, const std::string& param) {
  HttpManager::Instance()->SendMsg(NetMsgFactory::CreateGameMsg(cmd, param));
}

void NetLuaAdapter::netEventDelegate(const std::string& cmd, const NetResult* result) {
  LuaRuntime* runtime = LuaRuntime::Existing();
  if (runtime == nullptr || result == nullptr) return;
  platform::ScriptState& state = runtime->state();
  auto bridge = state.Globals().TryGet<platform::ScriptTable>("NetEventBridge");
  if (!bridge || !bridge->IsAlive()) return;
  // Catching here keeps a script error from reaching the event manager that made the call.
  try {
    HandToScripts(state, *bridge, cmd, *result);
  } catch (const std::exception& error) {
    Log::Error(Format("netEventDelegate:{0}", std::string(error.what())));
    Log::Error("evt.Id" + result->Id + "evt.ResponseCode" + std::to_string(result->ResponseCode) + "serverCode" +
               std::to_string(result->ServerCode) + "evt.ErrorMsg  " + result->ErrorMsg +
               " evt.ResultData.ToString()  " + getResultData(result->ResultData) + "evt.IsSuccess()" +
               (result->IsSuccess() ? "True" : "False"));
  }
}

std::string NetLuaAdapter::getResultData(const platform::OrderedJson& token) {
  if (token.is_null()) return {};
  // Dumping a string would add quotes and escapes: the text ok would reach the script as "ok",
  // quotes included.
  if (token.is_string()) return token.get<std::string>();
  return token.dump();
}

}  // namespace Vantor
