#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AsyncOperation.h"
#include "platform/runtime/Coroutine.h"

namespace Vantor {

/// What a scene change needs of the engine and of the parts around it. The defaults talk to the engine; the
/// city root and the window stack are reached through `cityRootReady`, `initCityRoot` and `closeAllWindows`,
/// which stay empty (no city root, no windows) until those parts set them.
struct SceneHost {
  /// The name of the engine's active scene.
  std::function<std::string()> activeSceneName;
  /// Starts a single (not additive) load of the engine scene at `address`; null when it could not start.
  std::function<std::shared_ptr<platform::AsyncOperation>(const std::string& address)> loadScene;
  /// Sends one start-up stage record.
  std::function<void(int32_t stage, int32_t subIndex)> postStageLog;
  /// Whether the city root has been created.
  std::function<bool()> cityRootReady;
  /// Starts the city root's initialisation; the routine runs on its own, its failure is logged.
  std::function<platform::Coroutine()> initCityRoot;
  /// Closes every window, the main and tips windows too when `includeMainUI`.
  std::function<void(bool includeMainUI)> closeAllWindows;

  /// The host the scenes use.
  static SceneHost& Current();
  /// Puts the engine's host back.
  static void Reset();
  static SceneHost Engine();
};

/// A scene of the application: its type names the engine scene to load, and every step of a change has a
/// default form here that a scene of a given type extends before and after.
class SceneBase {
 public:
  static constexpr int32_t SCENE_TYPE_NONE = 0;
  static constexpr int32_t SCENE_TYPE_LOGIN = 1;
  static constexpr int32_t SCENE_TYPE_MAIN = 2;
  static constexpr int32_t SCENE_TYPE_WORLD = 3;
  static constexpr int32_t SCENE_TYPE_INSTANCE = 4;
  /// The stage record of the city scene's load.
  static constexpr int32_t kLoadCityStage = 6;

  /// `param` is accepted and not used.
  SceneBase(int32_t type, int32_t param);
  virtual ~SceneBase() = default;
  SceneBase(const SceneBase&) = delete;
  SceneBase& operator=(const SceneBase&) = delete;

  bool isLoaded() const { return isLoaded_; }
  int32_t type() const { return type_; }
  int32_t sceneId() const { return sceneId_; }
  /// Set when a step gave up: the change ends without entering.
  bool abandoned() const { return abandoned_; }

  virtual platform::Coroutine PreLoad(bool isLoading);
  virtual platform::Coroutine LoadScene(bool isLoading);
  virtual platform::Coroutine LoadSceneDrama(bool isLoading);
  virtual platform::Coroutine PreEnter(bool isLoading);
  virtual platform::Coroutine Enter(bool isLoading);
  virtual void PreDispose();
  /// The progress of the steps (0 to 3), `v` the share reached within the step; shows nothing.
  virtual void UpdateProgress(int32_t step, float v, const std::string& msg);

  /// The engine scene of the type; "" for a type without one.
  std::string_view GetEngineSceneName() const { return EngineSceneName(type_); }
  static std::string_view EngineSceneName(int32_t type);
  /// The asset address of an engine scene.
  static std::string SceneAddress(std::string_view engineSceneName);

 protected:
  void set_isLoaded(bool value) { isLoaded_ = value; }
  void set_type(int32_t value) { type_ = value; }
  void set_sceneId(int32_t value) { sceneId_ = value; }
  void Abandon() { abandoned_ = true; }

 private:
  std::string StepLine(std::string_view pattern) const;

  bool isLoaded_ = false;
  int32_t type_ = 0;
  int32_t sceneId_ = 0;
  bool abandoned_ = false;
};

/// The login scene ("Launcher").
class SceneLogin : public SceneBase {
 public:
  SceneLogin(int32_t type, int32_t param) : SceneBase(type, param) {}
  platform::Coroutine PreEnter(bool isLoading) override;
};

/// The city scene: posts its stage records, waits for the city root and starts it.
class SceneMain : public SceneBase {
 public:
  /// How long Enter waits for the city root before it gives the change up.
  static constexpr double kCityRootWait = 10.0;

  SceneMain(int32_t type, int32_t param) : SceneBase(type, param) {}
  platform::Coroutine PreEnter(bool isLoading) override;
  platform::Coroutine Enter(bool isLoading) override;
  void PreDispose() override;
};

}  // namespace Vantor
