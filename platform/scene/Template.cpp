/*
 * Turns JSON documents into trees of scene objects, and copies live trees. Each route makes the
 * objects and components between a BeginBuild and its end call, and reads component fields once
 * the tree stands, so that a field may refer to an object made later. A template's document is
 * first read into a prepared form, cached with the template; a document with a malformed entry
 * gets no such form, and its copies go through the slower JSON walk, which logs each problem and
 * carries on. Prepared trees of bare transforms can also reuse the memory of freed copies through
 * a shelf. Prepared nodes and pending fields point into the JSON, so the document must stay in
 * place while they are in use.
 */
#include "platform/scene/Template.h"

#include <cassert>
#include <optional>
#include <unordered_map>

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Vantor::platform {
namespace {

using nlohmann::json;

// A component whose fields are read after the tree is complete. The pointer leads into the
// caller's JSON, which must outlive the list; the context prefixes log messages.
struct PendingFields {
  Component* component;
  const json* fields;
  std::string context;
};

// An absent key and a malformed value both give false and leave the output untouched, but only the
// malformed one is logged. So a position of [1, 2] logs an error and the object keeps the position
// it has.
bool ReadVector3(const json& node, const char* key, Vector3& out, const std::string& context) {
  auto it = node.find(key);
  if (it == node.end()) return false;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number()) {
    Log::Error(Format("{0}: '{1}' is not three numbers", context, key));
    return false;
  }
  out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  return true;
}

// Makes the node's object, then its components, then its children by recursion, and queues fields
// instead of reading them. It skips what it can't use and goes on; null comes back just for a node
// that is too deep or no JSON object, and then nothing was made for it. The root counts as depth
// 1.
SceneObject* BuildNode(const json& node, World::SceneData* scene, Transform* parent, const std::string& context,
                       std::vector<PendingFields>& pending, int32_t depth = 1) {
  if (depth > Template::kMaxDepth) {
    Log::Error(Format("{0}: objects nested deeper than {1} levels; the deeper ones are skipped", context,
                      Template::kMaxDepth));
    return nullptr;
  }
  if (!node.is_object()) {
    Log::Error(Format("{0}: an object entry is not a JSON object; skipped", context));
    return nullptr;
  }
  std::string name = "GameObject";
  // A name that is not a text falls back to the default without a log entry.
  if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
  std::string here = context + "/" + name;
  auto rect = node.find("rect");
  bool hasRect = rect != node.end();
  SceneObject* object = World::Get().NewObject(name, scene, hasRect);
  // Hung before the placement is read, because position, rotation and scale in the document are
  // local to the parent.
  if (parent != nullptr) object->transform().SetParent(parent, false);

  if (auto it = node.find("tag"); it != node.end()) {
    if (it->is_string())
      object->set_tag(it->get<std::string>());
    else
      Log::Error(Format("{0}: 'tag' is not a text", here));
  }
  if (auto it = node.find("layer"); it != node.end()) {
    if (it->is_number_integer())
      object->set_layer(it->get<int32_t>());
    else
      Log::Error(Format("{0}: 'layer' is not a whole number", here));
  }
  Transform& t = object->transform();
  Vector3 v;
  if (ReadVector3(node, "position", v, here)) t.set_localPosition(v);
  if (ReadVector3(node, "rotation", v, here)) t.set_localEulerAngles(v);
  if (ReadVector3(node, "scale", v, here)) t.set_localScale(v);
  // The rect goes into the queue ahead of the node's components, so its fields are read before
  // theirs.
  if (hasRect) {
    if (rect->is_object())
      pending.push_back({&t, &*rect, here});
    else
      Log::Error(Format("{0}: 'rect' is not a JSON object", here));
  }

  if (auto components = node.find("components"); components != node.end()) {
    if (!components->is_array()) {
      Log::Error(Format("{0}: 'components' is not an array", here));
    } else {
      for (const json& entry : *components) {
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
          Log::Error(Format("{0}: a component entry has no type name; skipped", here));
          continue;
        }
        std::string typeName = type->get<std::string>();
        // Asked before adding, so the log entry carries the node's path and the component pointer
        // can be used below without a null check.
        if (!ComponentRegistry::IsRegistered(typeName)) {
          Log::Error(Format("{0}: unknown component type '{1}'; skipped", here, typeName));
          continue;
        }
        Component* component = object->AddComponent(typeName);
        // Set while building, before the component's fields are read. A value that is not a
        // boolean is ignored without a log entry.
        if (auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean())
          component->set_enabled(enabled->get<bool>());
        if (auto fields = entry.find("fields"); fields != entry.end()) {
          if (fields->is_object())
            pending.push_back({component, &*fields, here + ":" + typeName});
          else
            Log::Error(Format("{0}: fields of '{1}' are not a JSON object", here, typeName));
        }
      }
    }
  }

  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      Log::Error(Format("{0}: 'children' is not an array", here));
    } else {
      // The result is not needed: a skipped child gives null and its siblings are still built.
      // Passing the node's path down makes contexts such as Template 'Door'/Frame/Handle.
      for (const json& child : *children) BuildNode(child, scene, &t, here, pending, depth + 1);
    }
  }
  // Comes after the components and children, so one SetActive call covers the whole subtree below
  // this object.
  if (auto active = node.find("active"); active != node.end()) {
    if (active->is_boolean())
      object->SetActive(active->get<bool>());
    else
      Log::Error(Format("{0}: 'active' is not true or false", here));
  }
  return object;
}

