/*
 * Runs a window through its states and reports each show, hide or dismiss through a Transition.
 * Show, Hide and Dismiss first stop what is playing, which completes the interrupted step, and
 * then go through Play, which counts the animations down, runs the closing step and finishes the
 * transition. The container is told of each change so that it can pick the active window again.
 * Dismissal and destruction both pass through Ended, whose Dismissed state keeps it from running
 * twice.
 */
#include "platform/framework/Window.h"

#include <stdexcept>
#include <utility>

#include "platform/core/Log.h"
#include "platform/framework/WindowAnimation.h"
#include "platform/framework/WindowContainer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Vantor::platform {
namespace {

// One switch for all windows; WindowContainer::RefreshActivation reads it too.
bool notChangeOtherWindowInteractable = false;

// Gives a transition that is already done and carries a logic_error, so the caller meets the
// failure in error() or AwaitTransition and not as a throw.
std::shared_ptr<Transition> Failed(const char* why) {
  auto transition = std::make_shared<Transition>();
  transition->Finish(std::make_exception_ptr(std::logic_error(why)));
  return transition;
}

}  // namespace

TransitionPolicy OverlayPolicy() {
  return [](const Window&, const Window&) { return TransitionAction::None; };
}

// Only the first call counts, so OnDestroy may finish transitions that already ended. done_ is set
// and the list moved out before the callbacks run: a callback that calls OnFinished on this
// transition runs its new one at once and does not disturb the loop.
void Transition::Finish(std::exception_ptr error) {
  if (done_) return;
  done_ = true;
  error_ = std::move(error);
  auto callbacks = std::exchange(finished_, {});
  for (auto& callback : callbacks) {
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
}

void Transition::OnFinished(std::function<void()> callback) {
  if (!callback) return;
  if (done_) {
    callback();
    return;
  }
  finished_.push_back(std::move(callback));
}

Task<void> AwaitTransition(std::shared_ptr<Transition> transition, CancellationToken token) {
  if (!transition) co_return;
  Transition* raw = transition.get();  // kept alive by the parameter
  WaitAwaiter wait = WaitUntil([raw] { return raw->isDone(); }, std::move(token));
  co_await wait;
  if (transition->error()) std::rethrow_exception(transition->error());
}

WindowContainer* Window::container() const { return static_cast<WindowContainer*>(container_.get()); }

uint64_t Window::NextOrderStamp() {
  static uint64_t next = 0;
  return ++next;
}

// Takes a new stamp even when the order is unchanged, which lifts the window above its equals:
// with A and B both at 5 and stamps 1 and 2, setting A to 5 again gives it stamp 3 and puts it
// after B. The stamp must be set before Resort, which compares it.
void Window::set_sortingOrder(int32_t order) {
  sortingOrder_ = order;
  orderStamp_ = NextOrderStamp();
  if (auto* canvas = sceneObject().GetComponent<Canvas>()) {
    canvas->set_overrideSorting(true);
    canvas->set_sortingOrder(order);
  }
  if (WindowContainer* owner = container()) owner->Resort();
}

bool Window::Visibility() const { return sceneObject().activeSelf(); }

void Window::set_Visibility(bool visible) { sceneObject().SetActive(visible); }

bool Window::Interactable() const {
  auto* group = sceneObject().GetComponent<CanvasGroup>();
  return group == nullptr || group->interactable();
}

void Window::set_Interactable(bool interactable) {
  auto* group = sceneObject().GetComponent<CanvasGroup>();
  if (group == nullptr) {
    // No group already reads as interactable, so one is added only to switch input off.
    if (interactable) return;
    group = sceneObject().AddComponent<CanvasGroup>();
  }
  group->set_interactable(interactable);
}

void Window::SetNotChangeOtherWindowInteractable(bool on) { notChangeOtherWindowInteractable = on; }
bool Window::NotChangeOtherWindowInteractable() { return notChangeOtherWindowInteractable; }

void Window::SetState(WindowState state) {
  if (state == state_) return;
  // The new state is in place before the handlers run, so a handler that asks the window sees it.
  const WindowState old = std::exchange(state_, state);
  try {
    StateChanged.Invoke(this, WindowStateEventArgs(old, state));
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

void Window::Create(const Bundle* bundle) {
  if (state_ != WindowState::None) {
    Log::Warning("Window \"" + sceneObject().name() + "\" is already created.");
    return;
  }
  static const Bundle kEmpty;
  // OnCreate still sees the state None; Created is announced after it returns.
  OnCreate(bundle != nullptr ? *bundle : kEmpty);
  SetState(WindowState::Created);
}

std::shared_ptr<Transition> Window::Show(bool ignoreAnimation, TransitionPolicy policy) {
  if (dismissal_ || isDestroying()) return Failed("A dismissed window cannot be shown.");
  if (!isCreated()) Create(nullptr);
  // Must come before the window is made visible: stopping a running hide runs its closing step,
  // which would otherwise switch off the window just shown.
  StopAnimations();
  auto transition = std::make_shared<Transition>();
  WindowContainer* owner = container();
  if (owner != nullptr) {
    if (Window* beneath = owner->Beneath(*this)) {
      const TransitionAction action =
          policy ? policy(*beneath, *this) : WindowContainer::OrdinaryPolicy(*beneath, *this);
      if (action == TransitionAction::Hide) beneath->Hide(true);
      if (action == TransitionAction::Dismiss) beneath->Dismiss(true);
    }
  }
  // Play skips animations on an inactive object, and the container's Current passes over invisible
  // windows, so this precedes both Play and Shown.
  set_Visibility(true);
  // With the switch on, the container leaves interactability alone, so the shown window enables
  // itself.
  if (notChangeOtherWindowInteractable) set_Interactable(true);
  SetState(WindowState::Visible);
  OnShow();
  if (owner != nullptr) owner->Shown(*this);
  Play(true, ignoreAnimation, transition, {});
  return transition;
}

std::shared_ptr<Transition> Window::Hide(bool ignoreAnimation) {
  if (dismissal_ || isDestroying()) return Failed("A dismissed window cannot be hidden.");
  StopAnimations();
  auto transition = std::make_shared<Transition>();
  Ref<Window> self(this);
  // An invisible window has nothing to animate, so its hide completes before this returns. The Ref
  // lets a late callback notice that the window is gone.
  Play(false, ignoreAnimation || !Visibility(), transition, [self] {
    Window* window = self.get();
    if (window == nullptr || window->isDismissed()) return;
    // Visibility goes first, so that by the time of Gone the container no longer picks this window
    // as current.
    window->set_Visibility(false);
    window->SetState(WindowState::Hidden);
    window->OnHide();
    if (WindowContainer* owner = window->container()) owner->Gone(*window);
  });
  return transition;
}

std::shared_ptr<Transition> Window::Dismiss(bool ignoreAnimation) {
  if (dismissal_) return dismissal_;
  // Set before anything else runs, so a callback that dismisses again gets this same transition,
  // and one that shows or hides gets a failed one.
  dismissal_ = std::make_shared<Transition>();
  if (isDestroying()) {
    dismissal_->Finish();
    return dismissal_;
  }
  StopAnimations();
  Ref<Window> self(this);
  // If StopAnimations has just completed a hide, the window is invisible by now and the dismissal
  // ends without an exit animation.
  Play(false, ignoreAnimation || !Visibility(), dismissal_, [self] {
    if (Window* window = self.get()) window->FinishDismiss();
  });
  return dismissal_;
}

void Window::AddOnDismissed(DismissedHandler handler) {
  if (handler) dismissed_.push_back(std::move(handler));
}

void Window::FinishDismiss() {
  if (isDismissed()) return;
  // The handlers run while the object still exists; the Dismissed state set here keeps OnDestroy
  // from calling Ended again.
  Ended();
  Destroy(&sceneObject());
}

void Window::Ended() {
  WindowContainer* owner = container();
  SetState(WindowState::Dismissed);
  OnDismiss();
  if (owner != nullptr) owner->Remove(*this);
  // Handlers may close further windows; each runs even when an earlier one throws.
  const WindowStateEventArgs args(WindowState::Visible, WindowState::Dismissed);
  // The list is emptied before the first handler runs, so each handler runs once.
  for (const auto& handler : std::exchange(dismissed_, {})) {
    try {
      handler(this, args);
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
}

void Window::Play(bool enter, bool ignoreAnimation, const std::shared_ptr<Transition>& transition,
                  std::function<void()> whenDone) {
  // Kept so that OnDestroy can finish the transition if the window goes before its animations end.
  pending_.push_back(transition);
  std::vector<WindowAnimation*> playing;
  if (!ignoreAnimation && sceneObject().activeInHierarchy()) {
    const auto kind = enter ? WindowAnimation::Kind::Enter : WindowAnimation::Kind::Exit;
    for (WindowAnimation* animation : sceneObject().GetComponentsInChildren<WindowAnimation>())
      if (animation->kind == kind && animation->isActiveAndEnabled()) playing.push_back(animation);
  }
  // Counts the animations still running; the last one to end finishes the transition.
  auto left = std::make_shared<size_t>(playing.size() + 1);
  // The closing step runs before Finish, so finish callbacks and awaiters find the window in its
  // final state. The zero check keeps the unsigned count from wrapping.
  auto step = [left, transition, whenDone = std::move(whenDone)]() {
    if (*left == 0 || --*left > 0) return;
    if (whenDone) whenDone();
    transition->Finish();
  };
  for (WindowAnimation* animation : playing) animation->Play(step);
  // Gives back the extra count, which stops the transition from finishing while animations are
  // still being started. With two animations left is 3; one of zero duration ends inside its Play
  // and makes it 2, this call makes it 1, and the other's end finishes the transition. With none,
  // left is 1 and it finishes here.
  step();
  std::erase_if(pending_, [](const auto& t) { return t->isDone(); });
}

void Window::StopAnimations() {
  for (WindowAnimation* animation : sceneObject().GetComponentsInChildren<WindowAnimation>(true)) animation->Stop();
}

void Window::OnDestroy() {
  // A window that goes with its scene, never dismissed, still tells its handlers: what they give back
  // (sprites, script state) would be held for good otherwise.
  if (!isDismissed()) Ended();
  if (WindowContainer* owner = container()) owner->Remove(*this);
  // Only the transitions are finished here, so their waiters wake.
  auto pending = std::exchange(pending_, {});
  for (auto& transition : pending) transition->Finish();
  if (dismissal_) dismissal_->Finish();
}

void Window::Serialize(FieldSet& fields) {
  fields.Field("windowType", windowType_);
  fields.Field("sortingOrder", sortingOrder_);
}

}  // namespace Vantor::platform
