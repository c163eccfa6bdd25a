#include "platform/scene/World.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <span>
#include <typeinfo>

#include "platform/core/Format.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

World::World() = default;
World::~World() = default;

// ---- objects and scenes ----

SceneObject* World::NewObject(std::string name, SceneData* scene, bool rect) {
  SceneObject* raw = MakeObject(scene, rect, nullptr, true);
  raw->Object::set_name(std::move(name));
  return raw;
}

SceneObject* World::NewObject(const std::string* lastingName, SceneData* scene, bool rect) {
  SceneObject* raw = MakeObject(scene, rect, nullptr, true);
  raw->Object::set_lastingName(*lastingName);
  return raw;
}

SceneObject* World::NewObject(const std::string* lastingName, SceneData* scene, Transform* parent,
                             std::unique_ptr<SceneObject> spare) {
  if (parent == nullptr) {
    SceneObject* raw = MakeObject(scene, false, std::move(spare), true);
    raw->Object::set_lastingName(*lastingName);
    return raw;
  }
  // Made in the scene and hung under the parent at once, this is what is left of it: not a root, the scene's
  // handle, the parent's last child, a change stamp, and active in the hierarchy as its parent.
  SceneObject* raw = MakeObject(nullptr, false, std::move(spare), false);
  raw->Object::set_lastingName(*lastingName);
  raw->sceneHandle_ = (scene != nullptr ? scene : ActiveScene())->handle;
  Transform& t = *raw->transform_;
  t.parent_ = parent;
  t.Touch();
  parent->children_.push_back(&t);
  raw->activeInHierarchy_ = raw->activeSelf_ && parent->sceneObject().activeInHierarchy_;
  return raw;
}

SceneObject* World::MakeObject(SceneData* scene, bool rect, std::unique_ptr<SceneObject> spare, bool attach) {
  std::unique_ptr<SceneObject> object;
  SceneObject* raw = nullptr;
  if (spare) {
    // The scene object's id first, then its transform's, as a new object draws them.
    object = std::move(spare);
    raw = object.get();
    Revive(raw);
  } else {
    object.reset(new SceneObject());
    raw = object.get();
    std::unique_ptr<Transform> transform = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    transform->object_ = raw;
    transform->isTransform_ = true;
    transform->awoken_ = true;
    transform->FollowObjectName();
    raw->transform_ = transform.get();
    // Room for the transform and a few components in one allocation.
    raw->components_.reserve(4);
    raw->components_.push_back(std::move(transform));
  }
  raw->ownedIndex_ = owned_.size();
  owned_.push_back(std::move(object));
  if (attach) AttachToScene(raw, scene != nullptr ? scene : ActiveScene());
  return raw;
}

void World::Revive(SceneObject* o) {
  ReviveKeepingLinks(o);
  Transform& t = *o->transform_;
  t.parent_ = nullptr;
  t.children_.clear();
}

void World::ReviveKeepingLinks(SceneObject* o) {
  o->Revive();
  // The plain tag's eight bytes compared in place (most spares come back untagged).
  if (o->tag_.size() != 8 || std::memcmp(o->tag_.data(), "Untagged", 8) != 0) o->tag_ = "Untagged";
  o->layer_ = 0;
  o->sceneHandle_ = 0;
  o->activeSelf_ = true;
  o->activeInHierarchy_ = true;
  o->destroyRequested_ = false;
  o->destroying_ = false;
  o->spareShelf_ = 0;
  // The shelf took the tree with its transform alone (a plain one, no messages).
  assert(o->components_.size() == 1 && o->components_[0].get() == o->transform_);
  Transform& t = *o->transform_;
  assert(typeid(t) == typeid(Transform) && t.messages_.empty() && t.factory_ == nullptr);
  t.Revive();
  t.FollowObjectName();
  t.worldIndex_ = -1;
  t.sequence_ = 0;
  t.enabled_ = true;
  t.awoken_ = true;
  t.live_ = false;
  t.started_ = false;
  t.startQueued_ = false;
  t.destroyRequested_ = false;
  t.dead_ = false;
  t.baseHooks_ = 0;
  t.listedPasses_ = 0;
  t.changeStamp_ = 0;
  t.localPosition_ = Vector3();
  t.localRotation_ = Quaternion();
  t.localScale_ = Vector3::one();
}

