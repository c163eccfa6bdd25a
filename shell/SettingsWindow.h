#pragma once

#include <cstdint>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/SelectBtn.h"
#include "ui/UIStateSwitch.h"

namespace Vantor {

/// The settings pop-up over the city (its script "ui.SettingsWindow" shows the texts, switches the two tabs
/// and closes it). Main thread only.
class SettingsWindow {
 public:
  static constexpr const char* kName = "SettingsWindow";
  static constexpr const char* kAsset = "Assets/ArtRes/UI/Prefab/SettingsWindow";

  SettingsWindow() = delete;

  /// Opens the window over the city; nothing while it is open or loading, or outside the city.
  static void Open();
  /// Whether it is open.
  static bool IsOpen();
};

/// The settings window's own part, on the window: the two looks of its tabs as the records of `states` ("Normal"
/// shows the name page, "Select" the options page; the tab of the shown page is tinted `activeTab`, the other
/// `idleTab`), the player's name in `nameField` (read from the preference "PlayerName", saved when typing is
/// done; `notice` says so), the music, sound, vibration and hint switches as toggle buttons, and the game
/// speed as the radio group `speedGroup` (1x, 1.5x, 2x in its button order).
///
/// The records are made here because a template's fields hold no nested records. It wires everything on its
/// first frame, when every part of the window has started (so the group's own first selection is already
/// made and the present settings win), and then sleeps: no work per frame.
class SettingsPanel : public platform::Component {
 public:
  static constexpr const char* kTypeName = "SettingsPanel";
  static constexpr const char* kNameKey = "PlayerName";
  static constexpr const char* kNormal = "Normal";
  static constexpr const char* kSelect = "Select";
  static constexpr const char* kSaved = "Saved: {0}";
  static constexpr float kSpeeds[3] = {1.0f, 1.5f, 2.0f};
  static void Register();

  platform::Ref<UIStateControl> states;
  platform::Ref<platform::RectTransform> normalPage, selectPage, normalTab, selectTab;
  platform::Color activeTab{0.25f, 0.55f, 0.95f, 1.0f};
  platform::Color idleTab{0.2f, 0.24f, 0.4f, 1.0f};
  platform::Ref<platform::InputField> nameField;
  platform::Ref<platform::Text> notice;
  platform::Ref<SelectBtn> musicBtn, soundBtn, vibrationBtn, hintBtn;
  platform::Ref<SelectGroup> speedGroup;

  bool wired() const { return wired_; }

  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Update() override;

 private:
  void Wire();
  void MakeStates();
  void SaveName(const std::string& name);

  bool wired_ = false;
};

}  // namespace Vantor
