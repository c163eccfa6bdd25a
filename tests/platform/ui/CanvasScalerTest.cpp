/*
 * Checks the scale factor a CanvasScaler works out for a screen size, and where that puts things
 * on overlay and camera canvases. The first test feeds a table of hand-worked cases straight to
 * ScaleFactorFor, with no layout involved. The other two build a canvas, run Step() and then read
 * positions and sizes from the transforms, so a change to the screen is expected to show only
 * after the next Step().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "InterfaceTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace Vantor::platform {
namespace {

class CanvasScalerTest : public InterfaceTest {};

struct ScaleCase {
  const char* name;
  ScaleMode mode;
  ScreenMatchMode match;
  float matchWidthOrHeight;
  Vector2 reference;
  Vector2 screen;
  float expected;  // by hand: width ratio w, height ratio h; match m blends as 2^((1-m) log2 w + m log2 h)
};

// Unequal ratios tell the modes apart: 1440 x 1920 against 1080 x 1920 gives w = 4/3 and h = 1, so
// Expand yields 1 and Shrink 4/3. A zero reference has no usable ratio and must fall back to 1.
const ScaleCase kScaleCases[] = {
    {"same size",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     {1080, 1920},
     {1080, 1920},
     1},
    {"half size by width",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     {1080, 1920},
     {540, 960},
     0.5f},
    {"wider, by width",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     {1080, 1920},
     {1440, 1920},
     1.3333333f},
    {"wider, by height",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::MatchWidthOrHeight,
     1,
     {1080, 1920},
     {1440, 1920},
     1},
    {"wider, half way: sqrt(4/3)",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::MatchWidthOrHeight,
     0.5f,
     {1080, 1920},
     {1440, 1920},
     1.1547005f},
    {"twice as wide, half way: sqrt(2)",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::MatchWidthOrHeight,
     0.5f,
     {1080, 1920},
     {2160, 1920},
     1.4142135f},
    {"expand takes the smaller ratio",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::Expand,
     0,
     {1080, 1920},
     {1440, 1920},
     1},
    {"shrink takes the larger ratio",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::Shrink,
     0,
     {1080, 1920},
     {1440, 1920},
     1.3333333f},
    {"no reference does not scale",
     ScaleMode::ScaleWithScreenSize,
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     {0, 0},
     {1080, 1920},
     1},
    {"constant pixel size keeps its factor",
     ScaleMode::ConstantPixelSize,
     ScreenMatchMode::MatchWidthOrHeight,
     0,
     {1080, 1920},
     {540, 960},
     2},
};

TEST_F(CanvasScalerTest, ScaleFactorsForScreenSizes) {
  CanvasScaler* scaler = MakeCanvas("Canvas")->sceneObject().AddComponent<CanvasScaler>();
  // Set once for all the rows: the constant pixel size row must return this 2 although its screen
  // is half the reference, and the other rows must ignore it.
  scaler->set_scaleFactor(2);
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(c.name);
    // One scaler serves every row, so each row sets all four properties again and nothing carries
    // over from the row before.
    scaler->set_uiScaleMode(c.mode);
    scaler->set_screenMatchMode(c.match);
    scaler->set_matchWidthOrHeight(c.matchWidthOrHeight);
    scaler->set_referenceResolution(c.reference);
    EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.expected, 1e-5f);
  }
}

TEST_F(CanvasScalerTest, AnOverlayCanvasFillsTheScreenAtItsScale) {
  // Both ratios are 0.5 here (540/1080 and 960/1920), so the result does not depend on the match
  // setting, which is left alone.
  Screen::SetSize(540, 960);
  Canvas* canvas = MakeCanvas("Canvas");
  CanvasScaler* scaler = canvas->sceneObject().AddComponent<CanvasScaler>();
  scaler->set_uiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution({1080, 1920});
  // A 200 x 100 button pinned 20 units in from the bottom-right corner.
  RectTransform* button = MakeRect("Button", *canvas, {0, 0}, {200, 100});
  // Equal anchors pin the button to one point, so its size stays 200 x 100. With the pivot on the
  // same corner, the anchored position is the offset of that corner itself.
  button->set_anchorMin({1, 0});
  button->set_anchorMax({1, 0});
  button->set_pivot({1, 0});
  button->set_anchoredPosition({-20, 20});
  Step();

  auto* root = static_cast<RectTransform*>(&canvas->transform());
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  // The root is measured in canvas units, screen size over scale: 540 / 0.5 = 1080.
  EXPECT_NEAR(root->rect().width, 1080.0f, 1e-3f);
  EXPECT_NEAR(root->rect().height, 1920.0f, 1e-3f);
  // Its bottom-right corner on screen: (540 - 20 x 0.5, 20 x 0.5).
  Vector3 corner = button->GetWorldCorners()[3];
  EXPECT_NEAR(corner.x, 530.0f, 1e-3f);
  EXPECT_NEAR(corner.y, 10.0f, 1e-3f);

  // Nothing is set on the scaler this time: the factor must follow the screen to 1, moving the
  // corner to (1080 - 20, 20).
  Screen::SetSize(1080, 1920);
  Step();
  corner = button->GetWorldCorners()[3];
  EXPECT_NEAR(corner.x, 1060.0f, 1e-3f);
  EXPECT_NEAR(corner.y, 20.0f, 1e-3f);
}

TEST_F(CanvasScalerTest, ACameraCanvasStandsInFrontOfItsCamera) {
  SceneObject* eye = SceneObject::Create("UICamera");
  eye->transform().set_position({0, 0, -10});
  Camera* camera = eye->AddComponent<Camera>();  // 5 units up and down: 192 screen pixels a unit
  Canvas* canvas = MakeCanvas("Canvas");
  canvas->set_renderMode(RenderMode::ScreenSpaceCamera);
  canvas->set_worldCamera(camera);
  canvas->set_planeDistance(10);
  RectTransform* label = MakeRect("Label", *canvas, {636, 960}, {100, 40});
  Step();

  // The plane lies 10 in front of a camera at z = -10, so at z = 0. A scale of 1/192 makes one
  // canvas unit cover one screen pixel.
  EXPECT_NEAR(canvas->transform().position().z, 0.0f, 1e-4f);
  EXPECT_NEAR(canvas->transform().localScale().x, 1.0f / 192.0f, 1e-7f);
  // The centre is at x = 540, so 636 is 96 units to the right, and 96 / 192 = 0.5 in the world.
  EXPECT_NEAR(label->position().x, 0.5f, 1e-4f);  // 96 canvas units right of the centre
  Vector3 onScreen = camera->WorldToScreenPoint(label->position());
  EXPECT_NEAR(onScreen.x, 636.0f, 1e-2f);
  EXPECT_NEAR(onScreen.y, 960.0f, 1e-2f);
}

}  // namespace
}  // namespace Vantor::platform
