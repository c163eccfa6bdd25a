/*
 * Carries the life events of script windows and views to one shared hook, and runs a view's own
 * handlers as it is destroyed. Overrides call Raise, which returns at once without a hook and logs
 * a std::exception the hook throws. A view's script hears Dismissed before the handlers run and
 * Destroyed after them.
 */
#include "platform/framework/ScriptWindow.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {
namespace {

ScriptViewHooks::Hook& hook() {
  static ScriptViewHooks::Hook h;
  return h;
}

}  // namespace

void ScriptViewHooks::Set(Hook h) { hook() = std::move(h); }

bool ScriptViewHooks::isSet() { return static_cast<bool>(hook()); }

void ScriptViewHooks::Raise(Component& view, ScriptViewEvent event, const Bundle* bundle) {
  if (!hook()) return;
  try {
    hook()(view, event, bundle);
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

void ScriptWindow::OnDestroy() {
  Window::OnDestroy();
  ScriptViewHooks::Raise(*this, ScriptViewEvent::Destroyed);
}

void ScriptWindow::Serialize(FieldSet& fields) {
  Window::Serialize(fields);
  fields.Field("scriptClass", script_.scriptClass);
}

void ScriptView::Dismiss() { Destroy(&sceneObject()); }

void ScriptView::AddOnDismissed(std::function<void(ScriptView&)> handler) {
  if (handler) dismissed_.push_back(std::move(handler));
}

void ScriptView::OnDestroy() {
  ScriptViewHooks::Raise(*this, ScriptViewEvent::Dismissed);
  // Emptying the member first lets a handler call AddOnDismissed without disturbing this loop;
  // what it adds is not run here.
  for (const auto& handler : std::exchange(dismissed_, {})) {
    try {
      handler(*this);
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
  ScriptViewHooks::Raise(*this, ScriptViewEvent::Destroyed);
}

void ScriptView::Serialize(FieldSet& fields) { fields.Field("scriptClass", script_.scriptClass); }

}  // namespace Vantor::platform
