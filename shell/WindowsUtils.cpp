/*
 * Loads windows and views from templates, puts them into the main container, and finds or closes
 * them later by name or type. ShowWindow opens ordinary windows, stacked by sorting order, while
 * ShowMainUI and ShowTipsUI each look after one window held in a slot. Loading and showing are
 * coroutines, so after a wait the code looks again at whether the window and the game state still
 * allow it to go on. The functions share one unlocked StackState, which calls for use from a
 * single thread; initMainContainer or a container found by name must come before windows can open.
 */
#include "shell/WindowsUtils.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "assets/GameResourceManager.h"
#include "foundation/FollowTransform.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/WindowAnimation.h"
#include "platform/input/TouchGestures.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "play/GemManager.h"
#include "shell/PrefabSpriteManager.h"
#include "shell/WindowTexts.h"

namespace Vantor {

namespace pf = platform;
namespace T = WindowTexts;
using pf::Log;

namespace {

// The shared state behind the static functions. Containers and windows are held through references
// that read as empty once their object is gone, so readers test them before use.
struct StackState {
  // Names as they were passed to ShowWindow, which may be asset paths, and not the names of the
  // scene objects. IsLoadingWindow must be asked with the same string.
  std::set<std::string> loadingWindow;
  pf::Ref<pf::WindowContainer> mainContainer;
  pf::Ref<pf::WindowContainer> slaveContainer;
  pf::Ref<pf::ScriptWindow> mainUI;
  pf::Ref<pf::ScriptWindow> tipsUI;
  WindowsUtils::DismissCallback windowDismissCallback;
  // When empty, GetIsCanOpenTheWin asks the GemManager instead.
  WindowsUtils::GameStateSource gameState;
};

// Built on the first call, so its use does not depend on the order in which the program's static
// objects are set up.
StackState& State() {
  static StackState state;
  return state;
}

pf::ViewLocator::TemplateLoader FacadeLoader() {
  return [](const std::string& name, std::function<void(const pf::Template*)> done) {
    // Looked up at each load and not once, so a resource manager that appears after the locator
    // was built is still found.
    GameResourceManager* facade = GameResourceManager::instance();
    // The facade calls back only for a location it knows; the locator must always hear an answer.
    if (facade == nullptr || !facade->IsVaildResourceKey(name)) {
      done(nullptr);
      return;
    }
    facade->LoadAssetAsync<pf::Template>(name, [done](pf::Template* loaded) { done(loaded); });
  };
}

// The loader is handed over on first use; Reset installs a fresh one on this same object.
pf::ViewLocator& Locator() {
  static pf::ViewLocator locator(FacadeLoader());
  return locator;
}

pf::OwnedSpriteCache& SpriteCache() {
  static pf::OwnedSpriteCache cache;
  // A static initialiser runs once, so the loaders are set a single time, before the cache is
  // first returned. The value itself carries nothing.
  static const bool loaders = [] {
    cache.SetLoaders([](const std::string& path) -> pf::Sprite* {
      GameResourceManager* facade = GameResourceManager::instance();
      // A path the resource manager does not know gives nullptr, as does a missing manager.
      return facade && facade->IsVaildResourceKey(path) ? facade->LoadAsset<pf::Sprite>(path) : nullptr;
    });
    return true;
  }();
  (void)loaders;
  return cache;
}

// Without a GemManager there is no state to report, and GetIsCanOpenTheWin takes that as
// permission for all window kinds.
std::optional<int32_t> LevelControllerState() {
  if (GemManager* manager = GemManager::Instance()) return static_cast<int32_t>(manager->NowGameState());
  return std::nullopt;
}

// A window that is dismissed (or gone) no longer counts as the main or tips window.
pf::ScriptWindow* Live(const pf::Ref<pf::ScriptWindow>& window) {
  pf::ScriptWindow* raw = window.get();
  return raw != nullptr && !raw->isDismissed() ? raw : nullptr;
}

pf::WindowContainer* Main() {
  pf::WindowContainer* main = State().mainContainer.get();
  // A container that is gone or being destroyed is replaced by a search by name. The result is not
  // stored, so the search is repeated until initMainContainer or set_mainContainer fills the
  // reference; it may also be null, which callers must test.
  if (main == nullptr || main->isDestroying()) main = pf::WindowContainer::Find(WindowsUtils::kMainContainer);
  return main;
}

// Accepts classes derived from ScriptWindow as well, unlike GetWindowByName, which asks for the
// exact type.
bool IsScriptWindow(const pf::Window* window) { return dynamic_cast<const pf::ScriptWindow*>(window) != nullptr; }

// Windows are dismissed in container order from the bottom, from a list gathered first.
void DismissAll(const std::vector<pf::Window*>& windows) {
  // References instead of raw pointers: dismissing one window runs handlers that may destroy
  // another one in the list, which then reads as empty and is skipped.
  std::vector<pf::Ref<pf::Window>> kept(windows.begin(), windows.end());
  for (const pf::Ref<pf::Window>& window : kept)
    if (window) window->Dismiss(false);
}

void ReleaseSpritesOf(const std::string& owner) { SpriteCache().Release(owner); }

}  // namespace

pf::ViewLocator& WindowsUtils::viewLocator() { return Locator(); }
pf::OwnedSpriteCache& WindowsUtils::GetSpriteCacheManager() { return SpriteCache(); }
void WindowsUtils::SetGameStateSource(GameStateSource source) { State().gameState = std::move(source); }

void WindowsUtils::Reset() {
  StackState& state = State();
  // Drops the loading marks, slots, containers, dismissal callback and game state source together.
  // The windows themselves are not dismissed. The locator and the sprite cache live outside
  // StackState and are therefore reset separately below.
  state = StackState{};
  Locator().SetTemplateLoader(FacadeLoader());
  SpriteCache().Clear();
}

void WindowsUtils::initMainContainer() {
  StackState& state = State();
  // An existing slave container means the pair has been created before: it is adopted, and the
  // main container is looked up only when none is held. This makes a repeated call keep the
  // windows that are open.
  if (pf::WindowContainer* slave = pf::WindowContainer::Find(kSlaveContainer)) {
    state.slaveContainer = pf::Ref<pf::WindowContainer>(slave);
    if (!state.mainContainer)
      state.mainContainer = pf::Ref<pf::WindowContainer>(pf::WindowContainer::Find(kMainContainer));
    return;
  }
  state.slaveContainer = pf::Ref<pf::WindowContainer>(pf::WindowContainer::Create(kSlaveContainer));
  state.mainContainer = pf::Ref<pf::WindowContainer>(pf::WindowContainer::Create(kMainContainer));
  // The new containers start without the earlier main and tips windows; forgetting those makes the
  // next ShowMainUI or ShowTipsUI load its window again.
  state.mainUI = {};
  state.tipsUI = {};
}

pf::WindowContainer* WindowsUtils::mainContainer() { return Main(); }

// Passing null clears the held reference, after which the container is searched for by name.
void WindowsUtils::set_mainContainer(pf::WindowContainer* container) {
  State().mainContainer = pf::Ref<pf::WindowContainer>(container);
}

void WindowsUtils::set_slaveContainer(pf::WindowContainer* container) {
  State().slaveContainer = pf::Ref<pf::WindowContainer>(container);
}

// Follows the same rule as Main: the held container while it lives, otherwise a search by name,
// possibly with a null result.
pf::WindowContainer* WindowsUtils::slaveContainer() {
  pf::WindowContainer* slave = State().slaveContainer.get();
  if (slave == nullptr || slave->isDestroying()) slave = pf::WindowContainer::Find(kSlaveContainer);
  return slave;
}

// Shows one container, hides the other, and activates the shown one last, when it is already
// visible. Either container may be missing, and the other is still handled. ShowSlaveContainer is
// the mirror image.
void WindowsUtils::ShowMainContainer() {
  pf::WindowContainer* main = Main();
  pf::WindowContainer* slave = slaveContainer();
  if (main) main->set_Visibility(true);
  if (slave) slave->set_Visibility(false);
  if (main) main->Activate();
}

void WindowsUtils::ShowSlaveContainer() {
  pf::WindowContainer* main = Main();
  pf::WindowContainer* slave = slaveContainer();
  if (main) main->set_Visibility(false);
  if (slave) slave->set_Visibility(true);
  if (slave) slave->Activate();
}

// Decides by kind: 0 opens in every state, 1 in the menu, 2 in the five level states listed, and
// another number in none. An unknown game state comes first and permits all kinds, so kind 3 is
// allowed without a GemManager or source but refused once a state is known.
bool WindowsUtils::GetIsCanOpenTheWin(int32_t winType) {
  const GameStateSource& source = State().gameState;
  const std::optional<int32_t> gameState = source ? source() : LevelControllerState();
  if (!gameState.has_value() || winType == 0) return true;
  const auto state = static_cast<Const::GameState>(*gameState);
  if (winType == 1) return state == Const::GameState::InMenu;
  if (winType == 2)
    return state == Const::GameState::IsGameing || state == Const::GameState::IsWin ||
           state == Const::GameState::IsLost || state == Const::GameState::IsAutoRun ||
           state == Const::GameState::IsResult;
  return false;
}

// Accepts the name itself or the name with the suffix of an instantiated copy. "VideoPopup(Clone)"
// has 10 + 7 characters and matches "VideoPopup", while "VideoPopup2" does not. The size is
// compared first, so the second compare never starts beyond the end of a shorter string.
bool WindowsUtils::NameMatches(const std::string& objectName, const std::string& name) {
  if (objectName == name) return true;
  static constexpr std::string_view kClone = "(Clone)";
  return objectName.size() == name.size() + kClone.size() && objectName.compare(0, name.size(), name) == 0 &&
         objectName.compare(name.size(), kClone.size(), kClone) == 0;
}

bool WindowsUtils::IsLoadingWindow(const std::string& name) { return State().loadingWindow.contains(name); }

// Starts from the layer itself and rises to the highest order among script windows of the same
// band. With none open in band 300 the answer is 300, and ShowWindowJob puts the new window one
// kOrderStep above it. Windows of other bands do not count.
int32_t WindowsUtils::GetMaxOrder(int32_t layer) {
  int32_t order = layer;
  pf::WindowContainer* main = Main();
  if (main == nullptr) return order;
  for (pf::Window* window : main->Windows())
    if (IsScriptWindow(window) && Band(window->sortingOrder()) == Band(layer))
      order = std::max(order, window->sortingOrder());
  return order;
}

int32_t WindowsUtils::GetWindowsCount() {
  pf::WindowContainer* main = Main();
  return main ? main->Count() : 0;
}

// Returns before the window is there, and nothing reports a refusal or an empty load to the
// caller. Work on the finished window belongs in createAction.
void WindowsUtils::ShowWindow(std::string name, pf::Bundle bundle, bool closeOther, WindowCallback createAction,
                              int32_t layer, int32_t winType) {
  ShowWindowJob(std::move(name), std::move(bundle), closeOther, std::move(createAction), layer, winType).Forget();
}

// Parameters are taken by value, because the job is suspended and resumed after the caller's own
// strings and bundle may be gone.
pf::Task<void> WindowsUtils::ShowWindowJob(std::string name, pf::Bundle bundle, bool closeOther,
                                           WindowCallback createAction, int32_t layer, int32_t winType) {
  if (!GetIsCanOpenTheWin(winType)) co_return;
  pf::WindowContainer* main = Main();
  // A second request for a name still loading is dropped, not queued, and its createAction does
  // not run.
  if (main == nullptr || IsLoadingWindow(name)) co_return;
  State().loadingWindow.insert(name);
  // The mark goes however this job ends: a failed or empty load must not block the window for good.
  struct ClearMark {
    std::string name;
    ~ClearMark() { State().loadingWindow.erase(name); }
  } clearMark{name};

  pf::Task<pf::ScriptWindow*> load = Locator().LoadWindowAsync(main, name);
  pf::ScriptWindow* loaded = co_await load;
  if (loaded == nullptr) co_return;
  pf::Ref<pf::ScriptWindow> window(loaded);
  // Computed after the load, so windows that opened during the wait are counted and this one still
  // lands above them.
  window->set_sortingOrder(GetMaxOrder(layer) + kOrderStep);
  const std::string windowName = window->sceneObject().name();
  // The handler gets a copy of the name, so it needs nothing from the window being dismissed. It
  // is registered before Create and Show, so a dismissal during either is heard too.
  window->AddOnDismissed([windowName](pf::Window*, const pf::EventArgs&) {
    ReleaseSpritesOf(windowName);
    OnWindowDismiss(windowName);
  });
  window->Create(&bundle);
  for (pf::WindowAnimation* animation : window->sceneObject().GetComponents<pf::WindowAnimation>())
    animation->set_enabled(false);
  // closeOther leaves the choice to the default policy of Show; otherwise the overlay policy is
  // passed along.
  std::shared_ptr<pf::Transition> shown = closeOther ? window->Show(false) : window->Show(false, pf::OverlayPolicy());
  pf::Task<void> showing = pf::AwaitTransition(shown);
  co_await showing;
  // Removed as soon as the window is shown, so IsLoadingWindow already answers false when
  // createAction runs. The earlier returns leave this to ClearMark.
  State().loadingWindow.erase(name);
  if (!window) co_return;
  // The game may have moved on while the window was loading: a kind 1 window requested in the menu
  // is dismissed here if a level has started since, and createAction does not run.
  if (!GetIsCanOpenTheWin(winType)) {
    pf::Task<void> dismissing = pf::AwaitTransition(window->Dismiss(false));
    co_await dismissing;
    co_return;
  }
  if (createAction) createAction(window.get());
}

pf::Task<void> WindowsUtils::ShowMainUI(std::string name, pf::Bundle bundle) {
  return ShowOneOffJob(std::move(name), std::move(bundle), false);
}

pf::Task<void> WindowsUtils::ShowTipsUI(std::string name, pf::Bundle bundle) {
  return ShowOneOffJob(std::move(name), std::move(bundle), true);
}

// Serves both slots. A live window in the slot is reused and merely shown again if hidden, in
// which case the name and the bundle passed are ignored. Failures are logged and rethrown to
// whoever awaits the task.
pf::Task<void> WindowsUtils::ShowOneOffJob(std::string name, pf::Bundle bundle, bool tips) {
  pf::WindowContainer* main = Main();
  if (main == nullptr) co_return;
  pf::Ref<pf::ScriptWindow>& slot = tips ? State().tipsUI : State().mainUI;
  if (pf::ScriptWindow* existing = Live(slot)) {
    if (!existing->Visibility()) {
      pf::Task<void> showing = pf::AwaitTransition(existing->Show(false));
      co_await showing;
    }
    co_return;
  }
  try {
    pf::Task<pf::ScriptWindow*> load = Locator().LoadWindowAsync(main, name);
    pf::ScriptWindow* loaded = co_await load;
    // Turned into an exception so that an empty load takes the same path as other errors, with one
    // log line that names the window.
    if (loaded == nullptr) throw std::runtime_error(platform::Format(T::OneOffWindowMissing, name));
    pf::Ref<pf::ScriptWindow> window(loaded);
    // These two windows get fixed orders and do not take part in the counting of GetMaxOrder.
    window->set_sortingOrder(tips ? kTipsUIOrder : kMainUIOrder);
    const std::string windowName = window->sceneObject().name();
    const bool isTips = tips;
    window->AddOnDismissed([windowName, isTips](pf::Window* sender, const pf::EventArgs&) {
      ReleaseSpritesOf(windowName);
      // A dismissed main or tips window is forgotten, so that the next show loads a new one.
      pf::Ref<pf::ScriptWindow>& held = isTips ? State().tipsUI : State().mainUI;
      // The comparison matters when the slot has been given to a newer window: the late dismissal
      // of an older one must not empty it.
      if (held.get() == sender) held = {};
    });
    // Images whose sprites come from the content get them all now, under the window's name; the template
    // keeps its sizes.
    if (auto* sprites = window->sceneObject().GetComponent<PrefabSpriteManager>()) sprites->LoadAllSprite(false);
    window->Create(&bundle);
    pf::Task<void> showing = pf::AwaitTransition(window->Show(false));
    co_await showing;
    // A window destroyed while it was being shown must not enter the slot, which is filled only
    // after this test.
    if (!window) co_return;
    (tips ? State().tipsUI : State().mainUI) = window;
    if (!tips) {
      if (pf::SceneObject* camera = pf::SceneObject::Find(T::InterfaceCameraPath))
        if (auto* component = camera->GetComponent<pf::Camera>()) pf::TouchGestures::AddCamera(component, true);
    }
  } catch (const std::exception& error) {
    Log::Error(platform::Format(T::OneOffWindowFailed, name, error.what()));
    // Rethrown so that the awaiting caller learns that no window is there.
    throw;
  }
}

void WindowsUtils::ShowView(std::string name, ViewCallback createAction) {
  // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
  // coroutine's frame, whereas captures would belong to the temporary lambda, which is gone while
  // the load is still pending.
  [](std::string name, ViewCallback createAction) -> pf::Task<void> {
    pf::WindowContainer* main = Main();
    if (main == nullptr) co_return;
    pf::Task<pf::ScriptView*> load = Locator().LoadViewAsync(name, &main->transform());
    pf::ScriptView* view = co_await load;
    if (view == nullptr) co_return;
    view->transform().set_localScale(pf::Vector3::one());
    view->sceneObject().SetActive(true);
    const std::string viewName = view->sceneObject().name();
    view->AddOnDismissed([viewName](pf::ScriptView&) { ReleaseSpritesOf(viewName); });
    if (createAction) createAction(view);
  }(std::move(name), std::move(createAction))
                                                         .Forget();
}

void WindowsUtils::ShowFollowView(std::string name, pf::Transform* follow, pf::Vector3 offset,
                                  ViewCallback createAction) {
  pf::WindowContainer* main = Main();
  if (main == nullptr || follow == nullptr) return;
  // The target travels as a reference that empties when the object is destroyed, since a raw
  // pointer could not show this after the load.
  [](std::string name, pf::Ref<pf::Transform> follow, pf::Vector3 offset, ViewCallback createAction) -> pf::Task<void> {
    pf::WindowContainer* main = Main();
    if (main == nullptr) co_return;
    pf::Task<pf::ScriptView*> load = Locator().LoadViewAsync(name, &main->transform());
    pf::ScriptView* view = co_await load;
    if (view == nullptr) co_return;
    // The target vanished during the load, so the view has nothing to follow and is destroyed
    // instead of being left on the screen.
    if (!follow) {
      pf::Destroy(&view->sceneObject());
      co_return;
    }
    view->transform().set_localScale(pf::Vector3::one());
    view->sceneObject().SetActive(true);
    auto* follower = view->sceneObject().AddComponent<FollowTransform>();
    if (follower == nullptr) {
      Log::Error(T::FollowTransformFailed);
      pf::Destroy(&view->sceneObject());
      co_return;
    }
    follower->Follow(follow.get(), offset);
    if (createAction) createAction(view);
  }(std::move(name), pf::Ref<pf::Transform>(follow), offset, std::move(createAction))
                                                                                                            .Forget();
}

// Does nothing while no live main window is held. Showing is requested in either case, hiding only
// when the window is visible.
void WindowsUtils::SetMainUIVisible(bool visible) {
  pf::ScriptWindow* mainUI = Live(State().mainUI);
  if (mainUI == nullptr) return;
  if (visible) {
    pf::AwaitTransition(mainUI->Show(false)).Forget();
  } else if (mainUI->Visibility()) {
    mainUI->Hide(false);
  }
}

void WindowsUtils::SetNotChangeOtherWindowInteractable(bool on) { pf::Window::SetNotChangeOtherWindowInteractable(on); }

// A null window or an empty callback is ignored, so the stored handler can call its callback
// without a test.
void WindowsUtils::AddWindowOnDismissed(pf::Window* window, DismissedHandler callback) {
  if (window == nullptr || !callback) return;
  window->AddOnDismissed(
      [callback = std::move(callback)](pf::Window* sender, const pf::EventArgs& args) { callback(sender, args); });
}

void WindowsUtils::CloseAllPopup() {
  pf::WindowContainer* main = Main();
  if (main == nullptr) return;
  // Gathered first, because dismissing changes the container being walked. The tips window gets no
  // exception here, unlike in TopPopup.
  std::vector<pf::Window*> popups;
  for (pf::Window* window : main->Windows())
    if (window->windowType() == pf::WindowType::Popup) popups.push_back(window);
  DismissAll(popups);
}

pf::Window* WindowsUtils::TopPopup() {
  pf::WindowContainer* main = Main();
  if (main == nullptr) return nullptr;
  // The tips line stays over every screen as a pop-up; it is no window the player opened.
  const pf::Window* tips = State().tipsUI.get();
  // Overwritten at each match, so the last pop-up in container order, the uppermost, remains; null
  // if there is none.
  pf::Window* top = nullptr;
  for (pf::Window* window : main->Windows())
    if (window->windowType() == pf::WindowType::Popup && window != tips) top = window;
  return top;
}

bool WindowsUtils::CloseTopPopup() {
  pf::Window* top = TopPopup();
  if (top == nullptr) return false;
  top->Dismiss(false);
  return true;
}

void WindowsUtils::CloseViewByName(const std::string& name) {
  pf::WindowContainer* main = Main();
  if (main == nullptr) return;
  StackState& state = State();
  std::vector<pf::Window*> named;
  for (pf::Window* window : main->Windows()) {
    if (!NameMatches(window->sceneObject().name(), name)) continue;
    named.push_back(window);
    // The slots are emptied before the dismissal starts, so a handler that asks for the main or
    // tips window no longer gets one that is closing.
    if (state.mainUI.get() == window) state.mainUI = {};
    if (state.tipsUI.get() == window) state.tipsUI = {};
  }
  DismissAll(named);
}

void WindowsUtils::CloseAll(bool includeMainUI) {
  pf::WindowContainer* main = Main();
  if (main == nullptr) return;
  StackState& state = State();
  pf::ScriptWindow* mainUI = Live(state.mainUI);
  pf::ScriptWindow* tipsUI = Live(state.tipsUI);
  std::vector<pf::Window*> closing;
  for (pf::Window* window : main->Windows()) {
    // The main and tips windows stay only if the main window is live and includeMainUI is false.
    // Without a live main window the tips window is closed along with the rest.
    const bool kept = mainUI != nullptr && !includeMainUI && (window == mainUI || window == tipsUI);
    if (!kept) closing.push_back(window);
  }
  if (includeMainUI) {
    state.mainUI = {};
    state.tipsUI = {};
  }
  DismissAll(closing);
}

// Searches from the bottom and returns the first match. The type must be exactly ScriptWindow, so
// derived windows are passed over and the static_cast fits.
pf::ScriptWindow* WindowsUtils::GetWindowByName(const std::string& name) {
  pf::WindowContainer* main = Main();
  if (main == nullptr) return nullptr;
  for (pf::Window* window : main->Windows())
    if (typeid(*window) == typeid(pf::ScriptWindow) && NameMatches(window->sceneObject().name(), name))
      return static_cast<pf::ScriptWindow*>(window);
  return nullptr;
}

// The same search from the top: with two windows of one name open, GetWindowByName returns the
// lower and this one the upper.
pf::ScriptWindow* WindowsUtils::GetLastWindowByName(const std::string& name) {
  pf::WindowContainer* main = Main();
  if (main == nullptr) return nullptr;
  // Kept in one local list, because rbegin and rend must belong to the same vector.
  std::vector<pf::Window*> windows = main->Windows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (typeid(**it) == typeid(pf::ScriptWindow) && NameMatches((*it)->sceneObject().name(), name))
      return static_cast<pf::ScriptWindow*>(*it);
  return nullptr;
}

pf::ScriptWindow* WindowsUtils::GetTipsPopupWindow() { return Live(State().tipsUI); }
pf::ScriptWindow* WindowsUtils::GetMainUI() { return Live(State().mainUI); }

// Places a copy of a template under the main container. If the key is unknown, the load is empty
// or there is no container, createAction is not called.
void WindowsUtils::LoadPrefab(std::string key, ObjectCallback createAction) {
  auto answer = [createAction = std::move(createAction)](const pf::Template* loaded) {
    // Looked up when the answer arrives, not when the load was requested, as the container may
    // have been replaced in between.
    pf::WindowContainer* main = Main();
    if (loaded == nullptr || main == nullptr) return;
    pf::SceneObject* copy = loaded->Instantiate(&main->transform());
    if (copy == nullptr) return;
    copy->transform().set_localPosition(pf::Vector3::zero());
    copy->transform().set_localScale(pf::Vector3::one());
    if (createAction) createAction(copy);
  };
  FacadeLoader()(key, std::move(answer));
}

void WindowsUtils::SetWindowDimissCallback(DismissCallback callback) {
  State().windowDismissCallback = std::move(callback);
}

// Called from the dismissal handler that ShowWindowJob registers, with the scene object's name and
// not the asset path. The handler of the main and tips windows does not report here. With no
// callback set, nothing happens.
void WindowsUtils::OnWindowDismiss(const std::string& name) {
  if (DismissCallback& callback = State().windowDismissCallback) callback(name);
}

}  // namespace Vantor
