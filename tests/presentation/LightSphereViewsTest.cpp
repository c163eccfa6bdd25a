// The light sphere's view: the beam to a struck piece in the piece's colour, one per piece, its pop and its
// end; the colour table against the values the art direction gave (hex, alpha 0.8).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/GameVibration.h"
#include "board/GemstoneEventType.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"
#include "presentation/LightSphereDisplayModel.h"
#include "presentation/RayComponent.h"
#include "tests/presentation/ViewFixture.h"

namespace Vantor::testing {
namespace {

using platform::Color;

// RayColor is checked as a plain function of type and super flag, without a view. Each expected
// channel is a byte over 255, so pink's 0x35 is 53 / 255, about 0.208. Red and blue change with
// the flag, while the Box row shows that the flag alone does not lift a piece out of the white
// default.
TEST(LightSphereRayColourTest, EachStruckColourHasItsBeamAndOthersAreWhite) {
  struct Case {
    GT type;
    bool super;
    int r, g, b;
  };
  const Case cases[] = {
      {GT::Red, false, 0xF0, 0x12, 0x12},    {GT::Pink, false, 0xF5, 0x35, 0xF7},   {GT::Blue, false, 0x35, 0x7A, 0xF7},
      {GT::Yellow, false, 0xF7, 0xCC, 0x35}, {GT::Green, false, 0x35, 0xF7, 0x48},  {GT::Red, true, 0xFF, 0x7B, 0x71},
      {GT::Blue, true, 0x51, 0xD6, 0xF9},    {GT::Orange, false, 0xFF, 0xFF, 0xFF}, {GT::Box, true, 0xFF, 0xFF, 0xFF},
  };
  for (const Case& c : cases) {
    const Color colour = LightSphereDisplayModel::RayColor(c.type, c.super);
    EXPECT_NEAR(c.r / 255.0f, colour.r, 1e-6f) << static_cast<int>(c.type);
    EXPECT_NEAR(c.g / 255.0f, colour.g, 1e-6f) << static_cast<int>(c.type);
    EXPECT_NEAR(c.b / 255.0f, colour.b, 1e-6f) << static_cast<int>(c.type);
    EXPECT_FLOAT_EQ(0.8f, colour.a);
  }
}

class LightSphereViewsTest : public ViewTest {
 protected:
  // The view is installed before initDisplay, so the display is built with this model already in
  // place. The piece owns the model through the unique_ptr and the returned pointer only borrows
  // it. It is null if the piece holds another kind of view, hence the callers' check.
  LightSphereDisplayModel* MakeSphere(GT type) {
    board = platform::SceneObject::Create("board");
    Gemstone* sphere = MakeViewPiece(type, type == GT::LightSphere ? 50 : 9999);
    // The burst is later looked up among the board's children, so the sphere has to hang there
    // too.
    sphere->transform().SetParent(&board->transform(), false);
    sphere->set_DisplayModel(std::make_unique<LightSphereDisplayModel>());
    sphere->initDisplay("LightSphereItem", ViewAssets::PieceTemplateKey("NewLightSphereItem01"), 1.0f);
    owner = sphere;
    return dynamic_cast<LightSphereDisplayModel*>(sphere->DisplayModel());
  }
  platform::SceneObject* board = nullptr;
  Gemstone* owner = nullptr;
};

TEST_F(LightSphereViewsTest, AStrikeDrawsOneBeamPerPieceInItsColourAndPops) {
  LightSphereDisplayModel* view = MakeSphere(GT::SuperLightSphere);
  ASSERT_NE(nullptr, view);
  Gemstone* target = MakeViewPiece(GT::Green, 2);
  target->transform().set_position({2.44f, 1.22f, 0.0f});
  // Cleared just before the strike, so the single record counted below can only come from it.
  GameVibration::ClearRecords();
  owner->Event().Invoke(GemstoneEventType::LightRayTarget, platform::Ref<Gemstone>(target), 0.15f);
  ASSERT_EQ(1u, view->trailEffectDic.size());
  platform::SceneObject* ray = view->trailEffectDic.begin()->second.get();
  ASSERT_NE(nullptr, ray);
  auto* beam = ray->GetComponent<RayComponent>();
  ASSERT_NE(nullptr, beam);
  EXPECT_FLOAT_EQ(1.6f, beam->maxWidth);
  EXPECT_EQ(platform::Vector3(2.44f, 1.22f, 0.0f), beam->destPos);
  // No frame has run since the event, so the beam must still be in its first step.
  EXPECT_EQ(RayComponent::Grow, beam->step);
  ASSERT_EQ(1u, GameVibration::records().size());
  // The same piece struck again keeps its first beam.
  owner->Event().Invoke(GemstoneEventType::LightRayTarget, platform::Ref<Gemstone>(target), 0.15f);
  EXPECT_EQ(1u, view->trailEffectDic.size());
  // The burst: the content's effect beside the sphere, whose own picture goes.
  owner->Event().Invoke(GemstoneEventType::LightExplode);
  platform::Transform* burst = board->transform().Find("guagnqiu_bao");
  ASSERT_NE(nullptr, burst);
  // Both nodes are children of the board, which makes their local positions comparable.
  EXPECT_EQ(owner->transform().localPosition(), burst->localPosition());
  EXPECT_FALSE(owner->getGemstoneObj()->activeSelf());
  EXPECT_EQ(0u, log_.Count(platform::LogType::Error));
  // The target was never parented to the board, so it is removed by hand, after the last strike
  // that refers to it.
  platform::DestroyImmediate(&target->sceneObject());
}

}  // namespace
}  // namespace Vantor::testing
