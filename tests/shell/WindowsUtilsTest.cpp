// The window stack on a stand-in loader: templates by name, answered at once or when the test says.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/GlobalWindowManager.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/framework/WindowContainer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceSystem.h"
#include "shell/GemServices.h"
#include "shell/PrefabSpriteManager.h"
#include "shell/WindowsUtils.h"
#include "support/SceneFixture.h"

namespace Vantor::test {
namespace {

namespace pf = platform;
using Done = std::function<void(const pf::Template*)>;

// Gives each test a fresh window stack and a loader it can steer: templates come from a map by
// name, and a request is answered at once, kept in held until the test runs it, or made to fail.
// Shown windows report their names to created, so a test compares what was asked for, what was
// loaded and what came up.
class WindowsUtilsTest : public pf::SceneTest {
 protected:
  // WindowsUtils keeps its state in statics, so what an earlier test left is cleared before the
  // loader and the state source are put in.
  WindowsUtilsTest() {
    WindowsUtils::Reset();
    pf::SceneObject::Create("Canvas - MasterCanvas")->AddComponent<pf::GlobalWindowManager>();
    WindowsUtils::viewLocator().SetTemplateLoader([this](const std::string& name, Done done) {
      ++loads[name];
      // Failures come before hold: a request that is to fail does so at once, even while loads are
      // held. The count drops before the throw, so failNext = 1 fails exactly one request on
      // either path.
      if (failNext > 0) {
        --failNext;
        if (failByThrow) throw std::runtime_error("no such bundle");
        done(nullptr);
        return;
      }
      if (hold) {
        // The template is looked up when the entry runs, not when it is queued. The name and the
        // callback are copied, as the loader's arguments may be gone by then.
        held.push_back([this, name, done] { done(TemplateOf(name)); });
        return;
      }
      done(TemplateOf(name));
    });
    WindowsUtils::SetGameStateSource([this] { return gameState; });
  }
  // The body runs before the members are destroyed, so the templates and the members that the
  // lambdas reach through this still exist during the reset.
  ~WindowsUtilsTest() override { WindowsUtils::Reset(); }

  // A test that needs components or children puts its own template in the map before the first
  // show; any other name gets a bare template with nothing but that name. The map owns the
  // templates, so the pointer holds until its slot is replaced.
  const pf::Template* TemplateOf(const std::string& name) {
    auto& slot = templates[name];
    if (!slot) slot = pf::Template::FromJson({{"name", name}}, name);
    return slot.get();
  }

  void Frames(int count = 3) { Step(1.0f / 60.0f, count); }

  // The callback records the scene object's name, so showing "A" adds "A(Clone)". A window that is
  // refused or fails to load adds nothing.
  void Show(const std::string& name, int32_t layer = 300, int32_t winType = 0, bool closeOther = false) {
    WindowsUtils::ShowWindow(
        name, {}, closeOther, [this](pf::ScriptWindow* window) { created.push_back(window->sceneObject().name()); },
        layer, winType);
  }

  // A missing window gives -1, so a comparison fails with a readable value instead of following a
  // null pointer.
  static int32_t OrderOf(const std::string& name) {
    pf::ScriptWindow* window = WindowsUtils::GetWindowByName(name);
    return window ? window->sortingOrder() : -1;
  }

