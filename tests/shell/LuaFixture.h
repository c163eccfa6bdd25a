#pragma once

// The scripts' runtime over the shell's bindings, on a bare engine with the fake clock, and a script
// container served from memory. Everything the login and the scripts leave in the process is forgotten after
// each test.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/Global.h"
#include "online/LoginRequest.h"
#include "online/NetEventManager.h"
#include "platform/script/ScriptContainer.h"
#include "play/IGemServices.h"
#include "play/IGuideService.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaScriptManager.h"
#include "shell/ShareDataService.h"
#include "support/SceneFixture.h"

namespace Vantor::test {

class LuaTest : public platform::SceneTest {
 protected:
  LuaTest() { RegisterLuaComponents(); }
  ~LuaTest() override {
    ShareDataManager::luaConfigReader = {};
    LuaScriptManager::containerBytes = nullptr;
    LuaScriptManager::GetInstance().Unload();
    LuaRuntime::Dispose();
    NetEventManager::ClearEventHandle();
    LoginRequest::Reset();
    PlayServices::Container().Unregister<IGemServices>();
    PlayServices::Container().Unregister<IGuideService>();
    PlayServices::Container().Unregister<IUserDataService>();
    Global::LoginSuccess = false;
    Global::RequireAppBuild = 0;
    Global::gameMode = Global::GameMode::None;
  }

  static platform::ScriptState& Lua() { return LuaRuntime::Instance().state(); }

  /// Serves these modules (name -> text) as the packed script container.
  static void ServeScripts(const std::map<std::string, std::string>& modules) {
    std::vector<platform::ScriptContainerEntry> entries;
    for (const auto& [module, text] : modules)
      entries.push_back({LuaScriptManager::ModuleKey(module), std::vector<uint8_t>(text.begin(), text.end())});
    const std::vector<uint8_t> packed = platform::ScriptContainer::Encode(entries);
    LuaScriptManager::containerBytes = [packed] { return std::optional<std::vector<uint8_t>>(packed); };
  }

  /// Whether a log line of that type holds `part`.
  bool Logged(platform::LogType type, const std::string& part) const {
    for (const auto& entry : log_.entries())
      if (entry.type == type && entry.text.find(part) != std::string::npos) return true;
    return false;
  }

  /// Runs a chunk in the runtime and fails the test on a script error.
  static void Run(const std::string& code) {
    auto result = Lua().DoString(code, "test");
    ASSERT_TRUE(result) << result.error;
  }
};

}  // namespace Vantor::test
