#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/framework/Messenger.h"
#include "platform/render/Camera.h"
#include "platform/render/ColliderPicker.h"
#include "platform/runtime/Engine.h"

namespace Vantor::platform {
class GestureRecognizer;
class InputState;
}  // namespace Vantor::platform

namespace Vantor {

class LevelManager;

/// What the levels played from the city start with.
struct CityLevelDef {
  /// The built-in level the city's Play starts; 0 plays the player's saved level.
  int32_t level = 0;
  /// The level seed of the first play; none seeds from the clock. Each later play with a fixed seed takes the
  /// next number.
  std::optional<int32_t> seed;
  /// The pre-level boosters each play starts with.
  std::vector<int32_t> boosters;
  /// The butler gift level the plays are given (not saved); none keeps the player's own. The gifts land
  /// 0.3 s apart, as the scripts' flights would bring them.
  std::optional<int32_t> butlerLevel;
};

/// The engine's side of a level played inside the city. The scripts choose the level, open its window and
/// lead back to the city (game.LevelFlow); this part does what the scripts cannot: it gives the city's board
/// its level files, its piece views and its touches, points the city's main camera at the board while a
/// level runs (and back where the city had it afterwards), hands the program's seed, boosters and butler level
/// to each play, and takes the keys: 1 to 4 arm a tool and 0 disarms during a level, K goes from the city to
/// the kingdom scene and Escape back, R shows a rewarded ad and N asks for a notice (stand-ins for the city's
/// buttons); Escape elsewhere ends the program. E opens the level editor over the city and C captures the screen
/// of the level in play (LevelEditorWindow::HandleKeys).
///
/// Make it with the engine that runs the start-up, before the start-up scene loads; it hears the city's
/// "EnterGame" each time the city is entered. Work per frame is one look at the level controller's state.
class CityLevel {
 public:
  CityLevel(platform::Engine& engine, platform::InputState& input, platform::GestureRecognizer& gestures,
            CityLevelDef def);
  ~CityLevel();
  CityLevel(const CityLevel&) = delete;
  CityLevel& operator=(const CityLevel&) = delete;

  /// Whether a level is being played on the city's board.
  bool inLevel() const { return inLevel_; }
  /// Whether the kingdom scene is showing.
  bool inKingdom() const { return inKingdom_; }
  /// Levels started since the program began.
  int32_t levelsStarted() const { return levelsStarted_; }

 private:
  void OnCityEntered();
  void LeaveCity();
  void Update();
  void OnLevelStarted();
  void OnLevelLeft();
  void SetNextSeed();
  void Frame();

  platform::Engine& engine_;
  platform::InputState& input_;
  platform::GestureRecognizer& gestures_;
  CityLevelDef def_;
  std::unique_ptr<LevelManager> levels_;
  platform::ScopedSubscription entered_;
  platform::ScopedHook update_;
  int32_t gestureHandler_ = -1;
  int32_t renderHook_ = -1;
  std::unique_ptr<platform::ColliderPicker> picker_;
  platform::Ref<platform::Camera> camera_;
  bool viewsReady_ = false;
  bool inLevel_ = false;
  bool inKingdom_ = false;
  int32_t levelsStarted_ = 0;
  std::optional<int32_t> lastSeed_;
  // Where the city had its camera, put back when a level ends.
  platform::Vector3 cityCameraPosition_;
  float cityCameraSize_ = 0.0f;
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
};

}  // namespace Vantor
