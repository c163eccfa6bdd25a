/*
 * Drives the scene tree through its calls and checks finds, component lookup, sibling order,
 * parenting, conversions between spaces, activation, messages and rect layout. Tests build small
 * trees, mostly with Make, and read the outcome from return values, from the journal that Probe
 * hooks write to, or from log_. The journal outlives a single test, so the fixture empties it
 * first, and a test that checks exact entries clears it again after its setup. Destroys and first
 * updates need Step, which runs a frame.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Journal;
using test::Probe;

class HierarchyTest : public SceneTest {
 protected:
  HierarchyTest() { Journal().clear(); }
  // A child is hung with false, so it keeps its local placement and not its world one. Without a
  // parent the object stays a root of the active scene.
  SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name);
    if (parent != nullptr) o->transform().SetParent(&parent->transform(), false);
    return o;
  }
};

// Turns and scales leave small float errors, so each component may be off by 1e-4.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(HierarchyTest, PathTagNameAndTypeFinds) {
  SceneObject* board = Make("Board");
  SceneObject* row = Make("Row", board);
  SceneObject* cell = Make("Cell", row);
  SceneObject* hidden = Make("Hidden", board);
  // Inner is hung below this later: it stays active itself but is inactive in the hierarchy, which
  // is what the finds below tell apart.
  hidden->SetActive(false);
  SceneObject* inner = Make("Inner", hidden);
  cell->set_tag("Gem");
  inner->set_tag("Gem");
  Probe* onCell = cell->AddComponent<Probe>();
  Probe* onInner = inner->AddComponent<Probe>();

  EXPECT_EQ(board->transform().Find("Row/Cell"), &cell->transform());
  EXPECT_EQ(board->transform().Find("Hidden/Inner"), &inner->transform());  // relative paths include inactive
  EXPECT_EQ(board->transform().Find("Row/Nope"), nullptr);
  EXPECT_EQ(SceneObject::Find("Cell"), cell);
  EXPECT_EQ(SceneObject::Find("Board/Row/Cell"), cell);
  EXPECT_EQ(SceneObject::Find("/Board/Row"), row);
  EXPECT_EQ(SceneObject::Find("Inner"), nullptr);  // global finds see active objects only
  EXPECT_EQ(SceneObject::Find("Board/Hidden/Inner"), nullptr);
  EXPECT_EQ(SceneObject::FindWithTag("Gem"), cell);
  EXPECT_EQ(SceneObject::FindGameObjectsWithTag("Gem"), std::vector<SceneObject*>{cell});
  EXPECT_EQ(SceneObject::FindObjectOfType<Probe>(), onCell);
  // Passing true takes in inactive objects, so the probe on Inner is listed as well.
  EXPECT_EQ(SceneObject::FindObjectsOfType<Probe>(true), (std::vector<Probe*>{onCell, onInner}));
  EXPECT_EQ(board->GetComponentInChildren<Probe>(), onCell);
  EXPECT_EQ(board->GetComponentsInChildren<Probe>().size(), 1u);
  EXPECT_EQ(board->GetComponentsInChildren<Probe>(true).size(), 2u);
  EXPECT_EQ(hidden->GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Probe>(true), onInner);
  // The upward search begins at the component's own object, so it gives Inner's transform and not
  // Hidden's.
  EXPECT_EQ(onInner->GetComponentInParent<Transform>(), &inner->transform());
  EXPECT_EQ(cell->GetComponent<Probe>(), onCell);
  EXPECT_EQ(cell->GetComponent<Transform>(), &cell->transform());
  EXPECT_FALSE(inner->activeInHierarchy());
  EXPECT_TRUE(inner->activeSelf());
}

TEST_F(HierarchyTest, ComponentsByRegisteredTypeName) {
  ComponentRegistry::Register<Probe>("Probe");
  SceneObject* o = Make("O");
  Component* byName = o->AddComponent("Probe");
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(o->GetComponent("Probe"), byName);
  EXPECT_EQ(byName->typeName(), "Probe");
  EXPECT_EQ(o->AddComponent("Nope"), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "AddComponent: unknown component type 'Nope' on 'O'"));
  EXPECT_EQ(o->GetComponent("Nope"), nullptr);
  struct Other : Component {};
  // A registered name belongs to one type; claiming it for a second type throws.
  EXPECT_THROW(ComponentRegistry::Register<Other>("Probe"), ArgumentError);
}

TEST_F(HierarchyTest, ChildrenOrderAndSiblingIndex) {
  SceneObject* p = Make("P");
  SceneObject* a = Make("A", p);
  SceneObject* b = Make("B", p);
  SceneObject* c = Make("C", p);
  // The order A, B, C becomes C, A, B, which puts A at index 1.
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(p->transform().GetChild(0), &c->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  // C, A, B becomes C, B, A: the last place is index 2, and B moves down to 1.
  a->transform().SetAsLastSibling();
  EXPECT_EQ(p->transform().GetChild(2), &a->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
  EXPECT_THROW(p->transform().GetChild(3), ArgumentError);
  // A parent inside its own subtree is refused.
  p->transform().SetParent(&b->transform());
  EXPECT_EQ(p->transform().parent(), nullptr);
  EXPECT_TRUE(log_.Contains(LogType::Error, "SetParent: 'P' cannot hang under its own child 'B'"));
  p->transform().DetachChildren();
  EXPECT_EQ(p->transform().childCount(), 0);
  // Detached children become roots of the scene, so P, A, B and C make four.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 4u);
}

TEST_F(HierarchyTest, SetParentKeepsOrDropsTheWorldPlacement) {
  SceneObject* parent = Make("Parent");
  parent->transform().set_position({10, 0, 0});
  parent->transform().set_rotation(Quaternion::Euler(0, 90, 0));
  parent->transform().set_localScale({2, 2, 2});
  SceneObject* kept = Make("Kept");
  kept->transform().set_position({10, 0, 2});
  kept->transform().SetParent(&parent->transform(), true);
  ExpectNear(kept->transform().position(), {10, 0, 2});
  // World (10,0,2) is 2 units forward of the parent, which faces +X after its turn: local -X, halved by the scale.
  ExpectNear(kept->transform().localPosition(), {-1, 0, 0});
  // World scale 1 under a parent scaled by 2 needs a local scale of 0.5.
  ExpectNear(kept->transform().localScale(), {0.5f, 0.5f, 0.5f});
  EXPECT_EQ(kept->transform().rotation(), Quaternion::identity());

  SceneObject* local = Make("Local");
  local->transform().set_localPosition({1, 0, 0});
  local->transform().SetParent(&parent->transform(), false);
  ExpectNear(local->transform().localPosition(), {1, 0, 0});
  // The offset (1,0,0) doubles to (2,0,0), the 90 degree turn about Y makes it (0,0,-2), and the
  // parent's position brings it to (10,0,-2).
  ExpectNear(local->transform().position(), {10, 0, -2});
  EXPECT_EQ(local->transform().root().sceneObject().name(), "Parent");
}

TEST_F(HierarchyTest, PointDirectionAndVectorConversions) {
  SceneObject* o = Make("O");
  Transform& t = o->transform();
  t.set_position({1, 2, 3});
  t.set_rotation(Quaternion::Euler(0, 90, 0));
  t.set_localScale({2, 2, 2});
  // Scale, then rotation, then position: (1,0,0) becomes (2,0,0), then (0,0,-2), then (1,2,1).
  ExpectNear(t.TransformPoint({1, 0, 0}), {1, 2, 1});
  ExpectNear(t.InverseTransformPoint({1, 2, 1}), {1, 0, 0});
  // A direction is only rotated and keeps its length of 1. A vector is scaled too, hence the 2
  // further down. Neither adds the position.
  ExpectNear(t.TransformDirection({1, 0, 0}), {0, 0, -1});
  ExpectNear(t.InverseTransformDirection({0, 0, -1}), {1, 0, 0});
  ExpectNear(t.TransformVector({1, 0, 0}), {0, 0, -2});
  ExpectNear(t.InverseTransformVector({0, 0, -2}), {1, 0, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.localToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), {1, 2, 3});
  // Without a space argument the move follows the object's own axes. Forward is world +X here, and
  // the scale of 2 does not stretch the step, so x goes from 1 to 2.
  t.Translate({0, 0, 1});
  ExpectNear(t.position(), {2, 2, 3});
  t.Translate({0, 1, 0}, Space::World);
  ExpectNear(t.position(), {2, 3, 3});
  // The target lies straight along +Z from (2,3,3), so the earlier turn is replaced and not added
  // to.
  t.LookAt({2, 3, 10});
  ExpectNear(t.forward(), {0, 0, 1});
  t.Rotate({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  t.set_eulerAngles({0, 0, 0});
  // The object is at (2,3,3), an offset of (2,0,0) from the pivot. A quarter turn about up makes
  // that (0,0,-2), so it lands on (0,3,1), and its own rotation turns by the same 90 degrees.
  t.RotateAround({0, 3, 3}, Vector3::up(), 90);
  ExpectNear(t.position(), {0, 3, 1});
  ExpectNear(t.eulerAngles(), {0, 90, 0});
}

TEST_F(HierarchyTest, ActivationRunsEnableAndDisableDownTheTree) {
  SceneObject* p = Make("P");
  SceneObject* c = Make("C", p);
  c->AddComponent<Probe>();
  Probe* disabled = p->AddComponent<Probe>();
  // A disabled component gets no hooks when its object is switched, so P is missing from the
  // journal until it is enabled again.
  disabled->set_enabled(false);
  Journal().clear();
  p->SetActive(false);
  EXPECT_EQ(Journal(), std::vector<std::string>{"C.OnDisable"});
  p->SetActive(true);
  disabled->set_enabled(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"C.OnDisable", "C.OnEnable", "P.OnEnable"}));
  // Moving under an inactive parent deactivates, as does SetActive.
  SceneObject* off = Make("Off");
  off->SetActive(false);
  Journal().clear();
  c->transform().SetParent(&off->transform());
  EXPECT_EQ(Journal(), std::vector<std::string>{"C.OnDisable"});
  EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(HierarchyTest, NamedMessagesReachEveryHandler) {
  struct Listener : Component {
    std::vector<std::string> heard;
    // Awake runs inside AddComponent, so the handlers are in place before the first message
    // without a Step.
    void Awake() override {
      OnMessage("OnSdkCallback", [this](const std::any& arg) { heard.push_back(std::any_cast<std::string>(arg)); });
      OnMessage("Broken", [](const std::any&) { throw std::runtime_error("handler broke"); });
    }
  };
  SceneObject* o = Make("LuaSDKListener");
  Listener* first = o->AddComponent<Listener>();
  Listener* second = o->AddComponent<Listener>();
  // The handler casts to std::string, and any_cast needs that exact type; a bare literal would be
  // held as const char* and the cast would throw.
  o->SendMessage("OnSdkCallback", std::string("ad shown"));
  EXPECT_EQ(first->heard, std::vector<std::string>{"ad shown"});
  EXPECT_EQ(second->heard, std::vector<std::string>{"ad shown"});
  o->SendMessage("Broken");
  // Each listener's exception is caught and logged by itself, so the first one does not keep the
  // second from being called.
  EXPECT_EQ(log_.Count(LogType::Exception), 2u);
  o->SendMessage("Missing");
  EXPECT_TRUE(log_.Contains(LogType::Error, "SendMessage Missing has no receiver!"));
  o->SendMessage("Missing", {}, SendMessageOptions::DontRequireReceiver);
  // The count is still 1: DontRequireReceiver kept the second unanswered message out of the log.
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
  SceneObject* child = Make("Child", o);
  Listener* deep = child->AddComponent<Listener>();
  o->BroadcastMessage("OnSdkCallback", std::string("again"));
  EXPECT_EQ(deep->heard, std::vector<std::string>{"again"});
  // A broadcast starts at the object itself and goes down, so this listener heard it on top of the
  // first message.
  EXPECT_EQ(first->heard.size(), 2u);
}

TEST_F(HierarchyTest, ChangingTheTreeFromAnUpdateIsSafe) {
  struct Gardener : Component {
    Ref<SceneObject> other;
    int frame = 0;
    void Update() override {
      ++frame;
      SceneObject* fresh = SceneObject::Create("Fresh" + std::to_string(frame));
      fresh->AddComponent<Probe>();
      fresh->transform().SetParent(&transform());
      if (other) {
        other->transform().SetParent(&fresh->transform());
        // The destroy waits for the end of the frame. By the second frame the Ref tests false, so
        // this branch runs once.
        Destroy(other);
      }
    }
  };
  SceneObject* g = Make("G");
  SceneObject* victim = Make("Victim");
  victim->AddComponent<Probe>();
  g->AddComponent<Gardener>()->other = victim;
  Step();
  Step();
  EXPECT_EQ(SceneObject::Find("Victim"), nullptr);
  EXPECT_EQ(g->transform().childCount(), 2);
  EXPECT_NE(SceneObject::Find("G/Fresh1"), nullptr);
  // Fresh1 is made during the first frame and starts in the second, so two steps give it one
  // update.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Fresh1.Update"), 1);
}

TEST_F(HierarchyTest, RectTransformPlacesItselfInItsParentRect) {
  SceneObject* canvas = SceneObject::CreateWithRect("Canvas");
  auto* root = dynamic_cast<RectTransform*>(&canvas->transform());
  ASSERT_NE(root, nullptr);
  // The root's rect is centred on its pivot, so 1080 by 1920 spans -540 to 540 and -960 to 960.
  root->set_sizeDelta({1080, 1920});
  SceneObject* button = SceneObject::CreateWithRect("Button");
  button->transform().SetParent(root, false);
  auto* rect = dynamic_cast<RectTransform*>(&button->transform());
  // Both anchors sit on the parent's lower left corner and the pivot on the button's own, so the
  // position is corner plus offset: -540 + 10 and -960 + 20.
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({0, 0});
  rect->set_pivot({0, 0});
  rect->set_sizeDelta({200, 100});
  rect->set_anchoredPosition({10, 20});
  ExpectNear(rect->localPosition(), {-530, -940, 0});  // parent rect starts at (-540, -960)
  EXPECT_EQ(rect->rect(), Rect(0, 0, 200, 100));
  // The anchors now span the parent's full width of 1080. Width is that span plus sizeDelta.x, so
  // a width of 500 needs -580.
  rect->set_anchorMax({1, 0});
  rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 500);
  EXPECT_FLOAT_EQ(rect->sizeDelta().x, 500 - 1080);
  EXPECT_FLOAT_EQ(rect->rect().width, 500);
}

}  // namespace
}  // namespace Vantor::platform
