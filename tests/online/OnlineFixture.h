#pragma once

// The online tests' fixture: the headless engine of SceneTest, the client's settings with a key of the
// test's own (the develop group), the client's globals back at their defaults, and a recorder of the results
// that NetEventManager hands out. Tests that need the gateway start one (GatewayProcess) and point the
// addresses at it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "GatewayProcess.h"
#include "assets/Global.h"
#include "online/GameLogUtils.h"
#include "online/HttpManager.h"
#include "online/NetEventManager.h"
#include "online/UserDataManager.h"
#include "platform/native/NativeSdk.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {

inline void ResetOnlineGlobals() {
  Global::DeviceUUID = "device-1";
  Global::LoginSuccess = false;
  Global::dataMode = Global::DataMode::Local;
  Global::gatewayUrl.clear();
  Global::logUrl.clear();
  UserDataManager::userId.clear();
  UserDataManager::Token.clear();
  UserDataManager::abMode = "a";
  UserDataManager::needReload = false;
  UserDataManager::registerTime = 0;
  HttpManager::returnBoosters = nullptr;
  NetEventManager::ClearEventHandle();
  GameLogUtils::ResetLevelResultClock();
  platform::NativeSdk::Reset();
}

class OnlineTest : public platform::SceneTest {
 protected:
  struct Heard {
    std::string id;
    NetResult result;
  };

  OnlineTest() : key(RandomGatewayKey()) {
    ResetOnlineGlobals();
    platform::NativeSdk::SetConfigValue("application.config-group", "develop");
    platform::NativeSdk::SetConfigValue("application.develop.gateway_key", key);
  }
  ~OnlineTest() override { ResetOnlineGlobals(); }

  /// The manager with one-second time-outs, so that a silent gateway costs a second a try.
  HttpManager& Manager() {
    HttpManager* manager = HttpManager::Instance();
    manager->client().webReqTimeout = 1;
    return *manager;
  }
  void UseGateway(GatewayProcess& gateway) {
    ASSERT_TRUE(gateway.running()) << "the test gateway did not start (python3 with python3-cryptography)";
    Global::gatewayUrl = gateway.Address();
    Global::logUrl = gateway.LogAddress();
  }
  /// Records every result for these ids.
  void Listen(std::initializer_list<std::string> ids) {
    for (const std::string& id : ids)
      NetEventManager::AddEventHandler(
          id, NetEventManager::Handler(platform::ListenerKey("recorder"),
                                       [this](const std::string& name, const NetResult& result) {
                                         heard.push_back({name, result});
                                       }));
  }
  /// Frames of 1/60 s, with real time passing for the sockets, until `done` holds (at most ~10 s).
  template <typename F>
  bool StepUntil(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  /// Frames for about `ms` of real time.
  void StepFor(int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  /// Whether any log line captured so far contains the text.
  bool AnyLineContains(const std::string& text) const {
    for (const auto& entry : log_.entries())
      if (entry.text.find(text) != std::string::npos) return true;
    return false;
  }

  std::string key;
  std::vector<Heard> heard;
};

}  // namespace Vantor::testing