/// References in a template name objects by their path from the template's root.
Object* ResolveTemplateRef(SceneObject* root, const json& ref) {
  // The texts thrown in this function say what was expected in place of the value found.
  if (!ref.is_object()) throw std::runtime_error("a reference");
  // An instance id wins over a path and may name a live object outside the template's tree.
  if (auto id = ref.find("ref_id"); id != ref.end() && id->is_number_integer())
    return Object::FindByInstanceID(id->get<int32_t>());
  auto path = ref.find("ref");
  if (path == ref.end() || !path->is_string()) throw std::runtime_error("a reference");
  Transform* target = root->transform().Find(path->get<std::string>());
  if (target == nullptr) throw std::runtime_error("a path inside the template");
  auto component = ref.find("component");
  // With no component named, the reference means the object itself.
  if (component == ref.end()) return &target->sceneObject();
  if (!component->is_string()) throw std::runtime_error("a reference with a component type name");
  // The transform is no listed component of its object, but a reference may name it.
  if (*component == "Transform" || *component == "RectTransform") return &target->transform();
  Component* found = target->sceneObject().GetComponent(component->get<std::string>());
  if (found == nullptr) throw std::runtime_error("a reference to a component on that object");
  return found;
}

// Must run after the whole tree is built, since a reference is looked up by path from the root and
// may lead to a node that comes later in the document. Fields are read in build order: a node's
// rect, its components, then its children.
void ApplyTemplateFields(SceneObject* root, std::vector<PendingFields>& pending) {
  for (PendingFields& p : pending) {
    // A working copy, because the template's document is read again for later copies and must stay
    // as it was.
    json fields = *p.fields;
    FieldSet set(FieldSet::Mode::Read, fields, p.context,
                 [root](const json& ref) { return ResolveTemplateRef(root, ref); });
    World::Guard([&] { p.component->Serialize(set); });
  }
}

// A parent decides the scene; without one, or when its scene is not found, the active scene is
// used.
World::SceneData* SceneFor(Transform* parent) {
  World& world = World::Get();
  if (parent != nullptr) {
    World::SceneData* scene = world.FindScene(parent->sceneObject().scene().handle());
    if (scene != nullptr) return scene;
  }
  return world.ActiveScene();
}

}  // namespace

// ---- the prepared form ----

