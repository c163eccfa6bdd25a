// The level window's labels as monitors on the board's service: they listen through it, give the targets'
// icons on the interface camera to it as the targets' panel objects and leave it without dangling monitors.

#include <gtest/gtest.h>

#include <memory>

#include "LevelOverlay.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "play/PlayServices.h"
#include "shell/GemServices.h"
#include "support/SceneFixture.h"

namespace Vantor::testing {
namespace {

using platform::SceneObject;
using platform::Vector3;

class LevelOverlayServicesTest : public platform::SceneTest {
 protected:
  LevelOverlayServicesTest() {
    services = std::make_shared<GemServices>();
    PlayServices::Container().Register<IGemServices>(services);
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->AddComponent<platform::Camera>();
  }
  ~LevelOverlayServicesTest() override { PlayServices::Container().Clear(); }

  /// A level with its targets, as the level controller tells the service.
  void Start(const LevelTargetRecord& targets) {
    overlay->StartLevel(2);
    services->MoveNumFun(9);
    services->RefreshTargetData(targets, true);
  }

  std::shared_ptr<GemServices> services;
  std::unique_ptr<LevelOverlay> overlay = nullptr;
};

TEST_F(LevelOverlayServicesTest, TheLabelsListenThroughTheRegisteredServiceAndFlightsLandOnTheirLabels) {
  overlay = std::make_unique<LevelOverlay>([] {});
  EXPECT_EQ(services.get(), &overlay->services());
  LevelTargetRecord targets;
  targets.Set(1, 4);
  targets.Set(3, 2);
  Start(targets);
  EXPECT_EQ("9 moves", overlay->movesText());
  EXPECT_EQ("4", overlay->targetText(0));

  // Each target's panel object is its icon on the interface camera, where the screen shows its label: the
  // service answers where its pieces go. The board camera does not show the icons.
  SceneObject* art = SceneObject::Find("Target 3");
  ASSERT_NE(nullptr, art);
  platform::Camera* ui = overlay->interfaceCamera();
  ASSERT_NE(nullptr, ui);
  EXPECT_EQ("Camera", ui->sceneObject().name());
  EXPECT_EQ("Canvas - MasterCanvas", ui->transform().parent()->sceneObject().name());
  EXPECT_EQ(ui, platform::Camera::FindByTag("UICamera"));
  const Vector3 target = services->GetGameTarget(3);
  const Vector3 shown = ui->WorldToScreenPoint(target);
  EXPECT_NEAR(art->transform().position().x, shown.x, 0.01f);
  EXPECT_NEAR(art->transform().position().y, shown.y, 0.01f);
  EXPECT_EQ(5.0f, target.z);
  const Vector3 onBoard = platform::Camera::main()->WorldToViewportPoint(target);
  EXPECT_TRUE(onBoard.x < 0.0f || onBoard.x > 1.0f || onBoard.y < 0.0f || onBoard.y > 1.0f);
  EXPECT_EQ(Vector3(0, 0, 0), services->GetGameTarget(5));

  services->DoFly(3, 1, {0, 0, 0}, {0, 0, 0}, 0.0f);
  EXPECT_EQ("1", overlay->targetText(1));
  EXPECT_EQ(1, overlay->flightsUnderWay());
  Step(LevelOverlay::kFlyTime / 3.0f, 4);
  EXPECT_EQ(0, overlay->flightsUnderWay());

  services->GameOver(Const::OverState::Win);
  EXPECT_TRUE(overlay->bannerShown());
}

TEST_F(LevelOverlayServicesTest, AGoneOverlayLeavesTheServiceWithoutItsMonitors) {
  overlay = std::make_unique<LevelOverlay>([] {});
  LevelTargetRecord targets;
  targets.Set(1, 4);
  Start(targets);
  overlay.reset();

  EXPECT_FALSE(services->MoveNumFun);
  services->RefreshTargetData(targets, true);
  services->DoFly(1, 3, {}, {}, 0.0f);
  services->GameOver(Const::OverState::Lost);
  EXPECT_EQ(Vector3(0, 0, 0), services->GetGameTarget(1));
  EXPECT_EQ(services.get(), PlayServices::Resolve<IGemServices>());  // not the overlay's to take away
}

TEST_F(LevelOverlayServicesTest, WithoutANativeServiceTheOverlayRegistersItsOwnForItsLife) {
  PlayServices::Container().Unregister<IGemServices>();
  overlay = std::make_unique<LevelOverlay>([] {});
  IGemServices* own = PlayServices::Resolve<IGemServices>();
  ASSERT_NE(nullptr, own);
  EXPECT_EQ(own, &overlay->services());
  overlay.reset();
  EXPECT_EQ(nullptr, PlayServices::Resolve<IGemServices>());
}

}  // namespace
}  // namespace Vantor::testing
