#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Vector.h"
#include "platform/framework/Bundle.h"
#include "platform/framework/OwnedSpriteCache.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/framework/ViewLocator.h"
#include "platform/framework/WindowContainer.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Fwd.h"

namespace Vantor {

/// The window stack the scripts and the city open, find and close their windows through. Global state, on
/// purpose: two containers ("MAIN" and "SLAVE", made by initMainContainer), the one main interface window
/// and the one tips window, the names of the windows still loading, and one script callback for dismissals.
///
/// Every window shown by ShowWindow gets the highest sort order of its band (order / 100) plus 10; the main
/// window 200 and the tips window 2000. A window kind (`winType`) is checked against the level controller's
/// game state before and after the show. Names match an object's name and its copy's ("X" and "X(Clone)").
/// Without a "MAIN" container every operation does nothing or answers none.
///
/// Main thread only. The show operations are jobs; several may run at once, and the loading mark is the one
/// guard against a double load of the same window. It is cleared however a load ends, so a failed load
/// never blocks its window for good; a main or tips window that is dismissed is forgotten.
class WindowsUtils {
 public:
  using WindowCallback = std::function<void(platform::ScriptWindow*)>;
  using ViewCallback = std::function<void(platform::ScriptView*)>;
  using ObjectCallback = std::function<void(platform::SceneObject*)>;
  using DismissCallback = std::function<void(const std::string& windowName)>;
  using DismissedHandler = std::function<void(platform::Window* sender, const platform::EventArgs& args)>;
  /// The level controller's game state, or none when no level controller exists.
  using GameStateSource = std::function<std::optional<int32_t>()>;

  static constexpr const char* kMainContainer = "MAIN";
  static constexpr const char* kSlaveContainer = "SLAVE";
  static constexpr int32_t kMainUIOrder = 200;
  static constexpr int32_t kTipsUIOrder = 2000;
  static constexpr int32_t kOrderStep = 10;
  static constexpr int32_t kBand = 100;

  WindowsUtils() = delete;

  static void initMainContainer();
  static void ShowMainContainer();
  static void ShowSlaveContainer();
  static platform::WindowContainer* mainContainer();
  static platform::WindowContainer* slaveContainer();
  /// The scripts may hand the stack another container (null goes back to the one found by name).
  static void set_mainContainer(platform::WindowContainer* container);
  static void set_slaveContainer(platform::WindowContainer* container);

  /// Shows the main interface window, loading it once; a hidden one is shown again, not loaded.
  static platform::Task<void> ShowMainUI(std::string name, platform::Bundle bundle = {});
  static platform::Task<void> ShowTipsUI(std::string name, platform::Bundle bundle = {});
  /// Loads, orders and shows a script window; `createAction` gets it once shown (when still allowed).
  static void ShowWindow(std::string name, platform::Bundle bundle, bool closeOther, WindowCallback createAction,
                         int32_t layer, int32_t winType);
  static void ShowView(std::string name, ViewCallback createAction);
  static void ShowFollowView(std::string name, platform::Transform* follow, platform::Vector3 offset,
                             ViewCallback createAction);
  static void SetMainUIVisible(bool visible);
  static void SetNotChangeOtherWindowInteractable(bool on);
  static bool GetIsCanOpenTheWin(int32_t winType);
  static void AddWindowOnDismissed(platform::Window* window, DismissedHandler callback);
  static bool IsLoadingWindow(const std::string& name);
  static int32_t GetMaxOrder(int32_t layer);
  static int32_t GetWindowsCount();
  static void CloseAllPopup();
  /// The top-most pop-up of the main container the player opened (the tips line is none), or null.
  static platform::Window* TopPopup();
  /// Dismisses TopPopup(); false when none is open (the back key then falls through to whoever is beneath).
  static bool CloseTopPopup();
  static void CloseViewByName(const std::string& name);
  static void CloseAll(bool includeMainUI);
  static platform::ScriptWindow* GetWindowByName(const std::string& name);
  static platform::ScriptWindow* GetLastWindowByName(const std::string& name);
  static platform::ScriptWindow* GetTipsPopupWindow();
  static platform::ScriptWindow* GetMainUI();
  static void LoadPrefab(std::string key, ObjectCallback createAction);
  static platform::OwnedSpriteCache& GetSpriteCacheManager();
  static void SetWindowDimissCallback(DismissCallback callback);
  static void OnWindowDismiss(const std::string& name);

  /// Whether an object's name is `name` or its copy's.
  static bool NameMatches(const std::string& objectName, const std::string& name);
  /// The band of a sort order or layer value.
  static int32_t Band(int32_t order) { return order / kBand; }

  /// The locator the windows and views load through; its default loader takes templates from the loading
  /// facade and answers null for a location it does not know.
  static platform::ViewLocator& viewLocator();
  /// Where the window kinds read the game state; the default asks the level controller.
  static void SetGameStateSource(GameStateSource source);
  /// Forgets the containers' windows and every setting above (tests, the return to login).
  static void Reset();

 private:
  static platform::Task<void> ShowWindowJob(std::string name, platform::Bundle bundle, bool closeOther,
                                            WindowCallback createAction, int32_t layer, int32_t winType);
  static platform::Task<void> ShowOneOffJob(std::string name, platform::Bundle bundle, bool tips);
};

}  // namespace Vantor