// The document's values read out once: names, placements and component makers, so a copy is built without
// looking anything up in the JSON. Field documents stay in the template's document and are pointed to.
namespace {

// One component entry with its factory already looked up. The fields pointer leads into the
// template's document and is null when the entry has none; the context is filled in only along
// with it.
struct PreparedComponent {
  ComponentRegistry::Factory factory = nullptr;
  int8_t enabled = -1;  // -1: as made
  const json* fields = nullptr;
  std::string context;
};

// One object entry. Null pointers and empty optionals mean that the document doesn't set the value
// and the new object keeps its default. Tag and rect point into the document rather than holding
// copies.
struct PreparedNode {
  std::string name = "GameObject";
  // The name as a lasting text: every copy reads it in place.
  const std::string* lastingName = nullptr;
  std::string here;
  const std::string* tag = nullptr;
  std::optional<int32_t> layer;
  std::optional<Vector3> position, rotation, scale;
  const json* rect = nullptr;
  std::vector<PreparedComponent> components;
  std::vector<PreparedNode> children;
  int8_t active = -1;  // -1: as made
};

}  // namespace

struct Template::Prepared {
  PreparedNode root;
  // The root's name on a copy, a lasting text.
  const std::string* cloneName = nullptr;
  // The shelf of the freed copies when the copies are plain trees (0: none).
  uint32_t shelf = 0;
  // The plain tree gives its objects nothing of their own (no placement, tag, layer or active state): a spare
  // comes to life as the copy at once (World::ReviveSpareCopy).
  bool bare = false;
  // The lasting text the template was named with when this form was found to be its own (null: none). A
  // lasting text is one copy for the whole run, so the same one means the same name without reading it.
  mutable const std::string* lastingFor = nullptr;
  // Runs with shelf 0 too: for trees that are not plain, and for a form dropped because its
  // document was malformed.
  ~Prepared() { World::CloseShelf(shelf); }
  /// Builds the node's object (the spare's next object when one is given) and its children.
  static SceneObject* Build(const PreparedNode& node, World::SceneData* scene, Transform* parent,
                            std::vector<PendingFields>& pending, const std::string* lastingName,
                            World::SpareTree* spare);
};

namespace {

// The value of a three-number entry; false for a malformed one (and an absent one leaves `out` empty).
bool PrepareVector3(const json& node, const char* key, std::optional<Vector3>& out) {
  // Unlike ReadVector3, an absent key counts as success here; false is kept for malformed values,
  // which make the whole form unusable.
  auto it = node.find(key);
  if (it == node.end()) return true;
  if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() || !(*it)[2].is_number())
    return false;
  out = Vector3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
  return true;
}

// Reads a node the way BuildNode does; false at the first thing BuildNode would report.
bool PrepareNode(const json& node, const std::string& context, PreparedNode& out, int32_t depth) {
  // A failure at any depth travels up and discards the whole form, so a half-filled node is not
  // built from. Copies then go through BuildNode, which does the logging.
  if (depth > Template::kMaxDepth || !node.is_object()) return false;
  if (auto it = node.find("name"); it != node.end() && it->is_string()) out.name = it->get<std::string>();
  out.lastingName = &Object::LastingName(out.name);
  out.here = context + "/" + out.name;
  if (auto it = node.find("tag"); it != node.end()) {
    if (!it->is_string()) return false;
    // Points at the string inside the document, so the document must not change while the form
    // exists.
    out.tag = it->get_ptr<const std::string*>();
  }
  if (auto it = node.find("layer"); it != node.end()) {
    if (!it->is_number_integer()) return false;
    out.layer = it->get<int32_t>();
  }
  if (!PrepareVector3(node, "position", out.position) || !PrepareVector3(node, "rotation", out.rotation) ||
      !PrepareVector3(node, "scale", out.scale))
    return false;
  if (auto rect = node.find("rect"); rect != node.end()) {
    if (!rect->is_object()) return false;
    out.rect = &*rect;
  }
  if (auto components = node.find("components"); components != node.end()) {
    if (!components->is_array()) return false;
    for (const json& entry : *components) {
      auto type = entry.is_object() ? entry.find("type") : entry.end();
      if (!entry.is_object() || type == entry.end() || !type->is_string()) return false;
      const std::string& typeName = type->get_ref<const std::string&>();
      PreparedComponent component;
      component.factory = ComponentRegistry::FactoryOf(typeName);
      if (component.factory == nullptr) return false;
      // A value that is not a boolean leaves -1 and is no failure, matching how BuildNode ignores
      // it.
      if (auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean())
        component.enabled = enabled->get<bool>() ? 1 : 0;
      if (auto fields = entry.find("fields"); fields != entry.end()) {
        if (!fields->is_object()) return false;
        component.fields = &*fields;
        component.context = out.here + ":" + typeName;
      }
      out.components.push_back(std::move(component));
    }
  }
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) return false;
    for (const json& child : *children) {
      // The child is filled in place. The recursion adds only to the child's own list, so the
      // reference to the last element stays valid.
      out.children.emplace_back();
      if (!PrepareNode(child, out.here, out.children.back(), depth + 1)) return false;
    }
  }
  if (auto active = node.find("active"); active != node.end()) {
    if (!active->is_boolean()) return false;
    out.active = active->get<bool>() ? 1 : 0;
  }
  return true;
}

