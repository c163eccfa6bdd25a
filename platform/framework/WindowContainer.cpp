/*
 * Keeps a container's windows in two lists: windows_ in drawing order, showOrder_ in the order
 * they were last shown. The first decides the sibling order and which window lies beneath another;
 * the second decides which one is active. Windows report back through Add, Shown, Gone and Remove,
 * and all but a plain Add end in RefreshActivation. Readers prune both lists first, so the entries
 * they go through are alive and not dismissed.
 */
#include "platform/framework/WindowContainer.h"

#include <algorithm>

#include "platform/framework/GlobalWindowManager.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {

WindowContainer* WindowContainer::Create(const std::string& name) {
  SceneObject* object = SceneObject::CreateWithRect(name);
  if (GlobalWindowManager* manager = GlobalWindowManager::Find())
    object->transform().SetParent(&manager->transform(), false);
  // Anchors at the parent's corners with zero size delta make the container fill its parent.
  if (auto* rect = dynamic_cast<RectTransform*>(&object->transform())) {
    rect->set_anchorMin({0.0f, 0.0f});
    rect->set_anchorMax({1.0f, 1.0f});
    rect->set_sizeDelta({0.0f, 0.0f});
    rect->set_anchoredPosition({0.0f, 0.0f});
  }
  return object->AddComponent<WindowContainer>();
}

WindowContainer* WindowContainer::Find(std::string_view name) {
  for (WindowContainer* container : SceneObject::FindObjectsOfType<WindowContainer>(true))
    if (!container->isDestroying() && container->name() == name) return container;
  return nullptr;
}

const std::string& WindowContainer::name() const { return sceneObject().name(); }

bool WindowContainer::Visibility() const { return sceneObject().activeSelf(); }

void WindowContainer::set_Visibility(bool visible) { sceneObject().SetActive(visible); }

void WindowContainer::Activate() {
  // The loop may clear this container's flag as well, so its own is set afterwards.
  for (WindowContainer* other : SceneObject::FindObjectsOfType<WindowContainer>(true)) other->activated_ = false;
  activated_ = true;
}

void WindowContainer::Prune() const {
  std::erase_if(windows_, [](const Ref<Window>& w) { return !w || w->isDismissed(); });
  std::erase_if(showOrder_, [](const Ref<Window>& w) { return !w || w->isDismissed(); });
}

int32_t WindowContainer::Count() const {
  Prune();
  return static_cast<int32_t>(windows_.size());
}

Window* WindowContainer::Get(int32_t index) const {
  Prune();
  if (index < 0 || index >= static_cast<int32_t>(windows_.size())) return nullptr;
  return windows_[static_cast<size_t>(index)].get();
}

std::vector<Window*> WindowContainer::Windows() const {
  Prune();
  std::vector<Window*> out;
  out.reserve(windows_.size());
  for (const auto& window : windows_) out.push_back(window.get());
  return out;
}

Window* WindowContainer::Current() const {
  Prune();
  // Goes from the last shown back to the first: after A and then B are shown, hiding B makes A
  // current again.
  for (auto it = showOrder_.rbegin(); it != showOrder_.rend(); ++it)
    if ((*it)->Visibility()) return it->get();
  return nullptr;
}

void WindowContainer::Add(Window& window) {
  // Leaves the old container first, because Remove clears the window's container_ and activated
  // flag; the new link is set after it.
  if (WindowContainer* previous = window.container(); previous != nullptr && previous != this) previous->Remove(window);
  window.container_ = Ref<Component>(this);
  if (window.transform().parent() != &transform()) window.transform().SetParent(&transform(), false);
  Prune();
  if (std::find(windows_.begin(), windows_.end(), Ref<Window>(&window)) == windows_.end()) {
    // Only a newcomer gets a stamp; adding a window again keeps its place among equal orders.
    window.orderStamp_ = Window::NextOrderStamp();
    windows_.emplace_back(&window);
  }
  Resort();
}

void WindowContainer::Remove(Window& window) {
  const Ref<Window> ref(&window);
  std::erase(windows_, ref);
  std::erase(showOrder_, ref);
  // Cleared only while it still points here, so a link to another container is left alone.
  if (window.container() == this) window.container_.reset();
  window.SetActivated(false);
  RefreshActivation();
}

void WindowContainer::Resort() {
  Prune();
  std::stable_sort(windows_.begin(), windows_.end(), [](const Ref<Window>& a, const Ref<Window>& b) {
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->orderStamp_ < b->orderStamp_;
  });
  // The sibling order follows, so later siblings (higher orders) draw on top.
  for (const auto& window : windows_) window->transform().SetAsLastSibling();
}

Window* WindowContainer::Beneath(const Window& window) const {
  Prune();
  Window* beneath = nullptr;
  for (const auto& other : windows_) {
    // Stops at the window itself, so only lower ones count: with A visible, B hidden and then C,
    // the window beneath C is A. A visible window sorted above is not considered.
    if (other.get() == &window) break;
    if (other->Visibility()) beneath = other.get();
  }
  return beneath;
}

TransitionAction WindowContainer::OrdinaryPolicy(const Window& beneath, const Window& shown) {
  (void)beneath;
  return shown.windowType() == WindowType::Full ? TransitionAction::Hide : TransitionAction::None;
}

void WindowContainer::Shown(Window& window) {
  const Ref<Window> ref(&window);
  // Taken out and added at the end, so a window shown again appears once, as the newest.
  std::erase(showOrder_, ref);
  showOrder_.push_back(ref);
  RefreshActivation();
}

void WindowContainer::Gone(Window& window) {
  (void)window;
  // The window keeps its place in showOrder_; Current passes over it while it is invisible.
  RefreshActivation();
}

void WindowContainer::RefreshActivation() {
  Prune();
  Window* current = Current();
  for (const auto& window : windows_) {
    window->SetActivated(window.get() == current);
    // Hidden windows keep their setting until a refresh finds them visible.
    if (!Window::NotChangeOtherWindowInteractable() && window->Visibility())
      window->set_Interactable(window.get() == current);
  }
}

void WindowContainer::OnDestroy() {
  // The list is not pruned here, so dead entries are skipped. Clearing the links keeps windows
  // that outlive the container from calling Remove on it.
  for (const auto& window : windows_)
    if (window) window->container_.reset();
  windows_.clear();
  showOrder_.clear();
}

void WindowContainer::Serialize(FieldSet& fields) { (void)fields; }

}  // namespace Vantor::platform
