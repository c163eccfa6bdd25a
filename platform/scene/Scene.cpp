/*
 * Implements scene handles and the loading, unloading and look-up of scenes on top of World, which
 * owns the scene data. A Scene holds just a number and asks World for the data on each call, so a
 * stale handle reads as empty instead of pointing at freed data. Named loads fetch a document from
 * the installed source and then take the same path as direct document loads: check, clear if
 * single, build, tell the listeners. The source and the listeners live in one static state object.
 */
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace Vantor::platform {
namespace {

struct SceneManagerState {
  SceneManager::SceneSource source;
  std::vector<std::pair<int32_t, SceneManager::SceneLoadedListener>> listeners;
  // Keys start at 1 and are not reused when a listener is removed.
  int32_t nextKey = 1;
};

SceneManagerState& state() {
  static SceneManagerState instance;
  return instance;
}

// Gives name() something lasting to refer to when the handle finds no scene.
const std::string& EmptyName() {
  static const std::string empty;
  return empty;
}

}  // namespace

bool Scene::IsValid() const { return handle_ != 0 && World::Get().FindScene(handle_) != nullptr; }

const std::string& Scene::name() const {
  World::SceneData* data = World::Get().FindScene(handle_);
  return data != nullptr ? data->name : EmptyName();
}

size_t Scene::rootCount() const {
  World::SceneData* data = World::Get().FindScene(handle_);
  return data != nullptr ? data->roots.size() : 0;
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
  World::SceneData* data = World::Get().FindScene(handle_);
  return data != nullptr ? data->roots : std::vector<SceneObject*>{};
}

void SceneManager::SetSceneSource(SceneSource source) { state().source = std::move(source); }

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  std::optional<nlohmann::json> document;
  // The optional stays empty when no source is set or the source has no such scene; both end in
  // the error below.
  if (state().source) World::Guard([&] { document = state().source(name); });
  if (!document) {
    Log::Error(
        Format("Scene '{0}' couldn't be loaded because it has not been added to the build settings or the "
               "AssetBundle has not been loaded.",
               name));
    return Scene();
  }
  // A name in the document wins. Without one, LoadScene("Level2") names the scene "Level2" and not
  // "Untitled".
  if (document->is_object() && !document->contains("name")) (*document)["name"] = name;
  return LoadSceneFromDocument(*document, mode);
}

Scene SceneManager::LoadSceneFromDocument(const nlohmann::json& document, LoadSceneMode mode) {
  if (!document.is_object()) {
    Log::Error("Scene document is not a JSON object; nothing loaded");
    return Scene();
  }
  std::string name = "Untitled";
  if (auto it = document.find("name"); it != document.end() && it->is_string()) name = it->get<std::string>();
  auto objects = document.find("objects");
  // Both shape checks come before any scene is removed, so a document they reject leaves the
  // loaded scenes as they were. A missing "objects" is allowed and gives an empty scene.
  if (objects != document.end() && !objects->is_array()) {
    Log::Error(Format("Scene '{0}': 'objects' is not an array; nothing loaded", name));
    return Scene();
  }
  World& world = World::Get();
  if (mode == LoadSceneMode::Single) {
    for (World::SceneData* loaded : world.LoadedScenes(false)) world.RemoveScene(loaded->handle);
  }
  World::SceneData* data = world.NewScene(name);
  Scene scene(data->handle);
  // An additive load leaves the active scene alone.
  if (mode == LoadSceneMode::Single) world.SetActiveScene(data->handle);
  if (objects != document.end()) {
    world.BeginBuild();
    std::vector<SceneObject*> roots;
    for (const nlohmann::json& object : *objects) {
      SceneObject* root = Template::Build(object, scene, nullptr, "Scene '" + name + "'");
      // An object that could not be built is skipped and the rest still load.
      if (root != nullptr) roots.push_back(root);
    }
    // The roots are handed over together once all of them are built, so the whole document stays
    // within one build.
    world.EndBuild(roots);
  }
  // Works on a copy because a listener may add or remove listeners while it runs. One added now
  // first hears of the next load; one removed now may still be called in this round.
  auto listeners = state().listeners;
  for (auto& entry : listeners) World::Guard([&] { entry.second(scene, mode); });
  return scene;
}

Scene SceneManager::CreateScene(const std::string& name) { return Scene(World::Get().NewScene(name)->handle); }

bool SceneManager::UnloadScene(Scene scene) {
  World& world = World::Get();
  World::SceneData* data = world.FindScene(scene.handle());
  // The scene of kept objects cannot be unloaded through this call.
  if (data == nullptr || data->keptAcrossLoads) return false;
  // The kept scene is left out of this count, so it does not stand in for the last ordinary scene.
  if (world.LoadedScenes(false).size() <= 1) {
    Log::Warning(Format("Unloading the last loaded scene '{0}' is not supported", data->name));
    return false;
  }
  world.RemoveScene(scene.handle());
  return true;
}

Scene SceneManager::GetActiveScene() { return Scene(World::Get().ActiveScene()->handle); }

bool SceneManager::SetActiveScene(Scene scene) { return World::Get().SetActiveScene(scene.handle()); }

int32_t SceneManager::sceneCount() { return static_cast<int32_t>(World::Get().LoadedScenes(false).size()); }

Scene SceneManager::GetSceneAt(int32_t index) {
  auto scenes = World::Get().LoadedScenes(false);
  // An index out of range gives the default handle 0, which IsValid rejects.
  if (index < 0 || index >= static_cast<int32_t>(scenes.size())) return Scene();
  return Scene(scenes[static_cast<size_t>(index)]->handle);
}

// When several scenes share a name, the first in load list order is returned.
Scene SceneManager::GetSceneByName(std::string_view name) {
  for (World::SceneData* s : World::Get().LoadedScenes(false))
    if (s->name == name) return Scene(s->handle);
  return Scene();
}

void SceneManager::MoveGameObjectToScene(SceneObject* object, Scene scene) {
  World& world = World::Get();
  World::SceneData* data = world.FindScene(scene.handle());
  // Only roots move, since a child belongs to the scene of its root; null, an unloaded scene or a
  // child makes this a no-op.
  if (object == nullptr || data == nullptr || object->transform().parent() != nullptr) return;
  // Detaching goes first, while the object still belongs to its old scene.
  world.DetachFromScene(object);
  world.AttachToScene(object, data);
}

int32_t SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
  int32_t key = state().nextKey++;
  state().listeners.emplace_back(key, std::move(listener));
  return key;
}

void SceneManager::RemoveSceneLoadedListener(int32_t key) {
  // An unknown key removes nothing.
  std::erase_if(state().listeners, [key](auto& entry) { return entry.first == key; });
}

}  // namespace Vantor::platform
