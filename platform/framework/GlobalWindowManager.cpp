#include "platform/framework/GlobalWindowManager.h"

#include "platform/framework/ScriptWindow.h"
#include "platform/framework/WindowAnimation.h"
#include "platform/framework/WindowContainer.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

GlobalWindowManager* GlobalWindowManager::Find() { return SceneObject::FindObjectOfType<GlobalWindowManager>(); }

void RegisterFrameworkComponents() {
  ComponentRegistry::Register<GlobalWindowManager>(GlobalWindowManager::kTypeName);
  ComponentRegistry::Register<Window>(Window::kTypeName);
  ComponentRegistry::Register<WindowContainer>(WindowContainer::kTypeName);
  ComponentRegistry::Register<WindowAnimation>(WindowAnimation::kTypeName);
  ComponentRegistry::Register<ScriptWindow>(ScriptWindow::kTypeName);
  ComponentRegistry::Register<ScriptView>(ScriptView::kTypeName);
}

}  // namespace Vantor::platform
