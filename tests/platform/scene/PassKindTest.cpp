#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Journal;
using test::Probe;

// The base's per-frame hooks: its components leave the passes.
struct Quiet : Component {};

// A kind of its own, made from the quiet one, that updates.
struct Loud : Quiet {
 protected:
  void Update() override { Journal().push_back(sceneObject().name() + ".Update"); }
};

class PassKindTest : public SceneTest {
 protected:
  PassKindTest() { Journal().clear(); }
  static std::vector<std::string> Updates() {
    std::vector<std::string> out;
    for (const std::string& line : Journal())
      if (line.ends_with(".Update")) out.push_back(line);
    return out;
  }
};

// Components of a kind already found quiet are made after its first one left the passes: the kind made from it
// that updates, and a probe, keep their updates in creation order.
TEST_F(PassKindTest, AKindFoundQuietStaysQuietWhileItsUpdatingKinUpdates) {
  SceneObject::Create("Q1")->AddComponent<Quiet>();
  SceneObject::Create("L1")->AddComponent<Loud>();
  Step(1.0f / 60.0f, 2);
  EXPECT_EQ(Updates(), (std::vector<std::string>{"L1.Update", "L1.Update"}));

  Journal().clear();
  SceneObject::Create("Q2")->AddComponent<Quiet>();
  SceneObject::Create("L2")->AddComponent<Loud>();
  SceneObject::Create("Q3")->AddComponent<Quiet>();
  SceneObject::Create("P")->AddComponent<Probe>();
  Step(1.0f / 60.0f, 2);
  EXPECT_EQ(Updates(),
            (std::vector<std::string>{"L1.Update", "L2.Update", "P.Update", "L1.Update", "L2.Update", "P.Update"}));

  // A quiet component switched off and on again stays quiet; the updating ones keep their places.
  SceneObject* q2 = SceneObject::Find("Q2");
  ASSERT_NE(q2, nullptr);
  q2->SetActive(false);
  Step();
  q2->SetActive(true);
  Journal().clear();
  Step();
  EXPECT_EQ(Updates(), (std::vector<std::string>{"L1.Update", "L2.Update", "P.Update"}));
}

}  // namespace
}  // namespace Vantor::platform
