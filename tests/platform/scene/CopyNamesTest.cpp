// Names of template copies (read in place from one lasting text) and the destroy list kept between flushes.
#include <gtest/gtest.h>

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

/// Destroys `next` from its own OnDestroy: a destroy asked for while the destroys are carried out.
class Chain : public Component {
 public:
  Ref<SceneObject> next;

 protected:
  void OnDestroy() override {
    Journal().push_back(sceneObject().name() + ".OnDestroy");
    if (SceneObject* o = next.get()) Destroy(o);
  }
};

class CopyNamesTest : public SceneTest {
 protected:
  CopyNamesTest() {
    Journal().clear();
    ComponentRegistry::Register<Probe>("Probe");
    ComponentRegistry::Register<Chain>("Chain");
  }
};

constexpr const char* kGem = R"({"name": "GemstoneNoTouch", "components": [{"type": "Probe"}],
                                 "children": [{"name": "item"}]})";

TEST_F(CopyNamesTest, CopiesShareTheirNameAndARenamedCopyOrItsComponentsReadTheNewOne) {
  auto gem = Template::Parse(kGem);
  ASSERT_NE(gem, nullptr);
  SceneObject* first = gem->Instantiate();
  SceneObject* second = gem->Instantiate();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both copies read one stored text: the same characters at the same place.
  EXPECT_EQ(first->name(), "GemstoneNoTouch(Clone)");
  EXPECT_EQ(first->name().data(), second->name().data());
  EXPECT_EQ(first->transform().GetChild(0)->sceneObject().name(), "item");
  // A component and the transform read their object's name, whatever it is now.
  Probe* probe = first->GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->name(), "GemstoneNoTouch(Clone)");
  EXPECT_EQ(first->transform().name(), "GemstoneNoTouch(Clone)");
  first->set_name("Ruby");
  EXPECT_EQ(first->name(), "Ruby");
  EXPECT_EQ(probe->name(), "Ruby");
  EXPECT_EQ(first->transform().name(), "Ruby");
  EXPECT_EQ(second->name(), "GemstoneNoTouch(Clone)");  // the other copy keeps the shared name
  EXPECT_EQ(second->GetComponent<Probe>()->name(), "GemstoneNoTouch(Clone)");
}

TEST_F(CopyNamesTest, ACopyKeepsItsNameWhenItsTemplateIsGone) {
  auto gem = Template::Parse(kGem);
  ASSERT_NE(gem, nullptr);
  SceneObject* copy = gem->Instantiate();
  gem.reset();
  EXPECT_EQ(copy->name(), "GemstoneNoTouch(Clone)");
  EXPECT_EQ(copy->transform().GetChild(0)->sceneObject().name(), "item");
}

TEST_F(CopyNamesTest, ALastingNameIsOneCopyPerText) {
  const std::string& a = Object::LastingName("Gem(Clone)");
  const std::string& b = Object::LastingName(std::string("Gem") + "(Clone)");
  const std::string& c = Object::LastingName("Gem");
  EXPECT_EQ(&a, &b);
  EXPECT_NE(&a, &c);
  EXPECT_EQ(a, "Gem(Clone)");
  EXPECT_EQ(c, "Gem");
}

TEST_F(CopyNamesTest, DestroysAskedForDuringAFlushRunInItAndTheNextFlushesStillRunAll) {
  // Three rounds of the same chain: a -> b -> c, each destroyed from the one before's OnDestroy.
  for (int round = 0; round < 3; ++round) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    SceneObject* c = SceneObject::Create("c");
    a->AddComponent<Chain>()->next = Ref<SceneObject>(b);
    b->AddComponent<Chain>()->next = Ref<SceneObject>(c);
    c->AddComponent<Chain>();
    Ref<SceneObject> ra(a), rb(b), rc(c);
    Journal().clear();
    Destroy(a);
    Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy"})) << round;
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rc);
  }
  // A component destroyed alone goes and leaves its object.
  SceneObject* holder = SceneObject::Create("holder");
  Chain* lone = holder->AddComponent<Chain>();
  Ref<Chain> ref(lone);
  Journal().clear();
  Destroy(lone);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(holder->IsAlive());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"holder.OnDestroy"}));
}

}  // namespace
}  // namespace Vantor::platform