// Whether the copies of the node are plain trees (no components but the transforms, no rect transform) of at
// most kMaxSpareNodes objects; lists the shape of a copy's tree.
bool PlainTree(const PreparedNode& node, const std::string* name, World::ShelfShape& shape) {
  // The size is checked before adding, so the names stop at kMaxSpareNodes. Nodes are listed
  // parent first, then each child's subtree: a root with children A and C, where A has one child
  // B, gives the names root, A, B, C and the child counts 2, 1, 0, 0.
  if (node.rect != nullptr || !node.components.empty() || shape.names.size() >= World::kMaxSpareNodes) return false;
  shape.names.push_back(name);
  shape.childCounts.push_back(static_cast<uint32_t>(node.children.size()));
  for (const PreparedNode& child : node.children)
    if (!PlainTree(child, child.lastingName, shape)) return false;
  return true;
}

// Whether the node and every node below it leave their objects as made (a plain tree's copy is then its
// spare come to life).
bool Bare(const PreparedNode& node) {
  // What counts is whether the document sets a value, not whether it differs from the default: an
  // explicit "active": true or a layer of 0 already makes the tree not bare.
  if (node.tag != nullptr || node.layer || node.position || node.rotation || node.scale || node.active >= 0)
    return false;
  for (const PreparedNode& child : node.children)
    if (!Bare(child)) return false;
  return true;
}

}  // namespace

Template::~Template() = default;

// BuildNode from the prepared form: the same objects, settings and components in the same order.
SceneObject* Template::Prepared::Build(const PreparedNode& node, World::SceneData* scene, Transform* parent,
                                       std::vector<PendingFields>& pending, const std::string* lastingName,
                                       World::SpareTree* spare) {
  // A name is handed in for the root, which carries the clone name; children get null and use
  // their own.
  const std::string* name = lastingName != nullptr ? lastingName : node.lastingName;
  SceneObject* object = nullptr;
  // The spare gives one object per node, and nodes are visited parent first in the order PlainTree
  // listed them. A rect node, or a root without a spare, takes the other branch and is hung in a
  // separate step.
  if (node.rect == nullptr && (parent != nullptr || spare != nullptr)) {
    // Made under its parent at once, as the hang below would leave it (a rect transform hears its new parent).
    object = World::Get().NewObject(name, scene, parent, spare != nullptr ? spare->Next() : nullptr);
  } else {
    object = World::Get().NewObject(name, scene, node.rect != nullptr);
    if (parent != nullptr) object->transform().SetParent(parent, false);
  }
  if (node.tag != nullptr) object->set_tag(*node.tag);
  if (node.layer) object->set_layer(*node.layer);
  Transform& t = object->transform();
  if (node.position) t.set_localPosition(*node.position);
  if (node.rotation) t.set_localEulerAngles(*node.rotation);
  if (node.scale) t.set_localScale(*node.scale);
  if (node.rect != nullptr) pending.push_back({&t, node.rect, node.here});
  for (const PreparedComponent& entry : node.components) {
    // The raw pointer is taken first because attaching hands over ownership, and the component is
    // still needed for its enabled state and fields.
    std::unique_ptr<Component> made = entry.factory();
    Component* component = made.get();
    Template::AttachMade(*object, std::move(made));
    if (entry.enabled >= 0) component->set_enabled(entry.enabled != 0);
    if (entry.fields != nullptr) pending.push_back({component, entry.fields, entry.context});
  }
  for (const PreparedNode& child : node.children) Build(child, scene, &t, pending, nullptr, spare);
  if (node.active >= 0) object->SetActive(node.active != 0);
  return object;
}

