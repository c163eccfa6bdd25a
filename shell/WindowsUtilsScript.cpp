// The window stack as the scripts see it: script windows and views get their script class through the view
// hooks, and the stack's operations are bound under "WindowsUtils".
#include "shell/WindowsUtilsScript.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/framework/Window.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "shell/LuaRuntime.h"
#include "shell/LuaSubWindow.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace pf = platform;
using pf::Log;

namespace {

constexpr std::string_view kNoClass = "window script: the class {0} of {1} did not load";
constexpr std::string_view kNoNew = "window script: the class {0} has no new";

// Yields the script binding of a script window or a script view, and null for another kind of
// component. OnScriptViewEvent drops the event on null, so the casts here decide which components
// can own a script object.
pf::ScriptBinding* BindingOf(pf::Component& view) {
  if (auto* window = dynamic_cast<pf::ScriptWindow*>(&view)) return &window->script();
  if (auto* plain = dynamic_cast<pf::ScriptView*>(&view)) return &plain->script();
  return nullptr;
}

// A bundle as the script reads it: its text and number values by key.
pf::ScriptTable BundleTable(pf::ScriptState& state, const pf::Bundle* bundle) {
  // The table is made before the bundle is looked at, so onCreate receives an empty table rather
  // than nil when the window was opened without a bundle.
  pf::ScriptTable table = state.NewTable();
  if (bundle == nullptr) return table;
  for (const auto& [key, value] : bundle->entries()) {
    if (value.Is<std::string>()) {
      table.Set(key, value.Unbox<std::string>());
    } else if (value.Is<bool>()) {
      table.Set(key, value.Unbox<bool>());
    } else if (value.Is<int32_t>() || value.Is<int64_t>()) {
      table.Set(key, value.Convert<int64_t>());  // an integer stays one for the script ("1", not "1.0")
    } else {
      // What is left is tried as a double. A failed conversion leaves the key out of the table, so
      // the script reads nil for it and the remaining entries are still copied.
      try {
        table.Set(key, value.Convert<double>());
      } catch (const pf::CastError&) {
        // Values the scripts cannot read (engine objects) stay on the C++ side.
      }
    }
  }
  return table;
}

// Calls a method of the script object with the object itself as first argument, as a Lua colon
// call does. A class that lacks the method is skipped silently, so a script may define just the
// callbacks it needs.
void CallMember(const pf::ScriptTable& instance, const char* name, const pf::ScriptTable* argument = nullptr) {
  auto function = instance.TryGet<pf::ScriptFunction>(name);
  if (!function.has_value() || !function->IsAlive()) return;
  if (argument != nullptr)
    function->Call(instance, *argument);
  else
    function->Call(instance);
}

// Receives the life cycle events of script windows and views. Loaded creates the script object and
// keeps it in the binding; the later events look it up there and forward to its methods. Without a
// binding or a running Lua runtime the event is dropped.
void OnScriptViewEvent(pf::Component& view, pf::ScriptViewEvent event, const pf::Bundle* bundle) {
  pf::ScriptBinding* binding = BindingOf(view);
  LuaRuntime* runtime = LuaRuntime::Existing();
  if (binding == nullptr || runtime == nullptr) return;
  pf::ScriptState& state = runtime->state();
  if (event == pf::ScriptViewEvent::Loaded) {
    // A view with no class name is a plain view: no object is made, and its later events end at
    // the null check below.
    if (binding->scriptClass.empty()) return;
    pf::ScriptResult<pf::ScriptValue> loaded = state.Require(binding->scriptClass);
    // A module that loads but returns something other than a table counts as a failed load too,
    // and is logged with the name of the object that asked for it.
    std::optional<pf::ScriptTable> cls = loaded.ok ? loaded.value.To<pf::ScriptTable>() : std::nullopt;
    if (!cls.has_value() || !cls->IsAlive()) {
      Log::Error(pf::Format(kNoClass, binding->scriptClass, view.sceneObject().name()));
      return;
    }
    auto make = cls->TryGet<pf::ScriptFunction>("new");
    if (!make.has_value() || !make->IsAlive()) {
      Log::Error(pf::Format(kNoNew, binding->scriptClass));
      return;
    }
    // The script holds its window as a window (or its view as a view), so that it can dismiss it.
    auto* window = dynamic_cast<pf::ScriptWindow*>(&view);
    // The class is passed first, so this equals cls:new(view) in the script. The typed pointer
    // decides which bound class the script sees: a window gets Dismiss, Hide and Show, a view gets
    // Dismiss.
    pf::ScriptResult<pf::ScriptTable> instance =
        window != nullptr ? make->Call<pf::ScriptTable>(*cls, window)
                          : make->Call<pf::ScriptTable>(*cls, dynamic_cast<pf::ScriptView*>(&view));
    // When new fails or returns no live table, scriptObject is left as it was; for a fresh binding
    // that means null, and the events that follow do nothing.
    if (instance.ok && instance.value.IsAlive())
      binding->scriptObject = std::make_shared<pf::ScriptTable>(std::move(instance.value));
    return;
  }
  // The cast is unchecked: it relies on scriptObject holding a ScriptTable, which is what the
  // Loaded branch stores. Storing another type there would make this undefined behaviour.
  auto instance = std::static_pointer_cast<pf::ScriptTable>(binding->scriptObject);
  if (instance == nullptr || !instance->IsAlive()) return;
  switch (event) {
    case pf::ScriptViewEvent::Created: {
      pf::ScriptTable arguments = BundleTable(state, bundle);
      CallMember(*instance, "onCreate", &arguments);
      break;
    }
    case pf::ScriptViewEvent::Shown: CallMember(*instance, "onShow"); break;
    case pf::ScriptViewEvent::Hidden: CallMember(*instance, "onHide"); break;
    case pf::ScriptViewEvent::Dismissed: CallMember(*instance, "onDismiss"); break;
    // The script gets no call at this point; dropping the reference lets the Lua side collect the
    // object. Cleanup in the script belongs in onDismiss.
    case pf::ScriptViewEvent::Destroyed: binding->scriptObject.reset(); break;
    case pf::ScriptViewEvent::Loaded: break;
  }
}

}  // namespace

