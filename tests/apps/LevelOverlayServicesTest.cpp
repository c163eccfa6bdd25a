// The level window's labels as monitors on the board's service: they listen through it, give the targets'
// panel objects to it and leave it without dangling monitors.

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

  // Each target's panel object stands in board space where the main camera shows its art: the service
  // answers where its pieces go, and the gems' views fly there in board space.
  SceneObject* art = SceneObject::Find("Target 3");
  ASSERT_NE(nullptr, art);
  const Vector3 shown = platform::Camera::main()->WorldToScreenPoint(services->GetGameTarget(3));
  EXPECT_NEAR(art->transform().position().x, shown.x, 0.01f);
  EXPECT_NEAR(art->transform().position().y, shown.y, 0.01f);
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
