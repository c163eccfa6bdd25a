/*
 * Loads prefabs through SceneObjectAssetReference inside the launcher scene and follows a load
 * from its request to its release. A helper creates the holder and waits for the load to end, well
 * or badly; the test then looks at the holder's children and the handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShellFixture.h"
#include "platform/assets/AssetHandle.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "shell/SceneObjectAssetReference.h"

namespace Vantor::test {
namespace {

class SceneObjectAssetReferenceTest : public ShellTest {
 protected:
  /// An object holding a reference to `location`, after its start and the load.
  SceneObjectAssetReference* Holder(const std::string& location) {
    platform::SceneObject* holder = platform::SceneObject::Create("Holder");
    auto* reference = holder->AddComponent<SceneObjectAssetReference>();
    reference->AssetGUID = location;
    // The handle may still be null in the first frames, so it is tested before isDone(). A failed
    // load counts as done too, which the missing prefab relies on.
    EXPECT_TRUE(StepUntil([reference] { return reference->loadHandle() && reference->loadHandle()->isDone(); }));
    return reference;
  }
};

TEST_F(SceneObjectAssetReferenceTest, TheLoadedTemplateShowsUnderTheHolderAndTheLoadIsReleasedWithIt) {
  LoadLauncherScene();
  ASSERT_TRUE(RunUntilState("Login"));

  SceneObjectAssetReference* shown = Holder("Assets/ArtRes/Gem/Prefab/Gemstone.prefab");
  EXPECT_EQ(shown->transform().childCount(), 1);
  // This shared copy keeps the handle object alive after the component is gone, so its validity
  // can still be asked.
  const std::shared_ptr<platform::AssetHandle> handle = shown->loadHandle();
  EXPECT_TRUE(handle->IsValid());

  SceneObjectAssetReference* missing = Holder("Assets/ArtRes/Gem/Prefab/NoSuch.prefab");
  EXPECT_EQ(missing->loadHandle()->status(), platform::OperationStatus::Failed);
  EXPECT_EQ(missing->transform().childCount(), 0) << "a failed load shows nothing";

  platform::Destroy(&shown->sceneObject());
  Step();
  EXPECT_FALSE(handle->IsValid()) << "released at the destruction";
}

}  // namespace
}  // namespace Vantor::test
