/*
 * Checks that the window manager is found once its component, added by name, sits on an active
 * object, and no longer once that object is inactive.
 */
#include <gtest/gtest.h>

#include "platform/framework/GlobalWindowManager.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class GlobalWindowManagerTest : public SceneTest {};

TEST_F(GlobalWindowManagerTest, StartUpFindsItByItsName) {
  // Must come before AddComponent, which is given the component's type as a name.
  RegisterFrameworkComponents();
  EXPECT_EQ(GlobalWindowManager::Find(), nullptr);
  SceneObject* root = SceneObject::CreateWithRect("UIRoot");
  Component* added = root->AddComponent("GlobalWindowManager");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(GlobalWindowManager::Find(), added);
  root->SetActive(false);  // only a live scene counts
  EXPECT_EQ(GlobalWindowManager::Find(), nullptr);
}

}  // namespace
}  // namespace Vantor::platform
