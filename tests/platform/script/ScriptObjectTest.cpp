#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/script/ScriptState.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class Spinner : public Component {
 public:
  float speed = 1.5f;
};

struct ObjectProbe {};

void BindScene(ScriptRegistry& registry) {
  registry.Class<SceneObject>("SceneObject")
      .Property(
          "name", [](const SceneObject& o) { return o.name(); },
          [](SceneObject& o, std::string name) { o.set_name(name); })
      .Property("activeSelf", &SceneObject::activeSelf)
      .Method("SetActive", &SceneObject::SetActive);
  registry.Class<Component>("Component")
      .Property("sceneObject", [](const Component& c) { return &c.sceneObject(); })
      .Property("enabled", &Component::enabled, &Component::set_enabled);
  registry.Class<Spinner>("Spinner").Base<Component>().Property("speed", &Spinner::speed);
  registry.Class<ObjectProbe>("ObjectProbe").Static("IsNull", [](SceneObject* o) { return o == nullptr; });
}

class ScriptObjectTest : public SceneTest {
 protected:
  ScriptObjectTest() {
    BindScene(registry_);
    state_ = std::make_unique<ScriptState>(ScriptStateDef{&registry_, nullptr});
  }
  ~ScriptObjectTest() override { state_.reset(); }

  ScriptValues Run(const std::string& code) {
    auto result = state_->DoString(code, "objects");
    EXPECT_TRUE(result) << result.error;
    return result.value;
  }

  ScriptRegistry registry_;
  std::unique_ptr<ScriptState> state_;
};

// An object handed to a script stays the same userdata, is known as its most derived bound class, and
// reads as nil in every way a script can look once the end of the frame has destroyed it.
TEST_F(ScriptObjectTest, ADestroyedObjectReadsNil) {
  SceneObject* cube = SceneObject::Create("Cube");
  Spinner* spinner = cube->AddComponent<Spinner>();
  const Ref<SceneObject> kept(cube);
  state_->SetGlobal("cube", cube);
  state_->SetGlobal("spinner", static_cast<Component*>(spinner));  // handed over as its base

  auto before = Run(R"(
    keep = cube
    return cube.name, spinner.speed, rawequal(spinner.sceneObject, cube), tostring(cube), ObjectProbe.IsNull(cube)
  )");
  ASSERT_EQ(5u, before.size());
  EXPECT_EQ("Cube", before[0].To<std::string>());
  EXPECT_EQ(1.5f, before[1].To<float>());
  EXPECT_EQ(true, before[2].To<bool>());
  EXPECT_EQ("Cube (SceneObject)", before[3].To<std::string>());
  EXPECT_EQ(false, before[4].To<bool>());

  Destroy(cube);
  EXPECT_EQ("Cube", Run("return keep.name").at(0).To<std::string>());  // still there until the frame ends
  Step();
  ASSERT_FALSE(kept);

  state_->SetGlobal("again", kept);
  auto after = Run(R"(
    return keep.name, spinner.speed, ObjectProbe.IsNull(keep), tostring(keep), again == nil, keep.activeSelf
  )");
  ASSERT_EQ(6u, after.size());
  EXPECT_TRUE(after[0].IsNil());
  EXPECT_TRUE(after[1].IsNil());
  EXPECT_EQ(true, after[2].To<bool>());  // a C++ function is handed null
  EXPECT_EQ("null", after[3].To<std::string>());
  EXPECT_EQ(true, after[4].To<bool>());  // handed over after its destroy: nil itself
  EXPECT_TRUE(after[5].IsNil());

  // Calling on it is the null reference error of the engine, logged; the state goes on.
  log_.Clear();
  auto call = state_->DoString("keep:SetActive(false)", "objects");
  EXPECT_FALSE(call);
  EXPECT_EQ("[string \"objects\"]:1: Object reference not set to an instance of an object.", call.error);
  ASSERT_EQ(1u, log_.Count(LogType::Error));
  EXPECT_EQ(0u, log_.entries()[0].text.rfind("LUA▲▲▲[string \"objects\"]:1: Object reference not set", 0));
  EXPECT_EQ(2, Run("return 1 + 1").at(0).To<int32_t>());
}

TEST_F(ScriptObjectTest, AScriptSubscriptionWithAnOwnerEndsWithIt) {
  SceneObject* owner = SceneObject::Create("Owner");
  state_->SetGlobal("owner", owner);
  Run(R"(
    heard = 0
    Messenger.Default:Subscribe("ScriptObjectTest.Owned", function(text) heard = heard + 1 end, owner)
  )");
  Messenger::Default().Publish("ScriptObjectTest.Owned", std::string("one"));
  Destroy(owner);
  Step();
  Messenger::Default().Publish("ScriptObjectTest.Owned", std::string("two"));
  EXPECT_EQ(1, state_->GetGlobal<int32_t>("heard"));
  EXPECT_EQ(0, Messenger::Default().Count("ScriptObjectTest.Owned"));
}

}  // namespace
}  // namespace Vantor::platform
