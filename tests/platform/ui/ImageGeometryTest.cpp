#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "InterfaceTestSupport.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ImageGeometry.h"

namespace Vantor::platform {
namespace {

// A 30 x 30 sprite at (10, 20) in a 64 x 64 texture, with 10-pixel borders all round.
SpriteFrame BorderedSprite(float pixelsPerUnit = 1.0f) {
  return {"frame", Rect(10, 20, 30, 30), {64, 64}, {10, 10, 10, 10}, pixelsPerUnit};
}

Rect Bounds(const UiQuad& quad) {
  return Rect::MinMaxRect(quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y);
}

// The area of the triangle fan that a radial fill draws (each quad is one triangle: its last corner repeats).
float FanArea(const std::vector<UiQuad>& quads) {
  float area = 0.0f;
  for (const UiQuad& q : quads) {
    Vector2 a = q.corners[1] - q.corners[0], b = q.corners[2] - q.corners[0];
    area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

struct SliceCase {
  const char* name;
  Rect rect;
  bool fillCenter;
  float pixelsPerUnit;
  size_t quads;
  Rect centreOrCorner;  // the quad at `index`, worked by hand
  size_t index;
  Rect source;
};

const SliceCase kSliceCases[] = {
    // Edges x -50, -40, 40, 50 and y -25, -15, 15, 25; source edges x 10, 20, 30, 40 and y 20, 30, 40, 50.
    {"nine slices, centre", {-50, -25, 100, 50}, true, 1, 9, {-40, -15, 80, 30}, 4, {20, 30, 10, 10}},
    {"nine slices, top right", {-50, -25, 100, 50}, true, 1, 9, {40, 15, 10, 10}, 8, {30, 40, 10, 10}},
    {"no centre", {-50, -25, 100, 50}, false, 1, 8, {40, 15, 10, 10}, 7, {30, 40, 10, 10}},
    // Two sprite pixels a unit: 5-unit borders.
    {"denser sprite", {-50, -25, 100, 50}, true, 2, 9, {-45, -20, 90, 40}, 4, {20, 30, 10, 10}},
    // Only 10 wide for 20 of borders: they shrink to 5 each and the middle column vanishes.
    {"too narrow for its borders", {-5, -25, 10, 50}, true, 1, 6, {0, 15, 5, 10}, 5, {30, 40, 10, 10}},
};

TEST(ImageGeometryTest, SlicedKeepsTheCornersAndStretchesTheRest) {
  for (const SliceCase& c : kSliceCases) {
    SCOPED_TRACE(c.name);
    std::vector<UiQuad> quads;
    BuildSlicedImage(c.rect, BorderedSprite(c.pixelsPerUnit), c.fillCenter, quads);
    ASSERT_EQ(quads.size(), c.quads);
    EXPECT_EQ(Bounds(quads[c.index]), c.centreOrCorner);
    EXPECT_EQ(quads[c.index].source, c.source);
    EXPECT_EQ(quads[c.index].texture, "frame");
  }
}

TEST(ImageGeometryTest, SlicedWithoutBordersIsOneQuad) {
  std::vector<UiQuad> quads;
  SpriteFrame plain = BorderedSprite();
  plain.border = {};
  BuildSlicedImage({0, 0, 100, 50}, plain, true, quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(Bounds(quads[0]), Rect(0, 0, 100, 50));
  EXPECT_EQ(quads[0].source, Rect(10, 20, 30, 30));
}

struct LinearFillCase {
  const char* name;
  FillMethod method;
  int32_t origin;
  float amount;
  Rect part;
  Rect source;
};

// A 100 x 50 rectangle showing a 64 x 32 sprite at the texture's corner.
const LinearFillCase kLinearFills[] = {
    {"a quarter from the left", FillMethod::Horizontal, 0, 0.25f, {0, 0, 25, 50}, {0, 0, 16, 32}},
    {"a quarter from the right", FillMethod::Horizontal, 1, 0.25f, {75, 0, 25, 50}, {48, 0, 16, 32}},
    {"half from the bottom", FillMethod::Vertical, 0, 0.5f, {0, 0, 100, 25}, {0, 0, 64, 16}},
    {"half from the top", FillMethod::Vertical, 1, 0.5f, {0, 25, 100, 25}, {0, 16, 64, 16}},
    {"over full is full", FillMethod::Horizontal, 0, 3.0f, {0, 0, 100, 50}, {0, 0, 64, 32}},
};

TEST(ImageGeometryTest, LinearFillsCutTheQuadAndItsSource) {
  SpriteFrame bar{"bar", Rect(0, 0, 64, 32), {64, 32}, {}, 1};
  for (const LinearFillCase& c : kLinearFills) {
    SCOPED_TRACE(c.name);
    std::vector<UiQuad> quads;
    BuildFilledImage({0, 0, 100, 50}, bar, c.method, c.origin, c.amount, true, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Bounds(quads[0]), c.part);
    EXPECT_EQ(quads[0].source, c.source);
  }
  std::vector<UiQuad> none;
  BuildFilledImage({0, 0, 100, 50}, bar, FillMethod::Horizontal, 0, 0.0f, true, none);
  EXPECT_TRUE(none.empty());
}

struct RadialCase {
  const char* name;
  FillMethod method;
  int32_t origin;
  float amount;
  bool clockwise;
  float area;        // of the 100 x 100 rectangle, by hand
  Vector2 farPoint;  // the corner of the last triangle where the sweep ends
};

const RadialCase kRadialFills[] = {
    // From the bottom, clockwise half way round: the left half.
    {"360 from the bottom, half", FillMethod::Radial360, 0, 0.5f, true, 5000, {50, 100}},
    // A quarter clockwise from the top: the wedge from straight up to straight right, the top-right quarter.
    {"360 from the top, a quarter", FillMethod::Radial360, 2, 0.25f, true, 2500, {100, 50}},
    // From the bottom-left corner, clockwise from straight up, half of the quarter: to the far corner.
    {"90 from the bottom left, half", FillMethod::Radial90, 0, 0.5f, true, 5000, {100, 100}},
    // From the middle of the bottom edge, counter-clockwise from the right, 45 degrees: to (100, 50).
    {"180 from the bottom, a quarter", FillMethod::Radial180, 0, 0.25f, false, 1250, {100, 50}},
    {"360 full", FillMethod::Radial360, 0, 1.0f, true, 10000, {50, 0}},
};

TEST(ImageGeometryTest, RadialFillsSweepFromTheirOrigin) {
  SpriteFrame disc{"disc", Rect(0, 0, 32, 32), {64, 64}, {}, 1};
  for (const RadialCase& c : kRadialFills) {
    SCOPED_TRACE(c.name);
    std::vector<UiQuad> quads;
    BuildFilledImage({0, 0, 100, 100}, disc, c.method, c.origin, c.amount, c.clockwise, quads);
    ASSERT_FALSE(quads.empty());
    EXPECT_NEAR(FanArea(quads), c.area, 0.05f);
    const UiQuad& last = quads.back();
    EXPECT_NEAR(last.corners[2].x, c.farPoint.x, 1e-3f);
    EXPECT_NEAR(last.corners[2].y, c.farPoint.y, 1e-3f);
    // The texture follows the position: the sprite is the texture's bottom-left quarter.
    EXPECT_TRUE(last.useUvs);
    EXPECT_NEAR(last.uvs[2].x, c.farPoint.x / 100.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(last.uvs[2].y, c.farPoint.y / 100.0f * 0.5f, 1e-5f);
  }
}

class ImageTest : public InterfaceTest {
 protected:
  ImageTest() {
    texture_ = Texture::Create("gem", 256, 256);
    sprite_ = Sprite::Create(texture_, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100.0f, "gem");
  }
  std::shared_ptr<Texture> texture_;
  std::unique_ptr<Sprite> sprite_;
};

TEST_F(ImageTest, NativeSizeAndKeptAspect) {
  Canvas* canvas = MakeCanvas("Canvas");
  RectTransform* rect = MakeRect("Icon", *canvas, {500, 500}, {100, 100});
  Image* image = rect->sceneObject().AddComponent<Image>();
  image->set_sprite(sprite_.get());

  image->set_preserveAspect(true);  // 2:1 inside a square, centred by the pivot
  ASSERT_EQ(image->quads(1.0f).size(), 1u);
  EXPECT_EQ(Bounds(image->quads(1.0f)[0]), Rect(-50, -25, 100, 50));

  canvas->set_referencePixelsPerUnit(200);  // half a sprite pixel a unit: twice the sprite's pixels
  image->SetNativeSize();
  EXPECT_EQ(rect->sizeDelta(), Vector2(400, 200));
  EXPECT_EQ(Bounds(image->quads(1.0f)[0]), Rect(-200, -100, 400, 200));
}

}  // namespace
}  // namespace Vantor::platform
