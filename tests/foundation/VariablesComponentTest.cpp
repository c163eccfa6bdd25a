/*
 * Checks lookups from named keys to scene nodes, and the projection of world positions onto the
 * screen. The first half builds a view from a JSON template and asks the copy's component for its
 * keys as different types. The second half installs a projection function, then tests the screen
 * bounds and a label that follows a target. That function is static, so it is set and removed
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "foundation/FollowTransform.h"
#include "foundation/SystemUtils.h"
#include "foundation/VariablesComponent.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

class Marker : public platform::Component {};
// Not attached to any node, so a lookup of this type has nothing to find.
class Other : public platform::Component {};

class VariablesComponentTest : public platform::SceneTest {
 protected:
  VariablesComponentTest() {
    // Both types must be registered before the template is used, because the JSON refers to them
    // by name.
    VariablesComponent::Register();
    platform::ComponentRegistry::Register<Marker>("VariablesTestMarker");
  }
};

TEST_F(VariablesComponentTest, KeysFromATemplateGiveTypedNodesOfTheCopy) {
  // There are three keys but two values, so "dangling" has no value and must read as null.
  // "marker" refers to a component on the same node that "icon" refers to directly.
  auto view = platform::Template::Parse(R"({"name": "View",
    "components": [{"type": "VariablesComponent", "fields": {
      "keys": ["icon", "marker", "dangling"],
      "values": [{"ref": "icon"}, {"ref": "icon", "component": "VariablesTestMarker"}]}}],
    "children": [{"name": "icon", "components": [{"type": "VariablesTestMarker"}]}]})");
  ASSERT_NE(view, nullptr);
  SceneObject* copy = view->Instantiate();
  auto* vars = copy->GetComponent<VariablesComponent>();
  ASSERT_NE(vars, nullptr);
  Transform* iconNode = copy->transform().Find("icon");
  ASSERT_NE(iconNode, nullptr);

  EXPECT_EQ(vars->Get<SceneObject>("icon"), &iconNode->sceneObject());
  EXPECT_EQ(vars->Get<Transform>("icon"), iconNode);
  EXPECT_EQ(vars->Get<Marker>("icon"), iconNode->sceneObject().GetComponent<Marker>());
  // A value that refers to a component still leads to its object and transform.
  EXPECT_EQ(vars->Get<SceneObject>("marker"), &iconNode->sceneObject());
  EXPECT_EQ(vars->Get<Transform>("marker"), iconNode);
  EXPECT_EQ(vars->Get<Other>("icon"), nullptr);  // nothing of that type there
  EXPECT_EQ(vars->Get<SceneObject>("dangling"), nullptr);
  EXPECT_EQ(vars->Get<SceneObject>("absent"), nullptr);

  // Set adds a key that is new and replaces the value of one that exists.
  vars->Set("root", copy);
  vars->Set("icon", copy);
  EXPECT_EQ(vars->Get<SceneObject>("root"), copy);
  EXPECT_EQ(vars->Get<SceneObject>("icon"), copy);

  // The "marker" entry still refers to the destroyed node, and the lookup must give null and not a
  // stale pointer.
  platform::DestroyImmediate(&iconNode->sceneObject());
  EXPECT_EQ(vars->Get<Marker>("marker"), nullptr);
}

class ScreenProjectionTest : public platform::SceneTest {
 protected:
  ScreenProjectionTest() {
    // World units to pixels: 120 per unit, the world origin at the screen's centre.
    SystemUtils::set_worldToScreen([](Vector3 world) -> std::optional<Vector3> {
      return Vector3(world.x * 120.0f + 540.0f, world.y * 120.0f + 960.0f, 10.0f);
    });
  }
  ~ScreenProjectionTest() override { SystemUtils::set_worldToScreen(nullptr); }
};

TEST_F(ScreenProjectionTest, PositionsOnScreenAndFollowers) {
  EXPECT_TRUE(SystemUtils::IsPositionInScreen({0.0f, 0.0f, 0.0f}));
  // 4.5 * 120 + 540 = 1080 and -8 * 120 + 960 = 0, exactly on two edges; 4.6 gives 1092, which is
  // outside.
  EXPECT_TRUE(SystemUtils::IsPositionInScreen({4.5f, -8.0f, 0.0f}));  // the corner counts
  EXPECT_FALSE(SystemUtils::IsPositionInScreen({4.6f, 0.0f, 0.0f}));
  EXPECT_FALSE(SystemUtils::IsPositionInScreen({0.0f, -8.1f, 0.0f}));

  auto* target = SceneObject::Create("target");
  auto* label = SceneObject::Create("label")->AddComponent<FollowTransform>();
  // Follow places the label at once, before any step: 960 + 50 = 1010. The projected depth of 10
  // is not passed on, as z stays 0.
  label->Follow(&target->transform(), {0.0f, 50.0f, 0.0f});
  EXPECT_EQ(label->transform().position(), Vector3(540.0f, 1010.0f, 0.0f));
  target->transform().set_position({1.0f, 1.0f, 0.0f});
  Step();
  EXPECT_EQ(label->transform().position(), Vector3(660.0f, 1130.0f, 0.0f));
  // The follower notices the loss in the next step, stops following, and stays where it last was.
  platform::DestroyImmediate(target);
  Step();
  EXPECT_FALSE(label->isFollowing());
  EXPECT_EQ(label->transform().position(), Vector3(660.0f, 1130.0f, 0.0f));

  // With no projection set, no position counts as on screen, not even the centre.
  SystemUtils::set_worldToScreen(nullptr);
  EXPECT_FALSE(SystemUtils::IsPositionInScreen({0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace Vantor
