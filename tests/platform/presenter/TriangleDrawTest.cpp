#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/DrawListRenderer.h"
#include "platform/presenter/SoftwareCanvas.h"

namespace Vantor::platform {
namespace {

using Pixel = SoftwareCanvas::Pixel;

// Mesh triangles on a 64 × 64 canvas: plain faces in their vertex colours, in draw order by distance.
class TriangleDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
  void SetUp() override {
    canvas_ = std::make_unique<SoftwareCanvas>(64, 64, std::filesystem::temp_directory_path().string());
    ASSERT_TRUE(canvas_->ok());
    canvas_->Clear();
  }

  static DrawItem Triangle(DrawPoint a, DrawPoint b, DrawPoint c, DrawColor colour, float depth) {
    DrawItem item;
    item.triangle = true;
    item.corners = {a, b, c, DrawPoint{}};
    item.cornerColors = {colour, colour, colour};
    item.key.depth = depth;
    return item;
  }

  std::unique_ptr<SoftwareCanvas> canvas_;
};

TEST_F(TriangleDrawTest, FacesAreFilledInDistanceOrder) {
  DrawList list;
  // The near red face is added first, the far blue one after it: the blue one is still drawn first.
  list.Add(Triangle({0, 0}, {64, 0}, {0, 64}, {1, 0, 0, 1}, 10.0f));
  list.Add(Triangle({0, 0}, {64, 0}, {64, 64}, {0, 0, 1, 1}, 20.0f));
  canvas_->Draw(list);
  EXPECT_EQ(canvas_->ReadPixel(20, 5), (Pixel{255, 0, 0, 255}));   // both cover it: the near face on top
  EXPECT_EQ(canvas_->ReadPixel(58, 40), (Pixel{0, 0, 255, 255}));  // the far face alone
}

TEST_F(TriangleDrawTest, VertexColoursMixAcrossTheFace) {
  DrawList list;
  DrawItem item = Triangle({0, 0}, {64, 0}, {0, 64}, {1, 1, 1, 1}, 5.0f);
  item.cornerColors = {DrawColor{1, 0, 0, 1}, DrawColor{0, 1, 0, 1}, DrawColor{0, 0, 1, 1}};
  list.Add(item);
  canvas_->Draw(list);
  const Pixel nearRed = canvas_->ReadPixel(1, 1);
  EXPECT_GT(nearRed.r, 240);
  EXPECT_LT(nearRed.g, 15);
  const Pixel nearGreen = canvas_->ReadPixel(61, 1);
  EXPECT_GT(nearGreen.g, 220);
  const Pixel middle = canvas_->ReadPixel(21, 21);  // about a third of each
  EXPECT_NEAR(middle.r, 85, 12);
  EXPECT_NEAR(middle.g, 85, 12);
  EXPECT_NEAR(middle.b, 85, 12);
  EXPECT_EQ(canvas_->ReadPixel(60, 60), (Pixel{0, 0, 0, 255}));  // beyond the long edge
}

// A ground face seen from just above reaches far past the screen's sides below it: it is cut to the screen
// and a 64-pixel band around it before it is drawn, since the rasteriser overflows on such corners.
TEST_F(TriangleDrawTest, FacesFarOffScreenAreCutAndStillDrawn) {
  DrawItem ground = Triangle({-100000, -20000}, {32, 60}, {100000, -20000}, {0, 1, 0, 1}, 5.0f);
  const std::vector<SDL_Vertex> cut = DrawListRenderer::ClippedTriangle(ground, 64, 64);
  ASSERT_GE(cut.size(), 3u);
  for (const SDL_Vertex& v : cut) {
    EXPECT_GE(v.position.x, -64.0f);
    EXPECT_LE(v.position.x, 128.0f);
    EXPECT_GE(v.position.y, -64.0f);
    EXPECT_LE(v.position.y, 128.0f);
  }
  DrawList list;
  list.Add(ground);
  canvas_->Draw(list);
  EXPECT_EQ(canvas_->ReadPixel(32, 10), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(canvas_->ReadPixel(2, 2), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(canvas_->ReadPixel(32, 63), (Pixel{0, 0, 0, 255}));  // above its top corner

  struct Case {
    DrawPoint a, b, c;
    size_t corners;
  };
  const Case cases[] = {
      {{10, 10}, {50, 10}, {10, 50}, 3},              // on screen: as it is
      {{-500, -500}, {-400, -500}, {-500, -400}, 0},  // wholly off screen
      {{32, -1000}, {32, 1000}, {-1000, 32}, 4},      // cut to x in [-64, 32], y in [-64, 128]
      {{10, 10}, {200, 10}, {10, 50}, 4},             // one corner past the band: a quad
  };
  for (const Case& c : cases)
    EXPECT_EQ(DrawListRenderer::ClippedTriangle(Triangle(c.a, c.b, c.c, {1, 1, 1, 1}, 1.0f), 64, 64).size(), c.corners);
}

}  // namespace
}  // namespace Vantor::platform
