/*
 * Tests components that exist once per scene world: the scene singleton, the shared "MonoObject"
 * and the component that keeps its object across scene loads. A read of Instance returns the bound
 * component, else binds an active one found in the scene, else makes a new persistent object.
 * Binding runs Init once, whether a read or the component's own wake-up comes first. Loading an
 * empty scene shows which objects persist, and destruction needs a Step before its effect is
 * checked.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/DontDestory.h"
#include "foundation/MonoObject.h"
#include "foundation/SceneSingleton.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "support/SceneFixture.h"

namespace Vantor {

// Outside an anonymous namespace, so that its full name reads "Vantor.SingletonProbe".
class SingletonProbe : public SceneSingleton<SingletonProbe> {
 public:
  // Counts Init over all instances, while myInits tells which instance it ran on. Being static, it
  // carries over between tests until the fixture resets it.
  static inline int32_t inits = 0;
  int32_t myInits = 0;

 protected:
  void Init() override {
    ++inits;
    ++myInits;
  }
};

namespace probes {
// Only its type is used, to check a name with two namespaces.
struct Nested {};
}  // namespace probes

namespace {

using platform::Ref;
using platform::SceneObject;

class SceneSingletonTest : public platform::SceneTest {
 protected:
  SceneSingletonTest() { SingletonProbe::inits = 0; }

  // A single load of an empty scene: only what is kept across loads survives.
  static void LoadEmptyScene() {
    platform::SceneManager::LoadSceneFromDocument(
        nlohmann::json{{"name", "Next"}, {"objects", nlohmann::json::array()}});
  }
};

TEST_F(SceneSingletonTest, FullTypeNameJoinsNamespacesWithDots) {
  EXPECT_EQ(FullTypeName(typeid(SingletonProbe)), "Vantor.SingletonProbe");
  EXPECT_EQ(FullTypeName(typeid(probes::Nested)), "Vantor.probes.Nested");
}

TEST_F(SceneSingletonTest, MadeOnceOnItsOwnPersistentObjectWhenNoneExists) {
  SingletonProbe* first = SingletonProbe::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SingletonProbe::Instance(), first);
  EXPECT_EQ(first->sceneObject().name(), "Singleton of Vantor.SingletonProbe");
  EXPECT_EQ(first->sceneObject().GetComponents<SingletonProbe>().size(), 1u);
  EXPECT_EQ(SingletonProbe::inits, 1);

  Ref<SingletonProbe> kept = first;
  // The object made by Instance must survive this load, and the next read must return it rather
  // than make a second one.
  LoadEmptyScene();
  Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(SingletonProbe::Instance(), first);
  EXPECT_EQ(SceneObject::FindObjectsOfType<SingletonProbe>().size(), 1u);
}

TEST_F(SceneSingletonTest, BindsTheFirstActiveOneFoundWithoutMakingItPersistent) {
  SceneObject* inactive = SceneObject::Create("inactive");
  inactive->SetActive(false);
  inactive->AddComponent<SingletonProbe>();  // not awake, not active: never found
  SceneObject* holder = SceneObject::Create("holder");
  auto* found = holder->AddComponent<SingletonProbe>();  // wakes at once and binds itself
  EXPECT_EQ(SingletonProbe::inits, 1);

  auto* extra = SceneObject::Create("extra")->AddComponent<SingletonProbe>();
  EXPECT_EQ(SingletonProbe::Instance(), found);
  // The extra component wakes while another is already bound, so it stays uninitialised and does
  // not replace the first.
  EXPECT_EQ(extra->myInits, 0);
  EXPECT_EQ(SingletonProbe::inits, 1);
  // No object was made, since an existing component was bound.
  EXPECT_EQ(SceneObject::Find("Singleton of Vantor.SingletonProbe"), nullptr);

  Ref<SingletonProbe> ref = found;
  LoadEmptyScene();
  Step();
  // An object placed by hand does not become persistent by being bound, so the load destroys it.
  EXPECT_FALSE(ref);
}

TEST_F(SceneSingletonTest, ReadBeforeTheComponentWakesBindsItAndInitRunsOnce) {
  platform::World& world = platform::World::Get();
  world.BeginBuild();  // as while a template is built: no hooks yet
  SceneObject* holder = SceneObject::Create("holder");
  auto* probe = holder->AddComponent<SingletonProbe>();
  // The component has not woken yet, but a read already finds it, binds it and runs Init.
  EXPECT_EQ(SingletonProbe::Instance(), probe);
  EXPECT_EQ(probe->myInits, 1);
  world.EndBuild({holder});  // its wake-up finds it bound and does nothing
  EXPECT_EQ(probe->myInits, 1);
  EXPECT_EQ(SingletonProbe::inits, 1);
}

TEST_F(SceneSingletonTest, ABoundComponentDestroyedIsReplacedOnTheNextRead) {
  SingletonProbe* first = SingletonProbe::Instance();
  // Wakes while the first is bound, so its Init is held back until it is bound itself.
  auto* waiting = SceneObject::Create("waiting")->AddComponent<SingletonProbe>();
  platform::Destroy(&first->sceneObject());
  Step();
  // Once the bound component is gone, a read searches the scene again before it makes anything
  // new.
  EXPECT_EQ(SingletonProbe::Instance(), waiting);
  EXPECT_EQ(waiting->myInits, 1);

  platform::Destroy(&waiting->sceneObject());
  Step();
  SingletonProbe* made = SingletonProbe::Instance();
  EXPECT_EQ(made->sceneObject().name(), "Singleton of Vantor.SingletonProbe");
  // One each for the first, the waiting and the newly made instance.
  EXPECT_EQ(SingletonProbe::inits, 3);
}

TEST_F(SceneSingletonTest, DontDestoryKeepsItsObjectFromItsFirstFrame) {
  DontDestory::Register();
  SceneObject* sdk = SceneObject::Create("AttributionSdk");
  sdk->AddComponent<DontDestory>()->StartHeartBeat();
  SceneObject* plain = SceneObject::Create("plain");
  Ref<SceneObject> kept = sdk, dropped = plain;
  // Without this frame the start hook would not have run and the load below would take the object
  // too.
  Step();  // its start marks the object
  LoadEmptyScene();
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
  EXPECT_NE(SceneObject::Find("AttributionSdk")->GetComponent("DontDestory"), nullptr);
}

TEST_F(SceneSingletonTest, MonoObjectIsFoundOrMadeOnceAndKept) {
  SceneObject* mono = MonoObject::Get();
  EXPECT_EQ(mono->name(), "MonoObject");
  EXPECT_EQ(MonoObject::Get(), mono);
  LoadEmptyScene();
  Step();
  EXPECT_EQ(MonoObject::Get(), mono);

  platform::Destroy(mono);
  Step();
  SceneObject* byHand = SceneObject::Create("MonoObject");
  // The lookup goes by name, so an object made elsewhere is adopted instead of creating a second
  // one.
  EXPECT_EQ(MonoObject::Get(), byHand);
  platform::Destroy(byHand);
  Step();
  // Nothing of that name is left now, so this call has to make one.
  SceneObject* fresh = MonoObject::Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(SceneObject::Find("MonoObject"), fresh);
}

}  // namespace
}  // namespace Vantor