std::unique_ptr<SceneObject> World::Disown(SceneObject* object) {
  const size_t at = object->ownedIndex_;
  if (at >= owned_.size() || owned_[at].get() != object) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(owned_[at]);
  // The last one takes the freed slot.
  if (at + 1 != owned_.size()) {
    owned_[at] = std::move(owned_.back());
    owned_[at]->ownedIndex_ = at;
  }
  owned_.pop_back();
  object->ownedIndex_ = SIZE_MAX;
  return out;
}

World::SceneData* World::FindScene(int32_t handle) {
  for (auto& s : scenes_)
    if (s->handle == handle) return s.get();
  return nullptr;
}

World::SceneData* World::NewScene(std::string name) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = nextSceneHandle_++;
  scene->name = std::move(name);
  SceneData* raw = scene.get();
  scenes_.push_back(std::move(scene));
  return raw;
}

World::SceneData* World::ActiveScene() {
  SceneData* active = FindScene(activeScene_);
  if (active != nullptr) return active;
  for (auto& s : scenes_) {
    if (!s->keptAcrossLoads) {
      activeScene_ = s->handle;
      return s.get();
    }
  }
  SceneData* fresh = NewScene("Main");
  activeScene_ = fresh->handle;
  return fresh;
}

World::SceneData* World::KeptScene() {
  SceneData* kept = FindScene(keptScene_);
  if (kept != nullptr) return kept;
  kept = NewScene("DontDestroyOnLoad");
  kept->keptAcrossLoads = true;
  keptScene_ = kept->handle;
  return kept;
}

std::vector<World::SceneData*> World::LoadedScenes(bool includeKept) {
  std::vector<SceneData*> out;
  for (auto& s : scenes_)
    if (includeKept || !s->keptAcrossLoads) out.push_back(s.get());
  return out;
}

bool World::SetActiveScene(int32_t handle) {
  SceneData* scene = FindScene(handle);
  if (scene == nullptr || scene->keptAcrossLoads) return false;
  activeScene_ = handle;
  return true;
}

void World::RemoveScene(int32_t handle) {
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->handle == handle; });
  if (it == scenes_.end()) return;
  std::vector<SceneObject*> roots = (*it)->roots;
  for (SceneObject* root : roots) DestroyObjectNow(root);
  it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->handle == handle; });
  if (it != scenes_.end()) scenes_.erase(it);
  if (activeScene_ == handle) activeScene_ = 0;
  if (keptScene_ == handle) keptScene_ = 0;
}

void World::DetachFromScene(SceneObject* object) {
  SceneData* scene = FindScene(object->sceneHandle_);
  if (scene == nullptr) return;
  auto it = std::find(scene->roots.begin(), scene->roots.end(), object);
  if (it != scene->roots.end()) scene->roots.erase(it);
}

void World::AttachToScene(SceneObject* object, SceneData* scene, int32_t index) {
  object->sceneHandle_ = scene->handle;
  if (index < 0 || index >= static_cast<int32_t>(scene->roots.size()))
    scene->roots.push_back(object);
  else
    scene->roots.insert(scene->roots.begin() + index, object);
}

// ---- shelves of spare trees ----

namespace {

struct Shelf {
  World::ShelfShape shape;
  // The spare trees, each its objects in pre-order, one after the other.
  std::vector<std::unique_ptr<SceneObject>> spares;
  bool open = true;
};

// A shelf holds at most this many trees (a board's pieces and a few more); later ones are freed.
constexpr size_t kMaxSparesOnShelf = 256;

// Never destroyed: templates (which close their shelves) may end after the world's statics would have. Made
// with the first shelf.
std::vector<Shelf>* shelves = nullptr;

Shelf* OpenShelfAt(uint32_t shelf) {
  if (shelves == nullptr || shelf == 0 || shelf > shelves->size()) return nullptr;
  Shelf& s = (*shelves)[shelf - 1];
  return s.open ? &s : nullptr;
}

// The roots shelved while the dead are freed, by their place in the list of the dead (kept between frees, so
// that freeing costs no allocation once it has grown; never destroyed, as the shelves).
struct ShelvedRoot {
  size_t at;
  SceneObject* root;
};
std::vector<ShelvedRoot>& ShelvedRoots() {
  static auto* roots = new std::vector<ShelvedRoot>();
  return *roots;
}

}  // namespace