  std::map<std::string, std::unique_ptr<pf::Template>> templates;
  // Counts each request that reaches the fixture's loader, the held and failing ones too; a
  // request dropped earlier by the stack is not in it.
  std::map<std::string, int> loads;
  std::vector<std::function<void()>> held;
  std::vector<std::string> created;
  std::optional<int32_t> gameState;  // none: no level controller
  bool hold = false;
  int failNext = 0;
  bool failByThrow = false;
};

// A band is the hundreds of the layer. The first window at 300 gets 310, the next ones 320 and
// 330. E asks for 350, which is already above C's 330, so it gets 350 + 10 = 360 and not 340.
TEST_F(WindowsUtilsTest, WindowsTakeTenAboveTheHighestOfTheirBand) {
  WindowsUtils::initMainContainer();
  Show("A");
  Show("B");
  Show("C");
  Frames();
  Show("D", 100);
  Show("E", 350);  // band 3 too: above C
  Frames();
  EXPECT_EQ(310, OrderOf("A"));
  EXPECT_EQ(320, OrderOf("B"));
  EXPECT_EQ(330, OrderOf("C"));
  EXPECT_EQ(110, OrderOf("D"));
  EXPECT_EQ(360, OrderOf("E"));
  EXPECT_EQ(5, WindowsUtils::GetWindowsCount());
  EXPECT_EQ((std::vector<std::string>{"A(Clone)", "B(Clone)", "C(Clone)", "D(Clone)", "E(Clone)"}), created);
}

TEST_F(WindowsUtilsTest, ASecondRequestWhileTheWindowLoadsIsDropped) {
  WindowsUtils::initMainContainer();
  hold = true;
  Show("Shop");
  Show("Shop");
  EXPECT_TRUE(WindowsUtils::IsLoadingWindow("Shop"));
  // Frames pass with the load still open, to show that waiting does not let the dropped request
  // through later.
  Frames();
  ASSERT_EQ(1u, held.size());
  held[0]();
  Frames();
  EXPECT_FALSE(WindowsUtils::IsLoadingWindow("Shop"));
  EXPECT_EQ(1, WindowsUtils::GetWindowsCount());
  EXPECT_EQ(1, loads["Shop"]);
}

// The table pins which kinds open in which state: kind 0 in states 0 and 6, kind 1 in 0 but not in
// 1, kind 2 in 1 to 5 but not in 0 or 6.
TEST_F(WindowsUtilsTest, WindowKindsFollowTheGameState) {
  struct Case {
    std::optional<int32_t> state;
    int32_t winType;
    bool shown;
  };
  const Case cases[] = {
      {std::nullopt, 7, true},  // no level controller: every kind
      {0, 0, true},
      {0, 1, true},
      {0, 2, false},
      {0, 3, false},
      {1, 1, false},
      {1, 2, true},
      {2, 2, true},
      {3, 2, true},
      {4, 2, true},
      {5, 2, true},
      {6, 2, false},
      {6, 0, true},
  };
  for (const Case& c : cases) {
    // The reset is followed by setting the state source and the loader anew for each case. This
    // loader neither counts nor holds.
    WindowsUtils::Reset();
    WindowsUtils::SetGameStateSource([this] { return gameState; });
    WindowsUtils::viewLocator().SetTemplateLoader(
        [this](const std::string& name, Done done) { done(TemplateOf(name)); });
    WindowsUtils::initMainContainer();
    // All cases share the one scene made by the fixture, so windows of the case before are
    // dismissed and their names cleared before this case is counted.
    WindowsUtils::CloseAll(true);
    Frames();
    created.clear();
    // The state source reads the member when it is called, so setting it here is enough for the
    // next request.
    gameState = c.state;
    Show("Win", 300, c.winType);
    Frames();
    const std::string label =
        "state " + (c.state ? std::to_string(*c.state) : "none") + " kind " + std::to_string(c.winType);
    EXPECT_EQ(c.shown, WindowsUtils::GetWindowByName("Win") != nullptr) << label;
    EXPECT_EQ(c.shown ? 1u : 0u, created.size()) << label;
    // The query must agree with what ShowWindow just did for the same kind and state.
    EXPECT_EQ(c.shown, WindowsUtils::GetIsCanOpenTheWin(c.winType)) << label;
  }
}

// The kind is checked twice. State 1 lets kind 2 start loading, which the one held entry proves;
// state 0 refuses it when the load ends. The loading mark must go as well, or a later request for
// the name would be dropped.
TEST_F(WindowsUtilsTest, AWindowWhoseKindIsRefusedWhileItLoadsIsDismissedWithoutItsCallback) {
  WindowsUtils::initMainContainer();
  gameState = 1;  // playing
  hold = true;
  Show("GameHUD", 300, 2);
  Frames();
  gameState = 0;  // back in the menu before the load ends
  ASSERT_EQ(1u, held.size());
  held[0]();
  Frames(5);
  EXPECT_TRUE(created.empty());
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameHUD"));
  EXPECT_FALSE(WindowsUtils::IsLoadingWindow("GameHUD"));
}

// A loader can fail by answering null or by throwing without an answer. Both must clear the
// loading mark, since otherwise the second Show would be dropped as a repeat.
TEST_F(WindowsUtilsTest, AFailedLoadDoesNotBlockTheWindow) {
  for (bool throws : {false, true}) {
    WindowsUtils::Reset();
    WindowsUtils::SetGameStateSource([this] { return gameState; });
    WindowsUtils::viewLocator().SetTemplateLoader([this](const std::string& name, Done done) {
      if (failNext > 0) {
        --failNext;
        if (failByThrow) throw std::runtime_error("no such bundle");
        done(nullptr);
        return;
      }
      done(TemplateOf(name));
    });
    WindowsUtils::initMainContainer();
    WindowsUtils::CloseAll(true);
    Frames();
    // Only the first request fails; the second one, for the same name, goes through.
    failNext = 1;
    failByThrow = throws;
    Show("Mail");
    Frames();
    EXPECT_FALSE(WindowsUtils::IsLoadingWindow("Mail")) << "throws " << throws;
    EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("Mail"));
    Show("Mail");
    Frames();
    EXPECT_NE(nullptr, WindowsUtils::GetWindowByName("Mail")) << "throws " << throws;
  }
}

TEST_F(WindowsUtilsTest, NamesMatchTheObjectAndItsCopy) {
  WindowsUtils::initMainContainer();
  Show("X");
  Show("XY");
  Show("Plain");
  Frames();
  // Now "X(Clone)" and "X" both answer to the name X. CloseViewByName closes the two of them, so 3
  // - 2 = 1 window is left, and a mere prefix match would have taken "XY" too.
  WindowsUtils::GetWindowByName("Plain")->sceneObject().set_name("X");  // a window named exactly "X"
  ASSERT_NE(nullptr, WindowsUtils::GetWindowByName("X(Clone)"));
  WindowsUtils::CloseViewByName("X");
  Frames();
  EXPECT_EQ(1, WindowsUtils::GetWindowsCount());
  ASSERT_NE(nullptr, WindowsUtils::GetWindowByName("XY"));
  EXPECT_TRUE(WindowsUtils::NameMatches("X(Clone)", "X"));
  // One copy suffix is allowed for, not two.
  EXPECT_FALSE(WindowsUtils::NameMatches("X(Clone)(Clone)", "X"));
  EXPECT_FALSE(WindowsUtils::NameMatches("XY(Clone)", "X"));
}

// The frames between the two shows matter: while the first copy is loading, the second request
// would be dropped. The orders 310 and 510 tell the copies apart.
TEST_F(WindowsUtilsTest, TheFirstAndTheLastWindowOfAName) {
  WindowsUtils::initMainContainer();
  Show("Reward", 300);
  Frames();
  Show("Reward", 500);  // the first one has loaded: a second copy of the same window
  Frames();
  ASSERT_EQ(2, WindowsUtils::GetWindowsCount());
  EXPECT_EQ(310, WindowsUtils::GetWindowByName("Reward")->sortingOrder());
  EXPECT_EQ(510, WindowsUtils::GetLastWindowByName("Reward")->sortingOrder());
}

TEST_F(WindowsUtilsTest, CloseAllKeepsTheMainAndTipsWindowsUnlessAsked) {
  WindowsUtils::initMainContainer();
  auto tips = WindowsUtils::ShowTipsUI("Tips");
  auto hud = WindowsUtils::ShowMainUI("Hud");
  Show("Shop");
  Frames();
  ASSERT_TRUE(tips.isDone() && hud.isDone());
  EXPECT_EQ(2000, WindowsUtils::GetTipsPopupWindow()->sortingOrder());
  EXPECT_EQ(200, WindowsUtils::GetMainUI()->sortingOrder());
  // The tips and main windows count as windows too: with the shop that makes three, and two after
  // CloseAll(false).
  EXPECT_EQ(3, WindowsUtils::GetWindowsCount());

  WindowsUtils::CloseAll(false);
  Frames();
  EXPECT_EQ(2, WindowsUtils::GetWindowsCount());
  EXPECT_NE(nullptr, WindowsUtils::GetMainUI());
  EXPECT_NE(nullptr, WindowsUtils::GetTipsPopupWindow());

  WindowsUtils::CloseAll(true);
  Frames();
  EXPECT_EQ(0, WindowsUtils::GetWindowsCount());
  EXPECT_EQ(nullptr, WindowsUtils::GetMainUI());
  auto again = WindowsUtils::ShowMainUI("Hud");
  Frames();
  // The dismissed main window is not reused; showing it again costs a second load.
  EXPECT_EQ(2, loads["Hud"]);
  EXPECT_NE(nullptr, WindowsUtils::GetMainUI());
}

TEST_F(WindowsUtilsTest, TheBackKeyClosesTheTopPopUpButNeverTheTipsLine) {
  // The templates below name ScriptWindow as a component type, so the framework's types are
  // registered before one is instantiated.
  pf::RegisterFrameworkComponents();
  // The tips window gets the same windowType as the pop-ups, so it is passed over for being the
  // tips window and not for its type. This field is separate from the winType given to Show, which
  // is 0 here.
  for (const char* name : {"Tips", "Ask", "Shop"})
    templates[name] = pf::Template::FromJson(
        {{"name", name}, {"components", {{{"type", "ScriptWindow"}, {"fields", {{"windowType", 1}}}}}}}, name);
  WindowsUtils::initMainContainer();
  auto tips = WindowsUtils::ShowTipsUI("Tips");
  Frames();
  ASSERT_NE(nullptr, WindowsUtils::GetTipsPopupWindow());
  EXPECT_EQ(nullptr, WindowsUtils::TopPopup());
  EXPECT_FALSE(WindowsUtils::CloseTopPopup());
  Show("Ask", 300, 0);
  Show("Shop", 300, 0);
  Frames();
  ASSERT_NE(nullptr, WindowsUtils::TopPopup());
  // Shop was shown after Ask in the same band, so it is on top and goes first.
  EXPECT_EQ(WindowsUtils::GetWindowByName("Shop"), WindowsUtils::TopPopup());
  EXPECT_TRUE(WindowsUtils::CloseTopPopup());
  Frames();
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("Shop"));
  EXPECT_EQ(WindowsUtils::GetWindowByName("Ask"), WindowsUtils::TopPopup());
  EXPECT_TRUE(WindowsUtils::CloseTopPopup());
  Frames();
  EXPECT_FALSE(WindowsUtils::CloseTopPopup());
  EXPECT_NE(nullptr, WindowsUtils::GetTipsPopupWindow());
}