// Gives the cached form, or null when the document can't be prepared. The failure is cached too,
// so a malformed document is not read again for each copy. The form is made anew when the name
// changes, because its context texts contain the name.
const Template::Prepared* Template::prepared() const {
  if (preparedTried_) {
    const std::string* lasting = lastingName();
    if (lasting != nullptr && prepared_ && prepared_->lastingFor == lasting) {
      assert(preparedFor_ == name());
      return prepared_.get();
    }
    // The slower check by content. It notes the lasting text's address, so later calls under the
    // same name take the shortcut above: the first call prepares, the second compares texts, the
    // third compares addresses.
    if (preparedFor_ == name()) {
      if (prepared_) prepared_->lastingFor = lasting;
      return prepared_.get();
    }
  }
  preparedTried_ = true;
  preparedFor_ = name();
  auto made = std::make_unique<Prepared>();
  // The old form goes first, which closes its shelf before one is opened for the new form.
  prepared_.reset();
  if (PrepareNode(document_, "Template '" + name() + "'", made->root, 1)) {
    // Made once here, so that copies share one text instead of joining the name and suffix each
    // time.
    made->cloneName = &Object::LastingName(made->root.name + "(Clone)");
    World::ShelfShape shape;
    if (PlainTree(made->root, made->cloneName, shape)) {
      made->shelf = World::OpenShelf(std::move(shape));
      made->bare = Bare(made->root);
    }
    prepared_ = std::move(made);
  }
  return prepared_.get();
}

// Null means the text is not valid JSON or its top level is not an object; both are logged.
std::unique_ptr<Template> Template::Parse(std::string_view text, std::string name) {
  std::string error;
  auto document = JsonUtils::TryParse(text, &error);
  if (!document) {
    Log::Error(Format("Template '{0}' is not valid JSON: {1}", name, error));
    return nullptr;
  }
  return FromJson(std::move(*document), std::move(name));
}

std::unique_ptr<Template> Template::FromJson(json document, std::string name) {
  if (!document.is_object()) {
    Log::Error(Format("Template '{0}' is not a JSON object", name));
    return nullptr;
  }
  std::unique_ptr<Template> t(new Template());
  // A name given by the caller wins; the document's own name is used only when that is empty. With
  // neither, the name stays empty.
  if (name.empty() && document.contains("name") && document["name"].is_string())
    name = document["name"].get<std::string>();
  // Named with a lasting text: a copy made later finds its prepared form by the text's address.
  t->set_lastingName(Object::LastingName(name));
  t->document_ = std::move(document);
  return t;
}

// Builds straight from the given JSON without a prepared form, and the root keeps its plain name
// with no clone suffix. An unknown scene falls back to the parent's scene or the active one. The
// JSON is needed only until the call returns.
SceneObject* Template::Build(const json& object, Scene scene, Transform* parent, const std::string& context) {
  World& world = World::Get();
  World::SceneData* data = world.FindScene(scene.handle());
  if (data == nullptr) data = SceneFor(parent);
  world.BeginBuild();
  std::vector<PendingFields> pending;
  SceneObject* root = BuildNode(object, data, parent, context, pending);
  if (root != nullptr) ApplyTemplateFields(root, pending);
  // Called even when the root is null, to match the BeginBuild above.
  world.EndBuild(root);
  return root;
}