uint32_t World::OpenShelf(ShelfShape shape) {
  assert(!shape.names.empty() && shape.names.size() <= kMaxSpareNodes && shape.names.size() == shape.childCounts.size());
  if (shelves == nullptr) shelves = new std::vector<Shelf>();
  shelves->push_back(Shelf{std::move(shape), {}, true});
  return static_cast<uint32_t>(shelves->size());
}

void World::CloseShelf(uint32_t shelf) {
  if (Shelf* s = OpenShelfAt(shelf)) {
    s->open = false;
    std::vector<std::unique_ptr<SceneObject>> spares = std::move(s->spares);
    s->spares.clear();
  }
}

size_t World::SpareCount(uint32_t shelf) {
  const Shelf* s = OpenShelfAt(shelf);
  return s != nullptr ? s->spares.size() / s->shape.names.size() : 0;
}

std::unique_ptr<SceneObject> World::SpareTree::Next() {
  return next < count ? std::move(objects[next++]) : nullptr;
}

void World::TakeSpare(uint32_t shelf, SpareTree& out) {
  out.count = 0;
  out.next = 0;
  Shelf* s = OpenShelfAt(shelf);
  const size_t nodes = s != nullptr ? s->shape.names.size() : 0;
  if (nodes == 0 || s->spares.size() < nodes) return;
  const size_t first = s->spares.size() - nodes;
  for (size_t k = 0; k < nodes; ++k) out.objects[k] = std::move(s->spares[first + k]);
  s->spares.resize(first);
  out.count = nodes;
}

SceneObject* World::ReviveSpareCopy(uint32_t shelf, SceneData* scene) {
  Shelf* s = OpenShelfAt(shelf);
  const size_t nodes = s != nullptr ? s->shape.names.size() : 0;
  if (nodes == 0 || s->spares.size() < nodes) return nullptr;
  // The spare's objects lie in pre-order, linked as its shape says (HasShelfShape checked every link): each
  // comes to life where it stands, in the order the build makes them. The build makes the root in the scene
  // and hangs each other object under its parent at once, stamping its transform.
  const size_t first = s->spares.size() - nodes;
  SceneData* const home = scene != nullptr ? scene : ActiveScene();
  SceneObject* root = nullptr;
  for (size_t k = 0; k < nodes; ++k) {
    std::unique_ptr<SceneObject>& slot = s->spares[first + k];
    SceneObject* raw = slot.get();
    ReviveKeepingLinks(raw);
    raw->ownedIndex_ = owned_.size();
    owned_.push_back(std::move(slot));
    raw->Object::set_lastingName(*s->shape.names[k]);
    if (k == 0) {
      root = raw;
      // Freed with a parent of its own (a board freed with its pieces), the root still names it.
      raw->transform_->parent_ = nullptr;
      AttachToScene(raw, home);
    } else {
      raw->sceneHandle_ = home->handle;
      raw->transform_->Touch();
      assert(raw->transform_->parent_ != nullptr && raw->transform_->parent_->sceneObject().IsAlive());
    }
  }
  s->spares.resize(first);
  return root;
}

void World::MarkForShelf(SceneObject* root, uint32_t shelf) {
  if (root != nullptr) root->spareShelf_ = shelf;
}

bool World::HasShelfShape(SceneObject* root, const ShelfShape& shape,
                          const std::vector<std::unique_ptr<SceneObject>>& dead,
                          std::array<SceneObject*, kMaxSpareNodes>& order) {
  size_t at = 0;
  auto visit = [&](auto& self, SceneObject* o) -> bool {
    if (at >= shape.names.size()) return false;
    const size_t k = at++;
    order[k] = o;
    if (o->ownedIndex_ >= dead.size() || dead[o->ownedIndex_].get() != o) return false;
    if (o->lastingName() != shape.names[k]) return false;
    // A transform's messages are not carried into a new life.
    if (!o->transform_->messages_.empty()) return false;
    // The root may have components a copy got after it was made; the others only their transform.
    if (k != 0 && o->componentCount() != 1) return false;
    const Transform& t = o->transform();
    if (typeid(t) != typeid(Transform) || t.children().size() != shape.childCounts[k]) return false;
    for (Transform* child : t.children())
      if (!self(self, &child->sceneObject())) return false;
    return true;
  };
  return visit(visit, root) && at == shape.names.size();
}