// A main window whose images get their sprites from the content: all set before its script is created, kept
// under the window's name, and given back when the window goes.
TEST_F(WindowsUtilsTest, TheMainWindowsListedImagesGetTheirSpritesAtOnce) {
  // Both registrations come before the show, because the template refers to Image and
  // PrefabSpriteManager by type name.
  pf::RegisterInterfaceComponents();
  PrefabSpriteManager::Register();
  std::unique_ptr<pf::Sprite> icon =
      pf::Sprite::Create(pf::Texture::Create("icon", 4, 4), pf::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f, "icon");
  pf::OwnedSpriteCache& cache = WindowsUtils::GetSpriteCacheManager();
  // The loader refers to the local icon, while the cache belongs to WindowsUtils and outlives this
  // test. The loaders are therefore emptied at the end, before icon is destroyed.
  cache.SetLoaders([&icon](const std::string& path) { return path == "Art/icon.png" ? icon.get() : nullptr; });
  templates["Hud"] = pf::Template::FromJson(
      {{"name", "Hud"},
       {"components",
        {{{"type", "PrefabSpriteManager"},
          {"fields",
           {{"images", {{{"ref", "Icon"}, {"component", "Image"}}, {{"ref", "Badge"}, {"component", "Image"}}}},
            // The badge's sprite is not there; the third path has no image.
            {"spritePaths", {"Art/icon.png", "Art/missing.png", "Art/icon.png"}}}}}}},
       {"children",
        {{{"name", "Icon"}, {"components", {{{"type", "Image"}}}}},
         {{"name", "Badge"}, {"components", {{{"type", "Image"}}}}}}}},
      "Hud");
  WindowsUtils::initMainContainer();
  auto hud = WindowsUtils::ShowMainUI("Hud");
  Frames();
  ASSERT_TRUE(hud.isDone());
  pf::ScriptWindow* window = WindowsUtils::GetMainUI();
  ASSERT_NE(nullptr, window);
  auto* sprites = window->sceneObject().GetComponent<PrefabSpriteManager>();
  ASSERT_NE(nullptr, sprites);
  EXPECT_EQ(1, sprites->loadedCount());
  EXPECT_EQ(icon.get(), window->transform().Find("Icon")->sceneObject().GetComponent<pf::Image>()->sprite());
  EXPECT_EQ(nullptr, window->transform().Find("Badge")->sceneObject().GetComponent<pf::Image>()->sprite());
  // The cache files sprites under the object's name, copy suffix included. One is held, though the
  // icon's path is listed twice.
  EXPECT_EQ(1u, cache.HeldCount("Hud(Clone)"));
  WindowsUtils::CloseAll(true);
  Frames(30);
  EXPECT_EQ(0u, cache.HeldCount("Hud(Clone)"));
  cache.SetLoaders({});
}

