#pragma once

#include <array>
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
  /// The same made straight under `parent` (a plain transform), as if it had been made in the scene and then
  /// hung under the parent with its local placement kept while a tree is built. With a spare (a freed object
  /// off a shelf) the object is that one come to life again: the ids are drawn as for a new one.
  SceneObject* NewObject(const std::string* lastingName, SceneData* scene, Transform* parent,
                         std::unique_ptr<SceneObject> spare);

  // ---- shelves of spare trees ----
  // A template whose copies are plain trees (no components but the transforms, no rect transforms) keeps the
  // freed trees of its copies on a shelf: a copy then takes a spare's memory instead of making new objects.
  // A tree goes to its shelf when it is freed with the shape it was made with (the same objects, names and
  // children; components a copy got after it was made are freed as before); whatever else it had, it is freed.
  static constexpr size_t kMaxSpareNodes = 8;
  /// The shape of the trees a shelf takes, in pre-order: each object's lasting name and number of children.
  struct ShelfShape {
    std::vector<const std::string*> names;
    std::vector<uint32_t> childCounts;
  };
  /// Opens a shelf (its number, never 0 and never given twice).
  static uint32_t OpenShelf(ShelfShape shape);
  /// Frees the shelf's spares; trees of the shelf freed later are freed as before.
  static void CloseShelf(uint32_t shelf);
  /// How many spare trees the shelf holds.
  static size_t SpareCount(uint32_t shelf);
  /// A spare tree off the shelf, its objects in pre-order; empty when the shelf has none.
  struct SpareTree {
    std::array<std::unique_ptr<SceneObject>, kMaxSpareNodes> objects;
    size_t count = 0;
    size_t next = 0;
    /// The next object in pre-order (null past the last).
    std::unique_ptr<SceneObject> Next();
  };
  static void TakeSpare(uint32_t shelf, SpareTree& out);
  /// A copy of a bare tree (the template gives its objects no placement, tag, layer or active state of their
  /// own) made from a spare of the shelf: the spare comes to life again in place, its links kept, exactly as
  /// the template's build would have made it (the ids in the build's order, the same names, links, change
  /// stamps and states), a root of `scene`. Null, with nothing done, when the shelf has no spare.
  SceneObject* ReviveSpareCopy(uint32_t shelf, SceneData* scene);
  /// The tree under `root` (a copy of the shelf's shape) goes to the shelf when it is freed.
  static void MarkForShelf(SceneObject* root, uint32_t shelf);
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
  /// The same for a root whose tree has no components but its transforms: the build left nothing to refresh
  /// (test builds check that the refresh would change nothing).
  void EndBuildOfPlainTree(SceneObject* root);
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
  /// A new object (or the spare come to life again), owned, and with `attach` a root of the scene (null: the
  /// active one).
  SceneObject* MakeObject(SceneData* scene, bool rect, std::unique_ptr<SceneObject> spare, bool attach);
  /// A freed object of a shelf as a new one reads (its name set apart): no parent, no children, placement at
  /// rest, fresh ids.
  static void Revive(SceneObject* object);
  /// Revive without the links: the object keeps its parent and children.
  static void ReviveKeepingLinks(SceneObject* object);
  /// Frees the dead objects, in order, but the trees that go to their shelves.
  void FreeOrShelveDead();
  /// Whether the freed tree under `root` has the shelf's shape, every object of it among the dead (destroyed
  /// with their hooks) and no transform with messages; lists its objects in pre-order.
  static bool HasShelfShape(SceneObject* root, const ShelfShape& shape,
                            const std::vector<std::unique_ptr<SceneObject>>& dead,
                            std::array<SceneObject*, kMaxSpareNodes>& order);

  std::vector<Ref<Object>> pendingDestroy_;
  std::vector<Ref<Object>> spareDestroy_;  // the last flushed batch's list, empty, for the next flush
  std::vector<std::unique_ptr<SceneObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  int32_t building_ = 0;

  friend class SceneManager;
};

}  // namespace Vantor::platform
