#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Vantor {

/// The loading screen of the start-up: the progress bar with its percent label, a tip line and a message box
/// with one or two buttons. The start-up states raise the bar's target step by step; each frame the bar
/// creeps towards it by 0.4 x the frame time, never past it. The screen hides itself once the bar stands at
/// exactly 1 and the loading is finished.
///
/// Its scene objects, below the screen: "Bottom/Slider" (the bar), "Bottom/Slider/Text" (the label),
/// "Bottom/Tip" and the box "ConfirmPopup" with "content/contextDes" (text), "content/PopupWindowBase/
/// PopupTitle" (title), "content/Btn/okBtn" and "content/Btn/cancelBtn" (each with a child "Text"). Any of
/// them may be missing: what is missing is skipped. The start-up makes the screen from the built-in template
/// "Loading/Loading" and keeps it across scene loads; the live one is Instance().
class StartupManagerBase : public platform::Component {
 public:
  using Callback = std::function<void()>;

  /// The live screen, or null.
  static StartupManagerBase* Instance();
  /// Milliseconds from 1970-01-01 00:00:00 to `utc`, read as UTC.
  static int64_t DateTimeToLongTimeStamp(const platform::DateTime& utc);

  /// Starts the screen over: the interface camera, the bar at 0 below the resource-check target, the box
  /// hidden, the first tip; then the start-up moves on to "Patch".
  void newLoading();
  void setTips(const std::string& text);
  /// Puts the bar (and its label) at `value`, also past the target.
  void setProgress(float value);
  /// The loading is done: the screen hides once the bar reaches 1 (at once when it stands there).
  void finishLoading();
  bool isShow() const;
  /// Gives the screen's canvas the camera of the object tagged "UICamera", when there is one.
  void setTargetCamera();
  /// The box with one button; OK runs `okBtnCallback` (when given) and reads `okBtnText`, or "Confirm".
  void ShowOKMessageBox(const std::string& title, const std::string& desc, Callback okBtnCallback,
                        const std::string& okBtnText = "");
  /// The box with two buttons; cancel reads `cancelBtnText`, or "Cancle". Neither button hides the box: the
  /// callbacks decide what follows.
  void ShowOKMessageBox(const std::string& title, const std::string& desc, const std::string& okBtnText,
                        const std::string& cancelBtnText, Callback okBtnCallback, Callback cancelCallback);
  void HideMessageBox();

  float AutoTargetValue() const { return autoTargetValue; }
  void set_AutoTargetValue(float value) { autoTargetValue = value; }
  bool AutoEnable() const { return autoEnable; }
  void set_AutoEnable(bool on) { autoEnable = on; }

  platform::Ref<platform::Slider> progressBar;
  platform::Ref<platform::Text> progressBarLabel;
  platform::Ref<platform::Text> tipsText;
  bool isReady = false;
  float autoTargetValue = 1.0f;
  bool autoEnable = true;
  platform::Ref<platform::SceneObject> messageBoxGo;

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowLabel();
  void Hide();
  /// The box shown with its texts and the OK button wired; false when there is no box.
  bool ShowBox(const std::string& title, const std::string& desc, Callback okBtnCallback, const std::string& okBtnText);
};

/// The loading screen as its template names it; it adds nothing.
class StartupManager : public StartupManagerBase {};

}  // namespace Vantor
