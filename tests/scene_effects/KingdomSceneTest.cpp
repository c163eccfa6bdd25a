#include <gtest/gtest.h>

#include "SceneEffectsTestSupport.h"
#include "platform/core/Files.h"
#include "platform/data/Json.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "scene_effects/CameraCtrl.h"
#include "scene_effects/InteractGrassUtils.h"
#include "scene_effects/KingdomWalker.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/PostFXUtils.h"
#include "scene_effects/SceneEffectsHost.h"

namespace Vantor {
namespace {

using platform::SceneObject;
using platform::Vector3;

class KingdomSceneTest : public SceneEffectsTest {
 protected:
  KingdomSceneTest() {
    platform::NavMeshSurface::RegisterComponents();
    const auto path = std::filesystem::path(std::getenv("VANTOR_SOURCE_DIR")) /
                      "content/Assets/GameResources/Scenes/KingdomScene.scene";
    const auto text = platform::ReadWholeFile(path);
    EXPECT_TRUE(text.has_value());
    const auto document = platform::JsonUtils::TryParse(text.value_or(""));
    EXPECT_TRUE(document.has_value());
    if (document) platform::SceneManager::LoadSceneFromDocument(*document);
    Step(0.02f);
  }
  // The post effects keep shared state for the run; the next test starts without it.
  ~KingdomSceneTest() override { PostFXUtils::Reset(); }
};

// The figure starts in the open; a walk to the foot of the wall puts the wall between it and the camera,
// which comes in front of the wall. A walk to the far side takes the camera along, back at its full distance.
TEST_F(KingdomSceneTest, FigureWalksAndTheCameraFollows) {
  SceneObject* figure = SceneObject::Find("Figure");
  ASSERT_NE(figure, nullptr);
  KingdomWalker* walker = figure->GetComponent<KingdomWalker>();
  ASSERT_NE(walker, nullptr);
  CameraCtrl* ctrl = CameraCtrl::inst();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_NE(CameraCtrl::mainCamera, nullptr);
  Step(0.02f, 5);
  // The wall lies within the probe's 20 units but beyond the distance of 9: the camera keeps its distance,
  // 9·cos 30 = 7.794 behind the figure.
  EXPECT_EQ(ctrl->_hitFixDistance, 9.0f);
  EXPECT_NEAR(CameraCtrl::mainCamera->transform().position().z, 4.0f - 7.7942f, 1e-2f);

  ASSERT_TRUE(walker->WalkTo({0, 0, 0}));
  Step(0.05f, 60);
  EXPECT_GE(ctrl->_hitFixDistance, 0.0f);
  EXPECT_LT(ctrl->_hitFixDistance, 9.0f);
  EXPECT_GT(CameraCtrl::mainCamera->transform().position().z, -4.75f);  // in front of the wall's near face

  ASSERT_TRUE(walker->WalkTo({3, 0, 9}));
  Step(0.05f, 120);
  const Vector3 at = figure->transform().position();
  EXPECT_NEAR(at.x, 3.0f, 1e-3f);
  EXPECT_NEAR(at.z, 9.0f, 1e-3f);
  EXPECT_LT(ctrl->_hitFixDistance, 0.0f);
  const Vector3 eye = CameraCtrl::mainCamera->transform().position();
  // Distance 9 at pitch 30 behind the point 1.5 above the figure: 4.5 higher, 7.794 back.
  EXPECT_NEAR(eye.x, 3.0f, 1e-2f);
  EXPECT_NEAR(eye.y, 6.0f, 1e-2f);
  EXPECT_NEAR(eye.z, 9.0f - 7.7942f, 1e-2f);
  // The figure is in view, near the middle of the screen.
  const Vector3 seen = CameraCtrl::mainCamera->WorldToViewportPoint(at + Vector3(0, 1, 0));
  EXPECT_NEAR(seen.x, 0.5f, 0.05f);
  EXPECT_GT(seen.z, 0.0f);
}

}  // namespace
}  // namespace Vantor

namespace Vantor {
namespace {

// The effect parts of the scene: the field grows around the figure and bends where it stands, the hedge
// fades, the sampler holds its request and the camera's debug line lists it.
TEST_F(KingdomSceneTest, TheEffectsOfTheSceneRunHeadless) {
  Step(0.02f, 3);
  auto* grass = SceneObject::FindObjectOfType<InteractGrassUtils>();
  ASSERT_NE(grass, nullptr);
  EXPECT_GT(grass->grassCount, 0);
  EXPECT_EQ(grass->sceneObject().layer(), LayerType::SCENE_INTERACT);
  EXPECT_FALSE(grass->movedBlocks().empty());  // the figure stands in the middle of the field
  EXPECT_EQ(SceneObject::Find("Hedge")->layer(), LayerType::TEST);
  EXPECT_TRUE(PostFXUtils::hasPostRequest());
  auto* host = SceneObject::Find("Main Camera")->GetComponent<PostFXHost>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->debugLine(), "post: sample | requests 1 | passes none");
}

}  // namespace
}  // namespace Vantor
