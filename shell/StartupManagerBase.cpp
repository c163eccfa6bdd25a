/*
 * Drives the loading screen: it finds the widgets, moves the bar and fills the message box. Start
 * registers the screen as the live one, looks up its parts and calls newLoading, which resets
 * everything and hands over to the patch state. From then on the states set `autoTargetValue`, and
 * Update moves the bar towards it. Hiding needs both a full bar and `isReady`, in either order, so
 * Update and finishLoading both test for it.
 */
#include "shell/StartupManagerBase.h"

#include "assets/Global.h"
#include "foundation/GameStateMachineMgr.h"
#include "platform/core/Mathf.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "shell/ShellTexts.h"

namespace Vantor {

namespace T = ShellTexts;
using platform::Button;
using platform::SceneObject;
using platform::Text;
using platform::Transform;

namespace {

/// How fast the bar creeps towards its target, in bar lengths a second.
constexpr float kCreepPerSecond = 0.4f;

// Holds the live screen; the Start of a later screen replaces the earlier one.
platform::Ref<StartupManagerBase>& live() {
  static platform::Ref<StartupManagerBase> screen;
  return screen;
}

template <typename C>
C* Below(const Transform& root, std::string_view path) {
  Transform* found = root.Find(path);
  return found ? found->sceneObject().GetComponent<C>() : nullptr;
}

/// The button at `path` below the box, with its label.
struct BoxButton {
  Button* button = nullptr;
  Text* label = nullptr;
};
// The label is searched below the button's own object, not below the box. Either pointer may stay
// null, and Wire tests them separately.
BoxButton FindButton(const SceneObject& box, std::string_view path) {
  BoxButton out;
  Transform* found = box.transform().Find(path);
  if (found == nullptr) return out;
  out.button = found->sceneObject().GetComponent<Button>();
  out.label = Below<Text>(*found, T::ButtonTextPath);
  return out;
}

// Old listeners go first because the same buttons serve every box; otherwise a click would also
// run the callbacks of boxes shown before. An empty callback is allowed and makes the click do
// nothing.
void Wire(const BoxButton& target, const char* key, StartupManagerBase::Callback callback, const std::string& text,
          std::string_view defaultText) {
  if (target.button != nullptr) {
    target.button->onClick().RemoveAllListeners();
    target.button->onClick().AddListener(platform::Listener<void()>(platform::ListenerKey(key), [callback] {
      if (callback) callback();
    }));
  }
  if (target.label != nullptr) target.label->set_text(text.empty() ? std::string(defaultText) : text);
}

}  // namespace

StartupManagerBase* StartupManagerBase::Instance() { return live().get(); }

int64_t StartupManagerBase::DateTimeToLongTimeStamp(const platform::DateTime& utc) { return utc.ToUtcMs(); }

void StartupManagerBase::Start() {
  // Set before newLoading, whose change of state may lead to code that asks for Instance().
  live() = this;
  const Transform& root = transform();
  progressBar = Below<platform::Slider>(root, T::SliderPath);
  progressBarLabel = Below<Text>(root, T::SliderLabelPath);
  tipsText = Below<Text>(root, T::TipPath);
  if (tipsText) tipsText->set_text("");
  Transform* box = root.Find(T::MessageBoxPath);
  messageBoxGo = box ? &box->sceneObject() : nullptr;
  newLoading();
}

void StartupManagerBase::newLoading() {
  setTargetCamera();
  isReady = false;
  if (progressBar) progressBar->set_value(0.0f);
  sceneObject().SetActive(true);
  HideMessageBox();
  autoTargetValue = Global::ResCheckPercent;
  setTips(std::string(T::InitializingTip));
  // Comes last, so that the state being entered finds the screen already reset and the first
  // target set.
  GameStateMachineMgr::instance()->ChangeMode(GameStateDefine::Patch);
}

void StartupManagerBase::setTargetCamera() {
  SceneObject* eye = SceneObject::FindWithTag(T::UICameraTag);
  auto* camera = eye ? eye->GetComponent<platform::Camera>() : nullptr;
  auto* canvas = sceneObject().GetComponent<platform::Canvas>();
  if (camera != nullptr && canvas != nullptr) canvas->set_worldCamera(camera);
}

void StartupManagerBase::Update() {
  // Switching `autoEnable` off stops the creeping and also the hiding from here; finishLoading can
  // still hide the screen.
  if (!autoEnable) return;
  // Tested before the bar moves, so a bar that creeps to 1 in this frame is hidden by Update in
  // the next one at the earliest.
  if (progressBar && progressBar->value() == 1.0f && isReady) Hide();
  if (progressBar && progressBar->value() < autoTargetValue) {
    const float raised = progressBar->value() + kCreepPerSecond * platform::Time::deltaTime();
    // The cap makes the bar land exactly on the target, which the comparison with 1.0f relies on.
    // At 60 frames a second a step is about 0.0067, so from 0.295 with a target of 0.3 the bar
    // goes to 0.3, not 0.3017.
    progressBar->set_value(platform::Mathf::Min(raised, autoTargetValue));
    ShowLabel();
  }
}

void StartupManagerBase::ShowLabel() {
  if (!progressBar || !progressBarLabel) return;
  // Rounded down, so 0.999 reads as 99 and 100 appears only when the bar is full.
  const float percent = progressBar->value() * 100.0f;
  progressBarLabel->set_text(std::to_string(platform::Mathf::FloorToInt(percent)) + std::string(T::PercentSign));
}

// Leaves the target alone: a value above it stays, as Update only raises the bar, while a value
// below it creeps up again.
void StartupManagerBase::setProgress(float value) {
  if (!progressBar || progressBar->value() == value) return;
  progressBar->set_value(value);
  ShowLabel();
}

void StartupManagerBase::setTips(const std::string& text) {
  if (tipsText) tipsText->set_text(text);
}

// With the bar short of 1 this just sets the flag, and Update hides the screen later.
void StartupManagerBase::finishLoading() {
  isReady = true;
  if (progressBar && progressBar->value() == 1.0f) Hide();
}

bool StartupManagerBase::isShow() const { return sceneObject().activeSelf(); }

void StartupManagerBase::Hide() { sceneObject().SetActive(false); }

void StartupManagerBase::HideMessageBox() {
  if (messageBoxGo) messageBoxGo->SetActive(false);
}

// Shared by both message boxes. It leaves the cancel button to the callers, which must stop on
// false because they use `messageBoxGo` right afterwards.
bool StartupManagerBase::ShowBox(const std::string& title, const std::string& desc, Callback okBtnCallback,
                                 const std::string& okBtnText) {
  if (!messageBoxGo) return false;
  SceneObject& box = *messageBoxGo;
  box.SetActive(true);
  if (Text* text = Below<Text>(box.transform(), T::BoxTextPath)) text->set_text(desc);
  if (Text* heading = Below<Text>(box.transform(), T::BoxTitlePath)) heading->set_text(title);
  Wire(FindButton(box, T::OkButtonPath), "StartupManager.ok", std::move(okBtnCallback), okBtnText, T::DefaultOkText);
  return true;
}

void StartupManagerBase::ShowOKMessageBox(const std::string& title, const std::string& desc, Callback okBtnCallback,
                                          const std::string& okBtnText) {
  if (!ShowBox(title, desc, std::move(okBtnCallback), okBtnText)) return;
  // A two-button box shown earlier may have left the cancel button visible.
  if (Transform* cancel = messageBoxGo->transform().Find(T::CancelButtonPath)) cancel->sceneObject().SetActive(false);
}

void StartupManagerBase::ShowOKMessageBox(const std::string& title, const std::string& desc,
                                          const std::string& okBtnText, const std::string& cancelBtnText,
                                          Callback okBtnCallback, Callback cancelCallback) {
  if (!ShowBox(title, desc, std::move(okBtnCallback), okBtnText)) return;
  BoxButton cancel = FindButton(*messageBoxGo, T::CancelButtonPath);
  // Undoes the hiding done by the one-button box, which uses the same object.
  if (cancel.button != nullptr) cancel.button->sceneObject().SetActive(true);
  Wire(cancel, "StartupManager.cancel", std::move(cancelCallback), cancelBtnText, T::DefaultCancelText);
}

}  // namespace Vantor