// Tries the cheapest route first: a bare spare brought back to life, then a build from the
// prepared form, then the JSON walk. Each route ends the build it began, the early return
// included.
SceneObject* Template::Instantiate(Transform* parent, bool worldPositionStays) const {
  World& world = World::Get();
  world.BeginBuild();
  std::vector<PendingFields> pending;
  SceneObject* root = nullptr;
  const Prepared* form = prepared();
  World::SceneData* const scene = SceneFor(parent);
  if (form != nullptr && form->bare) {
    // A bare tree with a spare: the spare is the copy (no fields, nothing to refresh).
    if (SceneObject* copy = world.ReviveSpareCopy(form->shelf, scene)) {
      // Marked again on each use, so this copy's tree goes back to the shelf when it is freed.
      World::MarkForShelf(copy, form->shelf);
      if (parent != nullptr) copy->transform().SetParent(parent, worldPositionStays);
      world.EndBuildOfPlainTree(copy);
      return copy;
    }
  }
  if (form != nullptr) {
    // A plain tree is made in the memory of a freed copy when its shelf has one, with new ids all the same.
    World::SpareTree spare;
    // With no spare on the shelf the count stays 0, and Build is given null and makes new objects.
    if (form->shelf != 0) World::TakeSpare(form->shelf, spare);
    // Built without a parent even when there is one: the root must have its own placement before
    // it is hung below, since worldPositionStays decides what becomes of that placement.
    root = Prepared::Build(form->root, scene, nullptr, pending, form->cloneName,
                           spare.count != 0 ? &spare : nullptr);
    if (form->shelf != 0) World::MarkForShelf(root, form->shelf);
  } else
    root = BuildNode(document_, scene, nullptr, "Template '" + name() + "'", pending);
  if (root != nullptr) {
    // A prepared copy is named so from the start; nothing reads the name while the copy is built.
    if (form == nullptr) root->set_name(root->name() + "(Clone)");
    // Hung before the fields are read, so components and rects are filled with the tree already in
    // its final position in the hierarchy.
    if (parent != nullptr) root->transform().SetParent(parent, worldPositionStays);
    ApplyTemplateFields(root, pending);
  }
  if (form != nullptr && form->shelf != 0)
    world.EndBuildOfPlainTree(root);
  else
    world.EndBuild(root);
  return root;
}

// Prepares the template if that hasn't happened yet. A form without a shelf asks with shelf 0.
size_t Template::SpareCopies() const {
  const Prepared* form = prepared();
  return form != nullptr ? World::SpareCount(form->shelf) : 0;
}

// The outer build encloses the one inside the nested call, so the root gets its position and
// rotation before the outermost build ends. These replace the template's own root placement; the
// scale stays as the document gave it.
SceneObject* Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
  World& world = World::Get();
  world.BeginBuild();
  SceneObject* root = Instantiate(parent, false);
  if (root != nullptr) root->transform().SetPositionAndRotation(position, rotation);
  world.EndBuild(root);
  return root;
}

// ---- copies of live objects ----

namespace {

// A source component and its counterpart, kept until the whole tree is copied and the fields can
// be carried over.
struct CopyPair {
  Component* source;
  Component* copy;
};

}  // namespace