// Hiding differs from dismissing: the window stays in the stack, so the second request only makes
// it visible, is done, and leaves the load count at 1.
TEST_F(WindowsUtilsTest, AHiddenMainWindowIsShownNotLoadedAgain) {
  WindowsUtils::initMainContainer();
  auto first = WindowsUtils::ShowMainUI("Hud");
  Frames();
  WindowsUtils::SetMainUIVisible(false);
  Frames();
  ASSERT_FALSE(WindowsUtils::GetMainUI()->Visibility());
  auto second = WindowsUtils::ShowMainUI("Hud");
  Frames();
  EXPECT_TRUE(second.isDone());
  EXPECT_TRUE(WindowsUtils::GetMainUI()->Visibility());
  EXPECT_EQ(1, loads["Hud"]);
}

// Without a main window, CloseAll(false) dismisses the tips window too; the stack then forgets it, so the
// next show loads a new one instead of showing a window that is gone.
TEST_F(WindowsUtilsTest, ADismissedTipsWindowIsForgotten) {
  // No main window is shown here, unlike in the CloseAll test above where the tips window survives
  // the same call.
  WindowsUtils::initMainContainer();
  auto tips = WindowsUtils::ShowTipsUI("Tips");
  Frames();
  ASSERT_NE(nullptr, WindowsUtils::GetTipsPopupWindow());
  WindowsUtils::CloseAll(false);
  Frames();
  EXPECT_EQ(nullptr, WindowsUtils::GetTipsPopupWindow());
  auto again = WindowsUtils::ShowTipsUI("Tips");
  Frames();
  EXPECT_EQ(2, loads["Tips"]);
  EXPECT_NE(nullptr, WindowsUtils::GetTipsPopupWindow());
}

