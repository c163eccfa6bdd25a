#include "assets/GameSetting.h"

#include "foundation/TimeManager.h"
#include "platform/core/Mathf.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Screen.h"

namespace Vantor {

using platform::BinaryFilePreferences;
using platform::Prefs;
using platform::Screen;

void GameSetting::setGameResolution(float scale) {
  if (_originResX == 0) _originResX = Screen::width();
  if (_originResY == 0) _originResY = Screen::height();
  if (scale == _scale) return;
  _scale = scale;
  // The sizes are truncated toward zero, as a cast to int does.
  float width = static_cast<float>(_originResX) * scale;
  float height = static_cast<float>(_originResY) * scale;
  Screen::SetResolution(platform::Mathf::TruncToInt(width), platform::Mathf::TruncToInt(height), true);
}

float GameSetting::time_scale() { return TimeManager::restoreTimeScale(); }
void GameSetting::set_time_scale(float scale) { TimeManager::set_restoreTimeScale(scale); }

void GameSetting::applyDeviceSetting() { Screen::set_sleepTimeout(Screen::NeverSleep); }

void GameSetting::setGrass(int32_t value) { showGrass = value != 0; }

// The switches live in the framework's global store, beside the rest of the player's data. Earlier runs
// kept them in the engine's store, so a switch the global store lacks is taken from there, then the default.
void GameSetting::LoadSwitches() {
  const BinaryFilePreferences& store = BinaryFilePreferences::Global();
  sound_music_vol = store.GetFloat(kMusicKey, Prefs::GetFloat(kMusicKey, 0.5f));
  sound_fx_vol = store.GetFloat(kFxKey, Prefs::GetFloat(kFxKey, 1.0f));
  vibration = store.GetFloat(kVibrationKey, Prefs::GetFloat(kVibrationKey, 1.0f));
  hint = store.GetInt(kHintKey, Prefs::GetInt(kHintKey, 1));
}

void GameSetting::SetSwitch(Switch which, bool on) {
  BinaryFilePreferences& store = BinaryFilePreferences::Global();
  switch (which) {
    case Switch::Music:
      sound_music_vol = on ? 0.5f : 0.0f;
      store.SetFloat(kMusicKey, sound_music_vol);
      break;
    case Switch::Fx:
      sound_fx_vol = on ? 1.0f : 0.0f;
      store.SetFloat(kFxKey, sound_fx_vol);
      break;
    case Switch::Vibration:
      vibration = on ? 1.0f : 0.0f;
      store.SetFloat(kVibrationKey, vibration);
      break;
    case Switch::Hint:
      hint = on ? 1 : 0;
      store.SetInt(kHintKey, hint);
      break;
  }
  store.Save();
}

}  // namespace Vantor
