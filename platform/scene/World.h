#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Scene.h"

namespace Vantor::platform {

/// Everything the scene graph holds: the objects, the loaded scenes, the components in creation order,
/// and the deferred destroys. The engine drives its passes; game code uses SceneObject and SceneManager.
class World {
 public:
  static World& Get() {
    static World instance;
    return instance;
  }

  /// One pass of a frame hook over the live components in creation order. Components added during the
  /// pass wait for the next pass; ones destroyed during it are skipped.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  /// Carries out the destroys requested during the frame (and any they request in turn).
  void FlushDestroys();
  /// Frees the memory of destroyed objects; called by the engine at the end of each frame.
  void ReleaseDestroyed();
  /// Destroys every object and scene at once and frees them (engine shutdown, test teardown).
  void Reset();

  /// Calls `f` inside the engine's catch: an exception is logged at the exception level and swallowed.
  template <typename F>
  static void Guard(F&& f) {
    try {
      f();
    } catch (const std::exception& error) {
      Log::Exception(error);
    } catch (...) {
      Log::Exception("unknown exception in a hook");
    }
  }

  /// The live components in creation order (null slots for removed ones until the end of the frame).
  const std::vector<Component*>& components() const { return components_; }
  size_t objectCount() const { return owned_.size(); }

  // Used by the scene classes.
  struct SceneData {
    int32_t handle = 0;
    std::string name;
    std::vector<SceneObject*> roots;
    bool keptAcrossLoads = false;
  };
  SceneObject* NewObject(std::string name, SceneData* scene, bool rect);
  /// The same named with a lasting text (Object::LastingName's): the name is not copied.
  SceneObject* NewObject(const std::string* lastingName, SceneData* scene, bool rect);
  SceneData* FindScene(int32_t handle);
  SceneData* ActiveScene();
  SceneData* KeptScene();
  SceneData* NewScene(std::string name);
  std::vector<SceneData*> LoadedScenes(bool includeKept);
  bool SetActiveScene(int32_t handle);
  void RemoveScene(int32_t handle);
  void DetachFromScene(SceneObject* object);
  void AttachToScene(SceneObject* object, SceneData* scene, int32_t index = -1);

  void RegisterComponent(Component* component);
  /// Brings components in line with their object's state: Awake, OnEnable, OnDisable as needed.
  void RefreshComponent(Component* component);
  /// Recomputes active-in-hierarchy below `object` and runs the enable and disable hooks that follow.
  void RefreshTree(SceneObject* object);
  /// While building a tree (templates, copies) no hooks run; the outermost end refreshes the built roots.
  void BeginBuild() { ++building_; }
  void EndBuild(const std::vector<SceneObject*>& roots);
  /// The same for one root (null: none).
  void EndBuild(SceneObject* root);
  bool building() const { return building_ > 0; }

  void RequestDestroy(Object* object);
  void DestroyNow(Object* object);

 private:
  // Out of line: the members are made and ended where the scene classes are complete.
  World();
  ~World();
  void DestroyObjectNow(SceneObject* object);
  /// Takes the object out of the owned list (null when it is not there).
  std::unique_ptr<SceneObject> Disown(SceneObject* object);
  void DestroyComponentNow(Component* component);
  SceneData* DefaultScene();
  template <typename Hook>
  void RunPass(size_t pass, Hook hook);

  // Every object not yet destroyed; each knows its slot (SceneObject::ownedIndex_), no order is kept.
  std::vector<std::unique_ptr<SceneObject>> owned_;
  std::vector<std::unique_ptr<SceneData>> scenes_;  // load order
  int32_t activeScene_ = 0;
  int32_t keptScene_ = 0;
  int32_t nextSceneHandle_ = 1;
  std::vector<Component*> components_;
  size_t liveSlots_ = 0;
  // For each per-frame pass (fixed, update, late), the components that may need it, by creation order: a
  // component joins when it is live and started, and leaves when a pass finds it no longer live or its hook
  // the base's. A slot left empty keeps its sequence, so the list stays sorted for the search of a join.
  struct PassEntry {
    uint64_t sequence;
    Component* component;
  };
  struct PassList {
    std::vector<PassEntry> entries;
    size_t cursor = 0;  // slot being run while the pass runs
    bool running = false;
    bool holes = false;
  };
  /// Puts a live, started component in the lists of the passes it may need.
  void ListForPasses(Component* component);
  PassList passes_[3];
  uint64_t nextSequence_ = 1;
  std::vector<Component*> pendingStart_;
  SceneObject* MakeObject(SceneData* scene, bool rect);

  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<Ref<Object>> spareDestroy_;  // the last flushed batch's list, empty, for the next flush
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int32_t building_ = 0;

  friend class SceneManager;
};

}  // namespace Vantor::platform
