/*
 * Builds object trees from JSON documents, copies live trees and loads scenes, then checks the
 * names, placement, fields, references and hooks that result. Piece takes its values through
 * Serialize and Probe reports its waking through the shared journal; both are registered under the
 * type names the documents use before a copy is made. Faults in a document are checked through the
 * log the fixture holds. The scene test also installs a source and a listener on SceneManager and
 * takes them off again at its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Probe.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Journal;
using test::Probe;

/// A component with one field of each kind templates set.
class Piece : public Component {
 public:
  // The values leave a gap, so a document's 3 has to be read as the enumerator's number and not as
  // its position in the list.
  enum class Kind : int32_t { Gem = 0, Bomb = 3 };
  int32_t life = 1;
  float speed = 0.0f;
  std::string label;
  bool locked = false;
  Kind kind = Kind::Gem;
  Vector3 offset;
  Color tint = Color::white();
  std::vector<int32_t> cells;
  Ref<SceneObject> target;
  Ref<Probe> probe;
  // Left out of Serialize, so a document cannot set it; only Awake does.
  bool awakeSawFields = false;

  // The keys given here are the ones a document writes under "fields". A key changed here has to
  // change in kBomb too, or the value no longer arrives.
  void Serialize(FieldSet& f) override {
    f.Field("life", life);
    f.Field("speed", speed);
    f.Field("label", label);
    f.Field("locked", locked);
    f.Field("kind", kind);
    f.Field("offset", offset);
    f.Field("tint", tint);
    f.Field("cells", cells);
    f.Field("target", target);
    f.Field("probe", probe);
  }

 protected:
  // life starts at 1, so another value here means the fields were written before waking. A
  // document that sets life to 1 would read as false, which is why kBomb uses 3.
  void Awake() override { awakeSawFields = life != 1; }
};

class TemplateTest : public SceneTest {
 protected:
  // The journal outlives a test, so it is emptied first.
  TemplateTest() {
    Journal().clear();
    ComponentRegistry::Register<Piece>("Piece");
    ComponentRegistry::Register<Probe>("Probe");
  }
};

// Reference paths start below the root: "Fuse/Spark" is the root's grandchild, and the root's own
// name is not part of the path. The references sit on the root and name objects listed after it,
// so they can be filled in only once the children exist. Only Fuse has a Probe, which keeps the
// expected journal short.
const char* kBomb = R"({
  "name": "Bomb", "tag": "Item", "layer": 5, "position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 2],
  "components": [
    {"type": "Piece", "fields": {"life": 3, "speed": 1.5, "label": "boom", "locked": true, "kind": 3,
                                 "offset": [0, 1, 0], "tint": [1, 0, 0, 0.5], "cells": [4, 5],
                                 "target": {"ref": "Fuse/Spark"},
                                 "probe": {"ref": "Fuse", "component": "Probe"}}}
  ],
  "children": [
    {"name": "Fuse", "components": [{"type": "Probe"}],
     "children": [{"name": "Spark", "active": false}]},
    {"name": "Shadow", "position": [0, -0.1, 0]}
  ]
})";

TEST_F(TemplateTest, BuildsTheTreeWithComponentsAndFields) {
  auto bomb = Template::Parse(kBomb);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->name(), "Bomb");
  SceneObject* copy = bomb->Instantiate();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Bomb(Clone)");
  EXPECT_EQ(copy->tag(), "Item");
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 0));
  EXPECT_EQ(copy->transform().localRotation(), Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(copy->transform().childCount(), 2);
  EXPECT_EQ(copy->transform().GetChild(0)->sceneObject().name(), "Fuse");  // children keep their names
  Piece* piece = copy->GetComponent<Piece>();
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->awakeSawFields);  // fields are in place before anything wakes
  EXPECT_EQ(piece->life, 3);
  EXPECT_FLOAT_EQ(piece->speed, 1.5f);
  EXPECT_EQ(piece->label, "boom");
  EXPECT_TRUE(piece->locked);
  EXPECT_EQ(piece->kind, Piece::Kind::Bomb);
  EXPECT_EQ(piece->offset, Vector3(0, 1, 0));
  EXPECT_EQ(piece->tint, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(piece->cells, (std::vector<int32_t>{4, 5}));
  // Compared by address with the object found in this very copy; an equal name elsewhere would not
  // do.
  EXPECT_EQ(piece->target.get(), &copy->transform().Find("Fuse/Spark")->sceneObject());
  EXPECT_EQ(piece->probe.get(), copy->transform().Find("Fuse")->sceneObject().GetComponent<Probe>());
  EXPECT_FALSE(piece->target->activeSelf());
  // The root's Piece writes no lines, and Fuse wakes exactly once although the tree is built in
  // several parts.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Fuse.Awake", "Fuse.OnEnable"}));
}

TEST_F(TemplateTest, InstantiateUnderAParentKeepsOrDropsWorldPlacement) {
  auto bomb = Template::Parse(kBomb);
  SceneObject* board = SceneObject::Create("Board");
  // The offset tells the two placements apart: the document's (1, 2, 0) becomes (11, 2, 0) in the
  // world when taken as local, and stays (1, 2, 0) when the world placement is kept.
  board->transform().set_position({10, 0, 0});
  SceneObject* local = bomb->Instantiate(&board->transform());
  EXPECT_EQ(local->transform().localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(local->transform().position(), Vector3(11, 2, 0));
  SceneObject* world = bomb->Instantiate(&board->transform(), true);
  EXPECT_EQ(world->transform().position(), Vector3(1, 2, 0));
  EXPECT_EQ(world->transform().parent(), &board->transform());
  // The position given is a world one even under a parent, and it replaces the document's.
  SceneObject* placed = bomb->Instantiate({5, 5, 5}, Quaternion::identity(), &board->transform());
  EXPECT_EQ(placed->transform().position(), Vector3(5, 5, 5));
}

TEST_F(TemplateTest, CopiesOfLiveObjectsAreDeep) {
  auto bomb = Template::Parse(kBomb);
  SceneObject* original = bomb->Instantiate();
  // A live copy takes its name from the object as it is now, not from the template it once came
  // from.
  original->set_name("Original");
  Piece* piece = original->GetComponent<Piece>();
  piece->life = 9;
  SceneObject* outside = SceneObject::Create("Outside");
  piece->target = outside;  // a reference out of the copied tree stays as it is
  // A second Probe, on the root itself, besides the one on Fuse. It is switched off so that the
  // copy has a state other than the default to carry over.
  Probe* disabledProbe = original->AddComponent<Probe>();
  disabledProbe->set_enabled(false);
  // Never given to ComponentRegistry, so no document could name it; a copy of a live object has to
  // carry it over all the same.
  struct Unregistered : Component {};
  original->AddComponent<Unregistered>();

  SceneObject* copy = Instantiate(*original);
  EXPECT_EQ(copy->name(), "Original(Clone)");
  EXPECT_NE(copy, original);
  EXPECT_GT(copy->GetInstanceID(), original->GetInstanceID());
  Piece* copied = copy->GetComponent<Piece>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, piece);
  EXPECT_EQ(copied->life, 9);
  EXPECT_EQ(copied->target.get(), outside);
  // The reference inside the tree points at the copy's own child.
  EXPECT_EQ(copied->probe.get(), copy->transform().Find("Fuse")->sceneObject().GetComponent<Probe>());
  EXPECT_NE(copied->probe.get(), piece->probe.get());
  // One, not two: the Probe on the Fuse child is not counted for the root.
  EXPECT_EQ(copy->GetComponents<Probe>().size(), 1u);
  EXPECT_FALSE(copy->GetComponents<Probe>()[0]->enabled());
  EXPECT_NE(copy->GetComponent<Unregistered>(), nullptr);
  EXPECT_EQ(copy->transform().childCount(), 2);
  EXPECT_EQ(copy->transform().position(), original->transform().position());
  EXPECT_FALSE(copy->transform().Find("Fuse/Spark")->sceneObject().activeSelf());

  // Changing the copy leaves the original alone; destroying the original leaves the copy.
  copied->life = 1;
  EXPECT_EQ(piece->life, 9);
  Ref<Piece> copyRef = copied;
  Destroy(original);
  // A frame passes before the check, so the original's destruction is complete when the copy is
  // looked at.
  Step();
  EXPECT_TRUE(copyRef);

  // A component copy gives the matching component of the copied object.
  Piece* again = Instantiate(*copied, &outside->transform());
  // The source is already called "Original(Clone)"; the suffix is added again, not replaced.
  EXPECT_EQ(again->sceneObject().name(), "Original(Clone)(Clone)");
  EXPECT_EQ(again->sceneObject().transform().parent(), &outside->transform());
}

TEST_F(TemplateTest, BrokenDocumentsAreLoggedAndTheRestIsBuilt) {
  EXPECT_EQ(Template::Parse("{not json", "Broken"), nullptr);
  ASSERT_FALSE(log_.Texts(LogType::Error).empty());
  // Only the start is compared, as the text after it describes the particular syntax error.
  EXPECT_TRUE(log_.Texts(LogType::Error).front().starts_with("Template 'Broken' is not valid JSON: "));
  // Well-formed JSON, yet refused as a whole because its top level is an array.
  EXPECT_EQ(Template::Parse("[1, 2]", "List"), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "Template 'List' is not a JSON object"));

  // One document with a fault of each kind next to sound values, to show that a fault costs only
  // its own entry.
  auto odd = Template::Parse(R"({"name": "Odd", "position": [1, "x", 0], "layer": "five",
    "components": [{"type": "Missing"}, {"fields": {}}, {"type": "Piece", "fields": {"life": "lots", "speed": 2}}],
    "children": [7, {"name": "Kid"}]})");
  ASSERT_NE(odd, nullptr);
  SceneObject* copy = odd->Instantiate();
  ASSERT_NE(copy, nullptr);
  // One bad element drops the whole position: the 1 and the 0 beside "x" are not used.
  EXPECT_EQ(copy->transform().position(), Vector3::zero());
  EXPECT_EQ(copy->layer(), 0);
  Piece* piece = copy->GetComponent<Piece>();
  ASSERT_NE(piece, nullptr);
  // The faulty life keeps its default of 1, while speed in the same entry is still set.
  EXPECT_EQ(piece->life, 1);
  EXPECT_FLOAT_EQ(piece->speed, 2);
  // The 7 is skipped and Kid is built, so one child remains of two entries.
  EXPECT_EQ(copy->transform().childCount(), 1);
  for (const char* text :
       {"Template 'Odd'/Odd: 'position' is not three numbers", "Template 'Odd'/Odd: 'layer' is not a whole number",
        "Template 'Odd'/Odd: unknown component type 'Missing'; skipped",
        "Template 'Odd'/Odd: a component entry has no type name; skipped",
        "Template 'Odd'/Odd:Piece: field 'life' is not a whole number; it keeps its value",
        "Template 'Odd'/Odd: an object entry is not a JSON object; skipped"}) {
    // Messages name the template, then the object, then the component after a colon if a field is
    // at fault. The skipped child entry has no name of its own and is reported under its parent.
    EXPECT_TRUE(log_.Contains(LogType::Error, text)) << text;
  }
}

TEST_F(TemplateTest, EveryCopyIsBuiltAlikeAndABrokenDocumentReportsOnEachCopy) {
  auto bomb = Template::Parse(kBomb);
  SceneObject* first = bomb->Instantiate();
  // The first copy is changed before the second is made, so anything shared between copies or
  // written back to the template would show in the second.
  first->set_tag("Changed");
  first->GetComponent<Piece>()->life = 9;
  SceneObject* second = bomb->Instantiate();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->name(), "Bomb(Clone)");
  EXPECT_EQ(second->tag(), "Item");
  EXPECT_EQ(second->layer(), 5);
  EXPECT_EQ(second->transform().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(second->transform().GetChild(1)->localPosition(), Vector3(0, -0.1f, 0));
  Piece* piece = second->GetComponent<Piece>();
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->life, 3);
  // References inside the copy point into the copy, not into the first one.
  EXPECT_EQ(piece->target.get(), &second->transform().Find("Fuse/Spark")->sceneObject());
  EXPECT_FALSE(piece->target->activeSelf());

  auto odd = Template::Parse(R"({"name": "Odd", "layer": "five"})");
  ASSERT_NE(odd, nullptr);
  odd->Instantiate();
  odd->Instantiate();
  const std::vector<std::string> errors = log_.Texts(LogType::Error);
  // Two copies give two reports, so the parse itself adds none and the second copy does not stay
  // silent.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "Template 'Odd'/Odd: 'layer' is not a whole number"), 2);
}

TEST_F(TemplateTest, ScenesLoadSingleAndAdditiveAndKeepPersistentObjects) {
  nlohmann::json city = {{"name", "City"},
                         {"objects", {{{"name", "Map"}, {"components", {{{"type", "Probe"}}}}}, {{"name", "Sky"}}}}};
  // In a braced list, pairs that start with a string make a JSON object; the extra braces around
  // the Board entry make "objects" an array of one.
  nlohmann::json level = {{"name", "Level"}, {"objects", {{{"name", "Board"}}}}};
  // The source holds city and level by reference, so it must not be used after this test returns.
  // Returning nullopt is how it says that a name is unknown.
  SceneManager::SetSceneSource([&](const std::string& name) -> std::optional<nlohmann::json> {
    if (name == "City") return city;
    if (name == "Level") return level;
    return std::nullopt;
  });
  std::vector<std::string> loaded;
  int key = SceneManager::AddSceneLoadedListener([&](Scene s, LoadSceneMode) { loaded.push_back(s.name()); });

  SceneObject* mono = SceneObject::Create("MonoObject");
  DontDestroyOnLoad(mono);
  SceneObject* doomed = SceneObject::Create("Doomed");
  Ref<SceneObject> doomedRef = doomed;

  Scene c = SceneManager::LoadScene("City");
  ASSERT_TRUE(c.IsValid());
  EXPECT_EQ(SceneManager::GetActiveScene(), c);
  // The persistent object lives in a scene of its own, which is not counted here.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  // A single load removes the old scene's objects before it returns; no frame is stepped in
  // between.
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(SceneObject::Find("MonoObject"), mono);
  EXPECT_EQ(c.rootCount(), 2u);
  EXPECT_EQ(c.GetRootGameObjects()[0]->name(), "Map");
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Map.Awake", "Map.OnEnable"}));

  Scene l = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(SceneManager::GetActiveScene(), c);
  EXPECT_NE(SceneObject::Find("Board"), nullptr);
  EXPECT_NE(SceneObject::Find("Map"), nullptr);
  EXPECT_EQ(SceneManager::GetSceneByName("Level"), l);

  Step();
  // Level is already loaded at this point. The single load drops both old scenes and makes a new
  // Level, so the earlier handle l does not equal the new one.
  Scene again = SceneManager::LoadScene("Level");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneObject::Find("Map"), nullptr);
  EXPECT_FALSE(c.IsValid());
  EXPECT_EQ(SceneObject::Find("MonoObject"), mono);
  EXPECT_EQ(mono->scene().name(), "DontDestroyOnLoad");
  EXPECT_NE(again, l);
  // The listener hears additive loads as well, and a scene loaded twice is reported twice.
  EXPECT_EQ(loaded, (std::vector<std::string>{"City", "Level", "Level"}));
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Map.OnDestroy"), 1);

  EXPECT_FALSE(SceneManager::LoadScene("Nowhere").IsValid());
  EXPECT_TRUE(log_.Contains(LogType::Error,
                            "Scene 'Nowhere' couldn't be loaded because it has not been added to the "
                            "build settings or the AssetBundle has not been loaded."));
  // A scene whose "objects" is not a list is refused outright, unlike a faulty entry in a
  // template, which is skipped.
  EXPECT_FALSE(SceneManager::LoadSceneFromDocument(nlohmann::json{{"objects", 3}}).IsValid());
  EXPECT_FALSE(SceneManager::UnloadScene(again));  // the last loaded scene stays
  SceneManager::RemoveSceneLoadedListener(key);
  // SceneManager keeps its source between tests, so the one that refers to this test's locals is
  // replaced by an empty one.
  SceneManager::SetSceneSource({});
}

}  // namespace
}  // namespace Vantor::platform