void World::FreeOrShelveDead() {
  // First the trees that go to their shelves: each goes whole, in pre-order, and its root's place in the list
  // is kept. Only the roots' components a copy got after it was made are freed with a side effect, and those
  // are freed below where the root would have freed them; the rest is freed in order as before.
  std::array<SceneObject*, kMaxSpareNodes> order{};
  std::vector<ShelvedRoot>& shelvedRoots = ShelvedRoots();
  shelvedRoots.clear();
  for (size_t i = 0; i < deadObjects_.size(); ++i) {
    SceneObject* root = deadObjects_[i].get();
    if (root == nullptr || root->spareShelf_ == 0) continue;
    Shelf* shelf = OpenShelfAt(root->spareShelf_);
    if (shelf == nullptr || shelf->spares.size() >= kMaxSparesOnShelf * shelf->shape.names.size() ||
        !HasShelfShape(root, shelf->shape, deadObjects_, order))
      continue;
    for (size_t k = 0; k < shelf->shape.names.size(); ++k) {
      SceneObject* member = order[k];
      shelf->spares.push_back(std::move(deadObjects_[member->ownedIndex_]));
      member->ownedIndex_ = SIZE_MAX;
    }
    shelvedRoots.push_back({i, root});
  }
  if (shelvedRoots.empty()) {
    deadObjects_.clear();
    return;
  }
  size_t next = 0;
  for (size_t i = 0; i < deadObjects_.size(); ++i) {
    if (next < shelvedRoots.size() && shelvedRoots[next].at == i) {
      shelvedRoots[next++].root->components_.resize(1);
      continue;
    }
    deadObjects_[i].reset();
  }
  shelvedRoots.clear();
  deadObjects_.clear();
}

// ---- lifecycle ----

void World::RegisterComponent(Component* component) {
  component->worldIndex_ = static_cast<int32_t>(components_.size());
  component->sequence_ = nextSequence_++;
  components_.push_back(component);
  ++liveSlots_;
}

namespace {

// The per-frame hooks found to be the base's, by kind of component. The hooks are virtual and an override does
// not call the base, so every component of a kind shares the answer: a new one joins no pass list it would leave
// at its first pass. Few kinds make and end components in numbers; the last one looked up is asked first.
struct KindHooks {
  const std::type_info* kind;
  uint8_t baseHooks;
};

std::vector<KindHooks>& Kinds() {
  static auto* kinds = new std::vector<KindHooks>();  // never destroyed: components may end while the program exits
  return *kinds;
}

size_t& LastKind() {
  static size_t last = 0;
  return last;
}

uint8_t KnownBaseHooks(const Component& c) {
  const std::type_info* kind = &typeid(c);
  std::vector<KindHooks>& kinds = Kinds();
  size_t& last = LastKind();
  if (last < kinds.size() && kinds[last].kind == kind) return kinds[last].baseHooks;
  for (size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i].kind == kind) {
      last = i;
      return kinds[i].baseHooks;
    }
  return 0;
}

void LearnBaseHook(const Component& c, uint8_t bit) {
  const std::type_info* kind = &typeid(c);
  for (KindHooks& known : Kinds())
    if (known.kind == kind) {
      known.baseHooks |= bit;
      return;
    }
  Kinds().push_back(KindHooks{kind, bit});
}

}  // namespace

void World::ListForPasses(Component* c) {
#ifdef NDEBUG
  // What the passes learnt of its kind (test builds list it as before: its pass checks the kind's answer).
  c->baseHooks_ |= KnownBaseHooks(*c);
#endif
  for (size_t pass = 0; pass < 3; ++pass) {
    const auto bit = static_cast<uint8_t>(1u << pass);
    if ((c->listedPasses_ & bit) != 0 || (c->baseHooks_ & bit) != 0) continue;
    PassList& list = passes_[pass];
    auto at = std::upper_bound(list.entries.begin(), list.entries.end(), c->sequence_,
                               [](uint64_t sequence, const PassEntry& e) { return sequence < e.sequence; });
    const size_t index = static_cast<size_t>(at - list.entries.begin());
    list.entries.insert(at, {c->sequence_, c});
    c->listedPasses_ |= bit;
    // Joined while its pass runs: one behind the running slot waits for the next pass, one ahead runs now.
    if (list.running && index <= list.cursor) ++list.cursor;
  }
}