TEST_F(WindowsUtilsTest, DismissalsReachTheScriptsByWindowName) {
  WindowsUtils::initMainContainer();
  std::vector<std::string> dismissed;
  // The callback gets the object's name, "Mail(Clone)", not the "Mail" passed to CloseViewByName.
  // Shop stays open and is not reported.
  WindowsUtils::SetWindowDimissCallback([&](const std::string& name) { dismissed.push_back(name); });
  Show("Shop");
  Show("Mail");
  Frames();
  WindowsUtils::CloseViewByName("Mail");
  Frames();
  EXPECT_EQ((std::vector<std::string>{"Mail(Clone)"}), dismissed);
}

// Requests made before initMainContainer end quietly: nothing reaches the loader, and the main
// window's task is done without a fault, so a caller waiting on it goes on. GetMaxOrder finds no
// window and returns the layer it was given.
TEST_F(WindowsUtilsTest, WithoutTheMainContainerNothingHappens) {
  Show("Shop");
  auto hud = WindowsUtils::ShowMainUI("Hud");
  Frames();
  EXPECT_TRUE(hud.isDone());
  EXPECT_FALSE(hud.isFaulted());
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(0, WindowsUtils::GetWindowsCount());
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("Shop"));
  EXPECT_EQ(300, WindowsUtils::GetMaxOrder(300));
  WindowsUtils::CloseAll(true);  // harmless
}

