/*
 * Opens the settings window and ties its controls to the saved preferences and the game speed. The
 * panel does its work in its first Update: Wire builds the tab states, shows the present values
 * and then attaches listeners that write changes back through LuaUtils and GameSetting. Each
 * control gets its value before its listener, so filling it in does not run that listener. An
 * empty reference skips only its own piece of the wiring.
 */
#include "shell/SettingsWindow.h"

#include <functional>
#include <string>

#include "assets/GameSetting.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/framework/Bundle.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "shell/LuaUtils.h"
#include "shell/WindowsUtils.h"

namespace Vantor {

namespace pf = platform;

namespace {

// The window kind shown only in the city, and the band of the windows the scripts open.
constexpr int32_t kInCity = 1;
constexpr int32_t kWindowLayer = 300;

// One tab's look in a state: shown, tinted.
void AddTab(StateInfo& state, pf::RectTransform* tab, pf::Color tint) {
  if (tab == nullptr) return;
  // A tab without a Graphic still gets its record; it is shown, just without a tint.
  NodeInfo& node = state.AddNodeInfo(tab);
  node.enableGoActive = true;
  if (auto* graphic = tab->sceneObject().GetComponent<pf::Graphic>()) {
    node.enableColor = true;
    node.graphic = pf::Ref<pf::Graphic>(graphic);
    node.color = tint;
  }
}

void AddPage(StateInfo& state, pf::RectTransform* page) {
  if (page != nullptr) state.AddNodeInfo(page).enableGoActive = true;
}

// A switch shows its setting and changes it when clicked.
void WireSwitch(SelectBtn* button, bool on, void (*change)(bool)) {
  if (button == nullptr) return;
  button->set_IsSelect(on);
  // The listener copies a plain function pointer, so it does not depend on the panel still being
  // there.
  button->AddValueChangeListener([change](bool isSelect, int32_t) { change(isSelect); });
}

}  // namespace

void SettingsWindow::Open() {
  // IsOpen goes by the window's name, the loading test by its asset path. Together they keep a
  // second call from asking for the window again while the first is still loading.
  if (IsOpen() || WindowsUtils::IsLoadingWindow(kAsset)) return;
  WindowsUtils::ShowWindow(kAsset, pf::Bundle{}, false, nullptr, kWindowLayer, kInCity);
}

bool SettingsWindow::IsOpen() { return WindowsUtils::GetWindowByName(kName) != nullptr; }

void SettingsPanel::Register() { pf::ComponentRegistry::Register<SettingsPanel>(kTypeName); }

void SettingsPanel::Serialize(pf::FieldSet& fields) {
  fields.Field("states", states);
  fields.Field("normalPage", normalPage);
  fields.Field("selectPage", selectPage);
  fields.Field("normalTab", normalTab);
  fields.Field("selectTab", selectTab);
  fields.Field("activeTab", activeTab);
  fields.Field("idleTab", idleTab);
  fields.Field("nameField", nameField);
  fields.Field("notice", notice);
  fields.Field("musicBtn", musicBtn);
  fields.Field("soundBtn", soundBtn);
  fields.Field("vibrationBtn", vibrationBtn);
  fields.Field("hintBtn", hintBtn);
  fields.Field("speedGroup", speedGroup);
}

void SettingsPanel::Update() {
  if (wired_) return;
  // Set before Wire, so a later Update, for example after the panel is enabled again, returns at
  // once and attaches no second set of listeners.
  wired_ = true;
  Wire();
  set_enabled(false);
}

void SettingsPanel::Wire() {
  MakeStates();

  if (nameField) {
    nameField->SetTextWithoutNotify(LuaUtils::GetStringPreferences(kNameKey));
    // The listener tests this reference before it calls SaveName, so an empty one makes the call
    // do nothing.
    pf::Ref<SettingsPanel> self(this);
    nameField->onEndEdit().AddListener(
        pf::Listener<void(std::string)>(pf::ListenerKey(this, "SettingsPanel.SaveName"), [self](std::string name) {
          if (self) self->SaveName(name);
        }));
  }

  // A switch knows only on and off: any volume above zero, say 0.3, shows as on.
  WireSwitch(musicBtn.get(), LuaUtils::GetMusicVol() > 0.0f, &LuaUtils::OperationMusic);
  WireSwitch(soundBtn.get(), LuaUtils::GetSoundEffVol() > 0.0f, &LuaUtils::OperationSoundEffect);
  WireSwitch(vibrationBtn.get(), LuaUtils::GetVibration() > 0.0f, &LuaUtils::OperationVibration);
  WireSwitch(hintBtn.get(), LuaUtils::GetHint() > 0, &LuaUtils::OperationHint);

  if (speedGroup) {
    // The group has made its first button look selected; the speed the game runs at is the one shown (none
    // for a speed set elsewhere that is not among the three).
    for (SelectBtn* button : speedGroup->GetSelectBtns()) button->set_IsSelect(false);
    // The exact comparison works because 1.0, 1.5 and 2.0 have exact float values: a game speed of
    // 1.5 matches index 1 and selects the second button.
    for (int32_t i = 0; i < 3; ++i)
      if (GameSetting::time_scale() == kSpeeds[i]) speedGroup->SelectItemByIndex(i);
    // A button that reports being deselected is ignored, so only a selected one sets the speed.
    // The index is checked before it reads kSpeeds.
    for (int32_t i = 0; i < 3; ++i)
      if (SelectBtn* button = speedGroup->TryGetBtn(i))
        button->AddValueChangeListener([](bool isSelect, int32_t index) {
          if (isSelect && index >= 0 && index < 3) GameSetting::set_time_scale(kSpeeds[index]);
        });
  }
}

void SettingsPanel::MakeStates() {
  if (!states) return;
  StateInfo* normal = states->GetStateInfo(kNormal);
  StateInfo* select = states->GetStateInfo(kSelect);
  // Both states are looked up before any record is added, so if one is missing the other is left
  // untouched.
  if (normal == nullptr || select == nullptr) return;
  // Each state records its own page and both tabs, with the two tints swapped between the states.
  AddPage(*normal, normalPage.get());
  AddTab(*normal, normalTab.get(), activeTab);
  AddTab(*normal, selectTab.get(), idleTab);
  AddPage(*select, selectPage.get());
  AddTab(*select, normalTab.get(), idleTab);
  AddTab(*select, selectTab.get(), activeTab);
  // Comes last, so the state is applied with its records already in place.
  states->ChangeState(kNormal);
}

void SettingsPanel::SaveName(const std::string& name) {
  // A name is letters and digits; an emptied field keeps the name saved before.
  if (name.empty()) return;
  // Stored first, so the name is kept even when there is no notice to show it.
  LuaUtils::SetStringPreferences(kNameKey, name);
  if (notice) notice->set_text(pf::Format(kSaved, name));
}

}  // namespace Vantor
