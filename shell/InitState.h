#pragma once

#include <any>
#include <string>

#include "platform/core/Log.h"
#include "platform/framework/ServiceContainer.h"
#include "platform/runtime/Coroutine.h"
#include "shell/StartupState.h"

namespace Vantor {

/// The first start-up state, "Init": reads the configuration values, starts the native bridge, registers the
/// shared services, makes the pools and brings up the loading screen, whose start moves the chain on to
/// "Patch" while this state's job still runs. Its entry returns at once; the job runs on the host.
///
/// Without a GlobalWindowManager in the first scene the job stops with "Not found the GlobalWindowManager."
/// (the engine logs it) and the start-up goes no further; a failing bridge start is logged and passed by.
class InitState : public StartupState {
 public:
  InitState() : StartupState(GameStateDefine::Init) {}

  void OnEnter(GameStateMachineMgr* owner, const std::any& userData) override;

  /// The group, the log level, the addresses, the log file, the global preferences and the device id.
  void InitConfig();
  /// The attribution component, the native bridge and its listener.
  void InitSDK();
  /// Portrait.
  void InitDevice();
  /// The clock, the global window manager check and the shared services (the native SDK service); throws
  /// without the manager.
  void InitServices();
  /// Makes the loading screen (or renews it), schedules the end of the logo and waits one frame.
  platform::Coroutine InitLoading();
  /// Kept for the native side's log forwarding; it does nothing.
  void OnLogCallBack(const std::string& condition, const std::string& stackTrace, platform::LogType type) {
    (void)condition, (void)stackTrace, (void)type;
  }

  /// The container the shared services are registered in.
  platform::ServiceContainer* container = nullptr;
  /// True when this start made the device id.
  bool newDevice = false;

 private:
  platform::Coroutine EnterJob();
};

}  // namespace Vantor
