/*
 * Keeps the single script runtime and the table of classes that scripts can reach. The table is
 * built on first use and outlives every runtime; a runtime is made on demand by Instance, runs its
 * state over that table and the service container, and ends with Dispose. Scripts call back into
 * HandOver through the Startup class, and a flag kept beside the runtime lets it act once until
 * Dispose clears it.
 */
#include "shell/LuaRuntime.h"

#include <string>

#include "online/LuaCallSDK.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "play/PlayServices.h"
#include "shell/LevelScripts.h"
#include "shell/ListCellTables.h"
#include "shell/LuaCallExtend.h"
#include "shell/LuaSubWindow.h"
#include "shell/LuaUtilsScene.h"
#include "shell/LuaUtilsScript.h"
#include "shell/LuaVariables.h"
#include "shell/NetLuaAdapter.h"
#include "shell/SceneScripts.h"
#include "shell/ScriptBindingHooks.h"
#include "shell/ScriptBindings.h"
#include "shell/SceneObjectAssetReference.h"
#include "shell/ShareDataService.h"
#include "shell/ShellTexts.h"
#include "shell/StartupManagerBase.h"
#include "shell/StartupScreen.h"
#include "shell/WindowsUtilsScript.h"
#include "ui/InterfaceScripts.h"

namespace Vantor {

namespace {

// A function-local static is constructed at the first call, so it is ready even for code that runs
// during static initialisation. The pointer stays empty until Instance fills it.
std::unique_ptr<LuaRuntime>& Slot() {
  static std::unique_ptr<LuaRuntime> runtime;
  return runtime;
}

// Kept outside the runtime object, so resetting the script state does not allow a second
// hand-over.
bool& HandedOver() {
  static bool handedOver = false;
  return handedOver;
}

// An empty tag that gives the registry a C++ type under which to list the static functions of
// Startup.
struct Startup {};

void BindShell(platform::ScriptRegistry& registry) {
  using namespace platform;
  registry.Class<SceneObject>("GameObject")
      .Base<Object>()
      .Property("name", [](const SceneObject& o) { return o.name(); })
      .Property("activeSelf", &SceneObject::activeSelf)
      .Property("transform", [](const SceneObject& o) { return &o.transform(); })
      .Method("SetActive", &SceneObject::SetActive);
  // The owning object goes out by address, so a script works on the live object and not on a copy.
  registry.Class<Component>("Component").Base<Object>().Property("gameObject", [](const Component& c) {
    return &c.sceneObject();
  });
  registry.Class<Transform>("Transform").Base<Component>();
  registry.Class<RectTransform>("RectTransform").Base<Transform>();
  registry.Class<LuaVariables>("LuaVariables").Base<Component>();
  registry.Class<LuaSubWindow>("LuaSubWindow")
      .Base<Component>()
      .Property("Name", &LuaSubWindow::Name)
      .Method("Show", &LuaSubWindow::Show)
      .Method("Hide", &LuaSubWindow::Hide);
  registry.Class<ShareDataManager>("ShareDataManager")
      .Static("SetLuaConfigReader", &ShareDataManager::SetLuaConfigReader)
      .Static("GetLevelAdjustId", &ShareDataManager::GetLevelAdjustId);
  registry.Class<NetLuaAdapter>("NetLuaAdapter")
      .Static("registerNetEvent", &NetLuaAdapter::registerNetEvent)
      .Static("SendNetMsg", &NetLuaAdapter::SendNetMsg);
  registry.Class<LuaCallExtend>("LuaCallExtend").Static("GetComponent", &LuaCallExtend::GetComponent);
  registry.Class<Startup>("Startup")
      .Static("HandOver", &LuaRuntime::HandOver)
      .Static("ChosenLevel", &LuaRuntime::chosenLevel);
  LuaCallSDK::BindScript(registry);
  BindWindowScripts(registry);
  BindLuaUtilsScripts(registry);
  BindInterfaceScripts(registry);
  BindLevelScripts(registry);
  BindSceneScripts(registry);
  BindBoardScripts(registry);
  BindServiceScripts(registry);
  BindComponentScripts(registry);
  // This is a global hook, not an entry in the table. Setting it here puts it in place before a
  // runtime's state is constructed, because the constructor asks for Registry() first.
  SetListCellTableLookup([](platform::SceneObject& cell) { return ListCellTable(cell); });
}

}  // namespace

void RegisterLuaComponents() {
  platform::ComponentRegistry::Register<LuaVariables>(LuaVariables::kTypeName);
  platform::ComponentRegistry::Register<LuaSubWindow>(LuaSubWindow::kTypeName);
  platform::ComponentRegistry::Register<SceneObjectAssetReference>(SceneObjectAssetReference::kTypeName);
  platform::ComponentRegistry::Register<SkeletonAnimationParamHolder>(SkeletonAnimationParamHolder::kTypeName);
}

// The initialiser runs once, even when first calls come from several threads. The shell's own
// classes are bound first, so the hooks add theirs to a table that already holds them.
platform::ScriptRegistry& LuaRuntime::Registry() {
  static platform::ScriptRegistry* registry = [] {
    auto* made = new platform::ScriptRegistry();  // lives to the end of the program, past every state
    BindShell(*made);
    ScriptBindingHooks::RunAll(*made);
    return made;
  }();
  return *registry;
}

// The state is given plain addresses, so the table and the container have to outlive it; the table
// does because it is never deleted.
LuaRuntime::LuaRuntime() : state_(platform::ScriptStateDef{&Registry(), &PlayServices::Container()}) {}

LuaRuntime& LuaRuntime::Instance() {
  // The constructor is private, so std::make_unique could not call it.
  if (!Slot()) Slot().reset(new LuaRuntime());
  return *Slot();
}

// Unlike Instance, this makes nothing, so a caller can ask without starting a runtime.
LuaRuntime* LuaRuntime::Existing() { return Slot().get(); }

// References obtained from Instance dangle after this; the next Instance call makes a new runtime.
void LuaRuntime::Dispose() {
  Slot().reset();
  HandedOver() = false;
}

void LuaRuntime::HandOver() {
  if (HandedOver()) return;
  // Set before the work begins, so a call that comes back in from finishLoading or a subscriber
  // returns at once and the message is not published twice.
  HandedOver() = true;
  platform::Log::Info("Startup: the scripts hand over to the level play");
  StartupScreen::SetTarget(1.0f);
  // Without a start-up screen only this step is left out; the message below is still published.
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->finishLoading();
  platform::Messenger::Default().Publish(std::string(ShellTexts::LevelPlayChannel));
}

}  // namespace Vantor
