/*
 * Tests how windows are kept, shown, animated and dismissed, how script windows and views are
 * loaded from templates, and how a Bundle hands over values. WindowFrameworkTest builds a scene
 * with a window manager and the container MAIN, into which Make puts windows. ViewLocatorTest adds
 * a template loader under the test's control and hooks that write script events down as text. Time
 * moves when a test calls Step, which drives animations, pending loads and the removal of
 * dismissed objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/Bundle.h"
#include "platform/framework/GlobalWindowManager.h"
#include "platform/framework/ScriptWindow.h"
#include "platform/framework/ViewLocator.h"
#include "platform/framework/Window.h"
#include "platform/framework/WindowAnimation.h"
#include "platform/framework/WindowContainer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class WindowFrameworkTest : public SceneTest {
 protected:
  WindowFrameworkTest() {
    RegisterFrameworkComponents();
    // The manager is made before the container, because the container is placed under it.
    SceneObject::CreateWithRect("UIRoot")->AddComponent<GlobalWindowManager>();
    main_ = WindowContainer::Create("MAIN");
  }
  // Runs when ViewLocatorTest's members are already gone while its hooks still hold that fixture's
  // this, so they are cleared before a later view can call them. The interactable switch and the
  // time scale are static and would carry over into the next test.
  ~WindowFrameworkTest() override {
    ScriptViewHooks::Set({});
    Window::SetNotChangeOtherWindowInteractable(false);
    Time::set_timeScale(1.0f);
  }

  // Adds a window to MAIN without creating or showing it, so its state is still None. The order is
  // set after Add, so the container has to move a window it already holds.
  Window* Make(const std::string& name, int32_t order, WindowType type = WindowType::Popup) {
    SceneObject* object = SceneObject::CreateWithRect(name);
    auto* window = object->AddComponent<Window>();
    window->set_windowType(type);
    main_->Add(*window);
    window->set_sortingOrder(order);
    return window;
  }

  static std::vector<std::string> Names(const WindowContainer& container) {
    std::vector<std::string> names;
    for (Window* w : container.Windows()) names.push_back(w->sceneObject().name());
    return names;
  }

  WindowContainer* main_ = nullptr;
};

TEST_F(WindowFrameworkTest, ContainersLiveUnderTheManagerAndKeepWindowsBySortingOrder) {
  WindowContainer* slave = WindowContainer::Create("SLAVE");
  EXPECT_EQ(WindowContainer::Find("MAIN"), main_);
  EXPECT_EQ(WindowContainer::Find("SLAVE"), slave);
  EXPECT_EQ(WindowContainer::Find("OTHER"), nullptr);
  EXPECT_EQ(main_->transform().parent(), &GlobalWindowManager::Find()->transform());

  Make("a", 310);
  Make("hud", 200);
  Window* b = Make("b", 320);
  Make("c", 310);  // equal orders: the one added first stays lower
  EXPECT_EQ(Names(*main_), (std::vector<std::string>{"hud", "a", "c", "b"}));
  EXPECT_EQ(b->transform().GetSiblingIndex(), 3);  // drawn on top
  // 110 is below hud's 200, so b moves from the top to index 0 at once.
  b->set_sortingOrder(110);
  EXPECT_EQ(Names(*main_), (std::vector<std::string>{"b", "hud", "a", "c"}));
  EXPECT_EQ(main_->Get(0), b);
  // Four windows take the indexes 0 to 3; one past the end gives null instead of a fault.
  EXPECT_EQ(main_->Get(4), nullptr);

  // A container found hidden is still found; visibility and activation are the containers' own.
  slave->set_Visibility(false);
  EXPECT_EQ(WindowContainer::Find("SLAVE"), slave);
  main_->Activate();
  slave->Activate();
  EXPECT_FALSE(main_->Activated());
  EXPECT_TRUE(slave->Activated());
}

// Without an animation a transition is finished by the time Show or Dismiss returns, so no Step is
// needed before the checks.
TEST_F(WindowFrameworkTest, ShowHideAndDismissWithoutAnimations) {
  Window* w = Make("w", 310);
  EXPECT_EQ(w->state(), WindowState::None);
  Bundle bundle;
  bundle.Put("level", 7);
  w->Create(&bundle);
  EXPECT_EQ(w->state(), WindowState::Created);
  w->Create(&bundle);
  EXPECT_TRUE(log_.Contains(LogType::Warning, "Window \"w\" is already created."));

  auto shown = w->Show();
  EXPECT_TRUE(shown->isDone());
  EXPECT_TRUE(w->Visibility());
  EXPECT_EQ(w->state(), WindowState::Visible);
  EXPECT_EQ(main_->Current(), w);
  EXPECT_TRUE(w->Activated());

  w->Hide();
  EXPECT_FALSE(w->Visibility());
  EXPECT_EQ(w->state(), WindowState::Hidden);
  EXPECT_EQ(main_->Current(), nullptr);

  std::vector<std::string> heard;
  w->AddOnDismissed([&](Window* sender, const EventArgs&) {
    // The count recorded here is 0: the window has already left the container when its handlers
    // run.
    heard.push_back("first:" + sender->sceneObject().name() + ":" + std::to_string(main_->Count()));
    throw std::runtime_error("handler fault");
  });
  w->AddOnDismissed([&](Window*, const EventArgs&) { heard.push_back("second"); });
  auto dismissed = w->Dismiss();
  EXPECT_TRUE(dismissed->isDone());
  // A second call returns the same transition and does not run the handlers again, which is why
  // heard holds two entries and not four.
  EXPECT_EQ(w->Dismiss(), dismissed);  // once only
  EXPECT_EQ(heard, (std::vector<std::string>{"first:w:0", "second"}));
  EXPECT_TRUE(log_.Contains(LogType::Exception, "handler fault"));
  // The failure travels in the returned transition, so a caller has to look at error().
  EXPECT_NE(w->Show()->error(), nullptr);  // a dismissed window does not come back
  // The object outlives Dismiss until the next step, so w may still be used up to here.
  Ref<Window> ref(w);
  Step();
  EXPECT_FALSE(ref);
}

TEST_F(WindowFrameworkTest, AWindowThatGoesWithoutADismissalStillTellsItsHandlers) {
  Window* w = Make("w", 310);
  Window* other = Make("other", 320);
  w->Show();
  other->Show();
  int told = 0;
  w->AddOnDismissed([&](Window*, const EventArgs&) { ++told; });
  // Destroying the object directly skips Dismiss, yet the handlers run and the container drops the
  // window.
  Destroy(&w->sceneObject());
  Step();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(main_->Count(), 1);
  EXPECT_TRUE(other->Interactable());

  // A dismissed window is told once, not again when its object goes.
  other->AddOnDismissed([&](Window*, const EventArgs&) { ++told; });
  // Dismiss raises told to 2; the destruction in the Step that follows must not make it 3.
  other->Dismiss();
  Step();
  EXPECT_EQ(told, 2);
}

// The lower window is Full in each case; what varies is the type of the upper one and the policy
// it is shown with.
TEST_F(WindowFrameworkTest, TheWindowBeneathFollowsThePolicy) {
  struct Case {
    const char* what;
    WindowType shownType;
    bool overlay;
    bool beneathVisible;
  };
  const Case cases[] = {
      {"a full window hides the one beneath", WindowType::Full, false, false},
      {"a popup leaves it visible", WindowType::Popup, false, true},
      {"a dialog leaves it visible", WindowType::Dialog, false, true},
      {"an overlay full window leaves it visible", WindowType::Full, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window* below = Make("below", 310, WindowType::Full);
    Window* above = Make("above", 320, c.shownType);
    below->Show();
    above->Show(false, c.overlay ? OverlayPolicy() : TransitionPolicy{});
    EXPECT_EQ(below->Visibility(), c.beneathVisible);
    EXPECT_TRUE(above->Visibility());
    // Both go before the next case, since a window left over would lie beneath the new pair. The
    // count drops without a Step.
    below->Dismiss(true);
    above->Dismiss(true);
    EXPECT_EQ(main_->Count(), 0);
  }
}

TEST_F(WindowFrameworkTest, OnlyTheActiveWindowTakesInputUnlessTheSwitchIsOn) {
  Window* hud = Make("hud", 200);
  Window* popup = Make("popup", 310);
  hud->Show();
  popup->Show();
  EXPECT_FALSE(hud->Interactable());
  EXPECT_TRUE(popup->Interactable());
  EXPECT_EQ(main_->Current(), popup);
  // Dismissing popup gives hud both input and activation back, with no call on hud itself.
  popup->Dismiss();
  EXPECT_TRUE(hud->Interactable());
  EXPECT_TRUE(hud->Activated());

  // With the switch on, activation still moves to the newest window, but hud keeps taking input
  // beside it.
  Window::SetNotChangeOtherWindowInteractable(true);
  Window* second = Make("second", 320);
  second->Show();
  EXPECT_TRUE(hud->Interactable());
  EXPECT_TRUE(second->Interactable());
  EXPECT_FALSE(hud->Activated());
  EXPECT_TRUE(second->Activated());
}

TEST_F(WindowFrameworkTest, AnimationsPlayInUnscaledTimeAndCanBeSwitchedOff) {
  Window* w = Make("w", 310);
  auto* enter = w->sceneObject().AddComponent<WindowAnimation>();
  enter->kind = WindowAnimation::Kind::Enter;
  enter->duration = 0.5f;
  enter->fromAlpha = 0.0f;
  enter->fromScale = {0.5f, 0.5f, 0.5f};
  auto* exit = w->sceneObject().AddComponent<WindowAnimation>();
  exit->kind = WindowAnimation::Kind::Exit;
  exit->duration = 0.25f;
  exit->toAlpha = 0.0f;
  Time::set_timeScale(0.0f);  // unscaled time still moves the animation

  auto shown = w->Show();
  EXPECT_FALSE(shown->isDone());
  // The starting alpha is applied within Show itself, so the window does not appear at full alpha
  // before the first step.
  EXPECT_FLOAT_EQ(w->GetComponent<CanvasGroup>()->alpha(), 0.0f);
  Step(0.25f);
  EXPECT_FALSE(shown->isDone());
  // 0.25 of 0.5 seconds is halfway: alpha from 0 towards 1 is 0.5, and scale from 0.5 towards 1 is
  // 0.5 + 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(w->GetComponent<CanvasGroup>()->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(w->transform().localScale().x, 0.75f);
  Step(0.25f);
  EXPECT_TRUE(shown->isDone());
  EXPECT_FLOAT_EQ(w->transform().localScale().x, 1.0f);

  int dismissedAt = -1;
  int frame = 0;
  // Stores the value of frame at the moment of the call, which tells in which step the dismissal
  // was announced.
  w->AddOnDismissed([&](Window*, const EventArgs&) { dismissedAt = frame; });
  auto dismissed = w->Dismiss();
  EXPECT_EQ(dismissedAt, -1);
  frame = 1;
  Step(0.125f);
  EXPECT_EQ(dismissedAt, -1);
  frame = 2;
  // 0.125 + 0.125 completes the 0.25 second exit, and the handlers wait for that.
  Step(0.125f);
  EXPECT_EQ(dismissedAt, 2);
  EXPECT_TRUE(dismissed->isDone());

  // Switched off on the window's own object: the show is at once.
  Window* plain = Make("plain", 320);
  auto* off = plain->sceneObject().AddComponent<WindowAnimation>();
  // The kind is left at its default, which plays on Show: once enabled, this same component keeps
  // the later show unfinished.
  off->duration = 1.0f;
  off->set_enabled(false);
  EXPECT_TRUE(plain->Show()->isDone());
  // Dismissing in the middle of a show ends the show.
  off->set_enabled(true);
  plain->Hide(true);
  auto again = plain->Show();
  EXPECT_FALSE(again->isDone());
  plain->Dismiss(true);
  // Code waiting for the show is released and not left waiting for a window that is gone.
  EXPECT_TRUE(again->isDone());
}

// Keeps the window pointer and the reference to trace across the wait, so both must outlive the
// returned task.
Task<void> ShowAndWait(Window* window, std::vector<std::string>& trace) {
  trace.push_back("start");
  std::shared_ptr<Transition> show = window->Show();
  Task<void> wait = AwaitTransition(show);
  co_await wait;
  trace.push_back("shown");
}

TEST_F(WindowFrameworkTest, AShowCanBeAwaited) {
  Window* w = Make("w", 310);
  auto* enter = w->sceneObject().AddComponent<WindowAnimation>();
  enter->duration = 0.1f;
  std::vector<std::string> trace;
  Task<void> task = ShowAndWait(w, trace);
  // The body runs up to its wait within the call, so the start is noted before any step.
  EXPECT_EQ(trace, (std::vector<std::string>{"start"}));
  Step(0.05f);
  EXPECT_FALSE(task.isDone());
  Step(0.05f, 2);
  EXPECT_TRUE(task.isDone());
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "shown"}));
}

// windowType is a plain number here: 1 must match WindowType::Popup, which the loading test
// checks.
const char* kPopupTemplate = R"({"name": "Popup", "rect": {},
  "components": [{"type": "ScriptWindow", "fields": {"scriptClass": "UI.Popup", "windowType": 1}}]})";
const char* kPlainTemplate = R"({"name": "Plain", "rect": {}})";

// Looks names up in two parsed templates and answers at once or, with deferred_ set, when the test
// calls later_. popup_ and plain_ are declared before locator_ and so are destroyed after it,
// which keeps the raw pointers handed to it valid.
class ViewLocatorTest : public WindowFrameworkTest {
 protected:
  ViewLocatorTest() {
    popup_ = Template::Parse(kPopupTemplate, "Popup");
    plain_ = Template::Parse(kPlainTemplate, "Plain");
    locator_.SetTemplateLoader([this](const std::string& name, std::function<void(const Template*)> done) {
      requests_.push_back(name);
      const Template* found = name == "Popup" ? popup_.get() : name == "Plain" ? plain_.get() : nullptr;
      if (deferred_) {
        // Copies done and found, since the loader's own variables are gone once it returns. There
        // is one slot, so a second deferred request replaces the first.
        later_ = [done, found] { done(found); };
        return;
      }
      done(found);
    });
    // Writes name:number, then the script class for a ScriptWindow, then the level if a bundle
    // came along. Create with level 12 gives Popup(Clone):1:UI.Popup:12.
    ScriptViewHooks::Set([this](Component& view, ScriptViewEvent event, const Bundle* bundle) {
      std::string line = view.sceneObject().name() + ":" + std::to_string(static_cast<int>(event));
      if (auto* w = dynamic_cast<ScriptWindow*>(&view)) line += ":" + w->script().scriptClass;
      if (bundle != nullptr) line += ":" + std::to_string(bundle->Get<int32_t>("level"));
      events_.push_back(line);
    });
  }

  std::unique_ptr<Template> popup_;
  std::unique_ptr<Template> plain_;
  ViewLocator locator_;
  std::vector<std::string> requests_;
  std::vector<std::string> events_;
  bool deferred_ = false;
  std::function<void()> later_;
};

// A loaded window is in its container but hidden and not yet created, so the caller can hand its
// bundle to Create before showing it.
TEST_F(ViewLocatorTest, LoadsAHiddenScriptWindowIntoTheContainer) {
  Task<ScriptWindow*> load = locator_.LoadWindowAsync(main_, "Popup");
  Step();
  ASSERT_TRUE(load.isDone());
  ScriptWindow* window = load.result();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->sceneObject().name(), "Popup(Clone)");
  EXPECT_EQ(window->container(), main_);
  EXPECT_EQ(window->windowType(), WindowType::Popup);
  EXPECT_FALSE(window->Visibility());
  EXPECT_FALSE(window->isCreated());

  Bundle bundle;
  bundle.Put("level", 12);
  window->Create(&bundle);
  window->Show();
  window->Dismiss();
  EXPECT_EQ(events_, (std::vector<std::string>{"Popup(Clone):0:UI.Popup", "Popup(Clone):1:UI.Popup:12",
                                               "Popup(Clone):2:UI.Popup", "Popup(Clone):4:UI.Popup"}));
  // The event numbered 5 does not arrive during Dismiss; it comes with this step, in which the
  // object goes.
  Step();
  EXPECT_EQ(events_.back(), "Popup(Clone):5:UI.Popup");
}

TEST_F(ViewLocatorTest, MissingTemplatesGoneContainersAndPlainTemplates) {
  // A failed load still completes, with a null result and a warning, so a caller must check the
  // result.
  Task<ScriptWindow*> missing = locator_.LoadWindowAsync(main_, "Nope");
  Step();
  ASSERT_TRUE(missing.isDone());
  EXPECT_EQ(missing.result(), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Warning, "ViewLocator found nothing for \"Nope\"."));

  // A template without the component gets a plain script window.
  Task<ScriptWindow*> plain = locator_.LoadWindowAsync(main_, "Plain");
  Step();
  ASSERT_NE(plain.result(), nullptr);
  EXPECT_EQ(plain.result()->script().scriptClass, "");
  EXPECT_EQ(main_->Count(), 1);

  // The container goes while the template loads: nothing is made.
  deferred_ = true;
  WindowContainer* slave = WindowContainer::Create("SLAVE");
  Task<ScriptWindow*> late = locator_.LoadWindowAsync(slave, "Popup");
  // The container is alive when the load begins and gone when later_ delivers the template, which
  // the locator has to notice after its wait.
  Destroy(&slave->sceneObject());
  Step();
  later_();
  Step();
  ASSERT_TRUE(late.isDone());
  EXPECT_EQ(late.result(), nullptr);

  // Views are active, under their parent, and tell their dismissal.
  Task<ScriptView*> view = locator_.LoadViewAsync("Plain", &main_->transform());
  // deferred_ is still set, so this load also waits for later_.
  later_();
  Step();
  ASSERT_NE(view.result(), nullptr);
  EXPECT_TRUE(view.result()->sceneObject().activeInHierarchy());
  EXPECT_EQ(view.result()->transform().parent(), &main_->transform());
  bool told = false;
  view.result()->AddOnDismissed([&](ScriptView&) { told = true; });
  view.result()->Dismiss();
  Step();
  EXPECT_TRUE(told);
}

TEST(BundleTest, ValuesByKeyWithFallbacks) {
  Bundle bundle;
  bundle.Put("name", std::string("shop"));
  bundle.Put("count", 3);
  bundle.Put("name", std::string("bag"));  // replaced in place
  ASSERT_EQ(bundle.size(), 2u);
  // Replacing a value keeps the key's first position, so name stays ahead of count.
  EXPECT_EQ(bundle.entries()[0].first, "name");
  EXPECT_EQ(bundle.Get<std::string>("name"), "bag");
  EXPECT_EQ(bundle.Get<int64_t>("count"), 3);  // a number widens
  EXPECT_EQ(bundle.Get<int32_t>("missing"), 0);
  EXPECT_EQ(bundle.Get<float>("missing", 1.5f), 1.5f);
  // Capturing starts here, so the one warning counted comes from reading text as a number and not
  // from the missing keys above.
  LogCapture log;
  EXPECT_EQ(bundle.Get<int32_t>("name", -1), -1);  // text is not a number
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  EXPECT_TRUE(bundle.Remove("name"));
  EXPECT_FALSE(bundle.Contains("name"));
}

}  // namespace
}  // namespace Vantor::platform
