#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantor {

/// The player's settings and display values with their defaults. The four switches (music, effects,
/// vibration, hint) are persistent: the player data code loads them with LoadSwitches and every change
/// made through SetSwitch (the scripts' switch operations go through it) is written to the framework's
/// global preference store and saved at once.
struct GameSetting {
  static inline bool editorMode = false;
  static inline float gravity = 10.0f;
  static inline int32_t fps = 60;
  static inline int32_t backstage_fps = 15;
  static inline int32_t max_player_display = 20;
  static inline float sound_music_vol = 0.5f;  // on 0.5, off 0
  static inline float sound_fx_vol = 1.0f;     // on 1.0, off 0
  static inline float vibration = 1.0f;        // on 1.0, off 0
  static inline int32_t hint = 1;
  /// The player's time scale (default 1): what the clock returns to when a timed scale request ends. The clock
  /// keeps this value itself, so a change reaches it at once, also while a request runs.
  static float time_scale();
  static void set_time_scale(float scale);
  static inline int32_t actor_shader_level = 1;
  static inline int32_t effect_detail_level = 0;
  static inline bool sceneInteract = true;
  static inline bool showGrass = true;
  static inline int32_t _originResX = 0;
  static inline int32_t _originResY = 0;
  static inline float _scale = 1.0f;

  // Preference keys of the persistent switches.
  static constexpr std::string_view kMusicKey = "sound_music_vol";
  static constexpr std::string_view kFxKey = "sound_fx_vol";
  static constexpr std::string_view kVibrationKey = "vibration";
  static constexpr std::string_view kHintKey = "hint";

  /// Records the screen size on first use, then sets the resolution to origin size × scale (truncated)
  /// when the scale changes. The same scale again does nothing.
  static void setGameResolution(float scale);
  /// Keeps the screen from sleeping.
  static void applyDeviceSetting();
  /// Non-zero shows the grass.
  static void setGrass(int32_t value);

  /// Reads the four switches from the global preference store; a switch it lacks comes from the engine's
  /// store, where earlier runs kept them, else its default (0.5, 1.0, 1.0 and 1).
  static void LoadSwitches();
  enum class Switch : int32_t { Music = 0, Fx = 1, Vibration = 2, Hint = 3 };
  /// Turns a switch on or off, writes it under its key in the global preference store and saves it at once.
  static void SetSwitch(Switch which, bool on);
};

/// One free life another player sent.
class FreeLife {
 public:
  int32_t HelpId() const { return helpId_; }
  void set_HelpId(int32_t v) { helpId_ = v; }
  const std::string& UserId() const { return userId_; }
  void set_UserId(std::string v) { userId_ = std::move(v); }
  const std::string& UserName() const { return userName_; }
  void set_UserName(std::string v) { userName_ = std::move(v); }

  bool operator==(const FreeLife& other) const {
    return helpId_ == other.helpId_ && userId_ == other.userId_ && userName_ == other.userName_;
  }

 private:
  int32_t helpId_ = 0;
  std::string userId_;
  std::string userName_;
};

}  // namespace Vantor
