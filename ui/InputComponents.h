#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputState.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace Vantor {

/// The frame's input the interface components read; the program sets it, tests set their own.
/// Null reads as no input at all.
struct InterfaceInput {
  static inline const platform::InputState* input = nullptr;
};

/// The key names the interface components read (as the desktop window names its keys).
namespace InputKeys {
inline constexpr const char* kAlpha[4] = {"0", "1", "2", "3"};
inline constexpr const char* kKeypad[4] = {"Keypad 0", "Keypad 1", "Keypad 2", "Keypad 3"};
inline constexpr const char* kLeftCtrl = "Left Ctrl";
inline constexpr const char* kRightCtrl = "Right Ctrl";
inline constexpr const char* kLeftShift = "Left Shift";
inline constexpr const char* kRightShift = "Right Shift";
inline constexpr const char* kReturn = "Return";
inline constexpr const char* kKeypadEnter = "Keypad Enter";
inline constexpr const char* kEscape = "Escape";
inline constexpr const char* kTab = "Tab";
}  // namespace InputKeys

/// A key code as the scripts receive it with keyUp.
enum class KeyCode : int32_t { Return = 13, Escape = 27 };

/// The scene-wide keyboard watcher: editing keys of the level editor, development shortcuts, and Return and
/// Escape for the scripts. It also tells the debug log file about focus, pause and quit.
class InputCtrl : public platform::Component {
 public:
  static void Register();
  /// The last one created, or null.
  static inline InputCtrl* Instance = nullptr;
  /// The safe-area test flag the shortcuts flip (the game's global one, set by the program).
  static void SetSafeAreaFlag(bool* flag);
  static bool SafeAreaFlag();
  static constexpr const char* kUpdateScreenSafeArea = "UpdateScreenSafeArea";

  void RegisterGemSwitchFunc(std::function<void(bool)> f) { switchGemModel = std::move(f); }
  void RegisterRevokeMakeGem(std::function<void()> f) { RevokeMakeGem = std::move(f); }
  void RegisterUnDoMakeGem(std::function<void()> f) { UnDoMakeGem = std::move(f); }
  void RegisterHideLevelEditor(std::function<void()> f) { HideLevelEditer = std::move(f); }
  void RegisterKeyUp(std::function<void(KeyCode)> f) { keyUp = std::move(f); }
  /// Flips the safe-area test flag and tells the screens.
  void UpdateScreenSafeArea();

  std::string Set = "None";
  bool gemModel = true;
  std::function<void(bool)> switchGemModel;
  std::function<void()> RevokeMakeGem, UnDoMakeGem, HideLevelEditer;
  std::function<void(KeyCode)> keyUp;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

/// Names the gestures for the scripts.
class GestureLuaBridge : public platform::Component {
 public:
  static void Register();
  static std::string GetEventName(const platform::Gesture* gesture);
  void SetTouchAction(std::function<void(const std::string&, const platform::Gesture&)> action) {
    easyTouchAction = std::move(action);
  }
  void OnGestureEvent(const platform::Gesture& gesture);

  std::function<void(const std::string&, const platform::Gesture&)> easyTouchAction;
};

/// Reports a two-finger pinch as the relative change of the fingers' distance, times ShrinkScale.
class ScaleByTwoFinger : public platform::Component {
 public:
  static void Register();
  void SetScaleAction(std::function<void(float)> action) { scaleAction = std::move(action); }

  float ShrinkScale = 0.5f;
  platform::Vector2 initPostion1, initPostion2, tempPostion1, tempPostion2;
  bool isInited = false;
  std::function<void(float)> scaleAction;

