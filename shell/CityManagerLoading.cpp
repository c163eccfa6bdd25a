// CityManager: the end of the loading screen, apart because the screen's interface toolkit and the window
// framework each name a "Transition" of their own.
#include "shell/CityManager.h"
#include "shell/StartupManagerBase.h"

namespace Vantor {

bool CityManager::FinishLoadingScreen() {
  StartupManagerBase* screen = StartupManagerBase::Instance();
  if (screen == nullptr) return false;
  screen->setTargetCamera();
  screen->set_AutoTargetValue(1.0f);
  screen->finishLoading();
  return true;
}

}  // namespace Vantor