void World::RefreshComponent(Component* c) {
  if (building_ > 0 || c->dead_ || c->isTransform_) return;
  SceneObject* object = c->object_;
  if (object->destroying_) return;
  if (object->activeInHierarchy_ && !c->awoken_) {
    c->awoken_ = true;
    Guard([&] { c->Awake(); });
    if (c->dead_ || object->destroying_) return;
  }
  bool shouldLive = c->awoken_ && c->enabled_ && object->activeInHierarchy_;
  if (shouldLive && !c->live_) {
    c->live_ = true;
    if (c->started_) ListForPasses(c);
    Guard([&] { c->OnEnable(); });
    if (!c->started_ && !c->startQueued_ && !c->dead_) {
      c->startQueued_ = true;
      pendingStart_.push_back(c);
    }
  } else if (!shouldLive && c->live_) {
    c->live_ = false;
    Guard([&] { c->OnDisable(); });
  }
}

void World::RefreshTree(SceneObject* object) {
  // The order to refresh in, listed before any hook runs; most trees are a few objects, listed on the stack.
  const bool refresh = building_ == 0;
  std::array<SceneObject*, 8> few;
  std::vector<SceneObject*> many;
  size_t count = 0;
  object->VisitTree([&](SceneObject& o) {
    Transform* parent = o.transform().parent();
    o.activeInHierarchy_ = o.activeSelf_ && (parent == nullptr || parent->sceneObject().activeInHierarchy_);
    if (!refresh) return true;
    if (count < few.size()) {
      few[count] = &o;
    } else {
      if (many.empty()) many.assign(few.begin(), few.end());
      many.push_back(&o);
    }
    ++count;
    return true;
  });
  if (!refresh) return;
  SceneObject* const* order = count <= few.size() ? few.data() : many.data();
  for (size_t k = 0; k < count; ++k) {
    SceneObject* o = order[k];
    if (!o->IsAlive() || o->destroying_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(o->components_[i].get());
  }
}

void World::EndBuild(const std::vector<SceneObject*>& roots) {
  if (--building_ > 0) return;
  for (SceneObject* root : roots)
    if (root->IsAlive()) RefreshTree(root);
}

void World::EndBuild(SceneObject* root) {
  if (--building_ > 0) return;
  if (root != nullptr && root->IsAlive()) RefreshTree(root);
}

void World::EndBuildOfPlainTree(SceneObject* root) {
  if (--building_ > 0 || root == nullptr) return;
#ifndef NDEBUG
  // What the refresh would find: the active states the build computed, and no component but the transforms.
  root->VisitTree([](SceneObject& o) {
    const Transform* parent = o.transform().parent();
    assert(o.activeInHierarchy_ == (o.activeSelf_ && (parent == nullptr || parent->sceneObject().activeInHierarchy_)));
    assert(o.components_.size() == 1);
    return true;
  });
#endif
}

void World::RunStarts() {
  if (pendingStart_.empty()) return;  // most frames start nothing
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (c->dead_) continue;
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue;
    c->started_ = true;
    ListForPasses(c);
    Guard([&] { c->Start(); });
  }
  pendingStart_.clear();
}

template <typename Hook>
void World::RunPass(size_t pass, Hook hook) {
  PassList& list = passes_[pass];
  if (list.running) return;
  const auto bit = static_cast<uint8_t>(1u << pass);
  list.running = true;
  // Components added during the pass start in a later frame; a destroyed one stays in memory until the
  // frame's end, no longer live.
  for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor) {
    Component* c = list.entries[list.cursor].component;
    if (c == nullptr) continue;
    if (c->live_ && c->started_) {
      Guard([&] { hook(c); });
      // The hook may have put others in the list: the cursor still names this component's slot.
      if ((c->baseHooks_ & bit) == 0) {
        assert((KnownBaseHooks(*c) & bit) == 0);  // an override in a kind whose hook was found the base's
        continue;
      }
      LearnBaseHook(*c, bit);
    }
    c->listedPasses_ &= static_cast<uint8_t>(~bit);
    list.entries[list.cursor].component = nullptr;
    list.holes = true;
  }
  list.running = false;
  if (list.holes) {
    std::erase_if(list.entries, [](const PassEntry& e) { return e.component == nullptr; });
    list.holes = false;
  }
}

