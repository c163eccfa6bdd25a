// Freed copies of a plain template kept for reuse: a copy made in a freed copy's memory reads as a new copy,
// draws its ids as a new copy would, and nothing of the freed copy reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Probe.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Journal;
using test::Probe;

class SpareTreesTest : public SceneTest {
 protected:
  SpareTreesTest() {
    Journal().clear();
    ComponentRegistry::Register<Probe>("Probe");
  }
  // Destroyed at once; the frame's end frees it.
  void Free(SceneObject* object) {
    DestroyImmediate(object);
    Step();
  }
};

// A piece: a root with two children, one of them switched off and one placed.
constexpr const char* kPiece = R"({"name": "Gem", "children": [
    {"name": "item", "position": [0, 1, 0], "scale": [2, 2, 2]},
    {"name": "shadow", "active": false}]})";

TEST_F(SpareTreesTest, ACopyMadeInAFreedCopysMemoryReadsAsANewOne) {
  auto piece = Template::Parse(kPiece);
  ASSERT_NE(piece, nullptr);
  SceneObject* board = SceneObject::Create("board");
  SceneObject* other = SceneObject::Create("other");
  SceneObject* first = piece->Instantiate(&board->transform());
  ASSERT_NE(first, nullptr);
  // A life that changes what it can: a component of its own, placement, tag, layer, the children's states.
  first->AddComponent<Probe>();
  first->transform().set_localPosition(Vector3(3, 4, 5));
  first->transform().set_localScale(Vector3(7, 7, 7));
  first->set_tag("Player");
  first->set_layer(5);
  SceneObject& item = first->transform().GetChild(0)->sceneObject();
  SceneObject& shadow = first->transform().GetChild(1)->sceneObject();
  item.SetActive(false);
  shadow.SetActive(true);
  item.transform().set_localPosition(Vector3(9, 9, 9));
  const Ref<SceneObject> oldRoot(first);
  const Ref<SceneObject> oldItem(&item);
  const Ref<Transform> oldTransform(&first->transform());
  const int32_t oldId = first->GetInstanceID();
  const void* oldMemory = first;

  Free(first);
  EXPECT_EQ(piece->SpareCopies(), 1u);
  // The component it got went with all its hooks.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Gem(Clone).Awake", "Gem(Clone).OnEnable", "Gem(Clone).OnDisable",
                                                 "Gem(Clone).OnDestroy"}));

  const int32_t next = Object::PeekNextInstanceID();
  SceneObject* second = piece->Instantiate(&other->transform());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(static_cast<const void*>(second), oldMemory);
  EXPECT_EQ(piece->SpareCopies(), 0u);
  // Ids in build order, each object and then its transform: Gem, item, shadow.
  ASSERT_EQ(second->transform().childCount(), 2);
  SceneObject& item2 = second->transform().GetChild(0)->sceneObject();
  SceneObject& shadow2 = second->transform().GetChild(1)->sceneObject();
  EXPECT_EQ(second->GetInstanceID(), next);
  EXPECT_EQ(second->transform().GetInstanceID(), next + 1);
  EXPECT_EQ(item2.GetInstanceID(), next + 2);
  EXPECT_EQ(item2.transform().GetInstanceID(), next + 3);
  EXPECT_EQ(shadow2.GetInstanceID(), next + 4);
  EXPECT_EQ(shadow2.transform().GetInstanceID(), next + 5);
  EXPECT_EQ(Object::PeekNextInstanceID(), next + 6);
  EXPECT_EQ(Object::FindByInstanceID(oldId), nullptr);
  EXPECT_EQ(Object::FindByInstanceID(next), second);
  // Nothing that knew the freed copy reaches the new one.
  EXPECT_EQ(oldRoot.get(), nullptr);
  EXPECT_EQ(oldItem.get(), nullptr);
  EXPECT_EQ(oldTransform.get(), nullptr);
  EXPECT_EQ(Ref<SceneObject>(second).get(), second);
  // As the template makes it.
  EXPECT_EQ(second->name(), "Gem(Clone)");
  EXPECT_EQ(second->transform().name(), "Gem(Clone)");
  EXPECT_EQ(item2.name(), "item");
  EXPECT_EQ(shadow2.name(), "shadow");
  EXPECT_EQ(second->tag(), "Untagged");
  EXPECT_EQ(second->layer(), 0);
  EXPECT_EQ(second->componentCount(), 1u);
  EXPECT_EQ(second->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(second->transform().parent(), &other->transform());
  EXPECT_EQ(other->transform().childCount(), 1);
  EXPECT_EQ(board->transform().childCount(), 0);
  EXPECT_EQ(second->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(second->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(item2.transform().localPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(item2.transform().localScale(), Vector3(2, 2, 2));
  EXPECT_TRUE(item2.activeSelf());
  EXPECT_TRUE(item2.activeInHierarchy());
  EXPECT_FALSE(shadow2.activeSelf());
  EXPECT_FALSE(shadow2.activeInHierarchy());
  EXPECT_EQ(item2.transform().parent(), &second->transform());
  EXPECT_EQ(item2.transform().childCount(), 0);
  EXPECT_FALSE(second->isDestroying());
  EXPECT_TRUE(second->IsAlive());
  // The children are no roots; the copy is one only once taken off its parent.
  EXPECT_EQ(item2.scene(), other->scene());
  const size_t roots = other->scene().rootCount();
  second->transform().SetParent(nullptr, false);
  EXPECT_EQ(other->scene().rootCount(), roots + 1);
  // The new copy lives its own life: a component of its own wakes as on any new object.
  Journal().clear();
  second->AddComponent<Probe>();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Gem(Clone).Awake", "Gem(Clone).OnEnable"}));
}

TEST_F(SpareTreesTest, ACopyThatLostItsShapeOrATemplateWithComponentsIsFreedAsBefore) {
  struct Case {
    const char* name;
    const char* document;
    std::function<void(SceneObject&)> change;
  };
  const std::vector<Case> cases = {
      {"a child added", kPiece, [](SceneObject& o) { SceneObject::Create("x")->transform().SetParent(&o.transform()); }},
      {"a child gone", kPiece, [](SceneObject& o) { DestroyImmediate(&o.transform().GetChild(1)->sceneObject()); }},
      {"a child moved away", kPiece, [](SceneObject& o) { o.transform().GetChild(0)->SetParent(nullptr, false); }},
      {"renamed", kPiece, [](SceneObject& o) { o.set_name("Ruby"); }},
      {"a child renamed", kPiece, [](SceneObject& o) { o.transform().GetChild(0)->sceneObject().set_name("x"); }},
      {"a component on a child", kPiece, [](SceneObject& o) { o.transform().GetChild(0)->sceneObject().AddComponent<Probe>(); }},
      {"a template with components", R"({"name": "Gem", "components": [{"type": "Probe"}]})", [](SceneObject&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto piece = Template::Parse(c.document);
    ASSERT_NE(piece, nullptr);
    SceneObject* copy = piece->Instantiate();
    ASSERT_NE(copy, nullptr);
    c.change(*copy);
    Free(copy);
    EXPECT_EQ(piece->SpareCopies(), 0u);
    // The next copy is made new, as the template says.
    SceneObject* next = piece->Instantiate();
    EXPECT_EQ(next->name(), "Gem(Clone)");
    Free(next);
  }
}

TEST_F(SpareTreesTest, ACopyFreedWithItsParentOrAfterItsTemplateIsGone) {
  auto piece = Template::Parse(kPiece);
  ASSERT_NE(piece, nullptr);
  // A board freed with its pieces: the pieces go to the shelf, the board goes.
  SceneObject* board = SceneObject::Create("board");
  for (int i = 0; i < 3; ++i) piece->Instantiate(&board->transform());
  Free(board);
  EXPECT_EQ(piece->SpareCopies(), 3u);
  SceneObject* again = piece->Instantiate();
  EXPECT_EQ(again->transform().parent(), nullptr);
  EXPECT_EQ(again->transform().childCount(), 2);
  EXPECT_EQ(piece->SpareCopies(), 2u);
  // A copy outliving its template is freed as before, and so are the spares with the template.
  piece.reset();
  Free(again);
  SUCCEED();
}

}  // namespace
}  // namespace Vantor::platform
