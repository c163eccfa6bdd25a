#include "shell/AutoRunWindow.h"

#include "platform/core/Log.h"
#include "platform/framework/Bundle.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace {

// The window kind shown only during a level, and the band of the level's windows.
constexpr int32_t kInLevel = 2;
constexpr int32_t kLevelLayer = 300;

std::string& Latest() {
  static std::string text;
  return text;
}

void SetOn(platform::ScriptWindow& window, const std::string& text) {
  platform::Transform* found = window.transform().Find(AutoRunWindow::kTextPath);
  auto* label = found != nullptr ? found->sceneObject().GetComponent<platform::Text>() : nullptr;
  if (label != nullptr) label->set_text(text);
}

}  // namespace

void AutoRunWindow::Open(const std::string& firstText) {
  if (IGemServices* services = PlayServices::Resolve<IGemServices>())
    services->AddAutoRunMonitor([](int32_t, const std::string& text) {
      platform::Log::Info(std::string(kName) + ": " + text);
      Show(text);
    });
  Show(firstText);
}

void AutoRunWindow::Show(const std::string& text) {
  Latest() = text;
  if (platform::ScriptWindow* window = WindowsUtils::GetWindowByName(kName)) {
    SetOn(*window, text);
    return;
  }
  // A window still loading opens with the bundle's text; a later one is set when it is shown.
  if (WindowsUtils::IsLoadingWindow(kAsset)) return;
  platform::Bundle bundle;
  bundle.Put("text", text);
  WindowsUtils::ShowWindow(
      kAsset, std::move(bundle), false, [](platform::ScriptWindow* window) { SetOn(*window, Latest()); }, kLevelLayer,
      kInLevel);
}

const std::string& AutoRunWindow::Text() { return Latest(); }

}  // namespace Vantor