void World::RunFixedUpdates() {
  RunPass(0, [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdates() {
  RunPass(1, [](Component* c) { c->Update(); });
}
void World::RunLateUpdates() {
  RunPass(2, [](Component* c) { c->LateUpdate(); });
}

void World::SendApplicationPause(bool paused) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c != nullptr && c->live_) Guard([&] { c->OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c != nullptr && c->live_) Guard([&] { c->OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = components_[i]; c != nullptr && c->live_) Guard([&] { c->OnApplicationQuit(); });
}

// ---- destroy ----

namespace {

// The object as a scene object or a component by its kind, which the constructors set (checked against the
// casts in test builds).
SceneObject* AsSceneObject(Object* object) {
  SceneObject* o = object->kind() == Object::Kind::SceneObject ? static_cast<SceneObject*>(object) : nullptr;
  assert(o == dynamic_cast<SceneObject*>(object));
  return o;
}

Component* AsComponent(Object* object) {
  Component* c = object->kind() == Object::Kind::Component ? static_cast<Component*>(object) : nullptr;
  assert(c == dynamic_cast<Component*>(object));
  return c;
}

}  // namespace

void World::RequestDestroy(Object* object) {
  if (auto* o = AsSceneObject(object)) {
    if (o->destroyRequested_) return;
    o->VisitTree([](SceneObject& child) {
      child.destroyRequested_ = true;
      return true;
    });
  } else if (auto* c = AsComponent(object)) {
    if (c->destroyRequested_) return;
    c->destroyRequested_ = true;
  }
  pendingDestroy_.emplace_back(object);
}

void World::DestroyNow(Object* object) {
  if (auto* o = AsSceneObject(object))
    DestroyObjectNow(o);
  else if (auto* c = AsComponent(object))
    DestroyComponentNow(c);
  else
    Log::Error(Format("Destroy: '{0}' is neither a scene object nor a component", object->name()));
}

void World::FlushDestroys() {
  if (pendingDestroy_.empty()) return;  // most frames end nothing
  // The flush out of line, so that a frame with nothing to end pays only the test.
  [this]() __attribute__((noinline)) {
    // Destroy hooks may ask for more destroys; carry those out in the same flush. The batch's list is kept for
    // the next flush, so asking for a destroy costs no allocation once the list has grown.
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
      std::vector<Ref<Object>> batch = std::move(spareDestroy_);
      batch.clear();
      batch.swap(pendingDestroy_);
      for (const Ref<Object>& ref : batch)
        if (Object* o = ref.get()) DestroyNow(o);
      batch.clear();
      spareDestroy_ = std::move(batch);
    }
  }();
}

void World::DestroyObjectNow(SceneObject* object) {
  if (!object->IsAlive() || object->destroying_) return;
  // Children first; most trees are a few objects, listed on the stack.
  std::array<SceneObject*, 8> few;
  std::vector<SceneObject*> many;
  size_t count = 0;
  auto collect = [&](auto& self, SceneObject* o) -> void {
    for (Transform* child : o->transform().children()) self(self, &child->sceneObject());
    if (count < few.size()) {
      few[count] = o;
    } else {
      if (many.empty()) many.assign(few.begin(), few.end());
      many.push_back(o);
    }
    ++count;
  };
  collect(collect, object);
  const std::span<SceneObject* const> order(count <= few.size() ? few.data() : many.data(), count);
  for (SceneObject* o : order) {
    o->destroying_ = true;
    o->destroyRequested_ = true;
  }
  for (SceneObject* o : order) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->live_) {
        c->live_ = false;
        Guard([&] { c->OnDisable(); });
      }
    }
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_ && !c->dead_ && !c->isTransform_) Guard([&] { c->OnDestroy(); });
    }
  }
  Transform& t = object->transform();
  if (t.parent_ != nullptr) {
    auto& siblings = t.parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
    t.parent_ = nullptr;
  } else {
    DetachFromScene(object);
  }
  for (SceneObject* o : order) {
    for (auto& c : o->components_) {
      c->dead_ = true;
      c->destroyRequested_ = true;
      if (c->worldIndex_ >= 0 && components_[static_cast<size_t>(c->worldIndex_)] == c.get()) {
        components_[static_cast<size_t>(c->worldIndex_)] = nullptr;
        --liveSlots_;
      }
      c->Kill();
    }
    o->Kill();
    if (std::unique_ptr<SceneObject> owned = Disown(o)) {
      o->ownedIndex_ = deadObjects_.size();
      deadObjects_.push_back(std::move(owned));
    }
  }
}