// Works in two passes: first the objects and components are made and recorded, then the fields are
// passed from each source to its copy through JSON. Throws for a destroyed original, before a
// build is begun.
SceneObject* Template::Copy(const SceneObject& original, Transform* parent, bool worldSpace, const Vector3* position,
                            const Quaternion* rotation) {
  if (!original.IsAlive()) throw ArgumentError("The Object you want to instantiate is null.");
  World& world = World::Get();
  // Leads from the instance id of each copied object, transform and component to its copy, so that
  // references inside the original's tree end up inside the new tree.
  std::unordered_map<int32_t, Object*> remap;  // look-ups only
  std::vector<CopyPair> pairs;

  // The lambda takes itself as its first argument, since it can't call itself by name.
  auto copyNode = [&](auto& self, const SceneObject& source, World::SceneData* scene,
                      Transform* under) -> SceneObject* {
    bool rect = dynamic_cast<const RectTransform*>(&source.transform()) != nullptr;
    SceneObject* object = world.NewObject(source.name(), scene, rect);
    if (under != nullptr) object->transform().SetParent(under, false);
    object->set_tag(source.tag());
    object->set_layer(source.layer());
    const Transform& st = source.transform();
    Transform& t = object->transform();
    t.set_localPosition(st.localPosition());
    t.set_localRotation(st.localRotation());
    t.set_localScale(st.localScale());
    remap[source.GetInstanceID()] = object;
    remap[st.GetInstanceID()] = &t;
    // Only a rect transform needs the field pass; a plain transform is fully covered by the three
    // local values set above. The cast is needed because Serialize serves both writing and
    // reading.
    if (rect) pairs.push_back({const_cast<Transform*>(&st), &t});
    // Starts at 1 because slot 0 holds the transform, which the new object already has.
    for (size_t i = 1; i < source.components_.size(); ++i) {
      Component* c = source.components_[i].get();
      if (!c->IsAlive()) continue;
      std::unique_ptr<Component> made;
      // The factory remembered from AddComponent<T> works for types without a registered name; the
      // registry is asked only when there is none.
      Component::Factory factory = c->factory_;
      if (factory != nullptr)
        made = factory();
      else
        made = ComponentRegistry::Create(c->typeName());
      if (made == nullptr) {
        Log::Error(Format("Instantiate: a component of '{0}' has no known type and is not copied", source.name()));
        continue;
      }
      Component* raw = made.get();
      // Written directly before attaching, so a disabled component is attached as disabled rather
      // than enabled first and switched off after.
      made->enabled_ = c->enabled_;
      made->messages_.clear();
      // The factory goes along, so a copy of this copy can make the component the same way.
      object->Attach(std::move(made), factory);
      remap[c->GetInstanceID()] = raw;
      pairs.push_back({c, raw});
    }
    for (Transform* child : st.children()) self(self, child->sceneObject(), scene, &t);
    // New objects start active, so only the inactive state has to be carried over, after the
    // children are in place.
    if (!source.activeSelf()) object->SetActive(false);
    return object;
  };

  world.BeginBuild();
  SceneObject* root = copyNode(copyNode, original, SceneFor(parent), nullptr);
  root->set_name(original.name() + "(Clone)");
  Transform& t = root->transform();
  // The copy so far holds the original's local values without its parent. Take an original at
  // local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0): the copy stands at (1, 0,
  // 0) and is moved here to (11, 0, 0). With a new parent and worldSpace false this is skipped,
  // and (1, 0, 0) becomes local to the new parent.
  if (parent == nullptr || worldSpace) {
    t.set_position(original.transform().position());
    t.set_rotation(original.transform().rotation());
  }
  if (parent != nullptr) t.SetParent(parent, worldSpace);
  // Set after hanging, so the given position and rotation have the last word whatever the parent
  // does to the placement.
  if (position != nullptr) t.set_position(*position);
  if (rotation != nullptr) t.set_rotation(*rotation);

  // Runs after all nodes are recorded in remap; earlier, a reference to a later sibling would
  // still lead to the original.
  for (CopyPair& pair : pairs) {
    json fields = json::object();
    std::string context = "Instantiate '" + original.name() + "'";
    FieldSet out(FieldSet::Mode::Write, fields, context);
    World::Guard([&] { pair.source->Serialize(out); });
    FieldSet in(FieldSet::Mode::Read, fields, context, [&remap](const json& ref) -> Object* {
      if (!ref.is_object() || !ref.contains("ref_id")) throw std::runtime_error("a reference");
      int32_t id = ref["ref_id"].get<int32_t>();
      auto it = remap.find(id);
      // An id outside the copied tree is looked up among live objects, so the copy shares that
      // reference with the original.
      return it != remap.end() ? it->second : Object::FindByInstanceID(id);
    });
    World::Guard([&] { pair.copy->Serialize(in); });
  }
  world.EndBuild(root);
  return root;
}

SceneObject* Instantiate(const SceneObject& original, Transform* parent, bool instantiateInWorldSpace) {
  return Template::Copy(original, parent, instantiateInWorldSpace, nullptr, nullptr);
}

// Hangs the copy with its local values kept; the given position and rotation then replace the
// original's, while its local scale remains.
SceneObject* Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Template::Copy(original, parent, false, &position, &rotation);
}

}  // namespace Vantor::platform