TEST_F(WindowsUtilsTest, TheContainersAreMadeOnce) {
  WindowsUtils::initMainContainer();
  pf::WindowContainer* main = WindowsUtils::mainContainer();
  auto hud = WindowsUtils::ShowMainUI("Hud");
  Frames();
  // A repeated call must keep the container and the main window in it, not start over with an
  // empty one.
  WindowsUtils::initMainContainer();
  EXPECT_EQ(main, WindowsUtils::mainContainer());
  EXPECT_NE(nullptr, WindowsUtils::GetMainUI());
  WindowsUtils::ShowSlaveContainer();
  EXPECT_FALSE(main->Visibility());
  EXPECT_TRUE(WindowsUtils::slaveContainer()->Activated());
  WindowsUtils::ShowMainContainer();
  EXPECT_TRUE(main->Visibility());
  EXPECT_TRUE(main->Activated());
}

TEST_F(WindowsUtilsTest, ViewsGoUnderTheMainContainerAndFollowViewsNeedTheirTarget) {
  WindowsUtils::initMainContainer();
  std::vector<pf::ScriptView*> views;
  WindowsUtils::ShowView("Bubble", [&](pf::ScriptView* view) { views.push_back(view); });
  pf::SceneObject* target = pf::SceneObject::Create("Target");
  // Set after Bubble was answered at once, so only Arrow's load waits.
  hold = true;
  WindowsUtils::ShowFollowView("Arrow", &target->transform(), {0.0f, 40.0f, 0.0f},
                               [&](pf::ScriptView* view) { views.push_back(view); });
  Frames();
  ASSERT_EQ(1u, views.size());
  EXPECT_EQ(&WindowsUtils::mainContainer()->transform(), views[0]->transform().parent());
  EXPECT_TRUE(views[0]->sceneObject().activeSelf());
  // The followed object goes while the view loads: the loaded view is destroyed, no callback.
  pf::Destroy(target);
  // Frames run before the held load is answered, so the target is already gone when the view
  // arrives.
  Frames();
  ASSERT_EQ(1u, held.size());
  held[0]();
  Frames();
  EXPECT_EQ(1u, views.size());
  EXPECT_EQ(nullptr, pf::SceneObject::Find("Arrow(Clone)"));
}

// The end of a level, as the board service asks: the main window comes back, the level's windows close.
TEST_F(WindowsUtilsTest, FinishingALevelShowsTheMainWindowAndClosesTheLevelWindows) {
  WindowsUtils::initMainContainer();
  auto hud = WindowsUtils::ShowMainUI("MarrowickCityHUD");
  Show("GameHUD");
  Show("GameKingHUD");
  Show("Shop");
  Frames();
  WindowsUtils::SetMainUIVisible(false);
  Frames();
  // The service is made on the spot and works on the same static stack. Of the windows shown,
  // FinishLevel closes the two level HUDs and leaves the shop open.
  GemServices services;
  services.FinishLevel();
  Frames();
  EXPECT_TRUE(WindowsUtils::GetMainUI()->Visibility());
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameHUD"));
  EXPECT_EQ(nullptr, WindowsUtils::GetWindowByName("GameKingHUD"));
  EXPECT_NE(nullptr, WindowsUtils::GetWindowByName("Shop"));
}

}  // namespace
}  // namespace Vantor::test