// Plain assignments of hooks, so a second call replaces them with equal ones. They have to be in
// place before the first script window loads, or that window gets no script object.
void InstallWindowStack() {
  LuaWindowHooks::initMainContainer = [] { WindowsUtils::initMainContainer(); };
  LuaWindowHooks::closeAll = [](bool includeMainUI) { WindowsUtils::CloseAll(includeMainUI); };
  // The script panels keep a pointer to the cache, not a copy, so the cache must outlive their use
  // of it.
  LuaSubWindow::spriteCache = &WindowsUtils::GetSpriteCacheManager();
  pf::ScriptViewHooks::Set(&OnScriptViewEvent);
}

// Registers the base classes before those derived from them, then the stack's operations as static
// functions of WindowsUtils.
void BindWindowScripts(pf::ScriptRegistry& registry) {
  registry.Class<pf::Window>("Window")
      .Base<pf::Component>()
      .Property("sortingOrder", &pf::Window::sortingOrder)
      .Property("Visibility", &pf::Window::Visibility)
      .Method("Dismiss", [](pf::Window& window) { window.Dismiss(false); })
      .Method("Hide", [](pf::Window& window) { window.Hide(false); })
      .Method("Show", [](pf::Window& window) { window.Show(false); });
  registry.Class<pf::ScriptWindow>("ScriptWindow").Base<pf::Window>();
  registry.Class<pf::ScriptView>("ScriptView").Base<pf::Component>().Method("Dismiss", &pf::ScriptView::Dismiss);
  registry.Class<WindowsUtils>("WindowsUtils")
      .Static("ShowWindow",
              [](const std::string& name, std::optional<bool> closeOther, pf::ScriptFunction created,
                 std::optional<int32_t> layer, std::optional<int32_t> winType) {
                // An absent function leaves the callback empty. Otherwise the function is captured
                // by value, because the window is handed over by a job that may finish after this
                // call has returned.
                WindowsUtils::WindowCallback callback;
                if (created.IsAlive()) callback = [created](pf::ScriptWindow* window) { created.Call(window); };
                // Omitted arguments take defaults: other windows stay open, the kind is 0 and the
                // layer is 300, which is band 3 (300 / 100). The bundle is empty for windows
                // opened from here.
                WindowsUtils::ShowWindow(name, {}, closeOther.value_or(false), std::move(callback), layer.value_or(300),
                                         winType.value_or(0));
              })
      .Static("CloseViewByName", &WindowsUtils::CloseViewByName)
      .Static("CloseAll", &WindowsUtils::CloseAll)
      .Static("CloseAllPopup", &WindowsUtils::CloseAllPopup)
      .Static("SetMainUIVisible", &WindowsUtils::SetMainUIVisible)
      .Static("GetWindowsCount", &WindowsUtils::GetWindowsCount)
      .Static("GetMaxOrder", &WindowsUtils::GetMaxOrder)
      .Static("IsLoadingWindow", &WindowsUtils::IsLoadingWindow)
      .Static("GetIsCanOpenTheWin", &WindowsUtils::GetIsCanOpenTheWin)
      .Static("GetWindowByName", &WindowsUtils::GetWindowByName)
      .Static("GetLastWindowByName", &WindowsUtils::GetLastWindowByName)
      .Static("GetTipsPopupWindow", &WindowsUtils::GetTipsPopupWindow)
      .Static("ShowMainContainer", &WindowsUtils::ShowMainContainer)
      .Static("ShowSlaveContainer", &WindowsUtils::ShowSlaveContainer)
      .Static("SetNotChangeOtherWindowInteractable", &WindowsUtils::SetNotChangeOtherWindowInteractable)
      .Static("SetWindowDimissCallback", [](pf::ScriptFunction callback) {
        // Passing nil from the script hands over an empty callback, which takes the place of the
        // one set before.
        WindowsUtils::DismissCallback forward;
        if (callback.IsAlive()) forward = [callback](const std::string& name) { callback.Call(name); };
        WindowsUtils::SetWindowDimissCallback(std::move(forward));
      });
}

}  // namespace Vantor
