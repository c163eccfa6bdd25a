/*
 * Sets up the player's part of a run in the constructor and takes it down in the destructor. Each
 * step leans on the one before: the preference store carries the player data, the service works on
 * that data, and the login and the level-end listener need the service. The destructor therefore
 * silences the listeners first, then saves, and lets the store go last.
 */
#include "online/PlayerSession.h"

#include <filesystem>
#include <string>

#include "assets/Const.h"
#include "assets/Global.h"
#include "assets/NetEventDefine.h"
#include "online/LoginRequest.h"
#include "online/LoginResponse.h"
#include "online/NetEventManager.h"
#include "online/OnlineTexts.h"
#include "online/UserDataManager.h"
#include "online/UserDataService.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/FrameworkNames.h"
#include "platform/native/NativeSdk.h"
#include "platform/runtime/Application.h"
#include "play/GemManager.h"
#include "play/PlayServices.h"
#include "play/PlayTexts.h"

namespace Vantor {
namespace {

namespace T = OnlineTexts;
using platform::Format;
using platform::Log;

// Identifies the handler when it is added and again when it is removed. Lambdas cannot be
// compared, so the destructor passes an empty one under the same key.
const platform::ListenerKey kLoginKey("PlayerSession.login");
const platform::ListenerKey kReloadKey("PlayerSession.reload");

}  // namespace

PlayerSession::PlayerSession() {
  const std::string file =
      (std::filesystem::path(platform::Application::persistentDataPath()) / std::string(T::PlayerPreferencesFile))
          .string();
  const std::string key =
      platform::NativeSdk::GetConfigValue(platform::FrameworkNames::kPreferencesKeySetting, std::string());
  // Must come before UserDataManager::Init and the service, so that the player data finds its
  // store.
  platform::BinaryFilePreferences::SetGlobal(std::make_unique<platform::BinaryFilePreferences>(file, key));
  UserDataManager::Init({});
  service_ = std::make_shared<UserDataService>();
  PlayServices::Container().Register<IUserDataService>(service_);

  if (!Global::gatewayUrl.empty()) {
    // Both handlers are in place before RequestLogin, so that no answer arrives unheard. Without a
    // gateway address nothing is requested and the run goes on with local data.
    NetEventManager::AddEventHandler(std::string(NetEventDefine::Login),
                                     NetEventManager::Handler(kLoginKey, [](const std::string&, const NetResult& r) {
                                       LoginResponse::ParseLoginRespone(r);
                                     }));
    NetEventManager::AddEventHandler(std::string(NetEventDefine::ReloadResponse),
                                     NetEventManager::Handler(kReloadKey, [](const std::string&, const NetResult& r) {
                                       LoginResponse::ParseReloadResponse(r);
                                     }));
    LoginRequest::RequestLogin();
  }

  // The callback holds the service weakly: it does not prolong its life, and a level end after
  // service_.reset() does nothing.
  std::weak_ptr<UserDataService> weak = service_;
  levelEnd_ = platform::Messenger::Default().Subscribe<Const::OverState>(
      std::string(PlayTexts::GameOverChannel), [weak](Const::OverState state) {
        std::shared_ptr<UserDataService> service = weak.lock();
        GemManager* level = GemManager::Instance();
        if (service == nullptr || level == nullptr || level->SilentMode()) return;
        if (state == Const::OverState::VictoryResult) {
          const int32_t played = level->CurrentLv();
          if (played != service->GetLevel()) return;  // an earlier level played again
          // At player level 12 a win of level 12 stores 13; a win of level 5 has returned above,
          // so progress is not set back to 6.
          service->SetLevel(played + 1, true);
          Log::Info(Format(T::SessionLevelWon, played, played + 1));
        } else if (state == Const::OverState::Lost) {
          service->SubLife(1);
          Log::Info(Format(T::SessionLevelLost, service->GetLife()));
        }
      });
}

PlayerSession::~PlayerSession() {
  levelEnd_.Dispose();
  NetEventManager::RemoveEventHandler(std::string(NetEventDefine::Login),
                                      NetEventManager::Handler(kLoginKey, [](const std::string&, const NetResult&) {}));
  NetEventManager::RemoveEventHandler(
      std::string(NetEventDefine::ReloadResponse),
      NetEventManager::Handler(kReloadKey, [](const std::string&, const NetResult&) {}));
  // Saves while the store is still the global one; after SetGlobal(nullptr) the data would have no
  // file to go to.
  UserDataManager::SaveUseData();
  PlayServices::Container().Unregister<IUserDataService>();
  service_.reset();
  platform::BinaryFilePreferences::SetGlobal(nullptr);
}

}  // namespace Vantor