 protected:
  void Update() override;
};

/// One pointer event for the scripts: handlers take the object and the event data and return whether they
/// used it.
class UIEvent {
 public:
  using Handler = std::function<bool(platform::SceneObject*, platform::PointerEventData*)>;
  /// Returns a key for RemoveListener.
  int32_t AddListener(Handler handler);
  void RemoveListener(int32_t key);
  void RemoveAllListeners() { handlers_.clear(); }
  /// Runs every handler in the order added (a copy: handlers may change the list); true when one used it.
  bool Invoke(platform::SceneObject* go, platform::PointerEventData* data);
  size_t size() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int32_t, Handler>> handlers_;
  int32_t nextKey_ = 1;
};

/// The pointer events of one object for the scripts. A second click within kDoubleClickTime is also a
/// double click; a press held kPressTime reports onPress once.
class EventTriggerListener : public platform::Component,
                             public platform::IPointerEnterHandler,
                             public platform::IPointerExitHandler,
                             public platform::IPointerDownHandler,
                             public platform::IPointerUpHandler,
                             public platform::IPointerClickHandler,
                             public platform::IBeginDragHandler,
                             public platform::IDragHandler,
                             public platform::IEndDragHandler {
 public:
  static void Register();
  static constexpr float kDoubleClickTime = 0.3f;
  static constexpr float kPressTime = 0.5f;
  /// The listener of the object, added when missing.
  static EventTriggerListener* Get(platform::SceneObject* go);

  void RemoveAllListeners();
  void OnPointerDown(platform::PointerEventData& e) override;
  void OnPointerUp(platform::PointerEventData& e) override;
  void OnPointerClick(platform::PointerEventData& e) override;
  void OnPointerEnter(platform::PointerEventData& e) override;
  void OnPointerExit(platform::PointerEventData& e) override;
  void OnBeginDrag(platform::PointerEventData& e) override;
  void OnDrag(platform::PointerEventData& e) override;
  void OnEndDrag(platform::PointerEventData& e) override;
  void OnSelect(platform::PointerEventData* e) { onSelect.Invoke(&sceneObject(), e); }
  void OnUpdateSelected(platform::PointerEventData* e) { onUpdateSelect.Invoke(&sceneObject(), e); }
  void OnDeselect(platform::PointerEventData* e) { onDeselect.Invoke(&sceneObject(), e); }
  void OnDrop(platform::PointerEventData* e) { onDrop.Invoke(&sceneObject(), e); }
  void OnScroll(platform::PointerEventData* e) { onScroll.Invoke(&sceneObject(), e); }
  void OnMove(platform::PointerEventData* e) { onMove.Invoke(&sceneObject(), e); }

  UIEvent onClick, onDoubleClick, onPress, onUp, onDown, onEnter, onExit, onSelect, onUpdateSelect, onDeselect,
      onBeginDrag, onDrag, onEndDrag, onDrop, onScroll, onMove;

 protected:
  void Update() override;

 private:
  bool held_ = false;
  bool pressReported_ = false;
  float heldTime_ = 0.0f;
  float lastClick_ = -1.0f;
  platform::PointerEventData pressData_;
};

/// An invisible full-screen catcher: a click hides the target.
class FullScreenTouchBlock : public platform::Graphic {
 public:
  static void Register();
  platform::Ref<platform::SceneObject> ClickHideTarget;

 protected:
  void Start() override;
  void BuildQuads(const platform::Rect&, float, std::vector<platform::UiQuad>&) override {}

 private:
  void Hide();
};

/// Tab moves the selection to the next input field under it, the last wrapping to the first.
class InputNavigator : public platform::Component {
 public:
  static void Register();
  /// The registered type name of the fields it moves between.
  static constexpr const char* kFieldType = "InputField";
  /// The field after `current` (an object not in the list counts as the first), wrapping; null without fields.
  platform::SceneObject* Next(platform::SceneObject* current) const;
  /// The field before it, the first wrapping to the last.
  platform::SceneObject* Previous(platform::SceneObject* current) const;
  int32_t IndexOf(platform::SceneObject* current) const;

  std::vector<platform::Ref<platform::Component>> inputList;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Vantor
