#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/Bundle.h"
#include "platform/framework/Window.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// The moments of a script window's or view's life that the script layer hears of.
enum class ScriptViewEvent : int32_t { Loaded = 0, Created = 1, Shown = 2, Hidden = 3, Dismissed = 4, Destroyed = 5 };

/// The script side of script windows and views. The script layer sets one hook; it binds the script class
/// when a view is loaded (keeping its script object in the view) and forwards the other events. Without a
/// hook the windows work as plain windows. A hook that throws is logged; the window goes on.
class ScriptViewHooks {
 public:
  using Hook = std::function<void(Component& view, ScriptViewEvent event, const Bundle* bundle)>;
  static void Set(Hook hook);
  static bool isSet();
  static void Raise(Component& view, ScriptViewEvent event, const Bundle* bundle = nullptr);
};

/// What a script window or view carries for its script: the class named in its template and the object the
/// script layer made for it (opaque here).
struct ScriptBinding {
  std::string scriptClass;
  std::shared_ptr<void> scriptObject;
};

/// A window whose behaviour is a script class.
class ScriptWindow : public Window {
 public:
  static constexpr const char* kTypeName = "ScriptWindow";

  ScriptBinding& script() { return script_; }
  const ScriptBinding& script() const { return script_; }

  void Serialize(FieldSet& fields) override;

 protected:
  void OnCreate(const Bundle& bundle) override { ScriptViewHooks::Raise(*this, ScriptViewEvent::Created, &bundle); }
  void OnShow() override { ScriptViewHooks::Raise(*this, ScriptViewEvent::Shown); }
  void OnHide() override { ScriptViewHooks::Raise(*this, ScriptViewEvent::Hidden); }
  void OnDismiss() override { ScriptViewHooks::Raise(*this, ScriptViewEvent::Dismissed); }
  void OnDestroy() override;

 private:
  ScriptBinding script_;
};

/// A scripted piece of interface that is not a window (no order, no transitions). Dismiss destroys it; the
/// dismissed handlers run when it goes, however it goes.
class ScriptView : public Component {
 public:
  static constexpr const char* kTypeName = "ScriptView";

  ScriptBinding& script() { return script_; }
  const ScriptBinding& script() const { return script_; }

  void Dismiss();
  void AddOnDismissed(std::function<void(ScriptView&)> handler);

  void Serialize(FieldSet& fields) override;

 protected:
  void OnDestroy() override;

 private:
  ScriptBinding script_;
  std::vector<std::function<void(ScriptView&)>> dismissed_;
};

}  // namespace Vantor::platform
