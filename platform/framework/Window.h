#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Ref.h"
#include "platform/framework/Bundle.h"
#include "platform/runtime/Task.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class Window;
class WindowAnimation;
class WindowContainer;

/// What kind of window it is: the container's ordinary rule hides the window beneath a full window and
/// leaves it visible beneath the others.
enum class WindowType : int32_t { Full = 0, Popup = 1, Dialog = 2, Progress = 3 };

/// A window's life: made, created with its bundle, shown and hidden any number of times, dismissed once.
enum class WindowState : int32_t { None = 0, Created = 1, Visible = 2, Hidden = 3, Dismissed = 4 };

/// What a show does to the window beneath the one shown.
enum class TransitionAction : int32_t { None = 0, Hide = 1, Dismiss = 2 };

/// Decides the action for the window beneath (first argument) when another (second) is shown over it.
using TransitionPolicy = std::function<TransitionAction(const Window& beneath, const Window& shown)>;

/// The policy of a window shown as an overlay: every other window is left as it is.
TransitionPolicy OverlayPolicy();

/// One show, hide or dismiss under way. It is done once the window's animations have played (at once when
/// there are none or they are switched off). A transition on a window that goes before it ends is done too.
class Transition {
 public:
  bool isDone() const { return done_; }
  /// The failure of a transition that could not run (a dismissed window shown again, say), or null.
  std::exception_ptr error() const { return error_; }

  /// Marks the transition done; the finish callbacks run once, in the order added.
  void Finish(std::exception_ptr error = nullptr);
  /// Runs now when already done.
  void OnFinished(std::function<void()> callback);

 private:
  bool done_ = false;
  std::exception_ptr error_;
  std::vector<std::function<void()>> finished_;
};

/// Waits for a transition; its failure reaches the awaiter.
Task<void> AwaitTransition(std::shared_ptr<Transition> transition, CancellationToken token = {});

/// Handed to a window's state handlers.
class WindowStateEventArgs : public EventArgs {
 public:
  WindowStateEventArgs(WindowState oldState, WindowState state) : oldState_(oldState), state_(state) {}
  WindowState oldState() const { return oldState_; }
  WindowState state() const { return state_; }

 private:
  WindowState oldState_;
  WindowState state_;
};

/// An interface window in a WindowContainer. It is made hidden, created once with an argument bundle, then
/// shown and hidden; Dismiss ends it: the exit animations play, the window leaves its container, the
/// dismissed handlers run and its object is destroyed.
///
/// Activation: the window shown last that is still visible is the container's active one. Unless the global
/// switch says otherwise (SetNotChangeOtherWindowInteractable), the active window is interactable and the
/// other visible windows of its container are not.
///
/// Animations: the enabled WindowAnimation components on the window's object and below it play at a show
/// (the enter ones) and at a hide or dismiss (the exit ones), in unscaled time.
class Window : public Component {
 public:
  static constexpr const char* kTypeName = "Window";

  WindowType windowType() const { return windowType_; }
  void set_windowType(WindowType type) { windowType_ = type; }

  /// Higher draws above lower; the container keeps its windows in this order (equal orders: the one that
  /// took its order first is lower). A Canvas on the window's object takes the order as its own sorting order.
  int32_t sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int32_t order);

  WindowState state() const { return state_; }
  bool isCreated() const { return state_ != WindowState::None; }
  bool isDismissed() const { return state_ == WindowState::Dismissed; }

  /// Whether the window's object is shown (active).
  bool Visibility() const;
  void set_Visibility(bool visible);
  bool Activated() const { return activated_; }
  /// Whether the window takes input (a CanvasGroup on its object, added when first switched off).
  bool Interactable() const;
  void set_Interactable(bool interactable);

  /// The container it is in, or null.
  WindowContainer* container() const;

  /// Creates the window once with its bundle (null: an empty one); a second call is ignored with a warning.
  void Create(const Bundle* bundle = nullptr);
  /// Shows the window; an empty policy is the container's ordinary one. A window not created yet is created
  /// with an empty bundle first. Throwing nothing: a show that cannot run gives a failed transition.
  std::shared_ptr<Transition> Show(bool ignoreAnimation = false, TransitionPolicy policy = {});
  std::shared_ptr<Transition> Hide(bool ignoreAnimation = false);
  /// Dismissing twice gives the first dismissal's transition.
  std::shared_ptr<Transition> Dismiss(bool ignoreAnimation = false);

  /// Every state change; handlers get the window and the old and new state.
  Delegate<void(Window*, const WindowStateEventArgs&)> StateChanged;
  using DismissedHandler = std::function<void(Window* sender, const EventArgs& args)>;
  /// Adds a handler that runs once, after the window left its container and before its object is destroyed,
  /// in the order added; also when the window is destroyed without a dismissal (with its scene, say).
  /// A throwing handler is logged and the others still run.
  void AddOnDismissed(DismissedHandler handler);

  /// The global switch that keeps a window from changing the interactability of the other windows.
  static void SetNotChangeOtherWindowInteractable(bool on);
  static bool NotChangeOtherWindowInteractable();

  void Serialize(FieldSet& fields) override;

 protected:
  virtual void OnCreate(const Bundle& bundle) { (void)bundle; }
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnDismiss() {}
  void OnDestroy() override;

 private:
  friend class WindowContainer;

  static uint64_t NextOrderStamp();
  void SetState(WindowState state);
  void SetActivated(bool activated) { activated_ = activated; }
  /// Plays the animations of one kind; the transition finishes when all are done.
  void Play(bool enter, bool ignoreAnimation, const std::shared_ptr<Transition>& transition,
            std::function<void()> whenDone);
  void StopAnimations();
  void FinishDismiss();
  /// Dismissed state, the dismiss hook, out of the container, the dismissed handlers.
  void Ended();

  WindowType windowType_ = WindowType::Full;
  int32_t sortingOrder_ = 0;
  uint64_t orderStamp_ = 0;  // when the order was given: the tie rule
  WindowState state_ = WindowState::None;
  bool activated_ = false;
  Ref<Component> container_;  // a WindowContainer
  std::vector<std::shared_ptr<Transition>> pending_;
  std::shared_ptr<Transition> dismissal_;
  std::vector<DismissedHandler> dismissed_;
};

}  // namespace Vantor::platform
