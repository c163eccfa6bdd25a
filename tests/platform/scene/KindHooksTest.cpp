// The passes learn per kind of component which per-frame hooks are the base's; later components of a kind
// still get every hook the kind overrides, in creation order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Journal;

// Overrides only the late update.
struct LateOnly : Component {
  void LateUpdate() override { Journal().push_back(sceneObject().name() + ".Late"); }
};
// Overrides only the update; the first one made spawns two more of each kind in its second update.
struct UpdateOnly : Component {
  bool spawner = false;
  int32_t calls = 0;
  void Update() override {
    Journal().push_back(sceneObject().name() + ".Update");
    if (!spawner || ++calls != 2) return;
    SceneObject::Create("u2")->AddComponent<UpdateOnly>();
    SceneObject::Create("l2")->AddComponent<LateOnly>();
    SceneObject::Create("u3")->AddComponent<UpdateOnly>();
  }
};
struct Still : Component {};

class KindHooksTest : public SceneTest {
 protected:
  KindHooksTest() { Journal().clear(); }
  static std::vector<std::string> Taken() {
    std::vector<std::string> out = Journal();
    Journal().clear();
    return out;
  }
};

TEST_F(KindHooksTest, LaterComponentsOfAKindGetTheHooksItOverridesInCreationOrder) {
  SceneObject::Create("s1")->AddComponent<Still>();
  SceneObject::Create("u1")->AddComponent<UpdateOnly>()->spawner = true;
  SceneObject::Create("l1")->AddComponent<LateOnly>();
  Step();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"u1.Update", "l1.Late"}));
  Step();  // u1 spawns: the new ones start in the next frame
  EXPECT_EQ(Taken(), (std::vector<std::string>{"u1.Update", "l1.Late"}));
  SceneObject::Create("s2")->AddComponent<Still>();
  Step();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"u1.Update", "u2.Update", "u3.Update", "l1.Late", "l2.Late"}));
  // Stopped and started again, a later one keeps its place.
  SceneObject* u2 = SceneObject::Find("u2");
  ASSERT_NE(u2, nullptr);
  u2->SetActive(false);
  Step();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"u1.Update", "u3.Update", "l1.Late", "l2.Late"}));
  u2->SetActive(true);
  Step();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"u1.Update", "u2.Update", "u3.Update", "l1.Late", "l2.Late"}));
}

}  // namespace
}  // namespace Vantor::platform
