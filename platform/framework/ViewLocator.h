#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Task.h"
#include "platform/scene/Fwd.h"

namespace Vantor::platform {

class ScriptView;
class ScriptWindow;
class Template;
class WindowContainer;

/// Finds script windows and views by asset name: loads the template through the loader the game sets, makes
/// a copy ("<template>(Clone)") and gives its ScriptWindow or ScriptView (added when the template has none),
/// after the script layer heard ScriptViewEvent::Loaded. A window is made hidden and not created, under its
/// container; a view is made active.
///
/// A name the loader finds nothing for gives null (with a warning); a loader that throws fails the task.
class ViewLocator {
 public:
  /// Hands the template of an asset name (or null) to `done`, at once or in a later frame.
  using TemplateLoader = std::function<void(const std::string& name, std::function<void(const Template*)> done)>;

  ViewLocator() = default;
  explicit ViewLocator(TemplateLoader loader) : loader_(std::move(loader)) {}
  void SetTemplateLoader(TemplateLoader loader) { loader_ = std::move(loader); }

  /// Null when the container is null or goes while loading (the copy is then destroyed).
  Task<ScriptWindow*> LoadWindowAsync(WindowContainer* container, std::string name);
  /// Under `parent` (at the scene root when null); null when the parent goes while loading.
  Task<ScriptView*> LoadViewAsync(std::string name, Transform* parent = nullptr);

 private:
  Task<const Template*> LoadTemplate(std::string name);
  TemplateLoader loader_;
};

}  // namespace Vantor::platform
