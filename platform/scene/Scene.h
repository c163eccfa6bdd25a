#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Fwd.h"

namespace Vantor::platform {

enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

/// A handle to a loaded (or once loaded) scene. Cheap to copy; reads as invalid once the scene is unloaded.
class Scene {
 public:
  Scene() = default;
  explicit Scene(int32_t handle) : handle_(handle) {}

  int32_t handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const { return IsValid(); }
  const std::string& name() const;
  size_t rootCount() const;
  /// The root objects in their order.
  std::vector<SceneObject*> GetRootGameObjects() const;
  bool operator==(const Scene& o) const = default;

 private:
  int32_t handle_ = 0;
};

/// Scene loads. A scene document is JSON: {"name": "Level", "objects": [<object>, ...]}, each object in
/// the template form (see Template). Loads complete when the call returns: the new objects are awake and
/// enabled, and start before the next update. A single load first destroys every object of the loaded scenes
/// except those kept by DontDestroyOnLoad (their hooks run at once, their memory goes at the end of the frame).
class SceneManager {
 public:
  /// Where named scene documents come from (the asset layer installs one); none by default.
  using SceneSource = std::function<std::optional<nlohmann::json>(const std::string& name)>;
  using SceneLoadedListener = std::function<void(Scene scene, LoadSceneMode mode)>;

  static void SetSceneSource(SceneSource source);
  /// Loads a named scene through the source; logs an error and gives an invalid scene when there is none.
  static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads a scene from its document; a broken document is logged and gives an invalid scene.
  static Scene LoadSceneFromDocument(const nlohmann::json& document, LoadSceneMode mode = LoadSceneMode::Single);
  /// A new empty scene, loaded additively.
  static Scene CreateScene(const std::string& name);
  /// Destroys the scene's objects at once and unloads it. Gives false for an invalid scene or the last scene.
  static bool UnloadScene(Scene scene);

  static Scene GetActiveScene();
  /// New objects go to the active scene.
  static bool SetActiveScene(Scene scene);
  /// The loaded scenes, not counting the one that holds the objects kept across loads.
  static int32_t sceneCount();
  static Scene GetSceneAt(int32_t index);
  static Scene GetSceneByName(std::string_view name);
  /// Moves a root object to another scene.
  static void MoveGameObjectToScene(SceneObject* object, Scene scene);

  /// Called after each load; returns a key for RemoveSceneLoadedListener.
  static int32_t AddSceneLoadedListener(SceneLoadedListener listener);
  static void RemoveSceneLoadedListener(int32_t key);
};

}  // namespace Vantor::platform
