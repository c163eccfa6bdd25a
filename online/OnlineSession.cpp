/*
 * Puts the online layer into working order in one constructor: the settings file, the addresses
 * and the device id, the HTTP pump, and last a listener that turns a level's end into a log
 * record. The file is chosen first because the addresses are read from it in the very next step.
 */
#include "online/OnlineSession.h"

#include <filesystem>
#include <system_error>

#include "assets/Const.h"
#include "assets/Global.h"
#include "online/GameLogUtils.h"
#include "online/HttpManager.h"
#include "online/OnlineSettings.h"
#include "platform/native/NativeSdk.h"
#include "platform/net/NetHook.h"
#include "platform/runtime/Engine.h"
#include "play/GemManager.h"
#include "play/PlayTexts.h"

namespace Vantor {

OnlineSession::OnlineSession(platform::Engine& engine, const std::string& settingsFile) {
  std::error_code error;
  // With an error code exists() does not throw; a check that fails counts as "no file", so
  // `settingsFile` takes over.
  if (!std::filesystem::exists(platform::NativeSdk::ConfigPath(), error) && !settingsFile.empty())
    platform::NativeSdk::SetConfigPath(settingsFile);
  OnlineSettings::ApplyAddresses();
  if (Global::DeviceUUID.empty()) Global::DeviceUUID = platform::NativeSdk::GetDeviceUUID();
  platform::NetHook::Install(engine);
  HttpManager::Instance();
  levelEnd_ = platform::Messenger::Default().Subscribe<Const::OverState>(
      std::string(PlayTexts::GameOverChannel), [](Const::OverState state) {
        GemManager* level = GemManager::Instance();
        if (level == nullptr) return;
        // A win in silent mode makes `won` false and then fails the Lost test below, so it leaves
        // no record; a loss is recorded in either mode.
        const bool won = state == Const::OverState::VictoryResult && !level->SilentMode();
        if (!won && state != Const::OverState::Lost) return;
        GameLogUtils::LogLevelResult(level->GetGemResult(), won, level->GetTargetData());
      });
}

}  // namespace Vantor
