/*
 * Turns an asset name into a live window or view: the template is awaited, copied under its
 * parent, given the wanted component if it lacks one, and announced to the script layer before the
 * task returns. The parent may go during the wait, so both load paths hold it through a Ref and
 * check it again before a copy is made.
 */
#include "platform/framework/ViewLocator.h"

#include "platform/core/Log.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/framework/WindowContainer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace Vantor::platform {

Task<const Template*> ViewLocator::LoadTemplate(std::string name) {
  if (!loader_) {
    Log::Error("ViewLocator has no template loader; cannot load \"" + name + "\".");
    co_return nullptr;
  }
  // The completion source turns the loader's callback into something to await, whether the
  // callback comes inside the loader_ call or frames later.
  TaskCompletionSource<const Template*> source;
  loader_(name, [source](const Template* loaded) mutable { source.SetResult(loaded); });
  Task<const Template*> wait = source.GetTask();
  const Template* loaded = co_await wait;
  if (loaded == nullptr) Log::Warning("ViewLocator found nothing for \"" + name + "\".");
  co_return loaded;
}

Task<ScriptWindow*> ViewLocator::LoadWindowAsync(WindowContainer* container, std::string name) {
  if (container == nullptr) co_return nullptr;
  Ref<WindowContainer> owner(container);
  Task<const Template*> load = LoadTemplate(name);
  const Template* loaded = co_await load;
  if (loaded == nullptr || !owner) co_return nullptr;
  SceneObject* copy = loaded->Instantiate(&owner->transform());
  if (copy == nullptr) co_return nullptr;
  // Switched off before the container and the Loaded listeners get the window, so it stays out of
  // sight until Show.
  copy->SetActive(false);
  auto* window = copy->GetComponent<ScriptWindow>();
  if (window == nullptr) window = copy->AddComponent<ScriptWindow>();
  owner->Add(*window);
  ScriptViewHooks::Raise(*window, ScriptViewEvent::Loaded);
  co_return window;
}

Task<ScriptView*> ViewLocator::LoadViewAsync(std::string name, Transform* parent) {
  // After the wait a null `under` may mean the scene root or a parent that went; this flag tells
  // them apart, and only the second gives null.
  const bool hasParent = parent != nullptr;
  Ref<Transform> under(parent);
  Task<const Template*> load = LoadTemplate(name);
  const Template* loaded = co_await load;
  if (loaded == nullptr || (hasParent && !under)) co_return nullptr;
  SceneObject* copy = loaded->Instantiate(under.get());
  if (copy == nullptr) co_return nullptr;
  auto* view = copy->GetComponent<ScriptView>();
  if (view == nullptr) view = copy->AddComponent<ScriptView>();
  ScriptViewHooks::Raise(*view, ScriptViewEvent::Loaded);
  co_return view;
}

}  // namespace Vantor::platform
