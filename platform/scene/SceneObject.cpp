/*
 * Covers the life of scene objects: creation through World, attaching components, delivering
 * messages, searching the loaded scenes, and destruction. World does the bookkeeping, so changes
 * to activity or components are followed by a refresh call there. Searches and messages see just
 * objects active in the hierarchy, apart from the component look-up on a single object. Message
 * delivery first takes Refs to its targets, because handlers may change the objects being walked.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Vantor::platform {

SceneObject::SceneObject() { set_kind(Kind::SceneObject); }
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name) {
  World& world = World::Get();
  return world.NewObject(std::move(name), world.ActiveScene(), false);
}

SceneObject* SceneObject::Create(std::string name, Scene scene) {
  World& world = World::Get();
  World::SceneData* data = world.FindScene(scene.handle());
  // A handle to an unloaded scene falls back to the active scene, so the object still gets a home.
  return world.NewObject(std::move(name), data != nullptr ? data : world.ActiveScene(), false);
}

SceneObject* SceneObject::CreateWithRect(std::string name) {
  World& world = World::Get();
  return world.NewObject(std::move(name), world.ActiveScene(), true);
}

// Climbs to the root and reads the handle there, so a child's answer follows its root when that
// moves to another scene.
Scene SceneObject::scene() const {
  const Transform* t = transform_;
  while (t->parent() != nullptr) t = t->parent();
  return Scene(t->sceneObject().sceneHandle_);
}

void SceneObject::set_name(std::string name) {
  // The components read the object's name; one named apart is named as its object again.
  for (auto& c : components_) c->FollowObjectName();
  Object::set_name(std::move(name));
}

void SceneObject::SetActive(bool active) {
  // Setting the same value again skips the refresh of the whole tree.
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Descendants are refreshed too, because their activity in the hierarchy depends on this flag.
  World::Get().RefreshTree(this);
}

// The owner, factory and name are set and the component is stored before World hears of it.
// RefreshComponent comes last, so whatever it sets off finds a component that is already owned and
// registered.
void SceneObject::Attach(std::unique_ptr<Component> component, Component::Factory factory) {
  Component* raw = component.get();
  raw->object_ = this;
  raw->factory_ = factory;
  raw->FollowObjectName();
  components_.push_back(std::move(component));
  World& world = World::Get();
  world.RegisterComponent(raw);
  world.RefreshComponent(raw);
}

Component* SceneObject::AddComponent(std::string_view typeName) {
  std::unique_ptr<Component> component = ComponentRegistry::Create(typeName);
  if (component == nullptr) {
    Log::Error(Format("AddComponent: unknown component type '{0}' on '{1}'", typeName, name()));
    return nullptr;
  }
  // Taken before the move below empties the pointer.
  Component* raw = component.get();
  Attach(std::move(component), nullptr);
  return raw;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
  // Compares the registered name of the component's run-time type, so asking for a base type's
  // name does not find a derived component. The first live match in attach order wins.
  for (const auto& c : components_)
    if (c->IsAlive() && ComponentRegistry::NameOf(*c) == typeName) return c.get();
  return nullptr;
}

// Each component gets the message at most once, through its first handler of that name, but
// several components may receive it. Returns whether a handler was found, whatever its outcome.
bool SceneObject::SendMessageHere(std::string_view message, const std::any& argument) {
  bool received = false;
  // Handlers may add or remove components; walk by index over Refs taken first.
  std::vector<Ref<Component>> targets;
  for (const auto& c : components_) targets.emplace_back(c.get());
  for (const Ref<Component>& target : targets) {
    Component* c = target.get();
    // An earlier handler may have destroyed this target. Components added meanwhile are not in the
    // list and do not get this message.
    if (c == nullptr) continue;
    for (size_t i = 0; i < c->messages_.size(); ++i) {
      if (c->messages_[i].first != message) continue;
      received = true;
      MessageHandler handler = c->messages_[i].second;  // the handler may replace itself
      World::Guard([&] { handler(argument); });
      // Leaving the loop here also avoids walking on through a handler list that the handler may
      // have changed.
      break;
    }
  }
  return received;
}

void SceneObject::SendMessage(std::string_view message, const std::any& argument, SendMessageOptions options) {
  // An inactive object counts as having no receiver, so RequireReceiver logs the error for it even
  // when a handler exists.
  bool received = activeInHierarchy_ && SendMessageHere(message, argument);
  if (!received && options == SendMessageOptions::RequireReceiver)
    Log::Error(Format("SendMessage {0} has no receiver!", message));
}

void SceneObject::BroadcastMessage(std::string_view message, const std::any& argument, SendMessageOptions options) {
  std::vector<Ref<SceneObject>> targets;
  VisitTree([&](SceneObject& o) {
    // Returning false keeps the walk out of an inactive object's children, which are inactive as
    // well.
    if (!o.activeInHierarchy()) return false;
    targets.emplace_back(&o);
    return true;
  });
  bool received = false;
  for (const auto& target : targets)
    if (SceneObject* o = target.get(); o != nullptr && o->activeInHierarchy())
      received |= o->SendMessageHere(message, argument);
  if (!received && options == SendMessageOptions::RequireReceiver)
    Log::Error(Format("BroadcastMessage {0} has no receiver!", message));
}

namespace {

// Walks scenes, then roots, then each tree, and returns the first active object that matches, or
// null.
template <typename F>
SceneObject* FirstActive(F&& match) {
  SceneObject* found = nullptr;
  for (World::SceneData* scene : World::Get().LoadedScenes(true)) {
    for (SceneObject* root : scene->roots) {
      root->VisitTree([&](SceneObject& o) {
        // Once something is found, later visits return at once and cannot replace it.
        if (found != nullptr || !o.activeInHierarchy()) return false;
        if (match(o)) found = &o;
        return found == nullptr;
      });
      if (found != nullptr) return found;
    }
  }
  return nullptr;
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view name) {
  // A name without a slash may match at any depth. Any slash turns the text into a path from a
  // root.
  if (name.find('/') == std::string_view::npos) return FirstActive([&](SceneObject& o) { return o.name() == name; });
  std::string_view path = name;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // Both "/Level/Door" and "Level/Door" split into the root "Level" and the rest "Door".
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (World::SceneData* scene : World::Get().LoadedScenes(true)) {
    for (SceneObject* root : scene->roots) {
      if (root->name() != rootName) continue;
      Transform* t = root->transform().Find(rest);
      // Root names need not be unique: if this root has no such path, or its target is inactive,
      // the search goes on with the next root of that name.
      if (t != nullptr && t->sceneObject().activeInHierarchy()) return &t->sceneObject();
    }
  }
  return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  return FirstActive([&](SceneObject& o) { return o.CompareTag(tag); });
}

// Collects every active match in walk order, unlike FindWithTag, which stops at the first.
std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> out;
  for (World::SceneData* scene : World::Get().LoadedScenes(true)) {
    for (SceneObject* root : scene->roots) {
      root->VisitTree([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return false;
        if (o.CompareTag(tag)) out.push_back(&o);
        return true;
      });
    }
  }
  return out;
}

// Queues the request with World, while DestroyImmediate asks for the destruction at once. Both
// ignore null.
void Destroy(Object* object) {
  if (object != nullptr) World::Get().RequestDestroy(object);
}

void DestroyImmediate(Object* object) {
  if (object != nullptr) World::Get().DestroyNow(object);
}

void DontDestroyOnLoad(Object* object) {
  // Accepts an object or a component, which stands for the object it sits on. Anything else, null
  // included, leaves the target null and is ignored.
  SceneObject* target = dynamic_cast<SceneObject*>(object);
  if (auto* component = dynamic_cast<Component*>(object)) target = &component->sceneObject();
  if (target == nullptr || !target->IsAlive()) return;
  // The whole root moves; a child cannot live in another scene than its parent.
  SceneObject* root = &target->transform().root().sceneObject();
  World& world = World::Get();
  World::SceneData* kept = world.KeptScene();
  // A root already in the kept scene stays put, so repeated calls do not detach and attach it
  // again.
  if (world.FindScene(root->scene().handle()) == kept) return;
  world.DetachFromScene(root);
  world.AttachToScene(root, kept);
}

}  // namespace Vantor::platform