void World::DestroyComponentNow(Component* c) {
  if (c->dead_) return;
  if (c->isTransform_) {
    Log::Error(
        Format("Can't destroy Transform component of '{0}'. If you want to destroy the game object, "
               "please call 'Destroy' on the game object instead.",
               c->sceneObject().name()));
    return;
  }
  c->destroyRequested_ = true;
  if (c->live_) {
    c->live_ = false;
    Guard([&] { c->OnDisable(); });
  }
  if (c->awoken_) Guard([&] { c->OnDestroy(); });
  if (c->dead_) return;
  c->dead_ = true;
  // Off its object, the component keeps the name it has now.
  c->Object::set_name(c->name());
  if (c->worldIndex_ >= 0 && components_[static_cast<size_t>(c->worldIndex_)] == c) {
    components_[static_cast<size_t>(c->worldIndex_)] = nullptr;
    --liveSlots_;
  }
  c->Kill();
  auto& list = c->object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) {
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
  }
}

void World::ReleaseDestroyed() {
  // A frame that ended nothing and left no start waiting has nothing to free or tidy; the rest is out of line,
  // so that such a frame pays only the test.
  if (liveSlots_ == components_.size() && deadComponents_.empty() && deadObjects_.empty() && pendingStart_.empty())
    return;
  [this]() __attribute__((noinline)) {
    if (liveSlots_ != components_.size()) {
      // The slots before the first freed one stay where they are, with the places they hold.
      size_t out = 0;
      while (out < components_.size() && components_[out] != nullptr) {
        assert(components_[out]->worldIndex_ == static_cast<int32_t>(out));
        ++out;
      }
      for (size_t i = out; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c == nullptr) continue;
        c->worldIndex_ = static_cast<int32_t>(out);
        components_[out++] = c;
      }
      components_.resize(out);
      liveSlots_ = out;
    }
    // The memory of the dead goes now: out of the pass lists with them.
    if (!deadComponents_.empty() || !deadObjects_.empty())
      for (PassList& list : passes_)
        std::erase_if(list.entries, [](const PassEntry& e) { return e.component != nullptr && e.component->dead_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->dead_; });
    deadComponents_.clear();
    if (!deadObjects_.empty()) FreeOrShelveDead();
  }();
}

void World::Reset() {
  pendingDestroy_.clear();
  for (int round = 0; round < 8 && !scenes_.empty(); ++round) {
    std::vector<int32_t> handles;
    for (auto& s : scenes_) handles.push_back(s->handle);
    for (int32_t h : handles) RemoveScene(h);
  }
  // Objects made by destroy hooks during the teardown.
  std::vector<SceneObject*> leftovers;
  for (auto& entry : owned_) leftovers.push_back(entry.get());
  for (SceneObject* o : leftovers) {
    o->Kill();
    o->ownedIndex_ = SIZE_MAX;  // killed without its hooks: never shelved
  }
  for (auto& entry : owned_) deadObjects_.push_back(std::move(entry));
  owned_.clear();
  scenes_.clear();
  activeScene_ = keptScene_ = 0;
  pendingStart_.clear();
  pendingDestroy_.clear();
  for (PassList& list : passes_) list.entries.clear();
  ReleaseDestroyed();
  components_.clear();
  liveSlots_ = 0;
  building_ = 0;
}

}  // namespace Vantor::platform
